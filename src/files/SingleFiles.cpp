/*
 * Single-program file commands. They save the current program to a single sound or drum map file,
 * load such a file into a chosen bank and program, and hand the multi arrangement commands to
 * FileHooks. Whether a bank counts as drum (row DrumRowFirst or later) sets the dialog kind, the
 * section key, the Type and the write hook.
 */
#include "files/FileHooks.h"
#include "files/File_Module.h"
#include "model/Public_Properties_Module.h"

using namespace Public_Properties_Module;
using namespace ZAV_FileM_Module;

namespace File_Module {
namespace {
bool validProgram(int bank, int program)
{
    return bank >= 0 && bank < SoundRows && program >= 0 && program < Programs;
}
bool isDrumBank(int bank) { return bank >= DrumRowFirst; }
}

void Save_Sound_Single()
{
    // The program named in the dialog is the one saved, whatever MIDI input selects while
    // the dialog is open.
    const int bank = Cur_SBn, program = Cur_SPr;
    if (!validProgram(bank, program))
        return;
    // The record is copied before the dialog opens, so edits made while the dialog is up are not
    // saved.
    const mQ_SND record = Q_SND[bank][program];
    const QString name = QString::fromLatin1(record.Name()).trimmed();
    Set_FileDial(isDrumBank(bank) ? SingleDrumSave : SingleSoundSave, QString());
    if (!ShowMeOpen(Save, name))
        return;
    // SaveReporting's default puts a zero byte before the section. Loading finds the section by
    // its markers, so that byte is skipped.
    SaveReporting(FILEMANFileName, SingleSection(record));
}

void Load_Sound_Single_As()
{
    // The target is fixed when the command is given.
    const int bank = Cur_SBn, program = Cur_SPr;
    if (!validProgram(bank, program))
        return;
    Set_FileDial(isDrumBank(bank) ? SingleDrumLoad : SingleSoundLoad, QString());
    if (ShowMeOpen(Open, QString()))
        Load_Sound_Single(bank, program);
}

void Load_Sound_Single(int bank, int program)
{
    if (!validProgram(bank, program))
        return;
    const bool drum = isDrumBank(bank);
    // The marker search ignores anything before the section, including the leading zero byte. A
    // failed read gives empty text and so no payload.
    const QByteArray payload = GetEditorData(Load_File(FILEMANFileName), drum ? "DRMX" : "SNDX");
    // A missing, damaged or wrong-kind section leaves the program untouched.
    if (payload.size() != Sections::ImageSize)
        return;
    mQ_SND rec;
    rec.Data = payload;
    // The Type comes from the target bank, not from the file.
    rec.Type = drum ? 1 : 0;
    Q_SND[bank][program] = rec;
    if (drum) {
        if (FileHooks::WriteDrum)
            FileHooks::WriteDrum(rec, bank - DrumRowFirst, program);
    } else if (FileHooks::WriteSound) {
        FileHooks::WriteSound(rec, bank, program);
    }
}

void Load_Multi_Single_As()
{
    Set_FileDial(MultiArrangementLoad, QString());
    // The hook runs only when the dialog was accepted, and it reads the chosen path from
    // FILEMANFileName.
    if (ShowMeOpen(Open, QString()) && FileHooks::LoadMultiArrangement)
        FileHooks::LoadMultiArrangement(FILEMANFileName);
}

void Save_Multi_Single_As()
{
    if (FileHooks::SaveMultiArrangement)
        FileHooks::SaveMultiArrangement();
}

} // namespace File_Module
