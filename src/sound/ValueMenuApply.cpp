/*
 * Applies a sound value menu row: the value is read from the row, then IndexPop picks the route
 * through the hooks. Octave parameters are converted, pseudo-parameters are merged into their real
 * parameter, and in drum mode the effect and arpeggiator values go to the drum map.
 */
#include "sound/ValueMenuApply.h"

#include "drum/Drum_Module.h"
#include "model/Public_Properties_Module.h"
#include "sound/Q_Sound.h"

#include <algorithm>

using namespace Public_Properties_Module;

namespace PopUP_Module {
namespace {
void routeSound(int p, int v)
{
    if (Sound_Parameter)
        Sound_Parameter(p, v);
}

// Where a sound parameter lives in a drum map (effects, arpeggiator), or -1.
int menuDrumPlace(int p)
{
    if (p >= 128 && p <= 159)
        return p + Drum_Module::EffectOffset;
    if (p >= 312 && p <= 359)
        return p + Drum_Module::ArpOffset;
    return -1;
}

int currentSound(int p)
{
    // An out-of-range CUR_INS reads the nearest row of Par_SND.
    const int ins = std::clamp(CUR_INS, 0, int(Par_SND.size()) - 1);
    return Par_SND[ins][p];
}
}

void Pop_Action_Snd(const QString& row)
{
    bool ok = false;
    // " 12 ..." gives 12; a row that does not start with a number, or a negative one, changes
    // nothing.
    const int v = row.left(3).trimmed().toInt(&ok);
    if (!ok || v < 0)
        return; // not a row of this menu
    const int p = IndexPop;
    if (p == 1 || p == 17 || p == 33) {
        qspvalue = Q_Sound::SubOctave_R(v);
        routeSound(p, qspvalue);
    } else if (p == 388 || p == 389 || (p >= 390 && p <= 397)) {
        const int real = RealParameter(p);
        qspvalue = v;
        // The chosen value is merged into the real parameter's current value, so its other bit
        // fields are kept.
        routeSound(real, MergePseudo(p, currentSound(real), v));
    } else if (p == 128 || p == 144) {
        qspvalue = v;
        if (!DrumON) {
            routeSound(p, v);
        } else {
            // Both drum hooks get the effect type at p + 160.
            if (Drum_Parameter)
                Drum_Parameter(p + 160, v);
            if (Drum_FX)
                Drum_FX(p + 160, v);
        }
    } else if (DrumON && menuDrumPlace(p) >= 0) {
        qspvalue = v;
        if (Drum_Parameter)
            Drum_Parameter(menuDrumPlace(p), v);
    } else {
        qspvalue = v;
        routeSound(p, v);
    }
}

} // namespace PopUP_Module
