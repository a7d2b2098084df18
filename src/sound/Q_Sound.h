#pragma once
// The one road of a changed sound parameter: store it for the instrument being edited,
// show it in every open view of its range, and tell the synth unless GONOT is set.
#include <array>

#include "controls/EnvelSmClass.h"

namespace Q_Sound {

// True while the sound editor window is the active window.
inline bool InstrumentON = false;

// The four envelope thumbnails of the sound map, one per envelope in parameter order.
inline std::array<EnvelSmClass, 4> SMEnv;

// Highest sound parameter number; numbers above the last sent one (363) are stored only.
constexpr int LastParameter = 383;
constexpr int LastSentParameter = 363;

// Store, refresh, send. A number outside 0-383 is ignored as a whole; 0 and 364-383 are
// only stored. The value is kept to 0-127, and effect 2's types 10-31 are stored and sent
// as 32; the views are shown the stored value.
void Sound_Parameter(int p, int v);
// The same without ever sending (a whole sound image being applied).
void Sound_ParameterRec(int p, int v);
// Sends the parameter-change message of CUR_INS unless GONOT is set.
void Send_Sound_Param(int p, int v);

// View refresh, one operation per range; none sends or raises a value-changed event.
void Sound_ParA(int p, int v, bool redraw); // 1-57
void Sound_ParB(int p, int v, bool redraw); // 58-127
void Sound_ParC(int p, int v, bool redraw); // 128-159
void Sound_ParD(int p, int v, bool redraw); // 160-195
void Sound_ParE(int p, int v, bool redraw); // 196-245
void Sound_ParF(int p, int v);              // 246-311
void Sound_ParG(int p, int v);              // 312-327
void Sound_ParH(int p, int v);              // 328-363

// Oscillator octave values (16, 28 ... 112) and their menu indexes (0-8).
int SubOctave(int value);
int SubOctave_R(int index);
int SubOctave_RR(int raw);

// Opens the section window of a group number: 23 modifiers, 27 slot matrix, 29 arpeggiator.
void Show_CNR(int number);

// Places the thumbnails and connects the routing, the sound editor window and the Write
// Sound dialog to the hooks of the SysEx layer, the value menu, the incoming-parameter
// queues and the editor actions (102 Write Sound, 129 Controls). Called once at start-up.
void Install();

// The sound editor closed and the envelope thumbnails new.
void ResetState();

} // namespace Q_Sound
