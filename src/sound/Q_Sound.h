#pragma once
// The one road of a changed sound parameter: store it for the instrument being edited,
// tell the views of that sound (SoundSignals), and tell the synth unless GONOT is set.
#include <QObject>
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

// The views of a sound follow this; each filters the instrument and numbers it shows, so
// the routing knows no panel.
class SoundSignals : public QObject {
    Q_OBJECT
signals:
    // Parameter `number` (1-363) of instrument `instrument` was stored as `value`.
    void parameterChanged(int instrument, int number, int value);
};
SoundSignals& Notifier();

// Store, tell the views, send. A number outside 0-383 is ignored as a whole; 0 and 364-383 are
// only stored. The value is kept to 0-127, and effect 2's types 10-31 are stored and sent
// as 32; the views are shown the stored value.
void Sound_Parameter(int p, int v);
// The same without ever sending (a whole sound image being applied).
void Sound_ParameterRec(int p, int v);
// Sends the parameter-change message of CUR_INS unless GONOT is set.
void Send_Sound_Param(int p, int v);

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
