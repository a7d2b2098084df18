#pragma once
// What the bank manager does, without its widgets: the library operations, the drag
// buffer, the confirmation question, and the writes of sounds into the bank shown and the
// synth. The window passes what the user picked (program numbers and library positions,
// in row order) and follows the stores through the hooks at the end.
#include "files/Library_Module.h"
#include "model/Public_Properties_Module.h"

#include <QList>
#include <QString>
#include <functional>

namespace Library_Module {

constexpr int BN_ProgLen = SoundImageSize;

// The bank the bank list shows (0-3 here) and its last program number.
inline int BN_Bank = 0;
inline int PatchInBank = Public_Properties_Module::Programs - 1;
// The program picked in the bank list (-1: no row picked since the list was last
// filled), and the library position last picked.
inline int CUR_IN_BANK = 0;
inline int Cur_InLib = 0;

// The drag buffer: copies of the sounds a drag carries.
inline Arr<mQ_SND, CopyPatchBound> DRAG_PATCH;
inline int DRAG_PATCH_COUNT = 0;
inline int DragPosition = 0;
inline bool BUL = false;

// The drag payloads (the text a "Panel" drag carries).
inline const QString PayloadBank = QStringLiteral("Bank Preset");
inline const QString PayloadLibrary = QStringLiteral("Lib Panel");
inline const QString PayloadTop = QStringLiteral("Top Offspring");
inline const QString PayloadKid = QStringLiteral("The Kid");

// ---- the question
enum Answer { Cancel = 0, OK = 1, NO = 2 };
// Answer of the last question.
inline int OK_select = Cancel;
// Puts the question and returns the answer; the bank manager installs its box, tests a
// recorder. Unset: Cancel.
inline std::function<int(const QString& text)> MesQAsker;
void MqBOX(const QString& text);
void MOKBox(const QString& text);

// ---- records
// A sound or drum map fit to store or send: a full image, a known kind and category.
bool ValidRecord(const mQ_SND& snd);
// A record fits a bank by its kind; otherwise tells why (nothing for an unknown kind).
bool CheckSndOrDrm(const mQ_SND& snd, int bank);
bool DRAG_PATCH_FUN(const mQ_SND& snd);
mQ_SND BN_Initial_Patch();

// ---- library
// Appends a copy with Cat = cat; false when it is no full image or the category is full.
bool AddPresetToLibLg(const mQ_SND& snd, int cat);
// The same, then shows the category (current) or its counter.
bool Libra_AddItem(const mQ_SND& snd, int cat);
void Libra_DeleteItems(int pos, int cat);
void Libra_DeleteItem(int pos, int cat);
void Libra_ClearCat(int cat);
void Libra_AddCurrent();
void CopyFromTopToLib();
// Offers to save a library that holds sounds; empties it unless the answer was Cancel or
// the save did not write its file.
void Libra_NewLibrary();
// The text of a category's counter: "(n)" or "-".
QString CountText(int cat);
// Tells how many sounds a full category did not take (nothing for 0).
void TellNotAdded(int count);

// ---- bank and synth
void BN_Bank_DisplayAll(int bank);
void BN_Bank_DisplayItem(int prog);
void BN_TRANSMIT_PATCH(const mQ_SND& snd, int bank, int prog);
void BN_Send_Write_Patch(const mQ_SND& snd, int bank, int prog);
void BN_Send_Preset(const mQ_SND& snd);
void BN_PATCH_REQUEST();
void Bank_PasteWrite(const mQ_SND& snd, int prog);
void Bank_PasteWriteMulti(const mQ_SND& snd, int prog);
// The row label of a program of the shown bank ("A-001", "X-100").
QString BankLabel(int bank, int prog);

// ---- commands (selections in row order)
// Bank list to the current category (right arrow).
void BankToLibrary(const QList<int>& programs);
// Library sounds into the shown bank from `start` on, after one question (left arrow).
void LibraryToBank(const QList<int>& positions, int start);
// Moves library sounds of the current category to `target` (red arrow, label drop): the
// source loses only what the target took.
void MoveToCategory(const QList<int>& positions, int target);
// Both copies answer whether the clipboard took a sound.
bool BankCopy(const QList<int>& programs);
// False when a precondition stops it before the question.
bool BankPaste(int start);
void LibraryPaste();
bool LibraryCopy(const QList<int>& positions);
void LibraryDelete(const QList<int>& positions);
// "Load From User Bank Data".
void LoadFromUserBank();
void NewBank();
void InitializeProgram();
// The rename dialog's answer: kind 0 a program of the shown bank, 1 a library sound.
void RenamePanel(const QByteArray& name, int kind, qint64 number);
// Stores a category name being typed (an empty one is not stored).
void SetCategoryName(int cat, const QString& name);

// ---- drag and drop
bool DragFromBank(const QList<int>& programs);
bool DragFromLibrary(int position);
// A drag ended, dropped or not: the sounds it carried are let go, so no later drop
// finds them.
void DragEnded();
void DropOnCategory(const QString& payload, int cat, const QList<int>& librarySelection);
void DropOnLibrary(const QString& payload);
void DropOnBank(const QString& payload, const QList<int>& librarySelection);

// ---- how the window follows: OnBankAll, OnBankRow, OnTransferStarted of Notifier()

// Back to the state of a fresh run (stores stay).
void ResetLibrarian();

} // namespace Library_Module
