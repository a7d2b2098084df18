/*
 * Maps computer-keyboard characters to MIDI notes and to channel, octave and velocity steps, all
 * held in shared globals. PlayNoteON turns a note key into a note-on and stores its note and
 * channel in Held, indexed by character code. PlayNoteOff later ends exactly that note from Held.
 * Messages go through the replaceable Out, modifier state comes from the replaceable Modifiers,
 * and ResetState restores both.
 */
#include "keyboard/GrandPiano_Module.h"

#include <QGuiApplication>
#include <array>

#include "midi/port/Midi_Module.h"
#include "model/Public_Properties_Module.h"

using namespace Public_Properties_Module;

namespace GrandPiano_Module {

namespace {

// A key's index here is its semitone: 'z' is 0, 's' is 1 and 'm' is 11.
constexpr char NoteKeys[] = "zsxdcvgbhnjm";

struct HeldKey {
    int note = -1;
    int channel = 0;
};
std::array<HeldKey, 256> Held;

Output defaultOutput()
{
    return {[](int s, int d1, int d2) { Midi_Module::Send_CC(s, d1, d2); }, [] { Midi_Module::Set_Silence(); }};
}
Output Out = defaultOutput();
std::function<Qt::KeyboardModifiers()> Modifiers = [] { return QGuiApplication::queryKeyboardModifiers(); };

int semitoneOf(int code)
{
    for (int i = 0; i < 12; ++i)
        if (NoteKeys[i] == code)
            return i;
    return -1;
}

bool modifierHeld()
{
    // An empty query counts as no modifier held.
    return Modifiers && (Modifiers() & (Qt::AltModifier | Qt::ControlModifier));
}

QString noteText(int channel, int note)
{
    const QString name = note >= 0 && note < int(KeyListCol.size()) ? KeyListCol[note] : QString::number(note);
    return QStringLiteral("Play Chn: %1 Key: %2 Vel: %3").arg(channel + 1).arg(name).arg(MidiVolume);
}

void popup(const QString& text) { emit Notifier().popupText(text); }
void refreshStrip() { emit Notifier().refreshStrip(); }

void controlKey(int code)
{
    switch (code) {
    case 't': {
        if (Midi_CH > 0)
            --Midi_CH;
        const QString text = QStringLiteral("Playing Midi Chn: %1").arg(Midi_CH + 1);
        popup(text);
        emit Notifier().channelText(text);
        refreshStrip();
        break;
    }
    case 'y':
        if (Midi_CH < 15)
            ++Midi_CH;
        popup(QStringLiteral("Play Chn: %1").arg(Midi_CH + 1));
        refreshStrip();
        break;
    case 'o':
        // octave moves in steps of 12 and is shown as octave / 12 - 2, so 48 reads "Octave 2".
        if (octave > 0) {
            octave -= 12;
            popup(QStringLiteral("Octave %1").arg(octave / 12 - 2));
        }
        break;
    case 'p':
        if (octave < 115) {
            octave += 12;
            popup(QStringLiteral("Octave %1").arg(octave / 12 - 2));
        }
        break;
    case 'u':
        // Steps of 5 with limits: from 3, 'u' does nothing, and 'i' only adds while the value is
        // below 122, so 121 becomes 126.
        if (MidiVolume > 4)
            MidiVolume -= 5;
        refreshStrip();
        popup(QStringLiteral("Note Velocity: %1").arg(MidiVolume));
        break;
    case 'i':
        if (MidiVolume < 122)
            MidiVolume += 5;
        popup(QStringLiteral("Note Velocity: %1").arg(MidiVolume));
        refreshStrip();
        break;
    default:
        break;
    }
}

} // namespace

KeyboardSignals& Notifier()
{
    static KeyboardSignals notifier;
    return notifier;
}

void setOutput(Output out) { Out = std::move(out); }
void setModifierQuery(std::function<Qt::KeyboardModifiers()> query) { Modifiers = std::move(query); }

int heldNote(int code) { return code >= 0 && code < int(Held.size()) ? Held[size_t(code)].note : -1; }
int heldChannel(int code) { return code >= 0 && code < int(Held.size()) ? Held[size_t(code)].channel : 0; }

void ResetState()
{
    Held.fill({});
    Out = defaultOutput();
    Modifiers = [] { return QGuiApplication::queryKeyboardModifiers(); };
}

void PlayNoteON(const QString& key)
{
    if (PF_CKEY == 0 || modifierHeld())
        return;
    // Only the first character counts. Empty text becomes code 0, which is neither a note key nor
    // a control key.
    const int code = key.isEmpty() ? 0 : key.at(0).unicode();
    if (code > 255)
        return; // no key of the table
    if (code == ' ') {
        if (Out.silence)
            Out.silence();
        return;
    }
    const int semitone = semitoneOf(code);
    // A key already marked down in notes starts nothing new, so a repeat of a held key does not
    // retrigger. It falls through to controlKey, which ignores note keys.
    if (semitone >= 0 && notes[code] == 0) {
        const int note = octave + semitone;
        // With octave 120, 'm' would be 131. Nothing is sent and the key is not marked held.
        if (note > 127)
            return; // beyond MIDI's note range
        if (Out.send)
            Out.send(0x90 + Midi_CH, note, MidiVolume);
        notes[code] = 1;
        Held[size_t(code)] = {note, Midi_CH};
        emit Notifier().statusText(noteText(Midi_CH, note));
        emit Notifier().noteStarted();
        return;
    }
    controlKey(code);
}

void PlayNoteOff(int code)
{
    // A held key always ends its note, so nothing is left sounding when a modifier or the
    // preference changed while it was down.
    if (semitoneOf(code) < 0 || notes[code] == 0)
        return;
    notes[code] = 0;
    HeldKey& held = Held[size_t(code)];
    // A key marked down with no stored note sends nothing. The note-off uses the stored channel
    // and note, not the current Midi_CH or octave.
    if (held.note < 0)
        return;
    if (Out.send)
        Out.send(0x80 + held.channel, held.note, MidiVolume);
    emit Notifier().statusText(noteText(held.channel, held.note));
    held = {};
}

} // namespace GrandPiano_Module
