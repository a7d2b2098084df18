#pragma once
// The shared state of the running editor. Everything runs on the GUI thread, so these
// are plain globals read and written directly; arrays are sized by their upper bound.
#include <QByteArray>
#include <QString>
#include <deque>

#include "model/Bounds.h"
#include "model/Records.h"

namespace Public_Properties_Module {

// Stores. Only the rows the editor uses exist: sound banks A, B, C, X (rows 0-3) and
// drum-map banks D, E (rows 4-5; their first 20 programs are used); multi banks 0-1.
constexpr int SoundRows = 6;
constexpr int DrumRowFirst = 4;
constexpr int MultiRows = 2;
constexpr int Programs = 100;
constexpr int DrumPrograms = 20;
constexpr int Instruments = 16;
constexpr int OfflineBanks = 16;
constexpr int SnapshotBound = 10000;
constexpr int TopKidsBound = 1000;
constexpr int KidsBound = 128;

inline Arr2<mQ_SND, SoundRows - 1, Programs - 1> Q_SND;
inline Arr2<mQ_MLT, MultiRows - 1, Programs - 1> Q_MLT;
inline Arr2<mQ_SND, OfflineBanks - 1, Programs> PhanS;
// Offline multi banks (0-14 used, slots 0-99 shown), their names and the multi clipboard.
constexpr int OfflineMultiSlots = 257;
inline Arr2<mQ_MLT, OfflineBanks - 1, OfflineMultiSlots - 1> PhanM;
inline Arr<QString, OfflineBanks - 1> Mphn;
inline mQ_MLT MultiCopy;
constexpr int PatternRows = 6;
constexpr int PatternPrograms = 128;
inline Arr2<mQ_Pat, PatternRows - 1, PatternPrograms - 1> Q_PAT; // pattern banks; rows 0-1 are received
inline Arr<mQ_SND, SnapshotBound> Snap_Col;
inline int Snap_Count = 0;
inline Arr<mQ_SND, TopKidsBound> TopKids;

// Parameter arrays.
constexpr int SoundParamBound = 400;
inline Arr2<int, 16, SoundParamBound> Par_SND{};
inline Arr2<int, 16, SoundParamBound> Rpar_SND{};
inline Arr2<int, 16, SoundParamBound> Fpar_SND{};
inline Arr<int, 384> Par_MLT{};
inline Arr<int, SoundParamBound> Par_drm{}; // the drum map being edited, one value per image byte
inline Arr<int, 199> Par_GLB{};
inline Arr2<int, 40, 1> SNDParAdd{};
inline Arr<int, 15> ARP_ST{};
inline Arr<int, 15> ARP_GT{};
inline Arr<int, 15> ARP_AC{};
inline Arr<int, 15> ARP_LN{};
inline Arr<int, 15> ARP_TM{};

// Current selections.
inline int Cur_SBn = 0;
inline int Cur_SPr = 0;
inline int Cur_MBn = 0;
inline int Cur_MPr = 0;
inline int CUR_INS = 0;
inline int Cur_PBn = 0;
inline int Cur_PPr = 0;
inline int qspvalue = 0;

// Model, mode, device and messages.
constexpr int ModelQ = 15;
constexpr int ModelMicroQ = 16;
inline int Q_Synth = 0;
inline int QMODE = 0;
inline QString SYNTH_TYPE;
inline QByteArray QHEAD;
inline int Dev_Num = 0;
inline QByteArray NL = QByteArray(1, '\r');
inline QByteArray minm;

// MIDI and keyboard settings.
inline int Midi_CH = 0;
inline int MidiVolume = 0;
inline int octave = 0;
inline Arr<int, 256> notes{}; // also reachable as Q_Declar::notes
inline int MDinVal = 0;
inline int MDoutVal = 0;
inline int MDkbdVal = 0;
inline bool MDkbd_ON = false;
inline int NoInI = 0;
inline Arr<QString, 40> sss;

// Preferences (1 on).
inline int PF_CKEY = 0;
inline int PF_LIBSAVE = 0;
inline int PF_NEWPIANO = 0;
inline int PF_MDUMP = 0;
inline int PF_BYTEAJ = 0;

// Incoming parameter-change messages, oldest first, drained by the main window's timers.
inline std::deque<QByteArray> SndParCol;
inline std::deque<QByteArray> MltParCol;
inline std::deque<QByteArray> GlbParCol;

// Window markers and flags. GONOT is only ever changed through GonotGuard.
inline bool GONOT = false;
inline int Win_Open_SN = 0;
inline int Win_GENE = 0;
inline int Ch_Mix_W = 0;
// Set while the drum map editor has its shared editors (effects, modifiers, slots,
// arpeggiator) open for the drum map: they then apply values to Par_drm, not the sound.
inline bool DrumON = false;
inline bool Cont_Arp_ON = false;
inline bool Cont_Slt_ON = false;
inline bool Cont_Mod_ON = false;
inline bool Cont_kZone_ON = false;
inline bool Cont_VZone_ON = false;
inline bool Cont_InstE_ON = false;
inline bool Cont_SoundBank_ON = false;
inline bool Cont_MultiBank_ON = false;
inline bool Cont_MultiEdit_ON = false;
inline bool Cont_MultiInst_ON = false;
inline Arr<bool, 50> LoadCNR{};
inline Arr<int, 50> ActCNR{};

// Transfer state.
inline int Receive_TYPE = 0;
inline bool Receive_ON = false;
inline int TimeIntS = 0;
inline int TimeIntM = 0;
inline int TimeIntTS = 0;
inline int TimeIntTM = 0;

// Vocabulary tables, filled once at start-up for the model in use.
inline Arr2<QString, 400, 1000> SndParDes;
inline Arr2<QString, 12, 1000> SndParFX;
inline Arr<QString, 400> SndGroup;
inline Arr<QString, 400> SndLab;
inline Arr<int, 400> SP_Min{};
inline Arr<int, 400> SP_Max{};
inline Arr<int, 400> SP_LSB{};
inline Arr<int, 400> SP_MSB{};
inline Arr2<QString, 127, 127> MltParDes;
inline Arr<QString, 16> AsssDes;
inline Arr<QString, 16> AaaaDes;
inline Arr<QString, 16> AlllDes;
inline Arr<QString, 16> AtttDes;
inline Arr<QString, 1000> KeyListCol;
inline Arr<QString, 127> MulColOut;
inline Arr<QString, 127> MulColSts;
inline Arr<QString, 5> BankSName;
inline Arr<float, 127> PAT_VAL{};
// Note-length texts of the pattern editor's step and note length fields.
inline Arr<QString, 127> PatParNote;

// DAW export settings.
inline QString CubasePatchFileName;
inline QString PathcScriptOption;
inline QString CakePatchFileName;

// Puts the editing state above back as at program start: stores, edit values,
// selections, model, preferences, queues and flags. The vocabulary tables (filled for
// a model at start-up and only read afterwards) are kept.
void ResetState();

} // namespace Public_Properties_Module

// Sets GONOT for a scope and restores the previous value on every way out, so an early
// return can never leave sending switched off (or on).
class GonotGuard {
public:
    explicit GonotGuard(bool value = true) : saved_(Public_Properties_Module::GONOT)
    {
        Public_Properties_Module::GONOT = value;
    }
    ~GonotGuard() { Public_Properties_Module::GONOT = saved_; }
    GonotGuard(const GonotGuard&) = delete;
    GonotGuard& operator=(const GonotGuard&) = delete;

private:
    bool saved_;
};
