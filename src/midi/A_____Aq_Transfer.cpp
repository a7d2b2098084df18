/*
 * Sends single sound, multi and drum-map records to the synth and reports the outcome as Sent.
 * Buffer sends build their message through Q_Midi and treat an empty message as Refused. Memory
 * writes check the kind and place first, then copy the data into the Q_SND or Q_MLT slot and send
 * a Sysex dump. With refresh, they also update the views through SysexViews signals. The SayIf
 * functions turn a NoOutput result into main-status text.
 */
#include "midi/A_____Aq_Transfer.h"

#include <QSaveFile>

#include "midi/Q_Midi.h"
#include "midi/SysexMessages.h"
#include "midi/SysexViews.h"
#include "midi/TransferTexts.h"
#include "model/Public_Properties_Module.h"
#include "model/Q_Declar.h"
#include "model/RecordLayout.h"

using namespace Public_Properties_Module;

namespace A_____Aq {

namespace {

// The bank and program bytes of multi instrument i, read from the current multi parameters
// Par_MLT.
int bankByte(int i) { return Par_MLT[MultiRecord::bankByte(i)]; }
int programByte(int i) { return Par_MLT[MultiRecord::programByte(i)]; }

// Row caption of the instruments that play drum-map bank row `row`, program `program`
// (a written map names only its own place, as a written sound does).
void relabelDrumInstruments(int row, int program, const QByteArray& name)
{
    for (int i = 0; i < Instruments; ++i)
        if (bankByte(i) == row && programByte(i) == program)
            emit SysexViews::views().SetInstrumentRow(i, Q_Midi::ProgramLabel(row, program, name));
}

// A message the output refused while open was malformed: the record's fault, not the port's.
Sent aqSent(bool went)
{
    if (went)
        return Sent::Yes;
    // A failed send counts as Refused when the output reports ready, and as NoOutput otherwise.
    return Q_Midi::OutputReady() ? Sent::Refused : Sent::NoOutput;
}

Sent aqSendIfAny(const QByteArray& message)
{
    // An empty message means the record could not be built, so nothing is sent.
    return message.isEmpty() ? Sent::Refused : aqSent(Q_Midi::Send(message));
}

bool writeFile(const QString& path, const QByteArray& contents, bool leadingZero)
{
    QSaveFile file(path);
    if (!file.open(QIODevice::WriteOnly))
        return false;
    if (leadingZero)
        file.write(QByteArray(1, '\0'));
    file.write(contents);
    // QSaveFile replaces the target only on commit, so a failed write leaves the old file in
    // place; commit's result is returned.
    return file.commit();
}
} // namespace

QString NotSentText(int sent, int total)
{
    const QString text = QStringLiteral("Not sent: no MIDI output");
    if (sent <= 0)
        return text;
    // Example: sent 3 of 5 gives "Not sent: no MIDI output (3 of 5 sent)"; sent 0 gives the bare
    // text.
    return text + QStringLiteral(" (%1 of %2 sent)").arg(sent).arg(total);
}

QString NotWrittenText(const QString& place)
{
    return NotSentText() + QStringLiteral(" (the synth did not get %1)").arg(place);
}

void SayIfSoundNotWritten(Sent result, int row, int program)
{
    if (result != Sent::NoOutput)
        return;
    emit SysexViews::views().MainStatus(NotWrittenText(TransferTexts::SoundPlace(row, program)));
}

void SayIfMultiNotWritten(Sent result, int bank, int program)
{
    if (result != Sent::NoOutput)
        return;
    emit SysexViews::views().MainStatus(NotWrittenText(QStringLiteral("multi ") + TransferTexts::MultiPlace(bank, program)));
}

void SayIfBufferNotSent(Sent result)
{
    if (result == Sent::NoOutput)
        emit SysexViews::views().MainStatus(NotSentText());
}

Sent Send_Bfr_Snd(const mQ_SND& record, int ins)
{
    return aqSendIfAny(Q_Midi::SoundBufferMessage(record, ins));
}

Sent Send_Bfr_Mlt(const mQ_MLT& record)
{
    return aqSendIfAny(Q_Midi::MultiBufferMessage(record));
}

Sent Send_Bfr_Drm(const mQ_SND& record)
{
    const QByteArray m = Q_Midi::DrumBufferMessage(record);
    if (m.isEmpty())
        return Sent::Refused;
    Q_Midi::Drum_Dump(m);
    return aqSent(Q_Midi::Send(m));
}

Sent Send_Wrt_Snd(const mQ_SND& record, int bank, int program, bool refresh)
{
    // Drum maps (Type 1) are refused here and go through Send_Wrt_Drm; sound rows accepted here
    // are 0-3.
    if (record.Type == 1 || !record.isValid() || bank < 0 || bank > 3 || program < 0 || program >= Programs)
        return Sent::Refused;
    mQ_SND& slot = Q_SND[bank][program];
    // The slot takes the data before the send, so the bank keeps it whatever the send result is.
    slot.Data = record.Data;
    // Only ModelMicroQ has its data packed before the dump; other models send the data as stored.
    const QByteArray data = Q_Synth == ModelMicroQ ? Q_Midi::PackQMicro(record.Data) : record.Data;
    const Sent result = aqSent(Q_Midi::Send(Sysex::dump(Q_Synth, Dev_Num, Sysex::SoundDump, bank, program, data)));
    if (!refresh)
        return result;
    emit SysexViews::views().SetGridName(SysexViews::SoundGrid, bank, program, slot.Name());
    // QMODE 0 updates the sound grid and the sound bar. QMODE 1 relabels every multi instrument
    // set to this bank and program.
    if (QMODE == 0) {
        emit SysexViews::views().RepaintGrid(SysexViews::SoundGrid, bank);
        emit SysexViews::views().SetSoundBarProgramName(bank, program, record.Name());
    } else if (QMODE == 1) {
        for (int i = 0; i < Instruments; ++i)
            if (bankByte(i) == bank && programByte(i) == program)
                emit SysexViews::views().SetInstrumentRow(i, Q_Midi::ProgramLabel(bank, program, record.Name()));
    }
    return result;
}

Sent Send_Wrt_Mlt(const mQ_MLT& record, int bank, int program, bool refresh)
{
    if (!record.isValid() || bank < 0 || bank >= MultiRows || program < 0 || program >= Programs)
        return Sent::Refused;
    mQ_MLT& slot = Q_MLT[bank][program];
    slot.Data = record.Data;
    const QByteArray m = Sysex::dump(Q_Synth, Dev_Num, Sysex::MultiDump, bank, program, record.Data);
    const Sent result = aqSent(Q_Midi::Send(m));
    if (!refresh)
        return result;
    // The multi is loaded into the editor through Multi_Dump only when refresh is asked for.
    Q_Midi::Multi_Dump(m);
    emit SysexViews::views().SetGridName(SysexViews::MultiGrid, bank, program, slot.Name());
    emit SysexViews::views().RepaintGrid(SysexViews::MultiGrid, bank);
    return result;
}

Sent Send_Wrt_Drm(const mQ_SND& record, int bank, int program, bool refresh)
{
    if (record.Type == 0 || !record.isValid() || bank < 0 || bank > 1 || program < 0 || program >= DrumPrograms)
        return Sent::Refused;
    // Drum bank 0 or 1 is stored at sound row bank + DrumRowFirst, and the slot is marked Type 1
    // whatever it held before.
    const int row = bank + DrumRowFirst;
    mQ_SND& slot = Q_SND[row][program];
    slot.Data = record.Data;
    slot.Type = 1;
    const QByteArray m = Sysex::dump(Q_Synth, Dev_Num, Sysex::DrumDump, bank, program, record.Data);
    const Sent result = aqSent(Q_Midi::Send(m));
    if (!refresh)
        return result;
    emit SysexViews::views().RepaintGrid(SysexViews::SoundGrid, row);
    emit SysexViews::views().SetSoundBarProgramName(row, program, record.Name());
    if (Q_Declar::DrumEdit_ON)
        emit SysexViews::views().SetDrumEditorName(record.Name());
    if (QMODE == 0) {
        emit SysexViews::views().SetGridName(SysexViews::SoundGrid, row, program, slot.Name());
        emit SysexViews::views().RepaintGrid(SysexViews::SoundGrid, row);
    } else if (QMODE == 1) {
        relabelDrumInstruments(row, program, record.Name());
    }
    Q_Midi::Send(m);
    return result;
}

bool Save_File(const QString& path, const QByteArray& contents)
{
    return writeFile(path, contents, true);
}

bool Save_File_0(const QString& path, const QByteArray& contents)
{
    return writeFile(path, contents, false);
}

bool DragProgram(const mQ_SND& record)
{
    if (!record.isValid())
        return false;
    // A fresh record carries only the Data and Cat of the source into drag_Prg.
    mQ_SND copy;
    copy.Data = record.Data;
    copy.Cat = record.Cat;
    drag_Prg = copy;
    return true;
}

} // namespace A_____Aq
