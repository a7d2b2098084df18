// The effect parameter controls: value texts by effect type (sound or drum map), the LED
// switch below its caption, the caption's redraw flag.
#include <QSignalSpy>
#include <gtest/gtest.h>
#include <memory>

#include "controls/ParameterFX.h"
#include "model/Q__Micro.h"
#include "controls_a_kit.h"

using namespace controls_a;
using namespace Public_Properties_Module;

namespace {

// Builds one effect control of type T for the given index: an LED switch is sized 70 x 34 and
// every other look 70 x 68, then the look, top value 127, label width and caption are set before
// Open is called.
template <typename T>
std::unique_ptr<T> makeFx(int look, int index)
{
    auto c = std::make_unique<T>(index);
    c->resize(look == Parameter::LedSwitch ? QSize(70, 34) : QSize(70, 68));
    c->CntType = look;
    c->Max = 127;
    c->ValueLabWidth = 40;
    c->Caption = QStringLiteral("Speed");
    c->Open();
    return c;
}

// Restores the effect-type state the tests touch.
struct EffectState {
    // Swaps the effect text lookup for one that logs each type and parameter it is asked for and
    // answers type/parameter/value, so an expected string shows which type and parameter the
    // control chose: PHASER, 130 and 9 give PHASER/130/9, while BYPASS gives an empty text.
    EffectState()
    {
        ParameterFX::FXPD = [this](const QString& type, int p, int v) {
            asked.push_back({type, p});
            return type == "BYPASS" ? QString() : QStringLiteral("%1/%2/%3").arg(type).arg(p).arg(v);
        };
    }
    // Puts the real lookup back and zeroes the drum switch and both type slots of the current
    // sound and of the drum map, so one case's types never carry into the next.
    ~EffectState()
    {
        ParameterFX::FXPD = Qnew::FXPD;
        DrumON = false;
        Par_SND[CUR_INS][128] = Par_SND[CUR_INS][144] = 0;
        Par_drm[288] = Par_drm[304] = 0;
    }
    std::vector<std::pair<QString, int>> asked;
};

} // namespace

// Reading the expected texts: effect 1 asks for parameter 130 plus the control's index and effect
// 2 for 146 plus it, as index 13 gives 159; with DrumON the drum map's type is used, so the drum
// case gets DELAY (4) over the sound's PHASER (2).
TEST(ParameterFX, ValueTextFollowsTheEffectTypeInUse)
{
    Vocab vocab;
    vocab.sound(128, 0, "BYPASS").sound(128, 2, "PHASER").sound(128, 4, "DELAY");
    // Types 32 and 33 are named wrong in row 144, yet the cases expect 5.1 DELAY and 5.1 D.CLK, so
    // those names do not come from this row.
    vocab.sound(144, 3, "PHASER").sound(144, 32, "wrong").sound(144, 33, "wrong");
    struct Case {
        const char* name;
        bool second;
        bool drum;
        int soundType;
        int drumType;
        int index;
        int look;
        QString text;
    };
    const Case cases[] = {
        {"sound effect 1", false, false, 2, 4, 0, Parameter::Knob, "PHASER/130/9"},
        {"drum map effect 1", false, true, 2, 4, 3, Parameter::ValueBox, "DELAY/133/9"},
        {"sound effect 2", true, false, 3, 0, 13, Parameter::Knob, "PHASER/159/9"},
        {"sound effect 2, 5.1 delay", true, false, 32, 0, 0, Parameter::Knob, "5.1 DELAY/146/9"},
        {"drum effect 2 wins over the sound's", true, true, 32, 33, 1, Parameter::Knob, "5.1 D.CLK/147/9"},
        {"a type without rules shows nothing", false, false, 0, 0, 0, Parameter::Knob, ""},
    };
    for (const Case& k : cases) {
        SCOPED_TRACE(k.name);
        // Made fresh in each pass, so its destructor resets the globals before the next case sets
        // them.
        EffectState state;
        DrumON = k.drum;
        Par_SND[CUR_INS][k.second ? 144 : 128] = k.soundType;
        Par_drm[k.second ? 304 : 288] = k.drumType;
        // Both kinds are held as ParameterFX, which compiles only because ParameterFX2 derives
        // from it.
        std::unique_ptr<ParameterFX> c = k.second ? makeFx<ParameterFX2>(k.look, k.index)
                                                  : makeFx<ParameterFX>(k.look, k.index);
        c->SetValue(9);
        EXPECT_EQ(c->ValueLabel, k.text);
    }
}

TEST(ParameterFX, LedSitsBelowItsCaptionAndKeepsLargerValues)
{
    // The LED is 12 wide, drawn at x 30: presses from x 20 to 42 toggle.
    for (auto [x, toggles] : std::vector<std::pair<int, bool>>{{19, false}, {20, true}, {42, true}, {43, false}}) {
        auto c = makeFx<ParameterFX>(Parameter::LedSwitch, 0);
        c->SetValue(0);
        QSignalSpy changed(c.get(), &Parameter::ValueChanged);
        click(c.get(), {x, 24});
        EXPECT_EQ(c->Value, toggles ? 1 : 0) << x;
        EXPECT_EQ(changed.count(), toggles ? 1 : 0) << x;
    }
    // A larger value shows lit and keeps its number until the user switches: a click
    // toggles, a key stepping down (up, left) switches off, one stepping up (down, right) on.
    struct Case {
        int set;
        int key; // 0: a click on the LED
        int after;
        int raised;
    };
    // Worked rows: set 3, then a click gives 0 with one signal, and set 0, then a click gives 1;
    // from 5, Up switches off to 0 while Down keeps 5 and raises nothing; from 0, Right gives 1
    // and Left changes nothing.
    for (const Case& k : {Case{3, 0, 0, 1}, Case{2, 0, 0, 1}, Case{127, 0, 0, 1}, Case{1, 0, 0, 1}, Case{0, 0, 1, 1},
             Case{5, Qt::Key_Up, 0, 1}, Case{5, Qt::Key_Down, 5, 0}, Case{0, Qt::Key_Right, 1, 1},
             Case{0, Qt::Key_Left, 0, 0}}) {
        auto c = makeFx<ParameterFX>(Parameter::LedSwitch, 0);
        // Unlike the plain LED switch, which turns a set 5 into 1, this control keeps the number
        // it is given.
        c->SetValue(k.set);
        EXPECT_EQ(c->Value, k.set);
        const QImage before = c->grab().toImage();
        // Pixel (36, 25) lies inside the 12-wide LED drawn from x 30; a green channel above 150 is
        // read as lit.
        EXPECT_EQ(before.pixelColor(36, 25).green() > 150, k.set > 0) << k.set << " lit when set";
        QSignalSpy changed(c.get(), &Parameter::ValueChanged);
        if (k.key)
            QTest::keyClick(c.get(), Qt::Key(k.key));
        else
            click(c.get(), {30, 24});
        EXPECT_EQ(c->Value, k.after) << k.set << "/" << k.key;
        EXPECT_EQ(changed.count(), k.raised) << k.set << "/" << k.key;
        const QImage after = c->grab().toImage();
        EXPECT_EQ(after.pixelColor(36, 25).green() > 150, k.after > 0) << k.set << "/" << k.key;
    }
}

TEST(ParameterFX, EffectTextsWithoutAnEffectsPanel)
{
    // The vocabulary build alone gives every effect control its texts. The tables are put
    // back afterwards: the other tests here expect them empty.
    struct Saved {
        int model = Q_Synth;
        QString type = SYNTH_TYPE;
        decltype(SndParDes) des = SndParDes;
        decltype(SndParFX) fx = SndParFX;
        decltype(SndGroup) group = SndGroup;
        decltype(SndLab) lab = SndLab;
        decltype(SP_Min) min = SP_Min;
        decltype(SP_Max) max = SP_Max;
        decltype(SP_LSB) lsb = SP_LSB;
        decltype(SP_MSB) msb = SP_MSB;
        decltype(MltParDes) multi = MltParDes;
        decltype(AsssDes) a1 = AsssDes;
        decltype(AaaaDes) a2 = AaaaDes;
        decltype(AlllDes) a3 = AlllDes;
        decltype(AtttDes) a4 = AtttDes;
        decltype(PatParNote) notes = PatParNote;
        ~Saved()
        {
            Q_Synth = model;
            SYNTH_TYPE = type;
            SndParDes = des;
            SndParFX = fx;
            SndGroup = group;
            SndLab = lab;
            SP_Min = min;
            SP_Max = max;
            SP_LSB = lsb;
            SP_MSB = msb;
            MltParDes = multi;
            AsssDes = a1;
            AaaaDes = a2;
            AlllDes = a3;
            AtttDes = a4;
            PatParNote = notes;
        }
    };
    // Saved copies every table the vocabulary build writes when it is made and writes them all
    // back in its destructor when the test body ends.
    const auto saved = std::make_unique<Saved>();
    // With the effect texts cleared first, any text found below must come from LoadQMicroPar.
    for (auto& row : SndParFX)
        for (QString& s : row)
            s.clear();
    Q_Synth = ModelQ;
    Q__Micro::LoadQMicroPar();
    Par_SND[CUR_INS][128] = 4; // DELAY on the Q
    // Index 3 of effect 1, so by the mapping above parameter 133; its lowest and highest values
    // read 1.4 mS and 1.48 S.
    auto c = makeFx<ParameterFX>(Parameter::Knob, 3);
    c->SetValue(127);
    EXPECT_EQ(c->ValueLabel, "1.48 S");
    c->SetValue(0);
    EXPECT_EQ(c->ValueLabel, "1.4 mS");
    // Par_SND is not among the saved tables, so its type slot is zeroed by hand.
    Par_SND[CUR_INS][128] = 0;
}

TEST(ParameterFX, CaptionRepaintsOnlyWhenAsked)
{
    for (bool second : {false, true}) {
        std::unique_ptr<ParameterFX> c = second ? makeFx<ParameterFX2>(Parameter::Knob, 0)
                                                : makeFx<ParameterFX>(Parameter::Knob, 0);
        PaintCounter paints(c.get());
        // With false the caption is stored and nothing repaints; with true a repaint follows, for
        // effect 1 and effect 2 controls alike.
        c->SetCaption(QStringLiteral("Depth"), false);
        EXPECT_EQ(paints.paintsNow(), 0);
        EXPECT_EQ(c->Caption, "Depth");
        c->SetCaption(QStringLiteral("Rate"), true);
        EXPECT_GT(paints.paintsNow(), 0);
    }
}
