#include "midi/port/MidiInPorts.h"

#include "midi/port/Midi_Module.h"

void MidiInPortInClass::Event_Read(const QByteArray& bytes)
{
    Midi_Module::SysexFilter(bytes);
}

MidiInPortKbdClass::MidiInPortKbdClass()
{
    VmidiMes.onShort = [this](const QByteArray& message) { relayShort(message); };
    VmidiMes.onSysex = [this](const QByteArray& message) { relaySysex(message); };
}

void MidiInPortKbdClass::Event_Read(const QByteArray& bytes)
{
    // The filters are read per message, so a change applies from the next one on.
    VmidiMes.feed(bytes);
}

void MidiInPortKbdClass::relayShort(const QByteArray& message)
{
    using namespace Midi_Module;
    const auto status = quint8(message[0]);
    bool pass = false;
    switch (status & 0xF0) {
    case 0x80:
    case 0x90:
        pass = true;
        break;
    case 0xB0:
        pass = MC_CCOn;
        break;
    case 0xC0:
        pass = MC_PrgOn;
        break;
    case 0xF0: // system common and real-time; SysEx comes the other way
        pass = MC_ClockOn;
        break;
    default: // key pressure, channel pressure, pitch bend
        break;
    }
    if (pass)
        Send_CC(status, message.size() > 1 ? quint8(message[1]) : 0, message.size() > 2 ? quint8(message[2]) : 0);
}

void MidiInPortKbdClass::relaySysex(const QByteArray& message)
{
    if (!Midi_Module::MC_SysexOn)
        return;
    MinmV = message;
    Midi_Module::Send_sysex(message);
}
