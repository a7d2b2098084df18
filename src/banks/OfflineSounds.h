#pragma once
// What the offline sound bank window's commands do to PhanS, the clipboard, the editor's
// banks and the synth. Plain functions of (bank, slot): the window only collects input
// and shows the result. Every store takes a copy of the record.
#include <QByteArray>
#include <QList>

#include "model/Records.h"

namespace OfflineSounds {

constexpr int Slots = 100;

// The slot, or null outside banks 0-15 / slots 0-99.
mQ_SND* slot(int bank, int program);
bool holdsSound(int bank, int program);

// The Send cell: a sound goes to the edit buffer of CUR_INS with sending quiet around
// it, then all notes off; any other slot only all notes off.
void SendCell(int bank, int program, bool sendCell);
// "Edit": a record with any image goes to the edit buffer; no notes off.
void EditSlot(int bank, int program);
// "Add Current Sound": the edited sound into the slot. False, and nothing stored, while no
// sound is being edited.
bool AddCurrent(int bank, int program);
// Initialize: the default sound into the slot.
void Initialize(int bank, int program);
// True when a clipboard item that a paste at `program` would place is a drum map.
bool PasteTakesDrumMap(int program);
// The clipboard from `program` on, up to slot 99; returns the slots written. Nothing is
// pasted when that would place a drum map (the banks hold sounds only).
QList<int> Paste(int bank, int program);
// Copies `programs` that hold sounds, in the given order, the first with reset; when
// none of them holds a sound, the `clicked` slot alone if it does. False: nothing copied.
bool Copy(int bank, const QList<int>& programs, int clicked);
// Default sound into every slot without one; returns the slots written.
QList<int> InsertInitial(int bank);
void ClearBank(int bank);
// Bank store row `source` (0-3) into the offline bank.
void LoadFromBank(int source, int bank);
// The offline bank's sounds into editor bank `target` (0-3), slot n to program n; empty
// slots leave the program. Returns the programs written.
QList<int> PutIntoEditorBank(int bank, int target);

// Empties every offline sound and multi bank and the multi clipboard (tests, reset).
void ResetStores();

} // namespace OfflineSounds
