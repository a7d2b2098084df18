#pragma once
// What a confirmed rename does, by the kind of record the rename dialog was opened for.
// Kept apart from the dialog so it runs without a screen. The lists that show renamed
// snapshots, bred sounds and bank-manager rows belong to their windows, which plug in
// through the hooks below; an unset hook leaves the list alone.
#include <QByteArray>
#include <QString>
#include <functional>

namespace RenameTargets {

// Applies `name` (fitted to 16 bytes by the record) for the kind:
//  "SNDB"  bank program Q_SND(bank, prog), written to the synth (a drum map as a drum map)
//  "SNDE"  the sound or drum-map edit buffer, refreshed from the editor first; not sent
//  "MLTB"  bank multi Q_MLT(bank, prog), written to the synth and loaded into the editor
//  "MLTE"  the multi edit buffer, refreshed from the editor and shown in the multi bar
//  "SNAP"  snapshot Snap_Col(prog), shown in row `bank` of the snapshot list
//  "TOP", "OFF"  Top Offspring entry TopKids(prog) / kid MW_Kid(prog), the entry the
//                 dialog was opened for (a sorted list may show it at any row)
//  "MBANKB", "MBANKL"  handed to the bank manager
// The picked category is stored with the bank and edit-buffer kinds. Any other kind
// does nothing.
void Apply(const QString& kind, const QByteArray& name, qint64 bank, qint64 prog, qint64 category);

// Snapshot window: put `name` into column 1 of list row `row`; where the window stands.
inline std::function<void(qint64 row, const QByteArray& name)> SnapRowRenamed;
// Genetics window: shows the new name of a Top Offspring entry / kid (0-based entry).
inline std::function<void(int entry, const QByteArray& name)> TopRowRenamed;
inline std::function<void(int entry, const QByteArray& name)> KidsRowRenamed;
// Bank manager: RenamePanel(name, 0 bank list / 1 library list, number, category).
inline std::function<void(const QByteArray& name, int kind, qint64 number, qint64 category)> RenamePanel;

// Drops every hook (tests).
void Reset();

} // namespace RenameTargets
