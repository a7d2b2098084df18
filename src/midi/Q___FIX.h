#pragma once
// Between 384-byte sound / drum-map images and the editors' parameter arrays.
#include <QByteArray>
#include <optional>

#include "model/Records.h"

namespace Q___FIX {

// Loads a sound image into row CUR_INS of Par_SND and refreshes the open views.
void Get_Sound_Param(const mQ_SND& record);
// The same for a given instrument (0-15). Only the edited instrument (CUR_INS) goes through
// the routing and its views; another one is stored in its own row without a view.
void Get_Sound_Param(const mQ_SND& record, int instrument);
// Loads a drum-map image into Par_drm and refreshes the open views; the mixer shows its
// effect sends on the strips of the instruments that play a drum map.
void Get_Drum_Param(const mQ_SND& record);
// Row CUR_INS of Par_SND as a 384-byte image.
QByteArray Collect_SND();
// The same for a given instrument (0-15; another number: row 0).
QByteArray Collect_SND(int instrument);
// The sound being edited (instrument CUR_INS) as a record to store; none while its edit
// buffer holds no sound (nothing was loaded into it), so no command stores an empty image.
std::optional<mQ_SND> EditedSound();
// What a command that stores the sound being edited tells when there is none.
inline constexpr const char* NoEditedSoundText = "No sound is being edited: nothing was stored.";
// Brings row r of Par_SND into range before it is written to the synth.
void Snd_Filter(int r);
// Start-up preferences: auto multi dump on, sound byte offset off.
void Set_Fix();

} // namespace Q___FIX
