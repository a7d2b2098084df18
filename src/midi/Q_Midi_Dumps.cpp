// Edit-buffer dumps, bank dump receivers and the microQ sound layout.
#include "midi/Q_Midi.h"

#include "midi/Q_Multi.h"
#include "midi/Q___FIX.h"
#include "midi/SysexMessages.h"
#include "midi/SysexViews.h"
#include "midi/TransferTexts.h"
#include "model/Public_Properties_Module.h"
#include "model/Q_Declar.h"
#include "model/RecordLayout.h"

using namespace Public_Properties_Module;

namespace Q_Midi {

namespace {
constexpr int DataStart = 7;                                  // 0-based index of data byte 1
// DataEnd and PatternDataEnd are the least sizes a message must have before its image is read
// whole.
constexpr int DataEnd = DataStart + Sysex::ImageSize;         // message holds all 384 bytes
constexpr int PatternDataEnd = DataStart + Sysex::PatternSize;

QByteArray window(const QByteArray& message)
{
    return message.mid(DataStart, Sysex::ImageSize);
}

QByteArray soundImage(const QByteArray& message)
{
    // Only the microQ's sound dumps arrive packed; drum maps and multis are taken through window
    // directly.
    return Q_Synth == ModelMicroQ ? UnpackQMicro(window(message)) : window(message);
}

QString letter(int row)
{
    // Rows outside 0-5 give an empty letter rather than reading past BankSName.
    return row >= 0 && row <= 5 ? BankSName[row] : QString();
}

QString receiving(int row, const char* kind, int count) { return TransferTexts::Receiving(letter(row), kind, count); }

QString received(int row) { return TransferTexts::BankReceived(letter(row)); }

// Only the dump a running bank receive asked for moves it on; others are just stored.
bool answers(int kind, int location, int program)
{
    // With no receive hooked in, every dump counts as an answer.
    return !SysexViews::ReceiveAnswer || SysexViews::ReceiveAnswer(kind, location, program);
}

void status(const QString& text) { emit SysexViews::views().ReceiveStatus(text); }
void fire(int kind, int location, int program) { emit SysexViews::views().ReceiveFireReq(kind, location, program); }
void closeDialog() { emit SysexViews::views().ReceiveClose(); }
void repaint(int kind, int row) { emit SysexViews::views().RepaintGrid(kind, row); }

// Bank and program the multi gives instrument i, read from the multi parameters.
int instrumentBank(int i) { return Par_MLT[MultiRecord::bankByte(i)]; }
int instrumentProgram(int i) { return Par_MLT[MultiRecord::programByte(i)]; }
} // namespace

QByteArray PackQMicro(const QByteArray& image)
{
    return Sysex::PackQMicro(image);
}

QByteArray UnpackQMicro(const QByteArray& window)
{
    return Sysex::UnpackQMicro(window);
}

QString ProgramLabel(int bank, int program, const QByteArray& name)
{
    return TransferTexts::SoundPlace(bank, program) + QStringLiteral("  ") + QString::fromLatin1(name);
}

QString SoundFormat(int bank, int program)
{
    QByteArray name;
    if (bank >= 0 && bank < SoundRows && program >= 0 && program < Programs)
        name = Q_SND[bank][program].Name();
    return ProgramLabel(bank, program, name);
}

QByteArray SoundBufferMessage(const mQ_SND& record, int instrument)
{
    // Type 1 is a drum map and is refused here, as is an invalid record.
    if (record.Type == 1 || !record.isValid())
        return {};
    const QByteArray data = Q_Synth == ModelMicroQ ? PackQMicro(record.Data) : record.Data;
    // In sound mode the instrument is ignored and the edit buffer, program 0, is always the
    // target.
    if (QMODE == 0)
        return Sysex::dump(Q_Synth, Dev_Num, Sysex::SoundDump, Sysex::EditBuffer, 0, data);
    if (instrument < 0 || instrument >= Instruments)
        return {};
    return Sysex::dump(Q_Synth, Dev_Num, Sysex::SoundDump, Sysex::InstrumentBuffer, instrument, data);
}

QByteArray MultiBufferMessage(const mQ_MLT& record)
{
    return Sysex::dump(Q_Synth, Dev_Num, Sysex::MultiDump, Sysex::EditBuffer, 0, record.Data);
}

QByteArray DrumBufferMessage(const mQ_SND& record)
{
    // A sound record, Type 0, is never sent as a drum map.
    if (record.Type == 0)
        return {};
    return Sysex::dump(Q_Synth, Dev_Num, Sysex::DrumDump, Sysex::EditBuffer, 0, record.Data);
}

// ---- edit buffers

void Sound_Dump(const QByteArray& message)
{
    Sound_Dump(message, CUR_INS);
}

void Sound_Dump(const QByteArray& message, int instrument)
{
    // The buffer filled comes from byte 7 of the message, while instrument goes only to
    // Get_Sound_Param; an edit-buffer dump carries 0 there and so fills eQ_SND[0].
    const int n = Sysex::at(message, 7);
    if (message.size() < DataEnd || n < 0 || n >= Instruments)
        return;
    mQ_SND& buffer = Q_Declar::eQ_SND[n];
    buffer.Data = soundImage(message);
    if (QMODE == 1)
        emit SysexViews::views().SetInstrumentRow(n,
                         ProgramLabel(instrumentBank(n), instrumentProgram(n), buffer.Name()));
    Q___FIX::Get_Sound_Param(buffer, instrument);
}

void Drum_Dump(const QByteArray& message)
{
    if (message.size() < DataEnd)
        return;
    mQ_SND& buffer = Q_Declar::eQ_DRM;
    // Drum maps are stored as they arrive, unpacked on neither model.
    buffer.Data = window(message);
    buffer.Type = 1;
    if (QMODE == 1) {
        for (int i = 0; i < Instruments; ++i) {
            // Banks above 3 are the drum-map banks; only the first instrument using one gets the
            // label, as there is one drum-map buffer.
            if (instrumentBank(i) > 3) {
                emit SysexViews::views().SetInstrumentRow(i,
                                 ProgramLabel(instrumentBank(i), instrumentProgram(i), buffer.Name()));
                break;
            }
        }
    }
    Q___FIX::Get_Drum_Param(buffer);
}

void LoadPickedProgram(int instrument, int bank, int program)
{
    // The program range depends on the bank: drum rows hold DrumPrograms, sound rows Programs.
    if (instrument < 0 || instrument >= Instruments || bank < 0 || bank >= SoundRows || program < 0
        || program >= (bank >= DrumRowFirst ? DrumPrograms : Programs))
        return;
    const mQ_SND& stored = Q_SND[bank][program];
    const bool drum = bank >= DrumRowFirst;
    // An invalid slot, or one whose kind does not match its bank, leaves the buffer as it is.
    if (!stored.isValid() || stored.isDrumMap() != drum)
        return;
    GonotGuard quiet;
    if (drum) {
        // The multi's one drum map: the buffer a later arrangement transmit sends.
        Q_Declar::eQ_DRM = stored;
        Q___FIX::Get_Drum_Param(Q_Declar::eQ_DRM);
        return;
    }
    mQ_SND& buffer = Q_Declar::eQ_SND[instrument];
    buffer = stored;
    Q___FIX::Get_Sound_Param(buffer, instrument);
}

void Multi_Dump(const QByteArray& message)
{
    if (message.size() < DataEnd)
        return;
    mQ_MLT& buffer = Q_Declar::eQ_MLT;
    buffer.Data = window(message);
    emit SysexViews::views().SetMultiBarName(buffer.Name());
    const QByteArray data = buffer.Data;
    GonotGuard quiet;
    for (int i = 0; i < Sysex::ImageSize; ++i)
        Q_Multi::Multi_Parameter(i, quint8(data[i]));
}

void Pattern_Dump(const QByteArray& message)
{
    if (message.size() < PatternDataEnd)
        return;
    mQ_Pat pattern;
    pattern.Data = message.mid(DataStart, Sysex::PatternSize);
    emit SysexViews::views().PatternEditorLoad(pattern);
    GonotGuard quiet;
    for (int i = 0; i < Sysex::PatternSize; ++i)
        emit SysexViews::views().PatternParameter(i, int(quint8(pattern.Data[i])));
}

// ---- bank receivers

void Sound_RECEIVE(const QByteArray& message, bool lateAnswer)
{
    const int L = Sysex::at(message, 6), P = Sysex::at(message, 7);
    // Only sound banks 0-3 with a program in range are stored; anything else is dropped silently.
    if (message.size() < DataEnd || L < 0 || L > 3 || P < 0 || P >= Programs)
        return;
    mQ_SND record;
    record.Data = soundImage(message);
    Q_SND[L][P] = record;
    emit SysexViews::views().SetGridName(SysexViews::SoundGrid, L, P, record.Name());
    // A late answer is stored and named in the grid, but moves nothing else.
    if (lateAnswer)
        return;
    if (!Receive_ON) {
        emit SysexViews::views().SetSoundBarLabel(TransferTexts::SoundPlace(L, P));
        emit SysexViews::views().SetSoundBarName(record.Name());
        return;
    }
    if (!answers(0, L, P))
        return;
    emit SysexViews::views().ReceiveProgress(P + 1);
    // Receive_TYPE 11 is Receive All Data; 1-4 each receive one sound bank, and other types only
    // store the dump.
    const bool all = Receive_TYPE == 11;
    if (!(Receive_TYPE >= 1 && Receive_TYPE <= 4) && !all)
        return;
    // Programs run 0-99; each answer asks for the next, so P 41 asks for program 42.
    if (P < 99) {
        status(receiving(L, "Sound", P + 1));
        fire(0, L, P + 1);
        return;
    }
    repaint(SysexViews::SoundGrid, L);
    if (!all) {
        // Receive_TYPE 1-4 name bank rows 0-3.
        status(received(Receive_TYPE - 1));
        closeDialog();
        return;
    }
    // Receive All Data: the Q reads A, B, C, X; the microQ A, B, C, then drum bank D.
    const int lastSoundBank = Q_Synth == ModelMicroQ ? 2 : 3;
    // The microQ at L 2, P 99 goes on to drum bank 0; the Q at L 3 closes the dialog.
    if (L < lastSoundBank) {
        status(receiving(L, "Sound", P + 1));
        fire(0, L + 1, 0);
    } else if (Q_Synth == ModelMicroQ) {
        fire(2, 0, 0);
    } else {
        closeDialog();
    }
}

void Drum_RECEIVE(const QByteArray& message, bool lateAnswer)
{
    const int location = Sysex::at(message, 6), P = Sysex::at(message, 7);
    if (message.size() < DataEnd || location < 0 || location > 1 || P < 0 || P >= DrumPrograms)
        return;
    const int L = location + DrumRowFirst;
    // Written in place, so the stored record's other fields are kept; Type 1 marks it as a drum
    // map.
    mQ_SND& record = Q_SND[L][P];
    record.Data = window(message);
    record.Type = 1;
    emit SysexViews::views().SetGridName(SysexViews::SoundGrid, L, P, record.Name());
    if (lateAnswer)
        return;
    if (!Receive_ON) {
        emit SysexViews::views().SetSoundBarLabel(SoundFormat(L, P).left(4));
        emit SysexViews::views().SetSoundBarName(record.Name());
        return;
    }
    if (!answers(2, location, P))
        return;
    emit SysexViews::views().ReceiveProgressMaximum(DrumPrograms);
    emit SysexViews::views().ReceiveProgress(P + 1);
    const bool all = Receive_TYPE == 11;
    // Only types 5, 6 and 11 follow the drum chain; other transfers just store the dump.
    if (Receive_TYPE != 5 && Receive_TYPE != 6 && !all)
        return;
    if (P < DrumPrograms - 1) {
        status(receiving(L, "Drum Map", P + 1));
        fire(2, L - DrumRowFirst, P + 1);
        return;
    }
    repaint(SysexViews::SoundGrid, L);
    if (!all) {
        status(received(L));
        closeDialog();
    } else if (Q_Synth != ModelMicroQ && L == DrumRowFirst) {
        status(receiving(L + 1, "Drum Map", P + 1));
        fire(2, 1, 0);
    } else {
        closeDialog();
    }
}

void Multi_RECEIVE(const QByteArray& message, bool lateAnswer)
{
    const int L = Sysex::at(message, 6), P = Sysex::at(message, 7);
    if (message.size() < DataEnd || L < 0 || L >= MultiRows || P < 0 || P >= Programs)
        return;
    // Late answers fall through, so they are stored in Q_MLT but not loaded into the editor.
    if (!Receive_ON && !lateAnswer) {
        // Outside a transfer this answers a pick in the multi browser: the editor shows
        // the synth's copy, the stored record (its category, an unsent file load) stays.
        Multi_Dump(message);
        return;
    }
    mQ_MLT record;
    record.Data = window(message);
    Q_MLT[L][P] = record;
    emit SysexViews::views().SetGridName(SysexViews::MultiGrid, L, P, record.Name());
    if (lateAnswer || !answers(1, L, P))
        return;
    emit SysexViews::views().ReceiveProgressMaximum(Programs);
    emit SysexViews::views().ReceiveProgress(P + 1);
    // Types 7 and 8 are the multi bank transfers.
    if (Receive_TYPE != 7 && Receive_TYPE != 8)
        return;
    if (P < 99) {
        status(TransferTexts::Receiving(TransferTexts::MultiLetter(L), "Multi", P + 1));
        fire(1, L, P + 1);
    } else {
        status(TransferTexts::BankReceived(TransferTexts::MultiLetter(L)));
        closeDialog();
    }
}

void Pattern_RECEIVE(const QByteArray& message)
{
    const int L = Sysex::at(message, 6), P = Sysex::at(message, 7);
    if (message.size() < PatternDataEnd || L < 0 || L > 1 || P < 0 || P >= PatternPrograms)
        return;
    mQ_Pat record;
    record.Data = message.mid(DataStart, Sysex::PatternSize);
    Q_PAT[L][P] = record;
    // Only a pattern transfer is driven by pattern dumps.
    if (!Receive_ON || (Receive_TYPE != 9 && Receive_TYPE != 10))
        return;
    emit SysexViews::views().ReceiveProgress(P + 1);
    // After bank 0's last pattern the progress and status are reset without closing; bank 1's last
    // pattern closes the dialog.
    if (P < 99) {
        status(receiving(L, "Pattern", P + 1));
    } else if (L == 0) {
        emit SysexViews::views().ReceiveProgress(0);
        status(QString());
    } else {
        closeDialog();
    }
}

} // namespace Q_Midi
