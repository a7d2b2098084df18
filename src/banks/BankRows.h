#pragma once
// What the bank browsers show and offer, kept apart from the widgets: the row labels, the
// one-drum-map-per-multi rule and the pop-up menus' item texts and commands.
#include <QByteArray>
#include <QString>
#include <QStringList>

namespace BankRows {

// Rows a sound grid lists for store row `row` (100 per sound bank, 20 per drum bank; 0 else).
int soundRowCount(int row);
// "A001".."A100", "B..", "C..", "X001".."X100", "D001".."D020", "E001".."E020"; empty for
// a store row that has no grid.
QString soundLabel(int row, int program);
// "001".."100".
QString multiLabel(int program);

// The instrument (other than `target`) of the edited multi that already plays a drum map,
// or -1 when none does.
int drumMapHolder(int target);
// The refusal shown when a second drum map would join the multi.
QString drumMapRefusal(int holder);

// Pop-up items for a program named `name`; `clipName` is the first clipboard entry's name,
// or null when the clipboard is empty (the paste item is then an empty text).
QStringList soundMenu(const QByteArray& name, const QByteArray* clipName);
QStringList multiMenu(const QByteArray& name, const QByteArray* clipName);

enum class Command { None, Copy, Paste, Rename, Edit, Load, Save };
// The command of an item text, by its first three letters.
Command commandOf(const QString& text);

} // namespace BankRows
