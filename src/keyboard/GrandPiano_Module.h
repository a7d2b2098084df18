#pragma once
// Playing the synth from the computer keyboard: z s x d c v g b h n j m are the twelve
// semitones above `octave` on channel Midi_CH at velocity MidiVolume; space silences
// all channels; t/y, o/p and u/i step the channel, the octave and the velocity. Only
// while the preference PF_CKEY is on and neither Alt nor Ctrl is held.
//
// A plain state machine over the globals: notes go out through Midi_Module, and what
// the screen should show is announced by Notifier()'s signals.
#include <QObject>
#include <QString>
#include <functional>

namespace GrandPiano_Module {

// A key went down (the typed text; its first character decides).
void PlayNoteON(const QString& key);
// A note key ('z', 's', ...) is up: its note ends where it began, whatever changed since,
// and whatever modifier is held now.
void PlayNoteOff(int code);

class KeyboardSignals : public QObject {
    Q_OBJECT
signals:
    // The playing status line (the main window's StatC).
    void statusText(const QString& text);
    // The channel line of the main window (StatA).
    void channelText(const QString& text);
    // A step of channel, octave or velocity, for the note-status pop-up.
    void popupText(const QString& text);
    // Channel or velocity changed: the keyboard strip at home shows them again.
    void refreshStrip();
    // A note sounds until its key is found up: the release sweep must run.
    void noteStarted();
};
KeyboardSignals& Notifier();

// Where the messages go and which modifiers count as held; tests put recorders here.
struct Output {
    std::function<void(int status, int data1, int data2)> send;
    std::function<void()> silence;
};
void setOutput(Output out);
void setModifierQuery(std::function<Qt::KeyboardModifiers()> query);

// The note and channel a held key sounds (-1 when the key holds no note).
int heldNote(int code);
int heldChannel(int code);

// Forgets held notes and puts back the real output and modifier query.
void ResetState();

} // namespace GrandPiano_Module
