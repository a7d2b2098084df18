#pragma once
// What the offline bank, picker, snapshot and genetics windows ask of the rest of the
// editor. The application's wiring sets them; unset, the window does without.
#include <QString>
#include <functional>

namespace OfflineHooks {

// A typed key (its text and Qt key code) for the computer-keyboard note player.
inline std::function<void(const QString& key, int qtKey)> PlayNoteON;

inline void playNote(const QString& key, int qtKey)
{
    if (PlayNoteON && !key.isEmpty())
        PlayNoteON(key, qtKey);
}

} // namespace OfflineHooks
