#include "app/Menu_Module.h"

#include "app/EditorActions.h"
#include "app/Pref.h"
#include "app/QMain.h"
#include "drum/Drum_Module.h"
#include "files/FileHooks.h"
#include "files/File_Module.h"
#include "midi/A_____Aq_Transfer.h"
#include "midi/Q_Midi.h"
#include "midi/Q___FIX.h"
#include "midi/SysexViews.h"
#include "midi/Transfers.h"
#include "midi/qmidi.h"
#include "model/Public_Properties_Module.h"
#include "model/Q_Declar.h"
#include "model/QSnapShots.h"
#include "sound/SNDdsp.h"
#include "sound/writesnd.h"
#include "model/Actions.h"

using namespace Public_Properties_Module;

namespace Menu_Module {
namespace {

constexpr int EditBuffer = 0x20;
constexpr int InstrumentBuffer = 0x30;

void bringUp(QWidget& w)
{
    w.show();
    w.raise();
    w.activateWindow();
}

int transferKind(qint64 n)
{
    return Transfers::KindOfAction(n);
}

// Actions whose window comes with a later subsystem: performed by whoever registered it.
bool isWindowAction(qint64 n)
{
    switch (n) {
    case Actions::MultiMixer:
    case Actions::MidiSetup:
    case Actions::WriteMultiArrangement:
    case Actions::GlobalSettings:
    case Actions::VirtualKeyboard:
    case Actions::SnapshotWindow:
    case Actions::Genetics:
    case Actions::BankManager: // with a sound bank current
        return true;
    default:
        return transferKind(n) != 0;
    }
}

// The transfer dialogs read the kind when they start. Without a dialog nothing may
// be left in Receive_TYPE: the dump handlers read it too. While a transfer runs its kind
// stays (changing it would stall the chain); the action only brings its dialog up.
void transfer(qint64 n)
{
    if (!EditorActions::has(int(n)) || !Transfers::KindExists(transferKind(n)))
        return;
    if (!Transfers::Running())
        Receive_TYPE = transferKind(n);
    EditorActions::perform(int(n));
}

void sendEdited()
{
    if (QMODE == 0) {
        A_____Aq::Sent result = A_____Aq::Sent::Yes;
        if (Cur_SBn < DrumRowFirst) {
            if (CUR_INS < 0 || CUR_INS >= Instruments)
                return;
            mQ_SND& buffer = Q_Declar::eQ_SND[CUR_INS];
            buffer.Data = Q___FIX::Collect_SND();
            result = A_____Aq::Send_Bfr_Snd(buffer, CUR_INS);
        } else {
            // The drum-map buffer holds a drum map even before the first load; a sound
            // record would build no drum-map message and nothing would leave.
            Q_Declar::eQ_DRM.Data = Drum_Module::Collect_DRM();
            Q_Declar::eQ_DRM.Type = 1;
            result = A_____Aq::Send_Bfr_Drm(Q_Declar::eQ_DRM);
        }
        // Multi mode's sender says it in its window; sound mode has only the status line.
        A_____Aq::SayIfBufferNotSent(result);
    } else if (QMODE == 1) {
        EditorActions::perform(Actions::SendEditBuffer); // the multi arrangement's sender
    }
}

void requestEdited()
{
    if (QMODE == 0)
        qmidi::Dump_reqest(0, EditBuffer, 0);
    else
        qmidi::Dump_reqest(0, InstrumentBuffer, CUR_INS);
}

} // namespace

void EditorAction(qint64 n)
{
    if (n >= 125 && n <= 128) {
        Switch_Edit_Screen(n);
        return;
    }
    if (transferKind(n) != 0) {
        transfer(n);
        return;
    }
    switch (n) {
    case Actions::WriteSound:
        bringUp(Win::writesnd());
        return;
    case Actions::WriteMultiArrangement:
        if (QMODE == 1)
            EditorActions::perform(Actions::WriteMultiArrangement);
        return;
    case Actions::SaveBank:
        if (QMODE == 0)
            File_Module::Save_Sound_Bank(Cur_SBn); // refuses a drum-map bank with a message
        else if (QMODE == 1)
            File_Module::Save_Multi_Bank(Cur_MBn);
        return;
    case Actions::SaveEditorAs:
        ZAV_FileM_Module::Set_FileDial(ZAV_FileM_Module::EditorDataSave, QString());
        File_Module::Save_Editor_As();
        return;
    case Actions::LoadBankAs:
        if (QMODE == 0)
            File_Module::Load_Sound_Bank_As(Cur_SBn, QStringLiteral("BANK"));
        else if (QMODE == 1)
            File_Module::Load_Multi_Bank_As(Cur_MBn, QStringLiteral("BANK"));
        return;
    case Actions::LoadEditorAs:
        File_Module::Load_Editor_As();
        return;
    case Actions::RequestEditBuffer:
        if (QMODE == 0)
            qmidi::Dump_reqest(0, EditBuffer, 0);
        else if (QMODE == 1)
            EditorActions::perform(Actions::RequestEditBuffer); // the multi arrangement's receiver
        else if (QMODE == 2)
            qmidi::Dump_reqest(0, InstrumentBuffer, CUR_INS);
        return;
    case Actions::TakeSnapshot:
        QSnapShots::AddSnapShot();
        return;
    case Actions::MultiMode:
        Q_Midi::ChangeMode(1);
        return;
    case Actions::SoundMode:
        Q_Midi::ChangeMode(0);
        return;
    case Actions::BankManager:
        if (Cur_SBn < DrumRowFirst)
            EditorActions::perform(Actions::BankManager);
        return;
    case Actions::SendEditBuffer:
        sendEdited();
        return;
    case Actions::SoundEditorWindow:
        bringUp(Win::SNDdsp());
        requestEdited();
        return;
    case Actions::LoadMultiArrangement:
        File_Module::Load_Multi_Single_As();
        return;
    case Actions::SaveMultiArrangement:
        File_Module::Save_Multi_Single_As();
        return;
    case Actions::CopySound:
        CopySound();
        return;
    case Actions::PasteSound:
        PasteSound();
        return;
    case Actions::RenameSound:
        RenameSound();
        return;
    case Actions::CopyMulti:
        CopyMulti();
        return;
    case Actions::PasteMulti:
        PasteMulti();
        return;
    case Actions::RenameMulti:
        RenameMulti();
        return;
    case Actions::SaveSoundFile:
        File_Module::Save_Sound_Single();
        return;
    case Actions::LoadSoundFile:
        File_Module::Load_Sound_Single_As();
        return;
    case Actions::Preferences:
        Win::showPref(Win::QMainExists() ? &Win::QMain() : nullptr);
        return;
    default:
        if (isWindowAction(n))
            EditorActions::perform(int(n));
        return;
    }
}

bool ActionAvailable(qint64 n)
{
    switch (n) {
    case Actions::SendEditBuffer: // in multi mode the arrangement's sender does it
        return QMODE != 1 || EditorActions::has(Actions::SendEditBuffer);
    case Actions::WriteSound:
    case Actions::SaveBank:
    case Actions::SaveEditorAs:
    case Actions::LoadBankAs:
    case Actions::LoadEditorAs:
    case Actions::RequestEditBuffer:
    case Actions::TakeSnapshot:
    case Actions::MultiMode:
    case Actions::SoundMode:
    case Actions::SoundEditScreen:
    case Actions::MultiEditScreen:
    case Actions::MultiBankScreen:
    case Actions::SoundBankScreen:
    case Actions::SoundEditorWindow:
    case Actions::CopySound:
    case Actions::PasteSound:
    case Actions::RenameSound:
    case Actions::CopyMulti:
    case Actions::PasteMulti:
    case Actions::RenameMulti:
    case Actions::SaveSoundFile:
    case Actions::LoadSoundFile:
    case Actions::Preferences:
        return true;
    case Actions::LoadMultiArrangement: // the arrangement file needs its load window
        return bool(FileHooks::LoadMultiArrangement);
    case Actions::SaveMultiArrangement:
        return bool(FileHooks::SaveMultiArrangement);
    default:
        if (transferKind(n) != 0 && !Transfers::KindExists(transferKind(n)))
            return false; // a bank the model lacks
        return isWindowAction(n) && EditorActions::has(int(n));
    }
}

} // namespace Menu_Module
