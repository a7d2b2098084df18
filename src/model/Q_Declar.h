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
inline bool AboutScreen = false;
using Public_Properties_Module::notes; // held-key table, one entry per key character code
}
