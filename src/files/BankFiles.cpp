/*
 * Saves and loads whole sound and multi banks through the file dialog and the editor-data section
 * format. Each entry point checks the bank, opens the dialog, then writes or reads a "SND" or
 * "MLT" section. A load takes the first complete section numbered 0-3, checks that it holds
 * Programs images, replaces each record of the target bank and then emits the matching FileHooks
 * signal.
 */
#include "files/FileHooks.h"
#include "files/File_Module.h"
#include "files/UserMessage.h"
#include "model/Public_Properties_Module.h"
#include "model/Actions.h"

using namespace Public_Properties_Module;
using namespace ZAV_FileM_Module;

namespace File_Module {
namespace {
constexpr const char* MainStore = "BANK";
constexpr int SoundBanks = 4;

bool isSoundBank(int bank) { return bank >= 0 && bank < SoundBanks; }
bool isMultiBank(int bank) { return bank >= 0 && bank < MultiRows; }

// Drum-map banks have no bank file of their own; saying so beats writing an empty file
// or filling a drum-map bank with sounds.
bool refuseDrumBank(int bank)
{
    // Rows DrumRowFirst to SoundRows-1 get the message; other out-of-range banks are refused
    // without one.
    if (bank >= DrumRowFirst && bank < SoundRows) {
        UserMessage::tell("Drum-map banks can't be saved to or loaded from a sound bank file. "
                          "Choose sound bank A, B, C or X first.");
        return true;
    }
    return !isSoundBank(bank);
}

// The payload of the lowest-numbered complete bank section of the prefix ("SND"/"MLT").
QByteArray firstBank(const QByteArray& text, const char* prefix)
{
    // The section number need not match the target: a file saved from bank 2 loads into bank 0 if
    // asked.
    for (int n = 0; n <= 3; ++n) {
        QByteArray body = GetEditorData(text, prefix + QString::number(n));
        if (!body.isEmpty())
            return body;
    }
    return {};
}

QByteArray image(const QByteArray& body, int i)
{
    // Program i's image starts at i * ImageSize, e.g. program 3 at 3 * ImageSize.
    return body.mid(qsizetype(i) * Sections::ImageSize, Sections::ImageSize);
}
}

void Save_Sound_Bank(int bank)
{
    if (refuseDrumBank(bank))
        return;
    Set_FileDial(SoundBankSave, QString());
    // Nothing is saved when ShowMeOpen returns false.
    if (!ShowMeOpen(Save, QString()))
        return;
    SaveReporting(FILEMANFileName, SetEditorData("SND" + QString::number(bank)));
}

void Load_Sound_Bank_As(int bank, const QString& target)
{
    if (refuseDrumBank(bank))
        return;
    Set_FileDial(SoundBankLoad, QString());
    if (ShowMeOpen(Open, QString()))
        Load_Sound_Bank(bank, target);
}

void Load_Sound_Bank(int bank, const QString& target)
{
    const QByteArray body = firstBank(Load_File(FILEMANFileName), "SND");
    // A file with any other number of images is rejected before any record is replaced.
    if (body.size() != qsizetype(Programs) * Sections::ImageSize)
        return;
    // Only the main store is filled; for other targets the file is read and nothing changes.
    if (target != MainStore || !isSoundBank(bank))
        return;
    for (int i = 0; i < Programs; ++i) {
        // Each record is built fresh with only Data set from the file.
        mQ_SND rec;
        rec.Data = image(body, i);
        Q_SND[bank][i] = rec;
    }
    emit FileHooks::views().SoundBankLoad(bank);
}

void Save_Multi_Bank(int bank)
{
    if (!isMultiBank(bank))
        return;
    Set_FileDial(MultiBankSave, QString());
    if (!ShowMeOpen(Save, QString()))
        return;
    SaveReporting(FILEMANFileName, SetEditorData("MLT" + QString::number(bank)));
}

void Load_Multi_Bank_As(int bank, const QString& target)
{
    if (!isMultiBank(bank))
        return;
    Set_FileDial(MultiBankLoad, QString());
    if (ShowMeOpen(Open, QString()))
        Load_Multi_Bank(bank, target);
}

void Load_Multi_Bank(int bank, const QString& target)
{
    const QByteArray body = firstBank(Load_File(FILEMANFileName), "MLT");
    if (body.size() != qsizetype(Programs) * Sections::ImageSize)
        return;
    if (target != MainStore || !isMultiBank(bank))
        return;
    for (int i = 0; i < Programs; ++i) {
        mQ_MLT rec;
        rec.Data = image(body, i);
        Q_MLT[bank][i] = rec;
    }
    emit FileHooks::views().MultiBankLoad(bank);
}

void Reset_Bank_Controls()
{
    emit FileHooks::views().SoundBankReset();
    emit FileHooks::views().MultiBankReset();
    // Returns to the bank screen that fits the mode: multis in mode 1, sounds otherwise.
    emit FileHooks::views().EditorAction(QMODE == 1 ? Actions::MultiBankScreen : Actions::SoundBankScreen);
}

} // namespace File_Module
