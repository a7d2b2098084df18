/*
 * Builds the bank-name texts from the bank stores Q_SND, Q_MLT and Q_PAT and from SYNTH_TYPE, and
 * writes one of them to disk. listing turns one BankButton into a Patch View listing. cubaseScript
 * writes its header lines and then four cubaseBankBlock calls: sound banks A to C, then multi bank
 * A. cakewalkDefinition builds its sound, multi and instrument sections separately and joins them.
 * write resolves a relative path against the data folder and hands the bytes to SafeSave::replace;
 * the message helpers turn the outcome into text for the user.
 */
#include "files/PatchExports.h"

#include "model/DataFolder.h"
#include "model/Public_Properties_Module.h"
#include "model/SafeSave.h"

#include <QDir>
#include <QFileInfo>

using namespace Public_Properties_Module;

namespace PatchExports {

namespace {

QByteArray exportsThreeDigits(int n)
{
    // Pads on the left with zeros, so 7 gives "007" and 42 gives "042"; a number above 999 keeps
    // all its digits because rightJustified does not truncate by default.
    return QByteArray::number(n).rightJustified(3, '0');
}

QByteArray exportsModel()
{
    return SYNTH_TYPE.toLatin1();
}

// Names may hold zero bytes; the files and sound listings show them as blanks.
QByteArray exportsBlankZeros(QByteArray text)
{
    text.replace('\0', ' ');
    return text;
}

// Bank 0 gives "A" and 2 gives "C"; callers here pass only 0 to 2.
QByteArray exportsLetter(int bank)
{
    return QByteArray(1, char('A' + bank));
}

} // namespace

const std::array<BankButton, 10>& bankButtons()
{
    static const std::array<BankButton, 10> buttons{{
        {"Bank A", BankStore::Sound, 0, 100, true, true},
        {"Bank B", BankStore::Sound, 1, 100, true, true},
        {"Bank C", BankStore::Sound, 2, 100, true, true},
        {"Bank X", BankStore::Sound, 3, 100, true, false},
        {"Drum Map Bank D", BankStore::Sound, 4, 20, true, true},
        {"Drum Map Bank E", BankStore::Sound, 5, 20, true, false},
        {"Multi Bank A", BankStore::Multi, 0, 100, false, true},
        {"Multi Bank X", BankStore::Multi, 1, 100, false, false},
        {"Pattern Bank A", BankStore::Pattern, 0, 100, false, false},
        {"Pattern Bank X", BankStore::Pattern, 1, 100, false, false},
    }};
    return buttons;
}

// A lettered line takes the caption's last character as its prefix and counts from 1, so "Drum Map
// Bank D" lists "D001" to "D020". Unlettered lines count from 000. Two spaces then separate the
// number from the name.
QByteArray listing(const BankButton& bank)
{
    const QByteArray caption(bank.caption);
    QByteArray text = caption + NL + NL;
    for (int i = 0; i < bank.count; ++i) {
        QByteArray name;
        switch (bank.store) {
        case BankStore::Sound: name = Q_SND[bank.row][i].Name(); break;
        case BankStore::Multi: name = Q_MLT[bank.row][i].Name(); break;
        case BankStore::Pattern: name = Q_PAT[bank.row][i].Name(); break;
        }
        if (bank.lettered)
            text += caption.right(1) + exportsThreeDigits(i + 1);
        else
            text += exportsThreeDigits(i);
        text += "  " + name + NL;
    }
    // Only the sound and drum-map listings blank their zero bytes; multis and patterns
    // keep them as stored.
    return bank.store == BankStore::Sound ? exportsBlankZeros(text) : text;
}

QString listingTitle(const BankButton& bank)
{
    return QStringLiteral("Patch View - ") + QString::fromLatin1(bank.caption);
}

// Each of the four groups gets a header naming its range, such as "B001 - B025", and 25 program
// lines. A line carries the zero-based index and both bank numbers, and the prefix goes before the
// entry text. For example, sound bank B at n = 0 gives "[p3, 0, 0, 1] B001  name". Zero bytes are
// blanked once, over the whole block.
QByteArray cubaseBankBlock(const QByteArray& title, const QByteArray& prefix, int firstBank,
                           int secondBank, const std::array<QByteArray, 100>& entries)
{
    QByteArray block = "[g1] " + title + NL;
    for (int g = 0; g < 4; ++g) {
        block += g == 0 ? QByteArray("[g2]        ") : QByteArray("[g2] ");
        block += prefix + exportsThreeDigits(25 * g + 1) + " - " + prefix
                 + exportsThreeDigits(25 * g + 25) + NL;
        for (int n = 25 * g; n < 25 * g + 25; ++n) {
            block += "[p3, " + QByteArray::number(n) + ", " + QByteArray::number(firstBank) + ", "
                     + QByteArray::number(secondBank) + "] " + prefix + entries[n] + NL;
        }
    }
    return exportsBlankZeros(block);
}

QByteArray cubaseScript()
{
    const QByteArray model = exportsModel();
    QByteArray text = "[cubase parse file]" + NL;
    text += "[parser version 0001]" + NL + NL;
    text += "[creators first name]Brindlecot " + NL;
    text += "[creators last name]" + NL;
    text += "[device manufacturer]Waldorf" + NL;
    text += "[device name]" + model + NL;
    text += "[script name]" + model + NL;
    text += "[script version]version 1.00" + NL + NL;
    text += "[define patchnames]" + NL + NL;

    // Reused for every bank; each loop overwrites all 100 entries before the block is built.
    std::array<QByteArray, 100> entries;
    text += "[mode] Sounds" + NL;
    for (int b = 0; b < 3; ++b) {
        for (int n = 0; n < 100; ++n)
            entries[n] = exportsThreeDigits(n + 1) + "  " + Q_SND[b][n].Name();
        text += cubaseBankBlock("Programs " + exportsLetter(b), exportsLetter(b), 0, b, entries);
    }
    text += "[mode] Multies" + NL;
    for (int n = 0; n < 100; ++n)
        entries[n] = exportsThreeDigits(n + 1) + "  " + Q_MLT[0][n].Name().trimmed();
    // The multi block has no prefix, so its lines read "001  name", and it sits at bank select 32
    // / 96.
    text += cubaseBankBlock("Multies ", QByteArray(), 32, 96, entries);
    text += "[end]" + NL;
    return text;
}

// The zero bytes are blanked after trimmed has run. trimmed does not remove zero bytes, so a name
// that ends in them keeps trailing blanks in the file.
QByteArray cakewalkDefinition()
{
    const QByteArray model = exportsModel();
    const QByteArray separator = "; " + QByteArray(70, '-') + NL;

    QByteArray sounds = NL;
    for (int b = 0; b < 3; ++b) {
        const QByteArray letter = exportsLetter(b);
        sounds += "[Waldorf " + model + " Sound Bank " + letter + "]" + NL;
        for (int n = 0; n < 100; ++n) {
            // The program number counts from 0 while the shown number counts from 1: n = 0 in bank
            // A gives "0=A001 name".
            sounds += QByteArray::number(n) + "=" + letter + exportsThreeDigits(n + 1) + " "
                      + Q_SND[b][n].Name().trimmed() + NL;
        }
        sounds += NL;
    }
    sounds = exportsBlankZeros(sounds) + NL;

    QByteArray multis = NL + "[Waldorf " + model + " Multi Bank]" + NL;
    for (int n = 0; n < 100; ++n) {
        multis += QByteArray::number(n) + "=" + exportsThreeDigits(n + 1) + " "
                  + Q_MLT[0][n].Name().trimmed() + NL;
    }
    multis = exportsBlankZeros(multis + NL) + NL;

    QByteArray instruments = ".Instrument Definitions" + NL + NL;
    instruments += "[Waldorf " + model + " Sounds]" + NL;
    for (int b = 0; b < 3; ++b) {
        instruments += "Patch[" + QByteArray::number(b) + "]=Waldorf " + model + " Sound Bank "
                       + exportsLetter(b) + NL;
    }
    instruments += "[Waldorf " + model + " Multies]" + NL;
    // Multi bank A sits at bank select 32 / 96: 32 * 128 + 96.
    instruments += "Patch[4192]=Waldorf " + model + " Multi Bank" + NL + NL;

    return separator + NL + NL + ".Patch Names" + NL + sounds + multis + separator + NL + NL
           + instruments + NL;
}

QByteArray shownText(const QByteArray& text)
{
    constexpr qsizetype limit = 32000;
    // A text of exactly 32000 bytes is shown whole. A longer one is cut to its first 32000 bytes,
    // followed by NL and the cut line.
    if (text.size() <= limit)
        return text;
    return text.left(limit) + NL + "--------------Cut--------------";
}

QString defaultCubasePath()
{
    return QStringLiteral("Waldorf .txt");
}

bool pathUsable(const QString& path)
{
    // The length is counted in UTF-8 bytes, not characters. "Waldorf .txt" is 12 bytes and counts
    // as a path; a name of 9 bytes or fewer sends the user to the save dialog.
    return path.toUtf8().size() >= MinPathBytes;
}

QString resolvedPath(const QString& path)
{
    if (QDir::isAbsolutePath(path))
        return path;
    return DataFolder::file(path);
}

WriteResult write(const QString& path, const QByteArray& text)
{
    WriteResult result;
    // fullPath is filled before writing, so a failure message can still name the file.
    result.fullPath = resolvedPath(path);
    const SafeSave::Result saved = SafeSave::replace(result.fullPath, text);
    result.ok = saved.ok;
    result.error = saved.error;
    return result;
}

QString cubaseCreatedMessage(const QString& fullPath)
{
    return QStringLiteral("Cubase script created in: \n") + fullPath;
}

QString invalidPathMessage(bool cubase)
{
    return cubase ? QStringLiteral("Invalid Path\nNo file was chosen for the Cubase script.")
                  : QStringLiteral("Invalid Path\nNo file was chosen for the Cakewalk INS.");
}

QString writeFailedMessage(const WriteResult& result)
{
    return QStringLiteral("Could not write \"%1\": %2").arg(result.fullPath, result.error);
}

} // namespace PatchExports
