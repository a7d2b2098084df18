// The makers of the sound editor's section panels and the openers of the section windows.
// A panel class joins the page with one line here, e.g.
//     case CN_osc0: return MakerOf<Cont_Osc0>();
// (a design with copies: CopyOf<Cont_Osc>(0)), and a section window with its opener, e.g.
//     case 29: return [](int n) { CNT_ARP().CNTYPE = n; CNT_ARP().show(); };
#include "sound/PanelRegistry.h"
#include "sound/sections/ArpPanel.h"
#include "sound/sections/Panels.h"
#include "sound/sections/SectionWindows.h"

namespace PanelRegistry {

namespace {
// The maker of one copy of a design.
template <typename T>
Maker CopyOf(int copy)
{
    return [copy](QWidget* parent) {
        auto* p = new T(copy, parent);
        return Made{p, p};
    };
}
} // namespace

Maker BuiltInMaker(View view)
{
    using namespace Sections;
    switch (view) {
    case CN_osc0: return CopyOf<Cont_Osc>(0);
    case CN_osc1: return CopyOf<Cont_Osc>(1);
    case CN_osc2: return CopyOf<Cont_Osc>(2);
    case CN_Amp: return MakerOf<Cont_Amp>();
    case CN_Snd: return MakerOf<Cont_Snd>();
    case CN_Gld: return MakerOf<Cont_Gld>();
    case CN_Env0: return CopyOf<Cont_Env>(0);
    case CN_Env1: return CopyOf<Cont_Env>(1);
    case CN_Env2: return CopyOf<Cont_Env>(2);
    case CN_Env3: return CopyOf<Cont_Env>(3);
    case CN_Flt0: return CopyOf<Cont_Flt>(0);
    case CN_Flt1: return CopyOf<Cont_Flt>(1);
    case CN_Lfo0: return CopyOf<Cont_Lfo>(0);
    case CN_Lfo1: return CopyOf<Cont_Lfo>(1);
    case CN_Lfo2: return CopyOf<Cont_Lfo>(2);
    case CN_Phm: return MakerOf<Cont_Phm>();
    case CN_Rte: return MakerOf<Cont_Rte>();
    case CN_Mix: return MakerOf<Cont_Mix>();
    case CN_Xpm: return MakerOf<Cont_Xpm>();
    case CN_FX: return MakerOf<Cont_fx>();
    default:
        return {};
    }
}

namespace {
// Brings a section window (created when none exists) to the front with its section code.
template <typename W>
Opener WindowOpener(W& (*window)())
{
    return [window](int n) {
        W& w = window();
        w.CNTYPE = n;
        w.show();
        w.raise();
        w.activateWindow();
    };
}
} // namespace

Opener BuiltInOpener(int number)
{
    switch (number) {
    case 23: return WindowOpener(&Win::CNT_Mod);
    case 27: return WindowOpener(&Win::CNT_Slot);
    case 29: return Win::ShowArp; // on the drum map or the sound, as the caller asks
    default:
        return {};
    }
}

} // namespace PanelRegistry
