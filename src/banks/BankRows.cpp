/*
 * Pure helpers for the bank browsers: the size and label of each store row, the rule that a multi
 * holds at most one drum map, and the pop-up menu texts with the command each item maps back to.
 * Only drumMapHolder reads shared state (Par_MLT), and none of them change anything.
 */
#include "banks/BankRows.h"

#include "model/Public_Properties_Module.h"
#include "model/RecordLayout.h"

using namespace Public_Properties_Module;

namespace BankRows {
namespace {
QString trimmed(const QByteArray& name) { return QString::fromLatin1(name).trimmed(); }
QString threeDigits(int n) { return QString::number(n).rightJustified(3, QLatin1Char('0')); }
} // namespace

int soundRowCount(int row)
{
    // Rows below DrumRowFirst are sound banks and rows from there up to SoundRows are drum banks;
    // any other row lists nothing.
    if (row >= 0 && row < DrumRowFirst)
        return Programs;
    if (row >= DrumRowFirst && row < SoundRows)
        return DrumPrograms;
    return 0;
}

QString soundLabel(int row, int program)
{
    QChar letter;
    if (row >= 0 && row <= 2)
        letter = QChar('A' + row);
    else if (row == 3)
        letter = QLatin1Char('X'); // the fourth bank is X, not D
    else if (row == 4 || row == 5)
        letter = QChar('@' + row); // drum banks D and E
    else
        return {};
    // One-based and padded: row 0, program 0 gives "A001"; row 1, program 99 gives "B100".
    return letter + threeDigits(program + 1);
}

QString multiLabel(int program) { return threeDigits(program + 1); }

int drumMapHolder(int target)
{
    // The target is skipped, so giving the holder's own instrument a new drum map is not refused.
    // A bank byte above 3, past the last sound bank, counts as a drum map, and the first such
    // instrument is returned.
    for (int i = 0; i < Instruments; ++i) {
        if (i == target)
            continue;
        if (Par_MLT[MultiRecord::bankByte(i)] > 3)
            return i;
    }
    return -1;
}

QString drumMapRefusal(int holder)
{
    // The channel is shown one-based: holder 0 reads "Channel 1".
    return QStringLiteral("You can assign only 1 Drum Map in Multi\n Drum Map already assigned on Channel ")
        + QString::number(holder + 1);
}

QStringList multiMenu(const QByteArray& name, const QByteArray* clipName)
{
    const QString n = trimmed(name);
    // With no clipboard the paste item is an empty text rather than absent, so the items keep the
    // same positions either way.
    return {QStringLiteral("Copy ") + n,
            clipName ? QStringLiteral("Paste ") + trimmed(*clipName) : QString(),
            QStringLiteral("-"),
            QStringLiteral("Rename ") + n,
            QStringLiteral("-"),
            QStringLiteral("Edit ") + n};
}

// A sound's menu is a multi's with the single-file items added.
QStringList soundMenu(const QByteArray& name, const QByteArray* clipName)
{
    const QString n = trimmed(name);
    return multiMenu(name, clipName)
        << QStringLiteral("-") << QStringLiteral("Load Single Sound ") + n << QStringLiteral("Save ") + n;
}

Command commandOf(const QString& text)
{
    // Case-insensitive on the first three letters: "Paste Piano" gives Paste, while "-" or an
    // empty item gives None.
    const QString tag = text.left(3).toLower();
    if (tag == QLatin1String("cop"))
        return Command::Copy;
    if (tag == QLatin1String("pas"))
        return Command::Paste;
    if (tag == QLatin1String("ren"))
        return Command::Rename;
    if (tag == QLatin1String("edi"))
        return Command::Edit;
    if (tag == QLatin1String("loa"))
        return Command::Load;
    if (tag == QLatin1String("sav"))
        return Command::Save;
    return Command::None;
}

} // namespace BankRows
