#pragma once
// The apply step of the sound parameter value menu (controls/PopUP_Module.h): turns a
// chosen row into a change of the sound, or, while DrumON is set, of the drum map for the
// effects and arpeggiator settings (an effect type also switches its page). Octave rows carry the octave index; pseudo-parameters 388-397 are
// merged into the bit fields of their real parameters.
#include <QString>
#include <functional>

#include "controls/PopUP_Module.h"

namespace PopUP_Module {

// Where a choice goes. The routing and the drum map editor connect these; a hook left
// unset drops the choice (nothing else is touched).
inline std::function<void(int p, int v)> Sound_Parameter; // store/refresh/send sound param
inline std::function<void(int p, int v)> Drum_Parameter;  // store/refresh/send drum-map value
inline std::function<void(int p, int v)> Drum_FX;         // switch a drum-map effect page

// Applies a chosen row for the parameter in IndexPop; the value is read from its first
// three characters.
void Pop_Action_Snd(const QString& row);

} // namespace PopUP_Module
