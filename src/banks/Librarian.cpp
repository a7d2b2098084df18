/*
 * Runs the librarian's commands over the global stores: the synth banks Q_SND, the library
 * LIB_PATCH with its per-category sizes LIB_SIZE, the clipboard COPY_PATCH and the drag buffer
 * DRAG_PATCH. Commands that replace data first ask through MqBOX or MOKBox, which leave OK_select
 * as OK (also write to the synth), NO (change only the editor's store) or Cancel. The code after
 * each question branches on that value, so the question must run just before the step that reads
 * it. Library changes redraw through Libra_DisplayCat and Libra_DispNumsInCat; bank changes redraw
 * through the Notifier signals. A drag fills DRAG_PATCH (or uses drag_Prg for genetics), and the
 * drop functions read it by the payload naming where the drag began.
 */
#include "banks/Librarian.h"

#include "files/File_Module.h"
#include "files/UserMessage.h"
#include "files/ZAV_FileM_Module.h"
#include "midi/A_____Aq_Transfer.h"
#include "midi/Q___FIX.h"
#include "midi/qmidi.h"
#include "model/A_____Aq.h"
#include "model/Public_Properties_Module.h"
#include "model/Q_Declar.h"
#include "model/Qinitial.h"

#include <algorithm>

using namespace Public_Properties_Module;

namespace Library_Module {

namespace {
// Rows 0 to 3 hold sounds and rows above hold drum maps; CheckSndOrDrm tests against this.
constexpr int SoundBankLast = 3;

// The program bound follows the row's kind, not PatchInBank, so callers that act on the shown bank
// also check PatchInBank.
bool bankSlot(int bank, int prog)
{
    return bank >= 0 && bank < SoundRows && prog >= 0 && prog <= (bank >= DrumRowFirst ? DrumPrograms - 1 : Programs - 1);
}

// A record for a bank slot: the source's image and category, always a sound.
mQ_SND transferRecord(const mQ_SND& source)
{
    mQ_SND r;
    r.Data = source.Data;
    r.Cat = source.Cat;
    return r;
}

bool validCategory(int cat) { return cat >= 0 && cat < Categories; }

bool libraryPosition(int pos, int cat) { return validCategory(cat) && pos >= 0 && pos < LIB_SIZE[cat]; }

void ask(const QString& text)
{
    // Starts at Cancel, so no asker, or an answer other than OK or NO, leaves Cancel.
    OK_select = Cancel;
    const int answer = MesQAsker ? MesQAsker(text) : Cancel;
    OK_select = answer == OK || answer == NO ? answer : Cancel;
}

// Removes exactly these positions of a category, the highest first.
void deletePositions(QList<int> positions, int cat)
{
    // Deleting the highest first keeps the lower positions valid, since each delete shifts only
    // later items. Duplicates are dropped: {2, 5, 5} deletes 5, then 2.
    std::sort(positions.begin(), positions.end(), std::greater<int>());
    positions.erase(std::unique(positions.begin(), positions.end()), positions.end());
    for (int pos : positions)
        Libra_DeleteItems(pos, cat);
}

// One program is named alone; a range is clipped at the bank's end. In a 100-program bank 0, start
// 98 with count 5 gives "A-099...A-100".
QString replaceQuestion(int start, int count)
{
    if (count == 1)
        return QStringLiteral("Send selected Sounds to Synth and replace ") + BankLabel(BN_Bank, start) + QStringLiteral(" ?");
    const int last = std::min(start + count - 1, PatchInBank);
    return QStringLiteral("Send selected sounds to Synth and replace ") + BankLabel(BN_Bank, start) + QStringLiteral("...")
        + BankLabel(BN_Bank, last) + QStringLiteral(" ?");
}

// Stores (NO) or writes (OK) one sound into program p of the shown bank.
void fillProgram(const mQ_SND& record, int p)
{
    if (OK_select == OK)
        BN_Send_Write_Patch(record, BN_Bank, p);
    else if (OK_select == NO)
        Q_SND[BN_Bank][p] = record;
    // The row is redrawn whichever answer was given.
    BN_Bank_DisplayItem(p);
}

void transferStarted(const QList<int>& programs)
{
    // Fires only for writes to the synth that filled at least one program.
    if (OK_select == OK && !programs.isEmpty())
        emit Notifier().OnTransferStarted(programs);
}

// Writes the library sounds at these positions of the current category into consecutive
// programs from `start`, by the answer given; sounds past the bank's end are left out.
void writeLibrarySounds(const QList<int>& positions, int start, const std::function<void(const mQ_SND&, int)>& write)
{
    // Invalid positions are skipped without using up a program, so the sounds land in consecutive
    // programs. Positions {3, bad, 7} from start 10 fill programs 10 and 11.
    QList<int> written;
    int p = start;
    for (int q : positions) {
        if (p > PatchInBank)
            break;
        if (!libraryPosition(q, CUR_CAT) || !ValidRecord(LIB_PATCH[CUR_CAT][q]))
            continue;
        write(LIB_PATCH[CUR_CAT][q], p);
        written << p++;
    }
    transferStarted(written);
}
} // namespace

// ---- the question

void MqBOX(const QString& text) { ask(text); }

// Both questions start from Cancel, so a box closed without an answer never repeats an
// earlier one.
void MOKBox(const QString& text) { ask(text); }

// ---- records

bool ValidRecord(const mQ_SND& snd)
{
    // The image must be exactly BN_ProgLen bytes, the type 0 (sound) or 1 (drum map), and the
    // category within range.
    return snd.Data.size() == BN_ProgLen && (snd.Type == 0 || snd.Type == 1) && snd.Cat >= 0 && snd.Cat < Categories;
}

bool CheckSndOrDrm(const mQ_SND& snd, int bank)
{
    // Sounds go only to rows up to SoundBankLast and drum maps only above it; any other type is
    // refused without a message.
    if (snd.Type == 0) {
        if (bank <= SoundBankLast)
            return true;
        UserMessage::tell("Can't send Sound to the Drum Map Sound Bank");
        return false;
    }
    if (snd.Type == 1) {
        if (bank > SoundBankLast)
            return true;
        UserMessage::tell("Can't send Drum Map to the Sound Bank");
        return false;
    }
    return false;
}

bool DRAG_PATCH_FUN(const mQ_SND& snd)
{
    // CopyPatchBound is the last usable index, so the buffer holds at most CopyPatchBound + 1
    // records; past that, false.
    if (DRAG_PATCH_COUNT < 0 || DRAG_PATCH_COUNT > CopyPatchBound)
        return false;
    DRAG_PATCH[DRAG_PATCH_COUNT++] = transferRecord(snd);
    return true;
}

mQ_SND BN_Initial_Patch()
{
    mQ_SND r;
    // Only the image comes from Qinitial; the other fields keep their defaults.
    r.Data = Qinitial::Initial_SND();
    return r;
}

// ---- library

bool AddPresetToLibLg(const mQ_SND& snd, int cat)
{
    // The record is stored under `cat`, whatever its own Cat says.
    if (!validCategory(cat) || snd.Data.size() != BN_ProgLen || (snd.Type != 0 && snd.Type != 1))
        return false;
    const int n = LIB_SIZE[cat];
    // A size past CategoryBound means the category is full. Callers count this false return as a
    // sound "not added".
    if (n < 0 || n > CategoryBound)
        return false;
    mQ_SND& slot = LIB_PATCH[cat][n];
    // Cleared first, so nothing of the slot's earlier record survives besides what is copied next.
    slot = mQ_SND{};
    slot.Data = snd.Data;
    slot.Type = snd.Type;
    slot.Cat = cat;
    LIB_SIZE[cat] = n + 1;
    return true;
}

bool Libra_AddItem(const mQ_SND& snd, int cat)
{
    if (!AddPresetToLibLg(snd, cat))
        return false;
    // Only the current category's list is redrawn; for any other category only the counts are
    // updated.
    if (cat == CUR_CAT)
        Libra_DisplayCat(cat);
    else
        Libra_DispNumsInCat();
    return true;
}

void Libra_DeleteItems(int pos, int cat)
{
    // Invalid positions are ignored. The later items shift down one: with size 5 and pos 1, items
    // 2..4 move to 1..3 and the size becomes 4.
    if (!libraryPosition(pos, cat))
        return;
    auto& row = LIB_PATCH[cat];
    std::move(row.begin() + pos + 1, row.begin() + LIB_SIZE[cat], row.begin() + pos);
    --LIB_SIZE[cat];
}

void Libra_DeleteItem(int pos, int cat)
{
    // Libra_DeleteItems redraws nothing; this single-item form also refreshes.
    Libra_DeleteItems(pos, cat);
    if (cat == CUR_CAT)
        Libra_DisplayCat(cat);
    else
        Libra_DispNumsInCat();
}

void Libra_ClearCat(int cat)
{
    if (!validCategory(cat))
        return;
    // Only the size is zeroed; the old records stay past it and are no longer shown or read.
    LIB_SIZE[cat] = 0;
    if (cat == CUR_CAT)
        Libra_DisplayCat(cat);
    else
        Libra_DispNumsInCat();
}

void Libra_AddCurrent()
{
    // Without an edited sound the user is told so. A failure with a full-length image means the
    // category is full; a wrong length fails silently.
    std::optional<mQ_SND> r = Q___FIX::EditedSound();
    if (!r) {
        UserMessage::tell(QString::fromLatin1(Q___FIX::NoEditedSoundText));
        return;
    }
    r->Cat = CUR_CAT;
    if (!Libra_AddItem(*r, CUR_CAT) && r->Data.size() == BN_ProgLen)
        TellNotAdded(1);
}

void CopyFromTopToLib()
{
    // Does nothing while Win_GENE is 0.
    if (Win_GENE == 0)
        return;
    if (A_____Aq::TopKidsCount <= 0) {
        UserMessage::tell("Nothing to paste!");
        return;
    }
    int lost = 0;
    // Bounded by both the count and TopKidsBound. Each child's Cat is overwritten in place with
    // the current category.
    for (int i = 0; i < A_____Aq::TopKidsCount && i <= TopKidsBound; ++i) {
        TopKids[i].Cat = CUR_CAT;
        if (!Libra_AddItem(TopKids[i], CUR_CAT) && TopKids[i].Data.size() == BN_ProgLen)
            ++lost;
    }
    TellNotAdded(lost);
}

void Libra_NewLibrary()
{
    // The question is asked only when Libra_CheckYes returns true.
    BUL = Libra_CheckYes();
    if (BUL) {
        MqBOX(QStringLiteral("Would you like to save changes to the library?"));
        if (OK_select == Cancel)
            return;
        // Nothing is emptied unless the library was written.
        if (OK_select == OK && !File_Module::Save_SoundLib_as())
            return;
    }
    // Every category is emptied, not only the current one.
    LIB_SIZE.fill(0);
    Libra_DisplayCat(CUR_CAT);
    Libra_DispNumsInCat();
}

QString CountText(int cat)
{
    // "-" for an invalid or empty category, otherwise the size in brackets, e.g. "(12)".
    if (!validCategory(cat) || LIB_SIZE[cat] <= 0)
        return QStringLiteral("-");
    return QStringLiteral("(%1)").arg(LIB_SIZE[cat]);
}

void TellNotAdded(int count)
{
    if (count <= 0)
        return;
    UserMessage::tell(count == 1 ? QStringLiteral("The category is full: 1 sound was not added.")
                                 : QStringLiteral("The category is full: %1 sounds were not added.").arg(count));
}

// ---- bank and synth

QString BankLabel(int bank, int prog)
{
    // Bank 3 is 'X'. Drum rows use 64 + bank, so row 4 gives 'D'; other rows use 65 + bank, so
    // bank 1, program 9 gives "B-010".
    const char letter = bank == 3 ? 'X' : bank >= DrumRowFirst ? char(64 + bank) : char(65 + bank);
    return QStringLiteral("%1-%2").arg(QLatin1Char(letter)).arg(prog + 1, 3, 10, QLatin1Char('0'));
}

void BN_Bank_DisplayAll(int bank)
{
    if (bank < 0 || bank >= SoundRows)
        return;
    // The shown bank and its last program index are globals that the bank list model reads at each
    // call.
    BN_Bank = bank;
    PatchInBank = bank >= DrumRowFirst ? DrumPrograms - 1 : Programs - 1;
    // The refilled list shows no pick: nothing may act on a row the user cannot see.
    CUR_IN_BANK = -1;
    emit Notifier().OnBankAll();
}

void BN_Bank_DisplayItem(int prog)
{
    emit Notifier().OnBankRow(prog);
}

void BN_TRANSMIT_PATCH(const mQ_SND& snd, int bank, int prog)
{
    // SayIfSoundNotWritten reports when the send did not write the sound.
    A_____Aq::SayIfSoundNotWritten(A_____Aq::Send_Wrt_Snd(snd, bank, prog, false), bank, prog);
}

void BN_Send_Write_Patch(const mQ_SND& snd, int bank, int prog)
{
    // A bad slot or record is refused silently; CheckSndOrDrm tells the user about a sound/drum
    // mismatch.
    if (!bankSlot(bank, prog) || !ValidRecord(snd) || !CheckSndOrDrm(snd, bank))
        return;
    if (snd.Type == 0) {
        A_____Aq::SayIfSoundNotWritten(A_____Aq::Send_Wrt_Snd(snd, bank, prog, true), bank, prog);
        return;
    }
    // For a drum map the stored Type is set to 1 first, and the drum bank is numbered from the
    // first drum row.
    Q_SND[bank][prog].Type = 1;
    A_____Aq::SayIfSoundNotWritten(A_____Aq::Send_Wrt_Drm(snd, bank - DrumRowFirst, prog, true), bank, prog);
}

void BN_Send_Preset(const mQ_SND& snd)
{
    // Checked against the shown bank. A sound goes to the current instrument's buffer, a drum map
    // to the drum buffer.
    if (!ValidRecord(snd) || !CheckSndOrDrm(snd, BN_Bank))
        return;
    if (snd.Type == 0)
        A_____Aq::Send_Bfr_Snd(snd, CUR_INS);
    else
        A_____Aq::Send_Bfr_Drm(snd);
}

void BN_PATCH_REQUEST()
{
    // QMODE 0 and 1 request different dumps; any other mode requests nothing.
    if (QMODE == 0)
        qmidi::Dump_reqest(0, 0x20, 0);
    else if (QMODE == 1)
        qmidi::Dump_reqest(0, 0x30, CUR_INS);
}

void Bank_PasteWrite(const mQ_SND& snd, int prog)
{
    // Invalid records, mismatched banks and programs outside the shown bank end here with no
    // question asked.
    if (!ValidRecord(snd) || !CheckSndOrDrm(snd, BN_Bank) || !bankSlot(BN_Bank, prog) || prog > PatchInBank)
        return;
    // "\r" breaks the lines of the question text.
    const QString nl = QStringLiteral("\r");
    MqBOX(QStringLiteral("Write -") + QString::fromLatin1(snd.Name()) + QStringLiteral("- to") + nl
          + QStringLiteral("%1 ").arg(prog + 1, 3, 10, QLatin1Char('0')) + QString::fromLatin1(Q_SND[BN_Bank][prog].Name())
          + nl + QStringLiteral(" in the Synth Bank?"));
    // OK and NO both store the image and type and redraw the row; only OK also transmits it. The
    // target keeps its own category.
    if (OK_select != OK && OK_select != NO)
        return;
    mQ_SND& target = Q_SND[BN_Bank][prog];
    target.Data = snd.Data;
    target.Type = snd.Type;
    BN_Bank_DisplayItem(prog);
    if (OK_select == OK)
        BN_TRANSMIT_PATCH(target, BN_Bank, prog);
}

void Bank_PasteWriteMulti(const mQ_SND& snd, int prog)
{
    if (prog < 0 || prog > PatchInBank || !bankSlot(BN_Bank, prog) || !ValidRecord(snd))
        return;
    // No question is asked here: it acts on OK_select as the caller's question left it, and it
    // copies the category too.
    if (OK_select != OK && OK_select != NO)
        return;
    mQ_SND& target = Q_SND[BN_Bank][prog];
    target.Cat = snd.Cat;
    target.Data = snd.Data;
    target.Type = snd.Type;
    BN_Bank_DisplayItem(prog);
    if (OK_select == OK)
        BN_TRANSMIT_PATCH(target, BN_Bank, prog);
}

// ---- commands

void BankToLibrary(const QList<int>& programs)
{
    // Each copied program takes the current category. Programs without a full-length image are
    // skipped, and a full category counts as lost.
    int lost = 0;
    for (int p : programs) {
        if (!bankSlot(BN_Bank, p))
            continue;
        mQ_SND r = transferRecord(Q_SND[BN_Bank][p]);
        if (r.Data.size() != BN_ProgLen)
            continue;
        r.Cat = CUR_CAT;
        if (!AddPresetToLibLg(r, CUR_CAT))
            ++lost;
    }
    Libra_DisplayCat(CUR_CAT);
    TellNotAdded(lost);
}

void LibraryToBank(const QList<int>& positions, int start)
{
    // Nothing happens for an empty list or a start outside the shown bank.
    if (positions.isEmpty() || start < 0 || start > PatchInBank)
        return;
    MOKBox(replaceQuestion(start, int(positions.size())));
    if (OK_select == Cancel)
        return;
    writeLibrarySounds(positions, start, [](const mQ_SND& snd, int p) { fillProgram(transferRecord(snd), p); });
}

void MoveToCategory(const QList<int>& positions, int target)
{
    // A move to the current category, to an invalid category or of no positions does nothing.
    if (target == CUR_CAT || !validCategory(target) || positions.isEmpty())
        return;
    QList<int> taken;
    int lost = 0;
    for (int q : positions) {
        if (!libraryPosition(q, CUR_CAT))
            continue;
        // The positions are removed only after every add, so the adds read unshifted positions. A
        // sound that does not fit stays where it was.
        if (AddPresetToLibLg(LIB_PATCH[CUR_CAT][q], target))
            taken << q;
        else
            ++lost;
    }
    deletePositions(taken, CUR_CAT);
    Libra_DisplayCat(CUR_CAT);
    Libra_DispNumsInCat();
    TellNotAdded(lost);
}

bool BankCopy(const QList<int>& programs)
{
    // Copy_PATCH_FUN gets true only for the first valid program; the result is true when at least
    // one was copied.
    bool first = true;
    for (int p : programs) {
        if (!bankSlot(BN_Bank, p))
            continue;
        Copy_PATCH_FUN(Q_SND[BN_Bank][p], first);
        first = false;
    }
    return !first;
}

bool BankPaste(int start)
{
    // Refused when the clipboard is empty, its first entry is not a full-length sound, or start is
    // outside the shown bank.
    if (COPY_PATCH_COUNT <= 0 || COPY_PATCH[0].Data.size() != BN_ProgLen || COPY_PATCH[0].Type != 0 || start < 0
        || start > PatchInBank)
        return false;
    // The count is clamped to the clipboard's capacity.
    const int n = std::min(COPY_PATCH_COUNT, CopyPatchBound + 1);
    MOKBox(replaceQuestion(start, n));
    // A cancelled question still returns true: the paste was handled.
    if (OK_select == Cancel)
        return true;
    QList<int> written;
    int i = start;
    // Unlike writeLibrarySounds, a skipped entry still uses up its program, so rows stay aligned
    // with the clipboard. From start 10 with entry 1 bad, programs 10 and 12 are written and 11 is
    // untouched.
    for (int k = 0; k < n && i <= PatchInBank; ++k, ++i) {
        const mQ_SND& entry = COPY_PATCH[k];
        // A damaged or foreign entry leaves its row as it was.
        if (!ValidRecord(entry) || entry.Type != 0)
            continue;
        fillProgram(transferRecord(entry), i);
        written << i;
    }
    transferStarted(written);
    return true;
}

void LibraryPaste()
{
    int lost = 0;
    // Added without a question; only full-length sounds of type 0 are taken.
    for (int k = 0; k < COPY_PATCH_COUNT && k <= CopyPatchBound; ++k) {
        const mQ_SND& entry = COPY_PATCH[k];
        if (entry.Type != 0 || entry.Data.size() != BN_ProgLen)
            continue;
        if (!Libra_AddItem(entry, CUR_CAT))
            ++lost;
    }
    TellNotAdded(lost);
}

bool LibraryCopy(const QList<int>& positions)
{
    if (positions.isEmpty())
        return false;
    // The clipboard is emptied first. If no position is valid, it stays empty and the result is
    // false.
    COPY_PATCH_COUNT = 0;
    for (int q : positions) {
        if (!libraryPosition(q, CUR_CAT) || COPY_PATCH_COUNT > CopyPatchBound)
            continue;
        COPY_PATCH[COPY_PATCH_COUNT++] = transferRecord(LIB_PATCH[CUR_CAT][q]);
    }
    return COPY_PATCH_COUNT > 0;
}

void LibraryDelete(const QList<int>& positions)
{
    if (positions.isEmpty())
        return;
    // deletePositions sorts and deduplicates, so any order of positions is accepted.
    deletePositions(positions, CUR_CAT);
    Libra_DisplayCat(CUR_CAT);
}

void LoadFromUserBank()
{
    // OK sorts each sound into its own category; NO puts them all into the current one.
    MOKBox(QStringLiteral("Sort bank presets into corresponding library categories?"));
    if (OK_select == Cancel)
        return;
    int lost = 0;
    for (int p = 0; p <= PatchInBank; ++p) {
        const mQ_SND& slot = Q_SND[BN_Bank][p];
        // Programs holding no sound are not library material.
        if (slot.Data.size() != BN_ProgLen || slot.Type != 0)
            continue;
        // With OK, a sound of category 7 goes to 7. An out-of-range category, or the answer NO,
        // gives CUR_CAT.
        const int cat = OK_select == OK && validCategory(int(slot.Cat)) ? int(slot.Cat) : CUR_CAT;
        if (!AddPresetToLibLg(slot, cat))
            ++lost;
    }
    Libra_DisplayCat(CUR_CAT);
    Libra_DispNumsInCat();
    TellNotAdded(lost);
}

void NewBank()
{
    MqBOX(QStringLiteral("Would you like to save changes to the Synth Bank?"));
    if (OK_select == Cancel)
        return;
    if (OK_select == OK) {
        // OK first saves the editor's data through the save dialog; if that save fails, the bank
        // is kept.
        ZAV_FileM_Module::Set_FileDial(ZAV_FileM_Module::EditorDataSave, QString());
        // The bank is only replaced once it is safely on disk.
        if (!File_Module::Save_Editor_As())
            return;
    }
    const mQ_SND initial = BN_Initial_Patch();
    // Only the store is reset. BN_Bank_DisplayAll redraws the bank and clears the picked program.
    for (int p = 0; p <= PatchInBank; ++p)
        Q_SND[BN_Bank][p] = initial;
    BN_Bank_DisplayAll(BN_Bank);
}

void InitializeProgram()
{
    // Needs a picked program in a sound bank of the shown range; the reset program is then sent to
    // the synth.
    if (!bankSlot(BN_Bank, CUR_IN_BANK) || CUR_IN_BANK > PatchInBank || BN_Bank >= DrumRowFirst)
        return;
    Q_SND[BN_Bank][CUR_IN_BANK] = BN_Initial_Patch();
    BN_TRANSMIT_PATCH(Q_SND[BN_Bank][CUR_IN_BANK], BN_Bank, CUR_IN_BANK);
    BN_Bank_DisplayItem(CUR_IN_BANK);
}

void RenamePanel(const QByteArray& name, int kind, qint64 number)
{
    // Kind 0 renames a sound-bank program and sends it. Kind 1 renames a library sound in the
    // store only. Other kinds are ignored.
    if (kind == 0) {
        if (!bankSlot(BN_Bank, int(number)) || BN_Bank >= DrumRowFirst)
            return;
        mQ_SND& slot = Q_SND[BN_Bank][number];
        slot.SetName(name);
        BN_TRANSMIT_PATCH(slot, BN_Bank, int(number));
        BN_Bank_DisplayItem(int(number));
    } else if (kind == 1) {
        if (!libraryPosition(int(number), CUR_CAT))
            return;
        LIB_PATCH[CUR_CAT][number].SetName(name);
        Libra_DisplayCat(CUR_CAT);
    }
}

void SetCategoryName(int cat, const QString& name)
{
    if (!validCategory(cat) || name.isEmpty())
        return;
    // The labels are built by InitCat while the first is still empty, before one is overwritten.
    if (CAT_LABEL[0].isEmpty())
        InitCat();
    CAT_LABEL[cat] = name;
}

// ---- drag and drop

bool DragFromBank(const QList<int>& programs)
{
    // BUL ends as the result of the last valid program added, and stays false when none is valid.
    DRAG_PATCH_COUNT = 0;
    BUL = false;
    for (int p : programs)
        if (bankSlot(BN_Bank, p))
            BUL = DRAG_PATCH_FUN(Q_SND[BN_Bank][p]);
    return BUL;
}

bool DragFromLibrary(int position)
{
    DRAG_PATCH_COUNT = 0;
    // DragPosition keeps the dragged row for a later single-row move onto a category.
    BUL = libraryPosition(position, CUR_CAT) && DRAG_PATCH_FUN(LIB_PATCH[CUR_CAT][position]);
    if (BUL)
        DragPosition = position;
    return BUL;
}

void DragEnded()
{
    // Emptying both buffers makes dragHolds report nothing once the drag is over.
    DRAG_PATCH_COUNT = 0;
    A_____Aq::drag_Prg = mQ_SND{};
}

namespace {
// Both genetics payloads carry their one sound in A_____Aq::drag_Prg.
bool geneticsPayload(const QString& payload) { return payload == PayloadTop || payload == PayloadKid; }

// Stores the bank drag's sounds (or the genetics sound) in a category.
void storeDragged(const QString& payload, int cat)
{
    // Only full-length sounds that do not fit are counted as lost; other failures pass silently.
    int lost = 0;
    if (payload == PayloadBank) {
        for (int i = 0; i < DRAG_PATCH_COUNT && i <= CopyPatchBound; ++i) {
            DRAG_PATCH[i].Cat = cat;
            if (!Libra_AddItem(DRAG_PATCH[i], cat) && DRAG_PATCH[i].Data.size() == BN_ProgLen)
                ++lost;
        }
    } else {
        mQ_SND r = A_____Aq::drag_Prg;
        r.Cat = cat;
        if (!Libra_AddItem(r, cat) && r.Data.size() == BN_ProgLen)
            ++lost;
    }
    TellNotAdded(lost);
}

bool dragHolds(const QString& payload)
{
    // Bank and library drags need buffered sounds, genetics drags a non-empty drag_Prg; any other
    // payload holds nothing.
    if (payload == PayloadBank || payload == PayloadLibrary)
        return DRAG_PATCH_COUNT > 0;
    if (geneticsPayload(payload))
        return !A_____Aq::drag_Prg.Data.isEmpty();
    return false;
}
} // namespace

void DropOnCategory(const QString& payload, int cat, const QList<int>& librarySelection)
{
    if (!validCategory(cat) || !dragHolds(payload))
        return;
    // A library sound dropped on a category is moved, not copied. One selected row moves the
    // dragged row itself; more move the whole selection.
    if (payload == PayloadLibrary) {
        if (cat == CUR_CAT || librarySelection.isEmpty())
            return;
        MoveToCategory(librarySelection.size() == 1 ? QList<int>{DragPosition} : librarySelection, cat);
        return;
    }
    storeDragged(payload, cat);
    // The buffer is emptied after storing, so a repeated drop adds nothing more.
    DRAG_PATCH_COUNT = 0;
}

void DropOnLibrary(const QString& payload)
{
    // Only bank and genetics drags add to the library; a library drag dropped on its own list does
    // nothing.
    if ((payload == PayloadBank || geneticsPayload(payload)) && dragHolds(payload))
        storeDragged(payload, CUR_CAT);
}

void DropOnBank(const QString& payload, const QList<int>& librarySelection)
{
    // A program of the shown bank must be picked.
    if (!dragHolds(payload) || CUR_IN_BANK < 0 || CUR_IN_BANK > PatchInBank)
        return;
    if (geneticsPayload(payload)) {
        Bank_PasteWrite(A_____Aq::drag_Prg, CUR_IN_BANK);
        return;
    }
    if (payload != PayloadLibrary || librarySelection.isEmpty())
        return;
    if (librarySelection.size() == 1) {
        // A single library sound goes through Bank_PasteWrite, which asks its own question.
        Bank_PasteWrite(DRAG_PATCH[0], CUR_IN_BANK);
        return;
    }
    const int j = int(librarySelection.size());
    const QString first = QStringLiteral("%1").arg(CUR_IN_BANK + 1, 3, 10, QLatin1Char('0'));
    // From pick 95 with 3 sounds the range reads "096 to 098". Past the end it stops at the bank's
    // size: from pick 98 with 5 sounds it reads "099 to 100".
    const QString last = CUR_IN_BANK + j <= PatchInBank ? QStringLiteral("%1").arg(CUR_IN_BANK + j, 3, 10, QLatin1Char('0'))
                                                        : QString::number(PatchInBank + 1);
    const QString nl = QStringLiteral("\r");
    MqBOX(QStringLiteral("Write/Replace Presets: ") + nl + first + QStringLiteral(" to ") + last + nl
          + QStringLiteral(" in the Synth Bank?"));
    if (OK_select == Cancel)
        return;
    // Each sound goes through the drag buffer into Bank_PasteWriteMulti, which acts on the answer
    // just given.
    writeLibrarySounds(librarySelection, CUR_IN_BANK, [](const mQ_SND& snd, int p) {
        DRAG_PATCH_COUNT = 0;
        BUL = DRAG_PATCH_FUN(snd);
        Bank_PasteWriteMulti(DRAG_PATCH[0], p);
    });
}

void ResetLibrarian()
{
    // Returns to bank 0 with the first program picked and nothing buffered.
    BN_Bank = 0;
    PatchInBank = Programs - 1;
    CUR_IN_BANK = 0;
    Cur_InLib = 0;
    DRAG_PATCH_COUNT = 0;
    DragPosition = 0;
    BUL = false;
    OK_select = Cancel;
    // Every receiver of the three Notifier signals is dropped, so views must reconnect after a
    // reset.
    QObject::disconnect(&Notifier(), &LibrarySignals::OnBankAll, nullptr, nullptr);
    QObject::disconnect(&Notifier(), &LibrarySignals::OnBankRow, nullptr, nullptr);
    QObject::disconnect(&Notifier(), &LibrarySignals::OnTransferStarted, nullptr, nullptr);
}

} // namespace Library_Module
