/*
 * Maps each screen component to its object name and back through one table kept in the enum's
 * order.
 */
#include "ui/ScreenComponents.h"

namespace ScreenComponents {
namespace {

constexpr const char* ScreenNames[ScreenCount] = {"mQSoundBar", "mQMultiBar", "MultiBank", "MultiEdit",
                                                  "MultiInst",  "SoundBank",  "InstE"};

} // namespace

QString screenName(Screen screen)
{
    return QString::fromLatin1(ScreenNames[int(screen)]);
}

std::optional<Screen> screenNamed(const QString& name)
{
    for (int i = 0; i < ScreenCount; ++i)
        if (name == QLatin1String(ScreenNames[i]))
            return Screen(i);
    // Matching is exact and case-sensitive; any other name gives no screen.
    return std::nullopt;
}

} // namespace ScreenComponents
