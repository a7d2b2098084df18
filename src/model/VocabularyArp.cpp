// Sound value texts of the arpeggiator (312-327) and of the packed fields the editor
// shows as parameters of their own (388-397), then the closing copies of the build.
#include "model/Public_Properties_Module.h"
#include "model/VocabularyRows.h"

using namespace Public_Properties_Module;

namespace VocabularyRows {
namespace {

// Three joined pieces. Values 0-24 step by 2 from 40 (24 → 88). Values 25-100 add 65 (25 → 90, 100
// → 165). From 101 up they step by 5 from 170 (127 → 300).
int tempo(int v)
{
    if (v <= 24)
        return 40 + 2 * v;
    if (v <= 100)
        return v + 65;
    return 170 + 5 * (v - 101);
}

} // namespace

void fillArpTexts(int model)
{
    list(312, {"OFF", "ON", "ONE SHOT", "HOLD"});
    list(313, {"OFF", "USER"});
    // Values 2-16 read 1-15, after OFF and USER at values 0 and 1.
    numbers(313, 2, 16, -1);
    numbers(314, 0, 15, 1);
    numbers(315, 0, 127, 3);
    list(316, {"Legato"});
    numbers(316, 1, 127);
    numbers(317, 0, 9, 1);
    list(318, {"UP", "DOWN", "ALT UP", "ALT DN"});
    list(319, {"OFF", "AS PLAYED", "REVERSED", "NUM LO->HI", "NUM HI->LO", "VEL LO->HI",
               "VEL HI->LO"});
    list(320, {"Each Note", "First Note", "Last Note"});
    copy(321, 0);
    copy(322, 49, 0, 1);
    copy(323, 49, 0, 1);
    numbers(324, 0, 15, 1);
    list(325, {"INTERN", "EXTERN"});
    list(326, {"OFF"});
    numbers(326, 1, 100);
    for (int v = 0; v <= 127; ++v)
        SndParDes[327][v] = num(tempo(v)) + QStringLiteral(" bpm");

    list(388, {"POLY", "MONO"});
    list(389, {"OFF", "DUAL", "D2", "D3", "D4", "D5"});
    // The microQ overwrites values 2-5, so D2-D5 read 3-6 instead.
    if (model == ModelMicroQ)
        list(389, {"3", "4", "5", "6"}, 2);
    list(390, {"ADSR", "ADS1DS2R", "ONE SHOT", "LOOPS1S2", "LOOP ALL"});
    list(391, {"NORMAL", "SINGLE"});

    // The four envelope mode parameters show the five mode texts of 390, which is why 390 is
    // listed before this loop.
    for (int p : {196, 208, 220, 232})
        copy(p, 390, 0, 4);
    // The packed mode and trigger rows of envelopes 2-4 copy envelope 1's rows 390 and 391.
    for (int p : {392, 394, 396})
        copy(p, 390, 0, 4);
    for (int p : {393, 395, 397})
        copy(p, 391, 0, 1);
}

} // namespace VocabularyRows
