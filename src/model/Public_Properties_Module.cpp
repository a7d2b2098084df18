/*
 * Zeroes the shared editor state: each store and parameter table is emptied row by row;
 * selections, model, device, settings and flags go back to zero or false; queues and export names
 * are cleared.
 */
#include "model/Public_Properties_Module.h"

namespace Public_Properties_Module {

void ResetState()
{
    for (auto& row : Q_SND)
        row.fill(mQ_SND{});
    for (auto& row : Q_MLT)
        row.fill(mQ_MLT{});
    for (auto& row : PhanS)
        row.fill(mQ_SND{});
    for (auto& row : Q_PAT)
        row.fill(mQ_Pat{});
    Snap_Col.fill(mQ_SND{});
    Snap_Count = 0;
    TopKids.fill(mQ_SND{});

    // The three sound parameter tables have the same shape, so one loop clears them all.
    for (auto* table : {&Par_SND, &Rpar_SND, &Fpar_SND})
        for (auto& row : *table)
            row.fill(0);
    Par_MLT.fill(0);
    Par_drm.fill(0);
    Par_GLB.fill(0);
    for (auto& row : SNDParAdd)
        row.fill(0);
    for (auto* a : {&ARP_ST, &ARP_GT, &ARP_AC, &ARP_LN, &ARP_TM})
        a->fill(0);

    Cur_SBn = Cur_SPr = Cur_MBn = Cur_MPr = 0;
    CUR_INS = 0;
    Cur_PBn = Cur_PPr = 0;
    qspvalue = 0;

    // Zero matches neither ModelQ nor ModelMicroQ, so no model counts as selected until one is
    // set.
    Q_Synth = 0;
    QMODE = 0;
    SYNTH_TYPE.clear();
    QHEAD.clear();
    Dev_Num = 0;
    minm.clear();

    Midi_CH = 0;
    MidiVolume = 0;
    octave = 0;
    notes.fill(0);
    MDinVal = MDoutVal = MDkbdVal = 0;
    MDkbd_ON = false;
    NoInI = 0;
    sss.fill(QString());

    PF_CKEY = PF_LIBSAVE = PF_NEWPIANO = PF_MDUMP = PF_BYTEAJ = 0;

    SndParCol.clear();
    MltParCol.clear();
    GlbParCol.clear();

    // This sets GONOT directly, not through GonotGuard, so a guard still alive at this point
    // writes its saved value back when it ends.
    GONOT = false;
    Win_Open_SN = Win_GENE = Ch_Mix_W = 0;

    DrumON = false;
    Cont_Arp_ON = Cont_Slt_ON = Cont_Mod_ON = Cont_kZone_ON = Cont_VZone_ON = false;
    Cont_InstE_ON = Cont_SoundBank_ON = Cont_MultiBank_ON = Cont_MultiEdit_ON = Cont_MultiInst_ON = false;
    LoadCNR.fill(false);
    ActCNR.fill(0);

    Receive_TYPE = 0;
    Receive_ON = false;
    TimeIntS = TimeIntM = TimeIntTS = TimeIntTM = 0;

    CubasePatchFileName.clear();
    PathcScriptOption.clear();
    CakePatchFileName.clear();
}

} // namespace Public_Properties_Module
