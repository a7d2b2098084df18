#pragma once
// Every change of a multi parameter: store, refresh the open multi views, tell the synth.
#include <QByteArray>

#include "model/Bounds.h"

namespace Q_Multi {

// Bit fields of the current instrument's status (field 7) and receive flags (field 16).
inline Arr<int, 16> PAR_sRx{};
inline Arr<int, 16> PAR_sTx{};
inline Arr<int, 16> PAR_eng{};
inline Arr<int, 16> PAR_mPT{};
inline Arr<int, 16> PAR_mMW{};
inline Arr<int, 16> PAR_mAT{};
inline Arr<int, 16> PAR_mST{};
inline Arr<int, 16> PAR_mBT{};
inline Arr<int, 16> PAR_mPC{};
// Set by edit handlers that want the whole multi sent shortly after their own change.
inline bool SEND_MLT_TIMER = false;

// index 0-383 of the multi image; anything else is ignored.
void Multi_Parameter(int index, int value);
void SendMltPar(int par, int ins, int value);
QByteArray Collect_MLT();
// Brings every open view of one instrument field up to date; sends nothing.
void Multi_Instument(int field, int instrument, int value);
// What the strip's timer does when it fires: send the whole multi edit buffer.
void TimerParAction();

// The per-instrument MIDI fields zero, the send timer off.
void ResetState();

} // namespace Q_Multi
