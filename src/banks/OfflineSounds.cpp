/*
 * Carries out the offline sound bank commands on PhanS, indexed as bank by slot. Every access goes
 * through slot(), the single bounds check. Records move between PhanS, the Library_Module patch
 * clipboard, editor banks Q_SND 0-3 and the synth's edit buffer for CUR_INS. Paste, InsertInitial
 * and PutIntoEditorBank return the slots they wrote so the window can refresh just those.
 */
#include "banks/OfflineSounds.h"

#include "files/Library_Module.h"
#include "midi/A_____Aq_Transfer.h"
#include "midi/Q___FIX.h"
#include "midi/port/Midi_Module.h"
#include "model/Public_Properties_Module.h"
#include "model/Qinitial.h"

using namespace Public_Properties_Module;

namespace OfflineSounds {

mQ_SND* slot(int bank, int program)
{
    if (bank < 0 || bank >= OfflineBanks || program < 0 || program >= Slots)
        return nullptr;
    return &PhanS[size_t(bank)][size_t(program)];
}

bool holdsSound(int bank, int program)
{
    const mQ_SND* s = slot(bank, program);
    return s && s->isValid();
}

// All notes off is sent every time, including when no sound was sent.
void SendCell(int bank, int program, bool sendCell)
{
    if (sendCell && holdsSound(bank, program)) {
        GonotGuard quiet;
        A_____Aq::Send_Bfr_Snd(*slot(bank, program), CUR_INS);
    }
    Midi_Module::Set_Silence();
}

void EditSlot(int bank, int program)
{
    // Only an empty image is refused here; isValid() is not checked, unlike SendCell.
    const mQ_SND* s = slot(bank, program);
    if (!s || s->Data.isEmpty())
        return;
    GonotGuard quiet;
    A_____Aq::Send_Bfr_Snd(*s, CUR_INS);
}

bool AddCurrent(int bank, int program)
{
    mQ_SND* s = slot(bank, program);
    // The edited sound is fetched before the checks. Its OK flag is set on that copy before it is
    // stored.
    std::optional<mQ_SND> edited = Q___FIX::EditedSound();
    if (!s || !edited)
        return false;
    edited->OK = true;
    *s = *edited;
    return true;
}

void Initialize(int bank, int program)
{
    if (mQ_SND* s = slot(bank, program))
        s->Data = Qinitial::Initial_SND();
}

// Only clipboard items that would land at slot 99 or below are checked. Example: program 98 checks
// items 0 and 1 only. Any nonzero Type counts.
bool PasteTakesDrumMap(int program)
{
    for (int i = 0; i < Library_Module::COPY_PATCH_COUNT && program + i < Slots; ++i)
        if (Library_Module::COPY_PATCH[size_t(i)].Type != 0)
            return true;
    return false;
}

QList<int> Paste(int bank, int program)
{
    QList<int> written;
    // A single drum map in range cancels the whole paste, which then returns an empty list.
    if (!slot(bank, program) || PasteTakesDrumMap(program))
        return written;
    // Items that would fall past slot 99 are dropped.
    for (int i = 0; i < Library_Module::COPY_PATCH_COUNT && program + i < Slots; ++i) {
        *slot(bank, program + i) = Library_Module::COPY_PATCH[size_t(i)];
        written << program + i;
    }
    return written;
}

// The order of programs is kept. The first copy is made with reset and each later one is added
// after it.
bool Copy(int bank, const QList<int>& programs, int clicked)
{
    QList<int> chosen;
    for (int p : programs)
        if (holdsSound(bank, p))
            chosen << p;
    if (chosen.isEmpty() && holdsSound(bank, clicked))
        chosen << clicked;
    for (qsizetype i = 0; i < chosen.size(); ++i)
        Library_Module::Copy_PATCH_FUN(*slot(bank, chosen[i]), i == 0);
    return !chosen.isEmpty();
}

QList<int> InsertInitial(int bank)
{
    QList<int> written;
    for (int p = 0; p < Slots; ++p) {
        // Slots that already hold a valid sound are skipped. Only the image of the others is
        // replaced.
        mQ_SND* s = slot(bank, p);
        if (!s || s->isValid())
            continue;
        s->Data = Qinitial::Initial_SND();
        written << p;
    }
    return written;
}

void ClearBank(int bank)
{
    for (int p = 0; p < Slots; ++p)
        if (mQ_SND* s = slot(bank, p))
            *s = mQ_SND();
}

void LoadFromBank(int source, int bank)
{
    // Rows outside 0-3 and out-of-range offline banks are refused, so nothing is copied.
    if (source < 0 || source > 3 || !slot(bank, 0))
        return;
    for (int p = 0; p < Slots; ++p)
        *slot(bank, p) = Q_SND[size_t(source)][size_t(p)];
}

QList<int> PutIntoEditorBank(int bank, int target)
{
    QList<int> written;
    if (target < 0 || target > 3 || !slot(bank, 0))
        return written;
    for (int p = 0; p < Slots; ++p) {
        if (!holdsSound(bank, p))
            continue;
        mQ_SND r = *slot(bank, p);
        // Type is cleared on the copy stored in the editor bank; the offline record keeps its own.
        r.Type = 0;
        Q_SND[size_t(target)][size_t(p)] = r;
        written << p;
    }
    return written;
}

// Also empties the multi banks, the multi bank names in Mphn, and the multi clipboard.
void ResetStores()
{
    for (auto& row : PhanS)
        row.fill(mQ_SND{});
    for (auto& row : PhanM)
        row.fill(mQ_MLT{});
    for (auto& n : Mphn)
        n.clear();
    MultiCopy = mQ_MLT{};
}

} // namespace OfflineSounds
