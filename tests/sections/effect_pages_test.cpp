// The effect pages: for every type name of both models and both effects, the knobs shown,
// their captions, looks, value-box widths and ranges, and the stored values lowered to a
// knob's highest; the type menu, a type without a page, and the drum map's effects.
#include "sections_fixture.h"

#include <QRegularExpression>

#include "controls/ParameterFX.h"

namespace sections {
namespace effect_pages {
namespace {

using Sections::Cont_fx;

// The type names of the values each effect's menu offers.
struct Names {
    // One model's effect slot: 1 for effect 1 (type parameter 128) or 2 for effect 2 (type 144).
    int model;
    int slot;
    std::vector<std::pair<int, const char*>> names;
};
// For each model and slot, the type values that slot's menu offers and the name each value shows.
// On the microQ, effect 2's value 9 has an empty name.
const Names typeNames[] = {
    {ModelQ, 1, {{0, "BYPASS"}, {1, "CHORUS"}, {2, "FLANGER"}, {3, "PHASER"}, {4, "DELAY"}, {5, "OVERDRIVE"},
                 {6, "FIVE FX"}, {7, "VOCODER"}, {8, "REVERB"}, {9, "TAB DELAY"}}},
    {ModelMicroQ, 1, {{0, "BYPASS"}, {1, "CHORUS"}, {2, "FLANGER"}, {3, "PHASER"}, {4, "OVERDRIVE"}, {5, "FIVE FX"},
                      {6, "VOCODER"}}},
    {ModelQ, 2, {{0, "BYPASS"}, {1, "CHORUS"}, {2, "FLANGER"}, {3, "PHASER"}, {4, "DELAY"}, {5, "OVERDRIVE"},
                 {6, "FIVE FX"}, {7, "VOCODER"}, {8, "REVERB"}, {9, "TAB DELAY"}, {32, "5.1 DELAY"},
                 {33, "5.1 D.CLK"}}},
    {ModelMicroQ, 2, {{0, "BYPASS"}, {1, "CHORUS"}, {2, "FLANGER"}, {3, "PHASER"}, {4, "OVERDRIVE"}, {5, "FIVE FX"},
                      {6, "VOCODER"}, {7, "DELAY"}, {8, "REVERB"}, {9, ""}, {32, "5.1 DELAY"}, {33, "5.1 D.CLK"}}},
};

// Each page as "k caption look highest width" per shown knob (K knob, S switch, B value
// box); effect 2's own row where it differs.
struct Page {
    const char* name;
    int slot; // 0: both effects
    // Knobs are separated by "|". Each knob reads number, caption, look, highest value and
    // value-box width, and an empty string means no knob is shown.
    const char* knobs;
};
// A row with slot 0 applies to both effects. DELAY, VOCODER and the 5.1 pages have rows for a
// single slot because captions or widths differ there.
const Page expectedPages[] = {
    {"BYPASS", 0, ""},
    {"CHORUS", 0, "0 Speed K 127 35|1 Depth K 127 35|3 Delay K 127 35"},
    {"FLANGER", 0, "0 Speed K 127 35|1 Depth K 127 35|4 Feedback K 127 60|8 Polarity B 1 67"},
    {"PHASER", 0,
     "0 Speed K 127 35|1 Depth K 127 35|4 Feedback K 127 60|5 Center K 127 35|6 Spacing K 127 35|8 Polarity B 1 67"},
    {"DELAY", 1,
     "2 Clk (on)Tmp K 127 35|3 Clk (off)Lg K 127 35|4 Feedback K 127 35|5 Cutoff K 127 35|7 Clocked S 1 35|"
     "8 Polarity B 1 35|9 Autopan S 1 35|10 Clk (on)Lg K 29 35"},
    {"DELAY", 2,
     "2 Clk (on)Tmp K 127 67|3 Clk (off) Lg K 127 67|4 Feedback K 127 50|5 Cutoff K 127 35|7 Clocked S 1 35|"
     "8 Polarity B 1 67|9 Autopan S 1 40|10 Clk (on) Lg K 29 67"},
    {"OVERDRIVE", 0, "1 Drive K 127 35|2 Post Gain K 127 35|5 Cutoff K 127 35"},
    {"FIVE FX", 0,
     "0 Chr/Dly Spd K 127 35|1 Chr/Dly Dth K 127 35|2 Chr/Dly Dly K 127 35|3 Chr/Dly Lev K 127 35|"
     "4 Samp*Hold K 127 60|5 Overdrive K 127 35|6 Ring Md Src K 8 67|7 Ring Md Lev K 127 35"},
    {"VOCODER", 1,
     "0 Bands K 23 35|1 Analysis Sig K 8 60|2 A. Lo Freq K 127 60|3 A. Hi Freq K 127 60|4 S. Offset K 127 35|"
     "5 Hi Offset K 127 35|6 Bandwith K 127 35|7 Resonance K 127 35|8 Attack K 127 35|9 Decay K 127 35|"
     "10 EQ Low Lev K 127 35|11 EQ Mid Freq K 24 35|12 EQ Mid Lev K 127 35|13 EQ Hi Lev K 127 35"},
    {"VOCODER", 2,
     "0 Bands K 23 35|1 Analysis Sig K 8 67|2 A. Lo Freq K 127 60|3 A. Hi Freq K 127 60|4 S. Offset K 127 40|"
     "5 Hi Offset K 127 35|6 Bandwith K 127 35|7 Resonance K 127 35|8 Attack K 127 35|9 Decay K 127 35|"
     "10 EQ Low Lev K 127 35|11 EQ Mid Freq K 24 35|12 EQ Mid Lev K 127 35|13 EQ High Lev K 127 35"},
    {"REVERB", 0,
     "0 Size K 127 50|1 Shape K 127 35|2 Decay K 127 35|3 Predelay K 127 70|5 Lowpass K 127 35|"
     "6 HighPass K 127 35|7 Diffusion K 127 35|8 Damping K 127 35"},
    {"TAB DELAY", 0, "0 Delay K 29 50|1 Feedback K 127 60|2 Swing Factor K 127 60"},
    {"5.1 DELAY", 2,
     "0 Delay K 127 60|1 Feedback K 127 60|2 LFE LP K 127 60|3 Input HP K 127 60|4 Delay ML K 127 60|"
     "5 FSL Volume K 127 35|6 Delay MR K 127 60|7 FSR Volume K 127 35|8 Delay S2L K 127 60|9 CntrS Vol K 127 35|"
     "10 Delay S1L K 127 60|11 Rear SL Vol K 127 35|12 Delay S1R K 127 60|13 Rear SR Vol K 127 35"},
    {"5.1 D.CLK", 2,
     "0 Delay K 29 60|1 Feedback K 127 60|2 LFE LP K 127 60|3 Input HP K 127 60|4 Delay ML K 127 60|"
     "5 FSL Volume K 127 35|6 Delay MR K 127 60|7 FSR Volume K 127 35|8 Delay S2L K 127 60|9 CntrS Vol K 127 35|"
     "10 Delay S1L K 127 60|11 Rear SL Vol K 127 35|12 Delay S1R K 127 60|13 Rear SR Vol K 127 35"},
};

struct Knob {
    QString caption;
    int look;
    int max;
    int width;
};

// Collects the knobs from every row whose name matches and whose slot is 0 or equals this slot; a
// name that matches no row gives an empty map. For example, "4 Feedback K 127 60" becomes key 4
// with caption "Feedback", a Knob look, highest 127 and width 60.
std::map<int, Knob> expectedKnobs(const QString& name, int slot)
{
    std::map<int, Knob> out;
    for (const Page& page : expectedPages) {
        if (name != QLatin1String(page.name) || (page.slot && page.slot != slot))
            continue;
        // The caption group (.+) may hold spaces and parentheses, because the three fields
        // anchored at the end fix where it stops.
        static const QRegularExpression knob(QStringLiteral("^(\\d+) (.+) ([KSB]) (\\d+) (\\d+)$"));
        for (const QString& part : QString::fromLatin1(page.knobs).split(u'|', Qt::SkipEmptyParts)) {
            const auto m = knob.match(part);
            const int look = m.captured(3) == u"K" ? Parameter::Knob
                                                   : (m.captured(3) == u"S" ? Parameter::LedSwitch : Parameter::ValueBox);
            out[m.captured(1).toInt()] = {m.captured(2), look, m.captured(4).toInt(), m.captured(5).toInt()};
        }
    }
    return out;
}

class EffectPages : public SectionsTest {
protected:
    Cont_fx& effects() { return panel<Cont_fx>(PanelRegistry::CN_FX); }
    // Slot 1 reads effect 1's controls through ParFX; any other slot reads effect 2's through
    // ParFX2.
    ParameterFX* knob(int slot, int k) { return slot == 1 ? effects().ParFX(k) : effects().ParFX2(k); }
};

// Every type value of each model and slot is stored with all knob values at 127, then the page is
// filled. Shown knobs must match the table, and each stored value must be lowered to its knob's
// highest. For example, TAB DELAY's knob 0 goes from 127 to 29, while hidden knobs keep 127.
TEST_F(EffectPages, EveryTypeNameOfBothModelsBuildsItsPage)
{
    for (const Names& model : typeNames) {
        start(model.model);
        const int type = model.slot == 1 ? 128 : 144;
        const int first = model.slot == 1 ? 130 : 146;
        for (auto [v, name] : model.names) {
            SCOPED_TRACE(QStringLiteral("%1 effect %2 type %3 %4")
                             .arg(model.model == ModelQ ? "Q" : "microQ")
                             .arg(model.slot)
                             .arg(v)
                             .arg(QLatin1String(name))
                             .toStdString());
            EXPECT_EQ(SndParDes[type][v], QLatin1String(name));
            // Every stored value at the top, so each knob's highest shows as a lowered value.
            Par_SND[0][type] = v;
            // The knob parameters start at 130 for effect 1 and at 146 for effect 2.
            for (int k = 0; k < Cont_fx::Knobs; ++k)
                Par_SND[0][first + k] = 127;
            effects().Form_Activate();
            const std::map<int, Knob> page = expectedKnobs(QLatin1String(name), model.slot);
            EXPECT_EQ(effects().ParC(type)->Value, v);
            for (int k = 0; k < Cont_fx::Knobs; ++k) {
                SCOPED_TRACE(k);
                ParameterFX* c = knob(model.slot, k);
                auto it = page.find(k);
                // isVisibleTo is checked against the panel, because the panel itself need not be
                // on screen for this test.
                EXPECT_EQ(c->isVisibleTo(&effects()), it != page.end());
                const int max = it == page.end() ? 127 : it->second.max;
                if (it != page.end()) {
                    EXPECT_EQ(c->Caption, it->second.caption);
                    EXPECT_EQ(c->CntType, it->second.look);
                    EXPECT_EQ(c->ValueLabWidth, it->second.width);
                    EXPECT_EQ(c->Min, 0);
                    EXPECT_EQ(c->Max, max);
                }
                EXPECT_EQ(Par_SND[0][first + k], max);
                EXPECT_EQ(c->Value, max);
            }
        }
    }
    // All of this lowering happens silently: no parameter change is sent to the synth.
    EXPECT_TRUE(received().isEmpty());
}

// Value 4 is DELAY on the Q's effect 1 but OVERDRIVE on the microQ, so the microQ page shows Drive
// and hides knob 10. On the microQ, effect 2's value 7 is DELAY, using effect 2's caption.
TEST_F(EffectPages, TheSameNumberIsAnotherPageOnTheOtherModel)
{
    start(ModelQ);
    Par_SND[0][128] = 4;
    effects().Form_Activate();
    EXPECT_EQ(effects().ParFX(10)->Caption, QStringLiteral("Clk (on)Lg"));
    start(ModelMicroQ);
    Par_SND[0][128] = 4;
    Par_SND[0][144] = 7;
    effects().Form_Activate();
    EXPECT_EQ(effects().ParFX(1)->Caption, QStringLiteral("Drive"));
    EXPECT_FALSE(effects().ParFX(10)->isVisibleTo(&effects()));
    EXPECT_EQ(effects().ParFX2(10)->Caption, QStringLiteral("Clk (on) Lg"));
    EXPECT_TRUE(effects().ParFX2(10)->isVisibleTo(&effects()));
    // The tab delay names its fourth knob but leaves it hidden.
    start(ModelQ);
    Par_SND[0][128] = 9;
    effects().Form_Activate();
    EXPECT_EQ(effects().ParFX(3)->Caption, QStringLiteral("Fdbk Duck"));
    EXPECT_FALSE(effects().ParFX(3)->isVisibleTo(&effects()));
}

// Effect 2 starts as CHORUS. Picking VOCODER from the menu sends exactly one change, shows every
// knob, and uses effect 2's caption for knob 13.
TEST_F(EffectPages, ATypeFromTheMenuRebuildsThePageAndSendsOnce)
{
    start(ModelQ);
    Par_SND[0][144] = 1;
    Win::SNDdsp().QSC()->Form_Activate();
    synth->clearLog();
    pickMenu(effects().ParC(144), 7); // VOCODER
    EXPECT_EQ(received(), QList<QByteArray>{change(144, 7)});
    for (int k = 0; k < Cont_fx::Knobs; ++k)
        EXPECT_TRUE(effects().ParFX2(k)->isVisibleTo(&effects())) << k;
    EXPECT_EQ(effects().ParFX2(13)->Caption, QStringLiteral("EQ High Lev"));
}

// On the microQ, effect 2's value 9 has an empty name. Whether it comes from the synth or is
// stored and activated, every knob of effect 2 is hidden, and nothing is sent back to the synth.
TEST_F(EffectPages, AnEffect2TypeWithoutAPageShowsNoKnobs)
{
    start(ModelMicroQ);
    Par_SND[0][144] = 6; // VOCODER: every knob
    Win::SNDdsp().QSC()->Form_Activate();
    // From the synth: 9 has no page on the microQ.
    MidiPort::Loopback::Deliver(session->synth, synth->soundParameterChange(0, 144, 9));
    // settle() lets the delivered message reach the editor and update the panel before the checks.
    settle();
    EXPECT_EQ(effects().ParC(144)->Value, 9);
    for (int k = 0; k < Cont_fx::Knobs; ++k)
        EXPECT_FALSE(effects().ParFX2(k)->isVisibleTo(&effects())) << k;
    // A stored value no menu offers fills the same way.
    Par_SND[0][144] = 6;
    effects().Form_Activate();
    Par_SND[0][144] = 40;
    effects().Form_Activate();
    for (int k = 0; k < Cont_fx::Knobs; ++k)
        EXPECT_FALSE(effects().ParFX2(k)->isVisibleTo(&effects())) << k;
    EXPECT_TRUE(received().isEmpty());
}

// With DrumON set before the panel is built, the effect controls read Par_drm and report edits
// through Drum_Parameter under drum numbers. Knob k of effect 1 maps to 290 + k and parameter 129
// maps to 289. The sound's working values and snapshot must stay untouched, and nothing is sent to
// the synth.
TEST_F(EffectPages, TheDrumMapsEffectsGoToTheDrumRoutingAndLeaveTheSoundAlone)
{
    start(ModelQ);
    std::vector<std::pair<int, int>> drum;
    PopUP_Module::Drum_Parameter = [&](int p, int v) { drum.emplace_back(p, v); };
    for (int n = 288; n <= 319; ++n)
        Par_drm[n] = 0;
    Par_drm[288] = 2;   // FLANGER
    Par_drm[294] = 100; // its feedback
    Par_drm[298] = 5;   // polarity, lowered to 1
    Par_drm[289] = 40;
    const auto sound = Par_SND[0];
    const auto snapshot = Rpar_SND[0];
    DrumON = true;
    Cont_fx window(nullptr);
    EXPECT_EQ(window.ParC(129)->Value, 40);
    EXPECT_EQ(window.ParFX(4)->Value, 100);
    EXPECT_EQ(window.ParFX(8)->Value, 1);
    EXPECT_EQ(Par_drm[298], 1);
    // The key raises knob 4 from 100 to 101, and the click turns polarity from 1 to 0. The wheel
    // raises 289 from 40 to 41, and the hook records each change in that order.
    QTest::keyClick(window.ParFX(4), Qt::Key_Right);
    QTest::mouseClick(window.ParFX(8), Qt::LeftButton, {}, QPoint(10, 25));
    wheel(window.ParC(129), 1);
    DrumON = false;
    EXPECT_EQ(drum, (std::vector<std::pair<int, int>>{{294, 101}, {298, 0}, {289, 41}}));
    EXPECT_EQ(Par_SND[0], sound);
    EXPECT_EQ(Rpar_SND[0], snapshot);
    EXPECT_TRUE(received().isEmpty());
}

} // namespace
} // namespace effect_pages
} // namespace sections
