// Copy, paste and rename of the sound or multi the user works with (commands 300-499).
// With the matching bank browser on screen they act on its selected program and a paste
// writes the synth's memory; otherwise on what is being edited, and a paste goes to the
// synth's edit buffer.
#include "app/Menu_Module.h"

#include "app/QMain.h"
#include "files/Library_Module.h"
#include "banks/RenWin.h"
#include "drum/Drum_Module.h"
#include "midi/A_____Aq_Transfer.h"
#include "midi/Q_Midi.h"
#include "midi/Q_Multi.h"
#include "midi/Q___FIX.h"
#include "model/Public_Properties_Module.h"
#include "model/Q_Declar.h"
#include "model/RecordLayout.h"

using namespace Public_Properties_Module;
using Q_Declar::eQ_DRM;
using Q_Declar::eQ_MLT;
using Q_Declar::eQ_SND;

namespace Menu_Module {

namespace {

// The flag says the browser has been shown at least once; its visibility says it is
// shown now. Before the flag is set the main window is not even consulted.
bool shown(bool flag, QWidget* (QMain::*browser)() const)
{
    if (!flag || !Win::QMainExists())
        return false;
    const QWidget* w = (Win::QMain().*browser)();
    return w && !w->isHidden();
}

bool soundBankShown() { return shown(Cont_SoundBank_ON, &QMain::SoundBank); }
bool multiBankShown() { return shown(Cont_MultiBank_ON, &QMain::MultiBank); }

bool soundSlotSelected()
{
    return Cur_SBn >= 0 && Cur_SBn < SoundRows && Cur_SPr >= 0 && Cur_SPr < Programs;
}

bool multiSlotSelected()
{
    return Cur_MBn >= 0 && Cur_MBn < MultiRows && Cur_MPr >= 0 && Cur_MPr < Programs;
}

bool instrumentValid() { return CUR_INS >= 0 && CUR_INS < Instruments; }

// The current multi instrument plays a drum map (its bank byte is a drum bank).
bool instrumentPlaysDrum() { return Par_MLT[MultiRecord::bankByte(CUR_INS)] >= DrumRowFirst; }

// What is edited when no browser is shown: -1 nothing (unknown mode), 0 a sound,
// 1 a drum map.
int editedKind()
{
    if (!instrumentValid())
        return -1;
    if (QMODE == 0)
        return Cur_SBn >= DrumRowFirst ? 1 : 0;
    if (QMODE == 1)
        return instrumentPlaysDrum() ? 1 : 0;
    return -1;
}

QWidget* owner() { return Win::QMainExists() ? &Win::QMain() : nullptr; }

mQ_SND drumBuffer()
{
    mQ_SND rec = eQ_DRM;
    rec.Type = 1; // the drum-map buffer always holds a drum map, read its name as one
    return rec;
}

} // namespace

void CopySound()
{
    if (soundBankShown()) {
        if (soundSlotSelected())
            Library_Module::Copy_PATCH_FUN(Q_SND[Cur_SBn][Cur_SPr], true);
        return;
    }
    const int kind = editedKind();
    // An edit buffer that was never loaded holds no program: nothing to copy.
    if (kind < 0 || !(kind == 1 ? eQ_DRM : eQ_SND[CUR_INS]).isValid())
        return;
    eQ_SND[CUR_INS].Data = Q___FIX::Collect_SND();
    // The edited record goes on the clipboard too, so the next paste uses it.
    if (kind == 1) {
        eQ_DRM.Data = Drum_Module::Collect_DRM();
        eQ_DRM.Type = 1;
        Library_Module::Copy_PATCH_FUN(eQ_DRM, true);
    } else {
        Library_Module::Copy_PATCH_FUN(eQ_SND[CUR_INS], true);
    }
}

void PasteSound()
{
    if (Library_Module::COPY_PATCH_COUNT <= 0)
        return;
    const mQ_SND entry = Library_Module::COPY_PATCH[0];
    if (soundBankShown()) {
        if (!soundSlotSelected())
            return;
        // The bank keeps the paste without an output; the status line says the synth lacks it.
        const int bank = Cur_SBn, program = Cur_SPr;
        if (bank < DrumRowFirst && entry.Type == 0)
            A_____Aq::SayIfSoundNotWritten(A_____Aq::Send_Wrt_Snd(entry, bank, program, true), bank, program);
        else if (bank >= DrumRowFirst && entry.Type == 1)
            A_____Aq::SayIfSoundNotWritten(A_____Aq::Send_Wrt_Drm(entry, bank - DrumRowFirst, program, true), bank, program);
        return;
    }
    // Into the edit buffer: loaded here first, then sent, so the editor holds what the
    // synth plays (a later whole-multi dump or Write Sound sends the pasted program);
    // without an output the status line says the synth did not get it.
    const int kind = editedKind();
    if (kind == 0 && entry.Type == 0) {
        const QByteArray message = Q_Midi::SoundBufferMessage(entry, CUR_INS);
        if (message.isEmpty())
            return;
        Q_Midi::Sound_Dump(message);
        A_____Aq::SayIfBufferNotSent(A_____Aq::Send_Bfr_Snd(entry, CUR_INS));
    } else if (kind == 1 && entry.Type == 1) {
        A_____Aq::SayIfBufferNotSent(A_____Aq::Send_Bfr_Drm(entry));
    }
}

void RenameSound()
{
    if (soundBankShown()) {
        if (soundSlotSelected())
            Win::RenWin().ShowSND(QStringLiteral("SNDB"), Q_SND[Cur_SBn][Cur_SPr], Cur_SBn, Cur_SPr, owner());
        return;
    }
    const int kind = editedKind();
    if (kind == 0)
        Win::RenWin().ShowSND(QStringLiteral("SNDE"), eQ_SND[CUR_INS], 0, 0, owner());
    else if (kind == 1)
        Win::RenWin().ShowSND(QStringLiteral("SNDE"), drumBuffer(), 0, 0, owner());
}

void CopyMulti()
{
    if (multiBankShown()) {
        if (multiSlotSelected())
            Library_Module::Copy_MULTI_FUN(Q_MLT[Cur_MBn][Cur_MPr], true);
        return;
    }
    if (!eQ_MLT.isValid())
        return; // never loaded
    eQ_MLT.Data = Q_Multi::Collect_MLT();
    Library_Module::Copy_MULTI_FUN(eQ_MLT, true);
}

void PasteMulti()
{
    if (Library_Module::COPY_MULTI_COUNT <= 0)
        return;
    const mQ_MLT entry = Library_Module::COPY_MULTI[0];
    if (multiBankShown()) {
        if (multiSlotSelected()) {
            const int bank = Cur_MBn, program = Cur_MPr;
            A_____Aq::SayIfMultiNotWritten(A_____Aq::Send_Wrt_Mlt(entry, bank, program, true), bank, program);
        }
        return;
    }
    const QByteArray message = Q_Midi::MultiBufferMessage(entry);
    if (message.isEmpty())
        return;
    Q_Midi::Multi_Dump(message);
    A_____Aq::SayIfBufferNotSent(A_____Aq::Send_Bfr_Mlt(entry));
}

void RenameMulti()
{
    if (QMODE == 0)
        return;
    if (multiBankShown()) {
        if (multiSlotSelected())
            Win::RenWin().ShowMLT(QStringLiteral("MLTB"), Q_MLT[Cur_MBn][Cur_MPr], Cur_MBn, Cur_MPr, owner());
        return;
    }
    Win::RenWin().ShowMLT(QStringLiteral("MLTE"), eQ_MLT, 0, 0, owner());
}

} // namespace Menu_Module
