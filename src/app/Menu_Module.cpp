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
#include "midi/Transfers.h"
#include "midi/qmidi.h"
#include "model/Public_Properties_Module.h"
#include "model/Q_Declar.h"
#include "model/QSnapShots.h"
#include "sound/SNDdsp.h"
#include "sound/writesnd.h"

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
    case 50:  // multi mixer
    case 101: // MIDI set-up
    case 103: // write multi arrangement (multi mode)
    case 111: // global settings
    case 114: // virtual keyboard
    case 116: // snapshot window
    case 117: // genetics
    case 120: // bank manager (sound bank current)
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
        if (Cur_SBn < DrumRowFirst) {
            if (CUR_INS < 0 || CUR_INS >= Instruments)
                return;
            mQ_SND& buffer = Q_Declar::eQ_SND[CUR_INS];
            buffer.Data = Q___FIX::Collect_SND();
            A_____Aq::Send_Bfr_Snd(buffer, CUR_INS);
        } else {
            // The drum-map buffer holds a drum map even before the first load; a sound
            // record would build no drum-map message and nothing would leave.
            Q_Declar::eQ_DRM.Data = Drum_Module::Collect_DRM();
            Q_Declar::eQ_DRM.Type = 1;
            A_____Aq::Send_Bfr_Drm(Q_Declar::eQ_DRM);
        }
    } else if (QMODE == 1) {
        EditorActions::perform(122); // the multi arrangement's sender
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
    case 102:
        bringUp(Win::writesnd());
        return;
    case 103:
        if (QMODE == 1)
            EditorActions::perform(103);
        return;
    case 104:
        if (QMODE == 0)
            File_Module::Save_Sound_Bank(Cur_SBn); // refuses a drum-map bank with a message
        else if (QMODE == 1)
            File_Module::Save_Multi_Bank(Cur_MBn);
        return;
    case 106:
        ZAV_FileM_Module::Set_FileDial(ZAV_FileM_Module::EditorDataSave, QString());
        File_Module::Save_Editor_As();
        return;
    case 107:
        if (QMODE == 0)
            File_Module::Load_Sound_Bank_As(Cur_SBn, QStringLiteral("BANK"));
        else if (QMODE == 1)
            File_Module::Load_Multi_Bank_As(Cur_MBn, QStringLiteral("BANK"));
        return;
    case 109:
        File_Module::Load_Editor_As();
        return;
    case 110:
        if (QMODE == 0)
            qmidi::Dump_reqest(0, EditBuffer, 0);
        else if (QMODE == 1)
            EditorActions::perform(110); // the multi arrangement's receiver
        else if (QMODE == 2)
            qmidi::Dump_reqest(0, InstrumentBuffer, CUR_INS);
        return;
    case 115:
        QSnapShots::AddSnapShot();
        return;
    case 118:
        Q_Midi::ChangeMode(1);
        return;
    case 119:
        Q_Midi::ChangeMode(0);
        return;
    case 120:
        if (Cur_SBn < DrumRowFirst)
            EditorActions::perform(120);
        return;
    case 122:
        sendEdited();
        return;
    case 129:
        bringUp(Win::SNDdsp());
        requestEdited();
        return;
    case 200:
        File_Module::Load_Multi_Single_As();
        return;
    case 201:
        File_Module::Save_Multi_Single_As();
        return;
    case 300:
        CopySound();
        return;
    case 389:
        PasteSound();
        return;
    case 399:
        RenameSound();
        return;
    case 400:
        CopyMulti();
        return;
    case 489:
        PasteMulti();
        return;
    case 499:
        RenameMulti();
        return;
    case 501:
        File_Module::Save_Sound_Single();
        return;
    case 502:
        File_Module::Load_Sound_Single_As();
        return;
    case 700:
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
    case 122: // in multi mode the arrangement's sender does it
        return QMODE != 1 || EditorActions::has(122);
    case 102: case 104: case 106: case 107: case 109: case 110: case 115: case 118: case 119:
    case 125: case 126: case 127: case 128: case 129: case 300: case 389: case 399:
    case 400: case 489: case 499: case 501: case 502: case 700:
        return true;
    case 200: // the arrangement file needs its load window
        return bool(FileHooks::LoadMultiArrangement);
    case 201:
        return bool(FileHooks::SaveMultiArrangement);
    default:
        if (transferKind(n) != 0 && !Transfers::KindExists(transferKind(n)))
            return false; // a bank the model lacks
        return isWindowAction(n) && EditorActions::has(int(n));
    }
}

} // namespace Menu_Module
