// The effects section: two effect slots whose fourteen knobs follow the effect type. The
// pages of both slots are one table keyed by the type's name.
#include <QHash>

#include "controls/ButtonClassSilver.h"
#include "controls/ParameterFX.h"
#include "model/Public_Properties_Module.h"
#include "sound/Q_Sound.h"
#include "sound/ValueMenuApply.h"
#include "sound/sections/Panels.h"
#include "sound/sections/SectionCopy.h"

using namespace Public_Properties_Module;

namespace Sections {

namespace {

constexpr int FxBox = Parameter::ValueBox;
constexpr int FxSwitch = Parameter::LedSwitch;
constexpr int FxKnob = Parameter::Knob;

// One type name and the knobs its page shows. The empty list for BYPASS makes EffectPage return
// nullptr, so every knob stays hidden.
struct FxPageRow {
    const char* name;
    std::vector<EffectKnob> knobs;
};

// Knobs that keep the look of the reset: a 0..127 knob with a 35-pixel value box.
EffectKnob fxPlain(int k, const char* caption)
{
    // The fields in order are: knob number, caption, look, highest value, value box width, and
    // shown.
    return {k, caption, FxKnob, 127, 35, true};
}

// Effect 1's pages; effect 2 has the same ones with the changes below, and two of its own.
const FxPageRow effect1Pages[] = {
    {"BYPASS", {}},
    {"CHORUS", {fxPlain(0, "Speed"), fxPlain(1, "Depth"), fxPlain(3, "Delay")}},
    {"FLANGER", {fxPlain(0, "Speed"), fxPlain(1, "Depth"), {4, "Feedback", FxKnob, 127, 60}, {8, "Polarity", FxBox, 1, 67}}},
    {"PHASER",
     {fxPlain(0, "Speed"), fxPlain(1, "Depth"), {4, "Feedback", FxKnob, 127, 60}, fxPlain(5, "Center"), fxPlain(6, "Spacing"),
      {8, "Polarity", FxBox, 1, 67}}},
    {"DELAY",
     {fxPlain(2, "Clk (on)Tmp"), fxPlain(3, "Clk (off)Lg"), fxPlain(4, "Feedback"), fxPlain(5, "Cutoff"),
      {7, "Clocked", FxSwitch, 1, 35}, {8, "Polarity", FxBox, 1, 35}, {9, "Autopan", FxSwitch, 1, 35},
      {10, "Clk (on)Lg", FxKnob, 29, 35}}},
    {"OVERDRIVE", {fxPlain(1, "Drive"), fxPlain(2, "Post Gain"), fxPlain(5, "Cutoff")}},
    {"FIVE FX",
     {fxPlain(0, "Chr/Dly Spd"), fxPlain(1, "Chr/Dly Dth"), fxPlain(2, "Chr/Dly Dly"), fxPlain(3, "Chr/Dly Lev"),
      {4, "Samp*Hold", FxKnob, 127, 60}, fxPlain(5, "Overdrive"), {6, "Ring Md Src", FxKnob, 8, 67}, fxPlain(7, "Ring Md Lev")}},
    {"VOCODER",
     {{0, "Bands", FxKnob, 23, 35}, {1, "Analysis Sig", FxKnob, 8, 60}, {2, "A. Lo Freq", FxKnob, 127, 60},
      {3, "A. Hi Freq", FxKnob, 127, 60}, fxPlain(4, "S. Offset"), fxPlain(5, "Hi Offset"), fxPlain(6, "Bandwith"),
      fxPlain(7, "Resonance"), fxPlain(8, "Attack"), fxPlain(9, "Decay"), fxPlain(10, "EQ Low Lev"),
      {11, "EQ Mid Freq", FxKnob, 24, 35}, fxPlain(12, "EQ Mid Lev"), fxPlain(13, "EQ Hi Lev")}},
    {"REVERB",
     {{0, "Size", FxKnob, 127, 50}, fxPlain(1, "Shape"), fxPlain(2, "Decay"), {3, "Predelay", FxKnob, 127, 70},
      fxPlain(5, "Lowpass"), fxPlain(6, "HighPass"), fxPlain(7, "Diffusion"), fxPlain(8, "Damping")}},
    {"TAB DELAY",
     {{0, "Delay", FxKnob, 29, 50}, {1, "Feedback", FxKnob, 127, 60}, {2, "Swing Factor", FxKnob, 127, 60},
      {3, "Fdbk Duck", FxKnob, 127, 35, false}}},
};

// Where effect 2's page of a name differs from effect 1's: another caption and/or width.
struct Effect2Change {
    // Entries match on the type name and the knob number k, and several entries may change the
    // same page.
    const char* name;
    int k;
    const char* caption; // nullptr: effect 1's
    int width;           // 0: effect 1's
};
// Example: on effect 2, DELAY knob 3 reads "Clk (off) Lg" with a 67-pixel box. VOCODER knob 13
// changes only its caption; its width of 0 keeps effect 1's 35.
const Effect2Change effect2Changes[] = {
    {"DELAY", 2, nullptr, 67},        {"DELAY", 3, "Clk (off) Lg", 67}, {"DELAY", 4, nullptr, 50},
    {"DELAY", 8, nullptr, 67},        {"DELAY", 9, nullptr, 40},        {"DELAY", 10, "Clk (on) Lg", 67},
    {"VOCODER", 1, nullptr, 67},      {"VOCODER", 4, nullptr, 40},      {"VOCODER", 13, "EQ High Lev", 0},
};

// The 5.1 delay: every knob shown; the delays on wide value boxes, the volumes on narrow.
std::vector<EffectKnob> surroundDelay(int delayMax)
{
    // One caption per knob, indexed by knob number.
    static const char* const captions[] = {"Delay",     "Feedback",   "LFE LP",    "Input HP",    "Delay ML",
                                           "FSL Volume", "Delay MR",  "FSR Volume", "Delay S2L", "CntrS Vol",
                                           "Delay S1L", "Rear SL Vol", "Delay S1R", "Rear SR Vol"};
    std::vector<EffectKnob> out;
    for (int k = 0; k < Cont_fx::Knobs; ++k) {
        // Narrow boxes go to the odd knobs from 5 up (5, 7, 9, 11, 13), which are the volumes.
        // Knobs 0-4 and the even knobs from 6 up are 60 wide.
        const bool narrow = k >= 5 && k % 2 == 1;
        // The highest value of knob 0 is delayMax: 127 for 5.1 DELAY and 29 for 5.1 D.CLK.
        out.push_back({k, captions[k], FxKnob, k == 0 ? delayMax : 127, narrow ? 35 : 60, true});
    }
    return out;
}

using FxPageTable = QHash<QString, std::vector<EffectKnob>>;

const FxPageTable& fxPages(int slot)
{
    // Built once, on the first call. Both tables start as copies of effect 1's pages; effect 2's
    // table then takes its changes and its two extra pages.
    static const std::array<FxPageTable, 2> tables = [] {
        std::array<FxPageTable, 2> t;
        for (const FxPageRow& row : effect1Pages) {
            t[0].insert(QString::fromLatin1(row.name), row.knobs);
            t[1].insert(QString::fromLatin1(row.name), row.knobs);
        }
        for (const Effect2Change& c : effect2Changes)
            for (EffectKnob& knob : t[1][QString::fromLatin1(c.name)])
                if (knob.k == c.k) {
                    if (c.caption)
                        knob.caption = c.caption;
                    if (c.width)
                        knob.width = c.width;
                }
        t[1].insert(QStringLiteral("5.1 DELAY"), surroundDelay(127));
        t[1].insert(QStringLiteral("5.1 D.CLK"), surroundDelay(29));
        return t;
    }();
    // Slot 1 reads table 0, and any other slot number reads effect 2's table.
    return tables[slot == 1 ? 0 : 1];
}

// The knob grid: five columns of three rows per slot; effect 1's first knob and its last
// row have narrower value boxes.
QRect fxKnobPlace(int slot, int k)
{
    // Example: slot 1 knob 7 sits in column 2, row 1, at x 43 + 142 = 185 and y 26 + 67 = 93.
    return {(slot == 1 ? 43 : 461) + 71 * (k % 5), 26 + 67 * (k / 5), 72, 68};
}
int fxKnobValueWidth(int slot, int k)
{
    if (slot == 2)
        return 60;
    // For effect 1, knob 0 gets 40, knobs 10 and up get 30, and the rest get 60. These are opening
    // widths only; applyPage sets the width for each page.
    return k == 0 ? 40 : (k >= 10 ? 30 : 60);
}

QString fxTypeName(int typeParameter, int v)
{
    // Names value v of a type parameter from SndParDes. A value outside its list gives an empty
    // name, and EffectPage finds no page for it.
    return v >= 0 && v < int(SndParDes[typeParameter].size()) ? SndParDes[typeParameter][v] : QString();
}

} // namespace

const std::vector<EffectKnob>* EffectPage(int slot, const QString& name)
{
    const FxPageTable& t = fxPages(slot);
    auto it = t.constFind(name);
    // Returns null for unknown names and for pages with no knobs. Otherwise it points into the
    // static table, which lasts for the life of the program.
    return it == t.constEnd() || it->empty() ? nullptr : &*it;
}

const Design& EffectsDesign()
{
    // Built once. The design holds the two amount sliders (129 and 145, range 0-100) and the two
    // type boxes (128 and 144); Cont_fx creates the effect knobs itself.
    static const Design d = [] {
        Design d;
        d.size = {830, 234};
        d.items = {
            vslider(129, "Amt", {8, 46, 34, 170}, 30).range(0, 100),
            menuBox(128, "", {96, -7, 125, 34}),
            label(2, "Effect 2", {430, 2, 137, 15}, 13, true),
            vslider(145, "Amt", {426, 46, 34, 170}, 30).range(0, 100),
            menuBox(144, "", {514, -7, 125, 34}),
        };
        // The section covers 128-159, the numbers of both slots.
        for (int n = 128; n <= 159; ++n)
            d.section.push_back(n);
        d.editsWhileGonot = true;
        d.copies = {{PanelRegistry::CN_FX, "Effect 1", 72, 0, {}, {}}};
        return d;
    }();
    return d;
}

Cont_fx::Cont_fx(QWidget* parent)
    : SectionPanel(EffectsDesign(), 0, parent), drum_(DrumON)
{
    FitText(StaticText(1), 13, true);
    for (int slot : {1, 2}) {
        KnobRow& row = slot == 1 ? fx1_ : fx2_;
        for (int k = 0; k < Knobs; ++k) {
            // Slot 2 uses ParameterFX2. Both kinds report through knobEdit with the slot and knob
            // captured.
            ParameterFX* knob = slot == 1 ? new ParameterFX(k, this) : new ParameterFX2(k, this);
            knob->setGeometry(fxKnobPlace(slot, k));
            knob->CntType = FxKnob;
            knob->ValueLabWidth = fxKnobValueWidth(slot, k);
            // The range is 0-0 until applyPage gives the knob its page's range.
            knob->Min = knob->Max = 0;
            knob->Open();
            connect(knob, &Parameter::ValueChanged, this, [this, slot, k] { knobEdit(slot, k, false); });
            connect(knob, &Parameter::ShowMenu, this, [this, slot, k] { knobEdit(slot, k, true); });
            row[k] = knob;
        }
    }
    selectFrom_ = new ButtonClassSilver(QStringLiteral("Select From"), this);
    selectFrom_->setGeometry(340, 194, 78, 22);
    selectFrom_->setToolTip(QStringLiteral("Select From Bank"));
    // Enabled only if PickSection is set when the panel is made.
    selectFrom_->setEnabled(bool(PickSection));
    connect(selectFrom_, &ButtonClassSilver::Click, this, [] {
        if (PickSection)
            PickSection(QStringLiteral("FX"));
    });
    open();
}

ParameterFX* Cont_fx::ParFX(int k)
{
    return k >= 0 && k < Knobs ? fx1_[k] : nullptr;
}

ParameterFX* Cont_fx::ParFX2(int k)
{
    return k >= 0 && k < Knobs ? fx2_[k] : nullptr;
}

int& Cont_fx::value(int n) const
{
    // Drum values sit at number + 160 in Par_drm. Returning a reference lets applyPage lower a
    // stored value in place.
    if (drum_)
        return Par_drm[n + 160];
    return Par_SND[std::clamp(CUR_INS, 0, Instruments - 1)][n];
}

void Cont_fx::route(int n, int v) const
{
    // Drum edits go out at number + 160, and only when PopUP_Module::Drum_Parameter is set;
    // otherwise nothing is sent.
    if (!drum_)
        Q_Sound::Sound_Parameter(n, v);
    else if (PopUP_Module::Drum_Parameter)
        PopUP_Module::Drum_Parameter(n + 160, v);
}

void Cont_fx::Form_Activate()
{
    // Nothing reads a drum map's snapshot: the sound's stays as it is.
    if (!drum_) {
        SectionPanel::Form_Activate();
        return;
    }
    // The drum map's panel only refills, under GonotGuard.
    GonotGuard quiet;
    DisplayCNT();
}

void Cont_fx::DisplayCNT()
{
    if (Parameter* amount = ParC(129))
        amount->SetValue(value(129));
    if (Parameter* amount = ParC(145))
        amount->SetValue(value(145));
    // The type pages set their own type boxes and knob values.
    FX_Type1(value(128));
    Fx_type2(value(144));
}

void Cont_fx::FX_Type1(int v)
{
    applyPage(1, v);
}

void Cont_fx::Fx_type2(int v)
{
    applyPage(2, v);
}

void Cont_fx::applyPage(int slot, int v)
{
    KnobRow& row = slot == 1 ? fx1_ : fx2_;
    // Every knob first goes back to a hidden 0-127 knob with a 35-pixel box, so nothing from the
    // previous page is left behind.
    for (ParameterFX* knob : row) {
        knob->hide();
        knob->CntType = FxKnob;
        knob->ValueLabWidth = 35;
        knob->SetMinMax(0, 127);
        knob->mValue = -1;
    }
    const int type = slot == 1 ? 128 : 144;
    if (Parameter* box = ParC(type))
        box->SetValue(v);
    // The page is looked up by the type's displayed name. A missing or empty page leaves all knobs
    // hidden.
    if (const std::vector<EffectKnob>* page = EffectPage(slot, fxTypeName(type, v))) {
        // Captions go to every knob on the page, shown or not. Look and range go only to shown
        // knobs, and showing comes last, once each knob is fully set.
        for (const EffectKnob& spec : *page)
            row[spec.k]->SetCaption(QString::fromLatin1(spec.caption), true);
        for (const EffectKnob& spec : *page) {
            if (!spec.shown)
                continue;
            ParameterFX* knob = row[spec.k];
            knob->CntType = spec.kind;
            knob->ValueLabWidth = spec.width;
            knob->SetMinMax(0, spec.max);
        }
        for (const EffectKnob& spec : *page)
            if (spec.shown)
                row[spec.k]->show();
    }
    // Values above a knob's new highest come down to it, in the store only.
    for (int k = 0; k < Knobs; ++k) {
        int& stored = value(firstKnob(slot) + k);
        // Example: a stored 100 on a knob whose page highest is 29 becomes 29 in Par_SND or
        // Par_drm, and nothing is sent.
        if (stored > row[k]->Max)
            stored = row[k]->Max;
        row[k]->SetValue(stored);
    }
}

void Cont_fx::qSv_Change(int n)
{
    // Routes the current value of section control n.
    if (Parameter* c = ParC(n))
        route(n, c->Value);
}

void Cont_fx::ParC_ShowMenu(int n)
{
    // The routing of the chosen type rebuilds the page.
    PopUP_Module::ShowMenuPrg(n);
}

void Cont_fx::knobEdit(int slot, int k, bool toggle)
{
    ParameterFX* knob = slot == 1 ? fx1_[k] : fx2_[k];
    // A menu request flips the knob between 0 and 1, so any nonzero value, for example 5, becomes
    // 0.
    if (toggle)
        knob->SetValue(knob->Value == 0 ? 1 : 0);
    // Knob k of a slot is parameter firstKnob(slot) + k.
    route(firstKnob(slot) + k, knob->Value);
}

} // namespace Sections
