#include "keyboard/GrandPiano_Module.h"

#include <QGuiApplication>

#include "midi/port/Midi_Module.h"
#include "model/Public_Properties_Module.h"

using namespace Public_Properties_Module;

namespace GrandPiano_Module {

namespace {

constexpr char NoteKeys[] = "zsxdcvgbhnjm";

int semitoneOf(int code)
{
    for (int i = 0; i < 12; ++i)
        if (NoteKeys[i] == code)
            return i;
    return -1;
}

bool playing()
{
    if (PF_CKEY == 0)
        return false;
    const Qt::KeyboardModifiers held = QGuiApplication::queryKeyboardModifiers();
    return !(held & (Qt::AltModifier | Qt::ControlModifier));
}

void show(const QString& text)
{
    if (ShowStatus)
        ShowStatus(text);
}

QString noteText(int note)
{
    const QString name = note >= 0 && note < int(KeyListCol.size()) ? KeyListCol[note] : QString::number(note);
    return QStringLiteral("Play Chn: %1 Key: %2 Vel: %3").arg(Midi_CH + 1).arg(name).arg(MidiVolume);
}

} // namespace

void PlayNoteON(const QString& key)
{
    if (key.isEmpty() || !playing())
        return;
    const int code = key.at(0).unicode();
    if (code == ' ') {
        Midi_Module::Set_Silence();
        return;
    }
    if (const int semitone = semitoneOf(code); semitone >= 0) {
        if (notes[code] != 0)
            return; // still sounding
        const int note = octave + semitone;
        if (note > 127)
            return; // above the top octave's reach
        Midi_Module::Send_CC(0x90 + Midi_CH, note, MidiVolume);
        notes[code] = 1;
        show(noteText(note));
        return;
    }
    switch (code) {
    case 'i':
        if (MidiVolume < 122)
            MidiVolume += 5;
        show(QStringLiteral("Velocity: %1").arg(MidiVolume));
        break;
    case 'u':
        if (MidiVolume > 4)
            MidiVolume -= 5;
        show(QStringLiteral("Velocity: %1").arg(MidiVolume));
        break;
    case 'o':
        if (octave > 0)
            octave -= 12;
        show(QStringLiteral("Octave: %1").arg(octave / 12));
        break;
    case 'p':
        if (octave < 115)
            octave += 12;
        show(QStringLiteral("Octave: %1").arg(octave / 12));
        break;
    case 't':
        if (Midi_CH > 0)
            --Midi_CH;
        show(QStringLiteral("Channel: %1").arg(Midi_CH + 1));
        break;
    case 'y':
        if (Midi_CH < 15)
            ++Midi_CH;
        show(QStringLiteral("Channel: %1").arg(Midi_CH + 1));
        break;
    default:
        break;
    }
}

void PlayNoteOff(int code)
{
    const int semitone = semitoneOf(code);
    if (semitone < 0 || !playing())
        return;
    notes[code] = 0;
    const int note = octave + semitone;
    if (note > 127)
        return;
    Midi_Module::Send_CC(0x80 + Midi_CH, note, MidiVolume);
    show(noteText(note));
}

} // namespace GrandPiano_Module
