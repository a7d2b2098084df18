/*
 * Every global setting passes through apply, whether it comes from a dump, a single parameter from
 * the SysEx layer, a page edit or a warning-row edit. apply clamps the value to a data byte,
 * stores it in Par_GLB and applies the mode, channel and device side effects. It then refreshes
 * the MIDI set-up warning rows, shows the value while the global window is open, and sends it to
 * the synth unless GONOT is set. A Numbering tells which Par_GLB index holds each of these
 * settings on each model. Install connects the SysEx hooks, and ResetState drops every listener of
 * Notifier.
 */
#include "global/Global_Module.h"
#include "model/Listeners.h"

#include <algorithm>

#include "midi/Q_Midi.h"
#include "midi/SysexMessages.h"
#include "midi/SysexViews.h"
#include "model/Public_Properties_Module.h"

using namespace Public_Properties_Module;

namespace Global_Module {

namespace {

constexpr int LastGlobal = 199;
// Caps a dump at globals 0 to 100; the loop's bound is inclusive, so a long dump gives 101 values.
constexpr int LastDumped = 100;

// The numbers the two models give the same settings.
struct Numbering {
    bool micro;
    int mode;          // -1: no mode setting
    int channel;
    int device;
    int controlSend;   // warning row 14
    int ctrlReceive;   // warning row 15
    int programChange; // warning row 21
};
// The warning rows read these indices straight from Par_GLB, so they must hold the same setting as
// the row they feed. The microQ's mode is -1, which no stored number can equal.
constexpr Numbering QNumbers{false, 33, 36, 37, 14, 15, 21};
constexpr Numbering MicroNumbers{true, -1, 24, 25, 7, 8, 57};

void send(int number, int value)
{
    Q_Midi::Send(Sysex::globalParChange(Q_Synth, number, value));
}

void updateWarnings(const Numbering& n, int number, int value)
{
    if (number == n.controlSend) {
        Warnings.text14 = ControlSendText(value, n.micro);
        Warnings.slider14 = value;
    } else if (number == n.ctrlReceive) {
        Warnings.checked15 = value != 0;
    } else if (number == n.programChange) {
        Warnings.text21 = ProgramChangeText(value);
        Warnings.slider21 = value;
    }
    // The show flags are recomputed from the stored values on every apply, not only when a warning
    // setting changes, so apply must store before calling this.
    Warnings.show14 = Par_GLB[n.controlSend] != 2;
    Warnings.show15 = Par_GLB[n.ctrlReceive] != 1;
    Warnings.show21 = Par_GLB[n.programChange] < 2;
    // ShowWarnings is emitted for every applied global, including each global of a dump.
    Warnings.known = true;
    emit Notifier().ShowWarnings(Warnings);
}

void apply(const Numbering& n, int number, int value, bool warningRow)
{
    if (number < 0 || number > LastGlobal)
        return;
    // What is stored (the device number too) is what the message carries: a data byte.
    value = std::clamp(value, 0, 127);
    Par_GLB[number] = value;
    if (number == n.mode) {
        // Screens, bars and toolbar follow through the mode change; the synth already
        // has (or is told by the message below) the new mode.
        const int mode = value == 0 ? 0 : 1;
        if ((QMODE == 0) != (mode == 0))
            Q_Midi::ChangeMode(mode, false);
    } else if (number == n.channel) {
        // Channels 1 to 16 become 0 to 15; any other value is stored but leaves Midi_CH as it was.
        if (value >= 1 && value <= 16)
            Midi_CH = value - 1;
    } else if (number == n.device) {
        Dev_Num = value;
    }
    updateWarnings(n, number, value);
    if (Global_ON) {
        if (n.micro)
            emit Notifier().Global_ParMQ(number, value, true);
        else
            emit Notifier().Global_ParRQ(number, value, true);
    }
    // With GONOT set, which includes a whole dump, values are stored and shown but not echoed to
    // the synth. A warning-row edit is sent even while the global window is closed.
    if (!GONOT && (Global_ON || warningRow))
        send(number, value);
}

} // namespace

QString ControlSendText(int value, bool microQ)
{
    static const char* const q[] = {"OFF", "CC", "SYSEX", "CC n SX"};
    static const char* const m[] = {"OFF", "CNTR", "SYSEX", "CNTR+SX"};
    if (value < 0 || value > 3)
        return {};
    return QString::fromLatin1(microQ ? m[value] : q[value]);
}

QString ProgramChangeText(int value)
{
    static const char* const texts[] = {"OFF", "NUMBER", "NUM+BANK"};
    return value >= 0 && value <= 2 ? QString::fromLatin1(texts[value]) : QString();
}

void Global_Dump(const QByteArray& message)
{
    // Example: a 20-byte message gives count 13, so globals 0 to 13 come from bytes 5 to 18
    // (0-based). A model other than the two stores nothing, yet DumpApplied is still emitted.
    int count = int(message.size()) - 7;
    if (count > LastDumped)
        count = LastDumped;
    emit SysexViews::views().MidiSetupStatus(QStringLiteral("MIDI COMMUNICATION - OK"));
    GonotGuard quiet;
    for (int n = 0; n <= count; ++n) {
        const int value = quint8(message[5 + n]); // 1-based position 6 + n
        if (Q_Synth == ModelQ)
            Global_Parameter(n, value);
        else if (Q_Synth == ModelMicroQ)
            Global_ParaMicro(n, value);
    }
    emit Notifier().DumpApplied();
}

void Global_Parameter(int number, int value)
{
    apply(QNumbers, number, value, false);
}

void Global_ParaMicro(int number, int value)
{
    apply(MicroNumbers, number, value, false);
}

void Global_Any(int number, int value)
{
    if (Q_Synth == ModelMicroQ)
        Global_ParaMicro(number, value);
    else
        Global_Parameter(number, value);
}

void Warning_Row_Changed(int row, int value)
{
    if (GONOT)
        return;
    const Numbering& n = Q_Synth == ModelMicroQ ? MicroNumbers : QNumbers;
    int number = -1;
    if (row == 14)
        number = n.controlSend;
    else if (row == 15)
        number = n.ctrlReceive;
    else if (row == 21)
        number = n.programChange;
    // Rows other than 14, 15 and 21 leave number at -1 and change nothing.
    if (number >= 0)
        apply(n, number, value, true);
}

void Install()
{
    QObject* ctx = Listeners::Renew("Global_Module");
    SysexViews::Views* v = &SysexViews::views();
    // The connections use ctx as their context object, so they end when ctx is destroyed.
    QObject::connect(v, &SysexViews::Views::GlobalDump, ctx, Global_Dump);
    QObject::connect(v, &SysexViews::Views::GlobalParameter, ctx, Global_Any);
}

GlobalSignals& Notifier()
{
    static GlobalSignals s;
    return s;
}

void ResetState()
{
    Global_ON = false;
    Warnings = {};
    // Removes every connection from Notifier, the windows' own connections included.
    QObject::disconnect(&Notifier(), nullptr, nullptr, nullptr);
}

} // namespace Global_Module
