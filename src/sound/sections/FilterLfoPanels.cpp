// Filter and LFO sections.
#include "sound/sections/Panels.h"

namespace Sections {

// Built once, on the first call, in a function-local static, so both filter copies read the same
// table and every call returns that same reference.
const Design& FilterDesign()
{
    static const Design d = [] {
        Design d;
        d.size = {330, 330};
        d.items = {
            knob(86, "Kbrd", {16, 223, 68, 68}, 50).vocabulary(),
            vslider(80, "Resn", {281, 96, 32, 195}, 30).vocabulary(),
            hslider(81, "Drive", {16, 290, 195, 34}, 45).vocabulary(),
            vslider(78, "Cutoff", {247, 96, 35, 195}, 30).vocabulary(),
            knob(87, "Env", {113, 223, 68, 68}, 26).vocabulary(),
            knob(88, "VelM", {180, 223, 68, 68}, 26).vocabulary(),
            knob(90, "CutMd", {180, 81, 68, 68}, 26).vocabulary(),
            knob(92, "FM", {180, 148, 68, 68}, 26).vocabulary(),
            knob(95, "PanMd", {247, 14, 68, 68}, 26).vocabulary(),
            knob(93, "PAN", {180, 14, 68, 68}, 26).vocabulary(),
            box(89, "Source", {99, 106, 75, 34}).vocabulary(),
            box(91, "Source", {99, 180, 75, 34}).vocabulary(),
            box(94, "Source", {99, 31, 75, 34}).vocabulary(),
            list(77, "", {16, 14, 75, 210}).tooltip("Filter Type"),
            label(2, "PAN MOD", {102, 13, 72, 15}, 12),
            label(3, "MOD", {102, 87, 72, 15}, 12),
            label(4, "FM MOD", {102, 162, 72, 15}, 12),
        };
        // Nineteen numbers, 77 to 95, are counted for Filter 1; with Filter 2's copy offset of 20
        // they become 97 to 115, as the class comment gives.
        for (int n = 77; n <= 95; ++n)
            d.section.push_back(n);
        d.editsWhileGonot = true;
        // Filter 2 moves the second source box 91 up two pixels and narrows the three labels. It
        // also adds a list of all fourteen of its controls, 77 to 95 less 79 and 82 to 85, in
        // another order.
        d.copies = {
            {PanelRegistry::CN_Flt0, "Filter 1", 137, 0, {}, {}},
            {PanelRegistry::CN_Flt1, "Filter 2", 137, 20,
             {moved(91, {99, 178, 75, 34}), moved(2, {102, 13, 66, 15}), moved(3, {102, 87, 36, 15}),
              moved(4, {102, 162, 66, 15})},
             {86, 80, 89, 91, 94, 77, 81, 78, 87, 88, 90, 92, 95, 93}},
        };
        return d;
    }();
    return d;
}

// The LFO table is likewise built once; its three copies are offset 0, 12 and 24, so 160 to 170
// also stand for 172 to 182 and 184 to 194.
const Design& LfoDesign()
{
    static const Design d = [] {
        Design d;
        d.size = {316, 200};
        d.items = {
            vslider(161, "Speed", {115, 26, 34, 170}, 30).vocabulary(),
            vslider(165, "StPh", {153, 26, 34, 170}, 32).vocabulary(),
            vslider(166, "Delay", {191, 26, 34, 170}, 30).vocabulary(),
            knob(167, "Fade", {229, 26, 68, 68}, 30).vocabulary(),
            knob(170, "Kbrd", {229, 93, 68, 68}, 45).vocabulary(),
            list(160, "Shape", {28, 26, 79, 114}).size(11),
            led(163, "Sync", {28, 143, 68, 15}).vocabulary(),
            led(164, "Clocked", {28, 162, 68, 15}).vocabulary(),
        };
        for (int n = 160; n <= 170; ++n)
            d.section.push_back(n);
        d.listWhileGonot = true;
        // LFO 2 and LFO 3 share one change, a shape list one pixel narrower; LFO 3 also shifts the
        // Sync and Clocked LEDs a pixel right.
        const Change narrowList = moved(160, {28, 26, 78, 114});
        d.copies = {
            {PanelRegistry::CN_Lfo0, "LFO 1", 137, 0, {}, {}},
            {PanelRegistry::CN_Lfo1, "LFO 2", 137, 12, {narrowList}, {}},
            {PanelRegistry::CN_Lfo2, "LFO 3", 137, 24,
             {narrowList, moved(163, {29, 143, 68, 15}), moved(164, {29, 162, 68, 15})}, {}},
        };
        return d;
    }();
    return d;
}

// As in every section here, open() runs after the base constructor, when the virtual calls it
// makes reach this class's overrides, which they would not during SectionPanel's own construction.
Cont_Flt::Cont_Flt(int copy, QWidget* parent)
    : SectionPanel(FilterDesign(), copy, parent)
{
    open();
}

Cont_Lfo::Cont_Lfo(int copy, QWidget* parent)
    : SectionPanel(LfoDesign(), copy, parent)
{
    open();
}

} // namespace Sections
