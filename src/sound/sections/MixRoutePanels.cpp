// Pitch modulation, routing, mixer and HP horn sections.
#include "controls/Parameter.h"
#include "model/Public_Properties_Module.h"
#include "sound/Q_Sound.h"
#include "sound/sections/Panels.h"

using namespace Public_Properties_Module;

namespace Sections {

const Design& PitchModDesign()
{
    static const Design d = [] {
        Design d;
        d.size = {142, 345};
        d.items = {
            knob(51, "Amount", {30, 258, 82, 68}, 28),
            list(50, "Source", {21, 20, 100, 240}).rowsOf(14),
        };
        // Parameter 52 is in the section but has no control on the panel.
        d.section = {50, 51, 52};
        d.listWhileGonot = true;
        d.copies = {{PanelRegistry::CN_Phm, "Pitch Mod", 137, 0, {}, {}}};
        return d;
    }();
    return d;
}

const Design& RoutingDesign()
{
    static const Design d = [] {
        Design d;
        d.size = {118, 221};
        d.items = {
            box(117, "Routing", {10, 31, 100, 68}, 70).vocabulary(),
            list(118, "Select", {10, 112, 100, 89}),
        };
        d.section = {117, 118};
        d.editsWhileGonot = true;
        d.listWhileGonot = true;
        d.copies = {{PanelRegistry::CN_Rte, "Routing", 86, 0, {}, {}}};
        return d;
    }();
    return d;
}

const Design& MixerDesign()
{
    static const Design d = [] {
        Design d;
        d.size = {450, 290};
        d.items = {
            label(8, "Ring Mod", {280, 19, 53, 14}, 12),
            label(7, "Noise", {219, 19, 43, 14}, 12),
            label(4, "OSC 3", {156, 19, 39, 14}, 12),
            label(3, "OSC 2", {85, 19, 43, 13}, 12),
            label(2, "OSC 1", {14, 18, 46, 14}, 12),
        };
        // One column per source: its level slider over its balance knob.
        const std::pair<int, int> columns[] = {{61, 21}, {63, 90}, {65, 156}, {67, 223}, {71, 289}};
        const int knobLeft[] = {5, 72, 139, 206, 273};
        for (int i = 0; i < 5; ++i) {
            // Each pair gives a source's level parameter and slider left; its balance knob takes
            // the next number, so OSC 2 is 63 and 64 and Ring Mod 71 and 72.
            const auto [level, left] = columns[i];
            // The sliders stand 40 from the top and are 170 high; the balance knobs below start at
            // 215, 67 apart from left 5.
            d.items.push_back(vslider(level, "Lev", {left, 40, 34, 170}, 36).vocabulary());
            d.items.push_back(knob(level + 1, "Bal", {knobLeft[i], 215, 68, 68}, 43).vocabulary());
        }
        d.items.push_back(menuBox(75, "N/E Select F1", {345, 40, 100, 34}).vocabulary());
        d.items.push_back(menuBox(76, "N/E Select F2", {345, 86, 100, 34}).vocabulary());
        // The section spans 61 to 76, so 69, 70, 73 and 74 are included without a control of their
        // own.
        for (int n = 61; n <= 76; ++n)
            d.section.push_back(n);
        d.copies = {{PanelRegistry::CN_Mix, "Mixer", 137, 0, {}, {}}};
        return d;
    }();
    return d;
}

// The patch slider is limited to 0 to 99, while mode and bank sit on menu boxes.
const Design& HornDesign()
{
    static const Design d = [] {
        Design d;
        d.size = {141, 345};
        d.items = {
            menuBox(126, "Patch: ", {27, 54, 93, 34}),
            menuBox(125, "Mode:", {27, 21, 93, 34}),
            vslider(127, "Patch", {46, 100, 55, 184}, 35).range(0, 99),
        };
        d.section = {125, 126, 127};
        d.editsWhileGonot = true;
        d.copies = {{PanelRegistry::CN_Xpm, "HP Horn", 137, 0, {}, {}}};
        return d;
    }();
    return d;
}

Cont_Phm::Cont_Phm(QWidget* parent)
    : SectionPanel(PitchModDesign(), 0, parent)
{
    open();
}

Cont_Rte::Cont_Rte(QWidget* parent)
    : SectionPanel(RoutingDesign(), 0, parent)
{
    // The Q routes on a knob from parallel to serial, the microQ switches between the two.
    if (Q_Synth == ModelQ)
        if (Parameter* route = ParC(117))
            route->CntType = Parameter::Knob;
    open();
}

// A click on the routing control flips 0 to 1 and any other value to 0, then sends the new value.
void Cont_Rte::ParC_ShowMenu(int n)
{
    Parameter* route = ParC(n);
    // A number without a control is ignored.
    if (!route)
        return;
    route->SetValue(route->Value == 0 ? 1 : 0);
    Q_Sound::Sound_Parameter(n, route->Value);
}

Cont_Mix::Cont_Mix(QWidget* parent)
    : SectionPanel(MixerDesign(), 0, parent)
{
    // Tags 2, 3, 4, 7 and 8 are the five column headings.
    for (int tag : {2, 3, 4, 7, 8})
        if (QLabel* heading = StaticText(tag))
            heading->setAlignment(Qt::AlignCenter);
    open();
}

Cont_Xpm::Cont_Xpm(QWidget* parent)
    : SectionPanel(HornDesign(), 0, parent)
{
    open();
}

} // namespace Sections
