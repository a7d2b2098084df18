#pragma once
// What the offline multi bank window's commands do to PhanM, the multi clipboard
// (MultiCopy), the editor's multi bank and the synth. Every store takes a copy.
#include <QByteArray>
#include <QList>

#include "model/Records.h"

namespace OfflineMultis {

constexpr int Banks = 15;
constexpr int Slots = 100;

// The slot, or null outside banks 0-14 / slots 0-99. A slot is filled when its image is
// not empty.
mQ_MLT* slot(int bank, int program);
bool filled(int bank, int program);

// A 384-byte multi goes to the multi edit buffer and into the multi editor (twice to the
// synth with autoAudition); the editor's multi banks are not touched. False: nothing sent.
bool Audition(int bank, int program, bool autoAudition);
// The current editor multi bank (Cur_MBn) into the offline bank.
void LoadFromBank(int bank);
// The clipboard: copy of a filled slot; false when the slot is empty.
bool Copy(int bank, int program);
// The clipboard into the slot; false when the clipboard is empty.
bool Paste(int bank, int program);
// Names the slot (fitted to 16 bytes); false when it holds no multi.
bool Rename(int bank, int program, const QByteArray& name);
// The default multi into every empty slot.
void InsertInitial(int bank);
void ClearBank(int bank);
// The filled slots moved up to slots 0, 1, ... in their order.
void Sort(int bank);
// A SysEx message of the synth's maker with the multi dump id (F0 3E <model> <device> 11).
bool IsMultiDump(const QByteArray& message);
// The multi dumps among `messages` (SysEx, F0 ... F7) into slots 0, 1, ... in their
// order, as new records of their 384 image bytes; dumps past slot 99 are passed over and
// other messages ignored. Returns how many multi dumps there were.
int ImportDumps(int bank, const QList<QByteArray>& messages);
// The filled 384-byte slots into editor multi bank A (slot n to program n); returns how
// many were written.
int PutIntoEditorBank(int bank);

} // namespace OfflineMultis
