/*
 * Keeps one Views producer, made on first use and shared by every caller, names each Window by its
 * enum value, and lets Reset drop every listener and hook at once.
 */
#include "midi/SysexViews.h"

#include <iterator>

namespace SysexViews {

Views& views()
{
    static Views v;
    return v;
}

QString windowName(Window window)
{
    static const char* const names[] = {"SoundBank", "MultiEdit", "mQSoundBar", "mQMultiBar", "PhanMlt",
                                         "PrgSel", "KZone", "VZone", "CNT_Slot", "CNT_ARP", "CNT_Mod",
                                         "Chan_Mix", "SNDdsp", "DrumEdit"};
    // The names are indexed by the enum value, so adding a Window without adding its name here
    // stops the build.
    static_assert(std::size(names) == std::size_t(Window::DrumEdit) + 1);
    return QString::fromLatin1(names[int(window)]);
}

void Reset()
{
    QObject::disconnect(&views(), nullptr, nullptr, nullptr);
    SoundEditorActive = {};
    ReceiveAnswer = {};
    LateAnswer = {};
    RecMultiLastOne = {};
}

} // namespace SysexViews
