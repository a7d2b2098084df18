#pragma once
// The main window's screen components, by which the feature windows reach one another.
// The main window answers while it exists; without it every lookup is null.
#include <QString>
#include <QWidget>
#include <functional>
#include <optional>

namespace ScreenComponents {

enum class Screen { mQSoundBar, mQMultiBar, MultiBank, MultiEdit, MultiInst, SoundBank, InstE };
constexpr int ScreenCount = 7;

// The component's object name ("SoundBank", ...), as the screen switch's messages say it.
QString screenName(Screen screen);
// The component a name names, if it names one.
std::optional<Screen> screenNamed(const QString& name);

// Set by the main window when it is made.
inline std::function<QWidget*(Screen)> Lookup;

inline QWidget* find(Screen screen) { return Lookup ? Lookup(screen) : nullptr; }

} // namespace ScreenComponents
