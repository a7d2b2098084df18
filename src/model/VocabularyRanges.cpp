// Smallest and largest value of every sound parameter for the model in Q_Synth.
#include "model/Public_Properties_Module.h"
#include "model/Q__Micro.h"

using namespace Public_Properties_Module;

namespace {

void maxOf(std::initializer_list<int> params, int largest)
{
    for (int p : params)
        SP_Max[p] = largest;
}

} // namespace

namespace Q__Micro {

void LoadQMicroMinMax()
{
    for (int p = 0; p <= 384; ++p) {
        SP_Min[p] = 0;
        SP_Max[p] = 127;
    }

    for (int osc : {0, 16, 32}) {
        SP_Min[1 + osc] = 16;
        SP_Max[1 + osc] = 112;
        SP_Min[2 + osc] = 52;
        SP_Max[2 + osc] = 76;
        SP_Min[4 + osc] = 40;
        SP_Max[4 + osc] = 88;
        SP_Max[6 + osc] = 14;
        SP_Max[8 + osc] = 6;
        SP_Max[10 + osc] = 13;
        SP_Max[12 + osc] = 31;
    }
    maxOf({49, 53}, 1);
    maxOf({50}, 13);
    maxOf({56}, 3);
    maxOf({58}, 81);
    maxOf({59}, 95);
    maxOf({75, 76, 118}, 3);
    maxOf({77, 97}, 11);
    maxOf({89, 109, 94, 114, 123}, 13);
    maxOf({91, 111}, 14);
    maxOf({125}, 2);
    maxOf({126}, 3);
    maxOf({144}, 33);
    maxOf({160, 172, 184}, 5);
    maxOf({163, 175, 187, 164, 176, 188}, 1);

    // No range is narrower than the values its texts name or the default sound holds:
    // clamping a sound before it is written must not change such values.
    SP_Min[0] = 1; // the sound format; the default sound holds 1, a written sound 9
    SP_Max[0] = 9;
    SP_Max[127] = 100; // patch texts run "00" to "100"
    SP_Min[244] = 0;   // envelope select 0 reads " -"
    SP_Max[244] = 2;

    // Modifiers and modulation slots. The default sound holds 64 in every operator and
    // every slot destination.
    for (int k = 0; k < 4; ++k) {
        maxOf({246 + 4 * k, 247 + 4 * k}, 48);
        maxOf({248 + 4 * k}, 64);
    }
    for (int k = 0; k < 8; ++k) {
        maxOf({262 + 3 * k}, 13);
        maxOf({263 + 3 * k, 287 + 3 * k}, 64);
        maxOf({286 + 3 * k}, 48);
    }

    // Arpeggiator. Each step byte (328-359) packs several fields and keeps 0-127.
    maxOf({312, 318}, 3);
    maxOf({314, 324}, 15);
    maxOf({317}, 9);
    maxOf({319}, 6);  // seven sort orders, up to "VEL HI->LO"
    maxOf({320}, 12); // the default sound holds 12
    maxOf({321}, 7);
    maxOf({322, 325}, 1);
    maxOf({323}, 15); // the default sound holds 15
    maxOf({326}, 100);

    // Packed fields shown on their own: voice mode, unison, envelope modes and triggers.
    maxOf({388}, 1);
    maxOf({389}, 5);
    for (int k = 0; k < 4; ++k) {
        maxOf({390 + 2 * k}, 4);
        maxOf({391 + 2 * k}, 1);
    }

    SP_Max[117] = Q_Synth == ModelQ ? 127 : 1; // the microQ routes only parallel or serial
    if (Q_Synth == ModelQ)
        SP_Max[128] = 9;
    else if (Q_Synth == ModelMicroQ)
        SP_Max[128] = 7;
}

} // namespace Q__Micro
