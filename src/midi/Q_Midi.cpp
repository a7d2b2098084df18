// The incoming dispatcher, the mode change, queued parameter changes and sending.
#include "midi/Q_Midi.h"

#include "midi/port/MidiSession.h"
#include "midi/port/Midi_Module.h"
#include "midi/Q_Multi.h"
#include "midi/SysexMessages.h"
#include "midi/SysexViews.h"
#include "midi/TransferTexts.h"
#include "midi/qmidi.h"
#include "model/Public_Properties_Module.h"
#include "model/Q_Declar.h"

#include <optional>

using namespace Public_Properties_Module;

namespace Q_Midi {

namespace {

void queue(std::deque<QByteArray>& col, const QByteArray& m, int id)
{
    col.push_back(m);
    emit SysexViews::views().StartParameterTimer(id);
}

// A sound parameter change as the editor applies it: the row of Par_SND it belongs to,
// the number in the editor's numbering and the value.
struct SoundChange {
    int row;
    int number;
    int value;
};

// The one decoder of the sound queue. In multi mode byte 6 names the instrument
// (0-15); in sound mode there is only instrument 0. Numbers above 383 are refused.
std::optional<SoundChange> decodeSoundChange(const QByteArray& m)
{
    if (!Sysex::isFromSynth(m, Q_Synth) || Sysex::at(m, 5) != Sysex::SoundParChange)
        return std::nullopt;
    const int instrument = Sysex::at(m, 6);
    if (QMODE == 1 ? instrument >= Instruments : instrument != 0)
        return std::nullopt;
    const int number = Sysex::soundParFromSynth(Q_Synth, Sysex::at(m, 7) * 128 + Sysex::at(m, 8));
    if (number >= Sysex::ImageSize)
        return std::nullopt;
    return SoundChange{QMODE == 1 ? instrument : CUR_INS, number, Sysex::at(m, 9)};
}

// A bank dump the synth sent on its own becomes the current program. The dumps of a
// bank receive leave the user's pick alone: the grids keep showing it, and copy, paste,
// rename and edit go on acting on it once the bank is in.
void followDump(int kind, int& bank, int& program, int dumpBank, int dumpProgram)
{
    if (Receive_ON)
        return;
    bank = dumpBank;
    program = dumpProgram;
    emit SysexViews::views().SetGridPick(kind, dumpBank, dumpProgram);
}

// A bank dump answering a request of the bank receive that has just ended (a slow synth's
// second answer to a request asked again, say) belongs to that receive: it is only stored.
bool lateAnswer(int kind, int location, int program)
{
    return !Receive_ON && SysexViews::LateAnswer && SysexViews::LateAnswer(kind, location, program);
}

void dispatch(const QByteArray& m)
{
    if (Sysex::isIdentityReply(m)) {
        qmidi::DeviceInq(m);
        return;
    }
    if (!Sysex::isFromSynth(m, Q_Synth))
        return;

    const int id = Sysex::at(m, 5);
    const int location = Sysex::at(m, 6);
    const int program = Sysex::at(m, 7);
    switch (id) {
    case Sysex::SoundDump:
        if (location <= 3) {
            if (program < Programs) {
                const bool late = lateAnswer(0, location, program);
                if (!late)
                    followDump(SysexViews::SoundGrid, Cur_SBn, Cur_SPr, location, program);
                Sound_RECEIVE(m, late);
            }
        } else if (location == Sysex::EditBuffer && program == 0) {
            // The edit buffer is program 00; any other number would name another buffer.
            Sound_Dump(m);
        } else if (location == Sysex::InstrumentBuffer && program < Instruments) {
            Sound_Dump(m, program);
            if (Q_Declar::Rec_Multi_ON) {
                emit SysexViews::views().RecMultiStatus(TransferTexts::ReceivedInstrument(program + 1));
                emit SysexViews::views().RecMultiInstrReq(program + 1);
            }
        }
        break;
    case Sysex::MultiDump:
        if (location < MultiRows) {
            if (program < Programs) {
                const bool late = lateAnswer(1, location, program);
                if (!late)
                    followDump(SysexViews::MultiGrid, Cur_MBn, Cur_MPr, location, program);
                Multi_RECEIVE(m, late);
            }
        } else if (location == Sysex::EditBuffer) {
            Multi_Dump(m);
            if (!Q_Declar::Rec_Multi_ON) {
                qmidi::Dump_reqest(0, Sysex::InstrumentBuffer, CUR_INS);
            } else {
                emit SysexViews::views().RecMultiStatus(TransferTexts::ReceivedMulti(Q_Declar::eQ_MLT.Name()));
                emit SysexViews::views().RecMultiInstrReq(0);
            }
        }
        break;
    case Sysex::DrumDump:
        if (location <= 1) {
            if (program < DrumPrograms) {
                const bool late = lateAnswer(2, location, program);
                if (!late)
                    followDump(SysexViews::SoundGrid, Cur_SBn, Cur_SPr, location + DrumRowFirst, program);
                Drum_RECEIVE(m, late);
            }
        } else if (location == Sysex::EditBuffer || (location == Sysex::InstrumentBuffer && program < Instruments)) {
            // The answer to a multi instrument's drum-map request names the instrument;
            // there is one drum-map edit buffer all the same.
            Drum_Dump(m);
            if (Q_Declar::Rec_Multi_ON) {
                const int n = SysexViews::RecMultiLastOne ? SysexViews::RecMultiLastOne() : 0;
                emit SysexViews::views().RecMultiStatus(TransferTexts::ReceivedInstrument(n + 1));
                emit SysexViews::views().RecMultiInstrReq(n + 1);
            }
        }
        break;
    case Sysex::PatternDump:
        // A pattern bank dump leaves the current sound selection alone.
        if (location <= 1) {
            if (program < PatternPrograms)
                Pattern_RECEIVE(m);
        } else if (location == Sysex::EditBuffer) {
            Pattern_Dump(m);
        }
        break;
    case Sysex::GlobalDump:
        emit SysexViews::views().GlobalDump(m);
        break;
    case Sysex::Mode:
        // The synth reports its own mode: follow it without telling it back.
        if (location == 0 || location == 1)
            ChangeMode(location, false);
        break;
    case Sysex::SoundParChange:
        // Decoded when applied: the mode or instrument may change while it waits.
        queue(SndParCol, m, id);
        break;
    case Sysex::MultiParChange:
        queue(MltParCol, m, id);
        break;
    case Sysex::GlobalParChange:
        queue(GlbParCol, m, id);
        break;
    default:
        break;
    }
}

} // namespace

void MidiExclRec(const QByteArray& message)
{
    GonotGuard quiet;
    emit SysexViews::views().MainStatus(qmidi::Display_Excl(message));
    dispatch(message);
}

void ChangeMode(int m, bool tellSynth)
{
    CleanAfterMode(QMODE);
    QMODE = m;
    if (tellSynth)
        Send(Sysex::modeMessage(Q_Synth, Dev_Num, m));
    if (m == 0) {
        CUR_INS = 0;
        emit SysexViews::views().EditorAction(128);
        emit SysexViews::views().HideView(SysexViews::Window::mQMultiBar);
        emit SysexViews::views().RestoreView(SysexViews::Window::mQSoundBar);
        emit SysexViews::views().SetToolbarButton(0, false);
        emit SysexViews::views().SetToolbarButton(1, true);
    } else if (m == 1) {
        emit SysexViews::views().EditorAction(127);
        emit SysexViews::views().HideView(SysexViews::Window::mQSoundBar);
        emit SysexViews::views().RestoreView(SysexViews::Window::mQMultiBar);
        emit SysexViews::views().SetToolbarButton(0, true);
        emit SysexViews::views().SetToolbarButton(1, false);
    }
}

void CleanAfterMode(int)
{
    if (QMODE == 0) {
        emit SysexViews::views().HideView(SysexViews::Window::SoundBank);
    } else if (QMODE == 1) {
        emit SysexViews::views().HideView(SysexViews::Window::MultiEdit);
        emit SysexViews::views().CloseView(SysexViews::Window::PrgSel);
        emit SysexViews::views().HideView(SysexViews::Window::PhanMlt);
    }
    // The zone windows edit the multi: they close with every mode change, like the mixer.
    if (Cont_kZone_ON)
        emit SysexViews::views().CloseView(SysexViews::Window::KZone);
    if (Cont_VZone_ON)
        emit SysexViews::views().CloseView(SysexViews::Window::VZone);
    if (Cont_Slt_ON)
        emit SysexViews::views().HideView(SysexViews::Window::CNT_Slot);
    if (Cont_Arp_ON)
        emit SysexViews::views().HideView(SysexViews::Window::CNT_ARP);
    if (Cont_Mod_ON)
        emit SysexViews::views().HideView(SysexViews::Window::CNT_Mod);
    if (Ch_Mix_W > 0)
        emit SysexViews::views().CloseView(SysexViews::Window::Chan_Mix);
    if (SysexViews::SoundEditorActive && SysexViews::SoundEditorActive())
        emit SysexViews::views().HideView(SysexViews::Window::SNDdsp);
}

bool ApplySoundParChange(const QByteArray& m)
{
    const std::optional<SoundChange> change = decodeSoundChange(m);
    if (!change)
        return false;
    GonotGuard quiet;
    if (change->row != CUR_INS) {
        // Another instrument of the multi: stored in its own row; its views are not shown.
        Par_SND[change->row][change->number] = change->value;
        return true;
    }
    if (SysexViews::views().connected(&SysexViews::Views::SoundParameter))
        emit SysexViews::views().SoundParameter(change->number, change->value);
    else if (CUR_INS >= 0 && CUR_INS < Instruments)
        Par_SND[CUR_INS][change->number] = change->value;
    return true;
}

bool ApplyMultiParChange(const QByteArray& m)
{
    if (!Sysex::isFromSynth(m, Q_Synth) || Sysex::at(m, 5) != Sysex::MultiParChange)
        return false;
    const int index = Sysex::at(m, 6) * 128 + Sysex::at(m, 7);
    if (index >= Sysex::ImageSize)
        return false;
    GonotGuard quiet;
    Q_Multi::Multi_Parameter(index, Sysex::at(m, 8));
    return true;
}

bool ApplyGlobalParChange(const QByteArray& m)
{
    if (!Sysex::isFromSynth(m, Q_Synth) || Sysex::at(m, 5) != Sysex::GlobalParChange)
        return false;
    GonotGuard quiet;
    emit SysexViews::views().GlobalParameter(Sysex::at(m, 7), Sysex::at(m, 8));
    return true;
}

void SendSoundParameter(int number, int value)
{
    if (GONOT)
        return;
    const QByteArray m = Sysex::soundParChange(Q_Synth, Dev_Num, CUR_INS, number, value);
    if (!m.isEmpty())
        Send(m);
}

bool Send(const QByteArray& message)
{
    if (message.isEmpty())
        return false;
    if (SendTap) {
        SendTap(message);
        return true;
    }
    return Midi_Module::Send_sysex(message);
}

bool OutputReady()
{
    return SendTap || MidiSession::OutputReady();
}

} // namespace Q_Midi
