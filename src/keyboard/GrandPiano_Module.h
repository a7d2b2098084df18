#pragma once
// Playing the synth from the computer keyboard: z s x d c v g b h n j m are the twelve
// semitones above `octave` on channel Midi_CH at velocity MidiVolume; space silences
// all channels; i/u, o/p and t/y step the velocity, the octave and the channel. Only
// while the preference PF_CKEY is on and neither Alt nor Ctrl is held.
#include <QString>
#include <functional>

namespace GrandPiano_Module {

// A key went down (the typed text; its first character decides).
void PlayNoteON(const QString& key);
// Releases the note of a character code ('z', 's', ...) if it sounds.
void PlayNoteOff(int code);

// Where the playing status is shown (the main window's StatC); unset: not shown.
inline std::function<void(const QString&)> ShowStatus;

} // namespace GrandPiano_Module
