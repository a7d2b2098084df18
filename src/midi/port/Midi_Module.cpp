/*
 * Implements the port layer's entry points: it checks outgoing messages before handing them to
 * MidiSession's paced output, keeps the last port-open failure so the status line and POLL can
 * show it, feeds the synth's input to the SysEx assembler, and resets the layer's globals. Nothing
 * is sent while MidiSession::OutputReady reports false.
 */
#include "midi/port/Midi_Module.h"

#include "midi/port/MidiBytes.h"
#include "midi/port/MidiSession.h"
#include "model/Public_Properties_Module.h"

#include <QtDebug>

using namespace Public_Properties_Module;

namespace Midi_Module {

// A function-local static, so one notifier is built on first use and shared by every caller.
PortSignals& Notifier()
{
    static PortSignals notifier;
    return notifier;
}

bool Send_sysex(const QByteArray& message)
{
    if (!MidiPort::IsFramedSysex(message)) {
        qWarning("MIDI: not sending a malformed SysEx message of %d bytes", int(message.size()));
        return false;
    }
    if (!MidiSession::OutputReady())
        return false;
    MidiSession::MSBMidiActionOutSYX(message);
    return true;
}

bool Send_CC(int status, int data1, int data2)
{
    if (status < 0 || status > 0xFF)
        return false;
    // For a program change (0xC0) the length is 2, so the loop checks only data1 and data2 is
    // ignored.
    const int length = MidiPort::ShortMessageLength(quint8(status));
    if (length == 0)
        return false; // a data byte, or SysEx framing
    const int data[2] = {data1, data2};
    for (int i = 0; i + 1 < length; ++i)
        if (data[i] < 0 || data[i] > 0x7F)
            return false;
    if (!MidiSession::OutputReady())
        return false;
    MidiSession::MSBMidiActionOutCC(status, data1, data2);
    return true;
}

qsizetype OutputPending()
{
    return MidiSession::outport ? MidiSession::outport->pending() : 0;
}

void Set_Silence()
{
    // Statuses 0xB0 to 0xBF with controller 123; each call returns false when no output is open.
    for (int channel = 0; channel < 16; ++channel)
        Send_CC(0xB0 + channel, 123, 0);
}

namespace {
struct StandingFailure {
    QString slot;
    QString text;
};
StandingFailure standingFailure;
} // namespace

void ReportPortFailure(const QString& slot, const QString& text)
{
    // Only one failure stands; a new report replaces the old one.
    standingFailure = {slot, text};
    emit Notifier().ShowStatus(text);
}

QString PortFailure() { return standingFailure.text; }

void ClearPortFailure(const QString& slot)
{
    // ClearPortFailure("MIDI IN") leaves a standing "MIDI OUT" failure.
    if (slot.isEmpty() || slot == standingFailure.slot)
        standingFailure = {};
}

void POLL()
{
    const QString failure = PortFailure();
    emit Notifier().ShowStatus(failure.isEmpty() ? QStringLiteral("Not Connected") : failure);
    Send_sysex(QByteArray::fromHex("F07E7F0601F7"));
}

void SysexFilter(const QByteArray& bytes)
{
    // The callback is installed on the first feed only; minm is set before SysexReceiver runs.
    if (!midimex.onSysex) {
        midimex.onSysex = [](const QByteArray& message) {
            minm = message;
            if (SysexReceiver)
                SysexReceiver(message);
        };
    }
    midimex.feed(bytes);
}

void ResetState()
{
    MIDIPORT_IN_COUNT = MIDIPORT_OUT_COUNT = 0;
    MIDIPORT_IN_NAME.fill(QByteArray());
    MIDIPORT_OUT_NAME.fill(QByteArray());
    MIDI_IN_NUMBER = MIDI_OUT_NUMBER = MIDI_KBD_NUMBER = 0;
    MIDI_IN_STRING.clear();
    MIDI_OUT_STRING.clear();
    MIDI_KBD_STRING.clear();
    // CCMapActive is not listed here, so it keeps its value across a reset.
    for (bool* flag : {&MI_ClockOn, &MI_Update, &VF_SysexOn, &VF_CCOn, &VF_ClockOn, &VF_NoteOn, &VF_PRGOn,
                       &VFO_CCOn, &VFO_ClockOn, &VFO_NoteOn, &VFO_SysexOn, &MC_CCOn, &MC_PrgOn, &MC_ClockOn,
                       &MC_NoteOn, &MC_SysexOn, &VFO_MidiINOn, &VF_Update, &MC_Enabled, &SYSEXEDIT})
        *flag = false;
    Win_MIDI_IO = 0;
    midimex.reset();
    ClearPortFailure();
}

} // namespace Midi_Module
