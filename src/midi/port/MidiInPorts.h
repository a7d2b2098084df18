#pragma once
#include <QByteArray>

#include "midi/port/MidiParser.h"

// The synth's input: everything it receives goes to the SysEx assembler.
class MidiInPortInClass {
public:
    void Event_Read(const QByteArray& bytes);
};

// The controller keyboard's input: relays what it receives to the output, message by
// message, as the MC_ filters of Midi_Module allow. Notes always pass; key and channel
// pressure and pitch bend never do. Nothing reaches the editor.
class MidiInPortKbdClass {
public:
    MidiInPortKbdClass();
    void Event_Read(const QByteArray& bytes);

    QByteArray MinmV;            // the last SysEx message passed on
    MidiPort::MidiParser VmidiMes; // its own assembly, apart from the synth's

private:
    void relayShort(const QByteArray& message);
    void relaySysex(const QByteArray& message);
};
