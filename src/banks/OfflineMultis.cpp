/*
 * Carries out the offline multi bank commands on PhanM, indexed as bank by slot. Every function
 * reaches a record through slot(), the single bounds check. Records move between PhanM, the
 * MultiCopy clipboard, editor multi bank Q_MLT and the synth, and ImportDumps fills a bank from
 * SysEx multi dumps.
 */
#include "banks/OfflineMultis.h"

#include <QList>

#include "midi/A_____Aq_Transfer.h"
#include "midi/Q_Midi.h"
#include "midi/SysexMessages.h"
#include "model/Public_Properties_Module.h"
#include "model/Qinitial.h"

using namespace Public_Properties_Module;

namespace OfflineMultis {

mQ_MLT* slot(int bank, int program)
{
    if (bank < 0 || bank >= Banks || program < 0 || program >= Slots)
        return nullptr;
    return &PhanM[size_t(bank)][size_t(program)];
}

// filled() only looks for a non-empty image. Audition, Rename and PutIntoEditorBank test isValid()
// instead.
bool filled(int bank, int program)
{
    const mQ_MLT* s = slot(bank, program);
    return s && !s->Data.isEmpty();
}

bool Audition(int bank, int program, bool autoAudition)
{
    const mQ_MLT* s = slot(bank, program);
    if (!s || !s->isValid())
        return false;
    // The record is copied once and the same copy is sent to the edit buffer, dumped into the
    // editor, and sent a second time when autoAudition is on.
    const mQ_MLT multi = *s;
    A_____Aq::Send_Bfr_Mlt(multi);
    Q_Midi::Multi_Dump(Q_Midi::MultiBufferMessage(multi));
    if (autoAudition)
        A_____Aq::Send_Bfr_Mlt(multi);
    return true;
}

void LoadFromBank(int bank)
{
    // The whole row Cur_MBn is copied, empty records included. Cur_MBn is checked against
    // MultiRows first.
    if (!slot(bank, 0) || Cur_MBn < 0 || Cur_MBn >= MultiRows)
        return;
    for (int p = 0; p < Slots; ++p)
        *slot(bank, p) = Q_MLT[size_t(Cur_MBn)][size_t(p)];
}

bool Copy(int bank, int program)
{
    if (!filled(bank, program))
        return false;
    // The clipboard holds its own record, so later edits to the slot leave it unchanged.
    MultiCopy = *slot(bank, program);
    return true;
}

bool Paste(int bank, int program)
{
    mQ_MLT* s = slot(bank, program);
    if (!s || MultiCopy.Data.isEmpty())
        return false;
    *s = MultiCopy;
    return true;
}

bool Rename(int bank, int program, const QByteArray& name)
{
    mQ_MLT* s = slot(bank, program);
    if (!s || !s->isValid())
        return false;
    s->SetName(name);
    return true;
}

// Only the image is replaced; the record's other fields stay as they were.
void InsertInitial(int bank)
{
    for (int p = 0; p < Slots; ++p)
        if (slot(bank, p) && !filled(bank, p))
            slot(bank, p)->Data = Qinitial::Initial_Mlt();
}

void ClearBank(int bank)
{
    for (int p = 0; p < Slots; ++p)
        if (mQ_MLT* s = slot(bank, p))
            *s = mQ_MLT();
}

// Example: filled slots 3, 7 and 40 end up in slots 0, 1 and 2 in that order, and every later slot
// is cleared.
void Sort(int bank)
{
    if (!slot(bank, 0))
        return;
    QList<mQ_MLT> kept;
    for (int p = 0; p < Slots; ++p)
        if (filled(bank, p))
            kept << *slot(bank, p);
    ClearBank(bank);
    for (qsizetype k = 0; k < kept.size(); ++k)
        *slot(bank, int(k)) = kept[k];
}

bool IsMultiDump(const QByteArray& message)
{
    // Sysex::at counts from 1 here (byte 1 is F0), while mid() below counts from 0. So imageAt 7
    // points at byte 8.
    return Sysex::at(message, 1) == 0xF0 && Sysex::at(message, 2) == Sysex::Manufacturer
        && Sysex::at(message, 5) == Sysex::MultiDump;
}

int ImportDumps(int bank, const QList<QByteArray>& messages)
{
    if (!slot(bank, 0))
        return 0;
    // F0 3E <model> <device> 11 <bank> <program>, the image from byte 8, checksum, F7.
    constexpr qsizetype imageAt = 7;
    GonotGuard quiet;
    int found = 0;
    for (const QByteArray& m : messages) {
        if (!IsMultiDump(m))
            continue;
        // found keeps counting past Slots. For example, 120 dumps store 100 records and return
        // 120.
        if (found < Slots) {
            mQ_MLT r;
            // A dump shorter than the image size yields a shorter image.
            r.Data = m.mid(imageAt, MultiImageSize);
            *slot(bank, found) = r;
        }
        ++found;
    }
    return found;
}

// Only editor bank A (Q_MLT[0]) is written. Slots that fail isValid() leave their program as it
// was, and an out-of-range bank writes nothing.
int PutIntoEditorBank(int bank)
{
    int written = 0;
    for (int p = 0; p < Slots; ++p) {
        const mQ_MLT* s = slot(bank, p);
        if (!s || !s->isValid())
            continue;
        Q_MLT[0][size_t(p)] = *s;
        ++written;
    }
    return written;
}

} // namespace OfflineMultis
