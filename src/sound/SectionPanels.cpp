// The makers of the sound editor's section panels and the openers of the section windows.
// A panel class joins the page with one line here, e.g.
//     case CN_osc0: return MakerOf<Cont_Osc0>();
// and a section window with its opener, e.g.
//     case 29: return [](int n) { CNT_ARP().CNTYPE = n; CNT_ARP().show(); };
#include "sound/PanelRegistry.h"

namespace PanelRegistry {

Maker BuiltInMaker(View view)
{
    switch (view) {
    default:
        return {};
    }
}

Opener BuiltInOpener(int number)
{
    switch (number) {
    default:
        return {};
    }
}

} // namespace PanelRegistry
