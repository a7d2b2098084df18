#pragma once
// Edit buffers and a few editor-wide flags.
#include "model/Bounds.h"
#include "model/Public_Properties_Module.h"
#include "model/Records.h"

namespace Q_Declar {
inline Arr<mQ_SND, 15> eQ_SND; // sound edit buffer of each multi instrument
inline mQ_SND eQ_DRM;          // drum-map edit buffer
inline mQ_MLT eQ_MLT;          // multi edit buffer
inline bool DrumEdit_ON = false;
inline bool Rec_Multi_ON = false;
inline bool Write_Multi_ON = false; // the arrangement write variant; nothing sets it yet
inline bool AboutScreen = false;
using Public_Properties_Module::notes; // held-key table, one entry per key character code

// Empties the bank stores (Q_SND, Q_MLT) and the edit buffers: every record new.
inline void ClearRecords()
{
    using namespace Public_Properties_Module;
    for (auto& row : Q_SND)
        row.fill(mQ_SND{});
    for (auto& row : Q_MLT)
        row.fill(mQ_MLT{});
    eQ_SND.fill(mQ_SND{});
    eQ_DRM = mQ_SND{};
    eQ_MLT = mQ_MLT{};
}

// The edit buffers empty and the flags off, as at program start.
inline void ResetState()
{
    eQ_SND.fill(mQ_SND{});
    eQ_DRM = mQ_SND{};
    eQ_MLT = mQ_MLT{};
    DrumEdit_ON = Rec_Multi_ON = AboutScreen = false;
}
}
