/*
 * Shows each parameterChanged of the instrument being edited on the sound map and the section
 * panels. showOnViews splits numbers 1-245 into five ranges. Each range's handler draws the map
 * box while Cont_InstE_ON is set, then, only while InstrumentON is set, updates the panel that
 * owns the parameter. Panels are looked up through PanelRegistry on every change, so a view that
 * is not there is skipped. Values only go in through SetValue and the SoundPanel entry points.
 */
#include "sound/SoundViews.h"

#include <algorithm>
#include <exception>

#include "controls/BCGridSimple.h"
#include "controls/Parameter.h"
#include "controls/ParameterFX.h"
#include "model/Listeners.h"
#include "model/Public_Properties_Module.h"
#include "sound/PanelRegistry.h"
#include "sound/Q_Sound.h"

namespace SoundViews {

using namespace Public_Properties_Module;
using PanelRegistry::Find;
using PanelRegistry::View;
using Q_Sound::InstrumentON;
using Q_Sound::SMEnv;
using Q_Sound::SubOctave;

namespace {

void setParC(View view, int p, int v)
{
    if (SoundPanel* panel = Find(view))
        if (Parameter* c = panel->ParC(p))
            c->SetValue(v);
}

// A section panel's control of p shows v: its knob, slider, switch or box, else its list,
// repainted at once.
void showOnPanel(View view, int p, int v)
{
    SoundPanel* panel = Find(view);
    if (!panel)
        return;
    // The panel's value control is tried first; its list is used only when it has no control for
    // p.
    if (Parameter* c = panel->ParC(p))
        c->SetValue(v);
    else if (BCGridSimple* list = panel->List(p))
        list->SetValue(v);
}

void drawBox(int p, int v, bool redraw)
{
    if (SoundPanel* map = Find(PanelRegistry::InstE))
        map->qSp_draw(p, v, redraw);
}

bool inAny(int p, std::initializer_list<std::pair<int, int>> ranges)
{
    // Both ends of each range are included.
    for (auto [lo, hi] : ranges)
        if (p >= lo && p <= hi)
            return true;
    return false;
}

// Numbers of 1-127 without a box on the sound map.
bool noMapBox(int p)
{
    return inAny(p, {{14, 16}, {30, 32}, {46, 48}, {52, 52}, {54, 55}, {60, 60}, {69, 70},
                     {73, 74}, {79, 79}, {82, 85}, {96, 96}, {99, 99}, {102, 105}, {116, 116},
                     {119, 120}});
}

bool isEffect2Type(int v)
{
    return (v >= 0 && v <= 9) || v == 32 || v == 33;
}

// The number a value text begins with (the mix sliders show the value their text reads).
int leadingNumber(const QString& text)
{
    int n = 0;
    int i = 0;
    // Leading spaces are skipped, and the digits up to the first non-digit are read: " 42 %" gives
    // 42, and text without leading digits gives 0. Reading stops once n reaches 100000, so the
    // result stays below 1000000.
    while (i < text.size() && text[i].isSpace())
        ++i;
    bool any = false;
    for (; i < text.size() && text[i].isDigit() && n < 100000; ++i) {
        n = n * 10 + text[i].digitValue();
        any = true;
    }
    return any ? n : 0;
}

void showParA(int p, int v, bool redraw)
{
    if (p < 1 || p > 57)
        return;
    const bool octave = p == 1 || p == 17 || p == 33;
    // The map is drawn before the InstrumentON check, so it follows changes even when the panels
    // are not shown.
    if (Cont_InstE_ON && !noMapBox(p))
        drawBox(p, octave ? SubOctave(v) : v, redraw);
    if (!InstrumentON)
        return;
    // p up to 13 is oscillator 1, 17-29 oscillator 2, otherwise oscillator 3; only the oscillator
    // branches below use it.
    const View osc = p <= 13 ? PanelRegistry::CN_osc0 : (p >= 17 && p <= 29 ? PanelRegistry::CN_osc1 : PanelRegistry::CN_osc2);
    if (octave)
        setParC(osc, p, SubOctave(v));
    else if (inAny(p, {{2, 13}, {18, 29}, {34, 45}}))
        setParC(osc, p, v);
    else if (p == 49 || p == 57)
        setParC(PanelRegistry::CN_Snd, p, v);
    else if (p == 53 || p == 56)
        showOnPanel(PanelRegistry::CN_Gld, p, v);
    else if (p == 50 || p == 51)
        showOnPanel(PanelRegistry::CN_Phm, p, v);
}

void showParB(int p, int v, bool redraw)
{
    if (p < 58 || p > 127)
        return;
    if (Cont_InstE_ON) {
        if (p == 58) {
            // Parameter 58 feeds two map boxes: for v = 33, box 388 gets 33 % 2 = 1 and box 389
            // gets 33 / 16 = 2.
            drawBox(388, v % 2, redraw);
            drawBox(389, v / 16, redraw);
        } else if (!noMapBox(p)) {
            drawBox(p, v, redraw);
        }
    }
    if (!InstrumentON)
        return;
    if (p == 58) {
        if (SoundPanel* snd = Find(PanelRegistry::CN_Snd)) {
            if (BCGridSimple* unison = snd->List(389))
                unison->SetValue(v / 16);
            if (BCGridSimple* mode = snd->List(388))
                mode->SetValue(v % 2);
        }
    } else if (p >= 77 && p <= 95) {
        showOnPanel(PanelRegistry::CN_Flt0, p, v);
    } else if (p >= 97 && p <= 115) {
        showOnPanel(PanelRegistry::CN_Flt1, p, v);
    } else if (p == 59) {
        setParC(PanelRegistry::CN_Snd, p, v);
    } else if (inAny(p, {{61, 68}, {71, 72}, {75, 76}})) {
        setParC(PanelRegistry::CN_Mix, p, v);
    } else if (p == 117 || p == 118) {
        showOnPanel(PanelRegistry::CN_Rte, p, v);
    } else if (p >= 125 && p <= 127) {
        setParC(PanelRegistry::CN_Xpm, p, v);
    } else if (p == 121 || p == 122 || p == 124) {
        setParC(PanelRegistry::CN_Amp, p, v);
    } else if (p == 123) {
        if (SoundPanel* amp = Find(PanelRegistry::CN_Amp))
            if (BCGridSimple* list = amp->List(123))
                list->SetValue(v);
    }
}

void showParC(int p, int v, bool redraw)
{
    if (p < 128 || p > 159)
        return;
    if (Cont_InstE_ON) {
        // Only the two effect types and the two mix values have map boxes; 144's box is drawn only
        // for types 0-9, 32 and 33.
        if (p == 128 || p == 129 || p == 145)
            drawBox(p, v, redraw);
        else if (p == 144 && isEffect2Type(v))
            drawBox(p, v, redraw);
    }
    if (!InstrumentON)
        return;
    SoundPanel* fx = Find(PanelRegistry::CN_FX);
    if (!fx)
        return;
    if (p == 128) {
        fx->FX_Type1(v);
    } else if (p == 144) {
        // A type without a page shows no knobs rather than the last page.
        fx->Fx_type2(v);
    } else if (p == 129 || p == 145) {
        if (Parameter* mix = fx->ParC(p)) {
            // The mix control first takes the number its value text begins with; a v outside
            // SndParDes[p] gives empty text and so 0.
            const QString text = v >= 0 && v < int(SndParDes[p].size()) ? SndParDes[p][v] : QString();
            mix->SetValue(leadingNumber(text));
            // With GONOT set, the raw v replaces the number read from the text.
            if (GONOT)
                mix->SetValue(v);
        }
    } else if (GONOT) {
        // A knob the user turned already shows its value; only outside changes are shown.
        ParameterFX* knob = p <= 143 ? fx->ParFX(p - 130) : fx->ParFX2(p - 146);
        if (knob)
            knob->SetValue(v);
    }
}

void showParD(int p, int v, bool redraw)
{
    if (p < 160 || p > 195)
        return;
    if (Cont_InstE_ON)
        drawBox(p, v, redraw);
    if (!InstrumentON)
        return;
    // LFO 1-3: 160-170, 172-182, 184-194.
    static constexpr View lfo[] = {PanelRegistry::CN_Lfo0, PanelRegistry::CN_Lfo1, PanelRegistry::CN_Lfo2};
    // Each LFO spans twelve numbers: p = 175 gives (175 - 160) / 12 = 1, the second LFO.
    showOnPanel(lfo[(p - 160) / 12], p, v);
}

// The sound map's part of an envelope change: its cells and its thumbnails.
void envelopeMap(int p, int v, bool redraw)
{
    // p 196-207 is envelope 0, 208-219 envelope 1, 220-231 envelope 2, and 232 and up envelope 3;
    // b is the envelope's first number, e.g. p = 214 gives k = 1 and b = 208.
    const int k = p >= 232 ? 3 : (p - 196) / 12;
    const int b = 196 + 12 * k;
    SoundPanel* map = Find(PanelRegistry::InstE);
    if (p == b) {
        // Packed mode (low bits) and trigger (bit 5).
        SNDParAdd[19 + k][1] = v / 32;
        SNDParAdd[19 + k][0] = v % 16;
        if (map) {
            map->qSp_draw(390 + 2 * k, SNDParAdd[19 + k][0], redraw);
            map->qSp_draw(391 + 2 * k, SNDParAdd[19 + k][1], redraw);
        }
        return;
    }
    if (map)
        map->qSp_draw(p, v, k == 0 ? true : redraw);
    EnvelSmClass& thumb = SMEnv[k];
    // Offsets 3-9 from b move points of the thumbnail; offsets 5 and 7 also set the next point's X
    // to 50, and offsets 6 and 8 set two points' Y.
    switch (p - b) {
    case 3:
        thumb.SetValueX(1, v);
        break;
    case 4:
        thumb.SetValueY(1, v);
        break;
    case 5:
        thumb.SetValueX(2, v);
        thumb.SetValueX(3, 50);
        break;
    case 6:
        thumb.SetValueY(2, v);
        thumb.SetValueY(3, v);
        break;
    case 7:
        thumb.SetValueX(4, v);
        thumb.SetValueX(5, 50);
        break;
    case 8:
        thumb.SetValueY(4, v);
        thumb.SetValueY(5, v);
        break;
    case 9:
        thumb.SetValueX(6, v);
        break;
    default:
        break;
    }
    // A thumbnail with PaintOFF set is updated but not copied into the map.
    if (thumb.PaintOFF || !map)
        return;
    // Envelope 2's thumbnail is repainted at once; the others are copied only while the map's
    // widget is visible, and without an immediate repaint.
    if (k == 2) {
        map->PaintEnv(2, true);
    } else if (QWidget* w = PanelRegistry::Widget(PanelRegistry::InstE); w && w->isVisible()) {
        map->PaintEnv(k, false);
    }
}

void showParE(int p, int v, bool redraw)
{
    if (p < 196 || p > 245)
        return;
    if (Cont_InstE_ON)
        envelopeMap(p, v, redraw);
    if (!InstrumentON)
        return;
    const int k = p >= 232 ? 3 : (p - 196) / 12;
    // 196-241 go to envelope panel k, and 244 goes to the sound panel; 242, 243 and 245 only reach
    // the map.
    if (p <= 241)
        if (SoundPanel* env = Find(View(PanelRegistry::CN_Env0 + k)))
            env->ShowValue(p, v);
    if (p == 244)
        setParC(PanelRegistry::CN_Snd, 244, v);
}

void showOnViews(int p, int v)
{
    // Changes from the notifier never force an immediate repaint of the map boxes, except those of
    // envelope 0 and the thumbnail of envelope 2.
    if (p <= 57)
        showParA(p, v, false);
    else if (p <= 127)
        showParB(p, v, false);
    else if (p <= 159)
        showParC(p, v, false);
    else if (p <= 195)
        showParD(p, v, false);
    else if (p <= 245)
        showParE(p, v, false);
}

} // namespace

void Install()
{
    // Only changes of CUR_INS are shown; those of other instruments are dropped.
    QObject::connect(&Q_Sound::Notifier(), &Q_Sound::SoundSignals::parameterChanged, Listeners::Renew("SoundViews"),
                     [](int instrument, int p, int v) {
                         if (instrument == CUR_INS)
                             showOnViews(p, v);
                     });
}

} // namespace SoundViews
