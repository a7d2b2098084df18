// Oscillator, amplifier, sound and glide sections.
#include <algorithm>

#include "controls/BCGridSimple.h"
#include "sound/Q_Sound.h"
#include "sound/sections/Panels.h"

namespace Sections {

namespace {
using PanelRegistry::View;

// Every number from first to last inclusive; first greater than last gives an empty list.
std::vector<int> span(int first, int last)
{
    std::vector<int> out;
    for (int n = first; n <= last; ++n)
        out.push_back(n);
    return out;
}
} // namespace

const Design& OscDesign()
{
    static const Design d = [] {
        Design d;
        d.size = {316, 276};
        // Table order is creation and fill order: FM (7) comes before PlsWd (9), and 6, 8 and 10
        // come last.
        d.items = {
            box(1, "Octave", {15, 18, 68, 38}, 32).range(0, 8),
            knob(2, "Semi", {82, 18, 68, 68}, 30).vocabulary(),
            knob(3, "Dtune", {177, 18, 68, 68}, 30).vocabulary(),
            knob(4, "Bend", {210, 85, 68, 68}, 30).vocabulary(),
            knob(5, "Kbrd", {244, 18, 68, 68}, 45).vocabulary(),
            vslider(7, "FM", {15, 99, 34, 170}, 30).vocabulary(),
            knob(11, "PWM", {81, 99, 68, 68}, 30).vocabulary(),
            vslider(9, "PlsWd", {48, 99, 34, 170}, 30).vocabulary(),
            knob(12, "Sub Frq Div", {81, 201, 68, 68}, 30).range(1, 32).vocabulary(),
            knob(13, "Sub Vol", {148, 201, 63, 68}, 30).vocabulary(),
            box(6, "FM Source", {210, 152, 100, 34}).vocabulary(),
            box(8, "Shape", {210, 185, 100, 34}).vocabulary(),
            box(10, "PWM Source", {210, 218, 100, 34}).vocabulary(),
        };
        // With the copy offsets 16 and 32, Osc 2 and Osc 3 cover 17..29 and 33..45.
        d.section = span(1, 13);
        // Osc 2 nudges two knobs a pixel left and renames 12. Osc 3 hides 12, and builds 13 as a
        // hidden VSlider; both still exist and are filled.
        d.copies = {
            {PanelRegistry::CN_osc0, "Osc 1", 52, 0, {}, {}},
            {PanelRegistry::CN_osc1, "Osc 2", 52, 16,
             {moved(3, {176, 18, 68, 68}), moved(5, {243, 18, 68, 68}), renamed(12, "Sub Fq Div")}, {}},
            {PanelRegistry::CN_osc2, "Osc 3", 52, 32,
             {hidden(12, "SFqD"), hidden(13, nullptr, Kind::VSlider)}, {}},
        };
        return d;
    }();
    return d;
}

const Design& AmpDesign()
{
    static const Design d = [] {
        Design d;
        d.size = {203, 290};
        d.items = {
            knob(121, "Vol", {123, 20, 68, 68}, 30),
            knob(122, "Vel", {123, 87, 68, 68}, 30),
            knob(124, "AmpM ", {123, 154, 68, 68}, 30),
            list(123, "Modulation", {8, 20, 105, 245}).rowsOf(14),
        };
        d.section = span(121, 124);
        d.copies = {{PanelRegistry::CN_Amp, "Amp", 137, 0, {}, {}}};
        return d;
    }();
    return d;
}

const Design& SoundDesign()
{
    static const Design d = [] {
        Design d;
        d.size = {155, 290};
        d.items = {
            led(49, "Osc Sync", {7, 20, 134, 25}, 28).range(0, 127),
            knob(57, "Rate", {81, 73, 64, 68}, 28),
            knob(59, "Uni Detune", {81, 161, 64, 68}, 28),
            box(244, "Envelope Sel.", {12, 234, 129, 36}, 28).range(0, 127),
            list(389, "Unison:", {7, 44, 68, 112}),
            list(388, "Mode:", {7, 161, 68, 50}).rowsOf(2),
        };
        // 58 is the packed value behind both lists, whose own numbers 389 and 388 are not in the
        // section.
        d.section = {49, 57, 58, 59, 244};
        // List clicks are sent even while GONOT is set.
        d.listWhileGonot = true;
        d.copies = {{PanelRegistry::CN_Snd, "Sound", 137, 0, {}, {}}};
        return d;
    }();
    return d;
}

const Design& GlideDesign()
{
    static const Design d = [] {
        Design d;
        d.size = {147, 290};
        d.items = {
            list(56, "Mode", {23, 27, 100, 82}).rowsOf(4),
            led(53, "Active", {23, 140, 100, 19}, 60).range(0, 0),
        };
        d.section = {53, 56};
        d.editsWhileGonot = true;
        d.listWhileGonot = true;
        d.copies = {{PanelRegistry::CN_Gld, "Glide", 79, 0, {}, {}}};
        return d;
    }();
    return d;
}

Cont_Osc::Cont_Osc(int copy, QWidget* parent)
    : SectionPanel(OscDesign(), copy, parent)
{
    // open runs here, last, so the overrides this class defines are the ones used by the first
    // fill.
    open();
}

int Cont_Osc::shownValue(int n, int stored) const
{
    // Only this copy's Octave box (1 plus the offset) shows Q_Sound::SubOctave of the stored
    // value.
    return n == Number(1) ? Q_Sound::SubOctave(stored) : stored;
}

Cont_Amp::Cont_Amp(QWidget* parent)
    : SectionPanel(AmpDesign(), 0, parent)
{
    open();
}

Cont_Snd::Cont_Snd(QWidget* parent)
    : SectionPanel(SoundDesign(), 0, parent)
{
    open();
}

int Cont_Snd::listValue(int n) const
{
    const int packed = stored(58);
    // 58 packs both lists: Unison is value / 16 and Mode is value % 2, so 35 shows Unison 2 and
    // Mode 1.
    return n == 389 ? packed / 16 : packed % 2;
}

int Cont_Snd::Packed()
{
    auto row = [this](int n) {
        BCGridSimple* l = List(n);
        // A missing or empty list counts as row 0, and other rows are clamped into the list's
        // range.
        return l && l->Rows > 0 ? std::clamp(l->Row, 0, l->Rows - 1) : 0;
    };
    // Mode row plus 16 times Unison row: Mode 1 with Unison 2 gives 33.
    return row(388) + 16 * row(389);
}

void Cont_Snd::qsl_ValueChanged(int, int)
{
    // A click on either list sends the whole packed value as 58, ignoring the clicked number and
    // row.
    Q_Sound::Sound_Parameter(58, Packed());
}

Cont_Gld::Cont_Gld(QWidget* parent)
    : SectionPanel(GlideDesign(), 0, parent)
{
    open();
}

} // namespace Sections
