// The effect parameter controls: value texts by effect type (sound or drum map), the LED
// switch below its caption, the caption's redraw flag.
#include <QSignalSpy>
#include <gtest/gtest.h>
#include <memory>

#include "controls/ParameterFX.h"
#include "controls_a_kit.h"

using namespace controls_a;
using namespace Public_Properties_Module;

namespace {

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
    EffectState()
    {
        ParameterFX::FXPD = [this](const QString& type, int p, int v) {
            asked.push_back({type, p});
            return type == "BYPASS" ? QString() : QStringLiteral("%1/%2/%3").arg(type).arg(p).arg(v);
        };
    }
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

TEST(ParameterFX, ValueTextFollowsTheEffectTypeInUse)
{
    Vocab vocab;
    vocab.sound(128, 0, "BYPASS").sound(128, 2, "PHASER").sound(128, 4, "DELAY");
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
        EffectState state;
        DrumON = k.drum;
        Par_SND[CUR_INS][k.second ? 144 : 128] = k.soundType;
        Par_drm[k.second ? 304 : 288] = k.drumType;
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
    auto c = makeFx<ParameterFX>(Parameter::LedSwitch, 0);
    c->SetValue(3);
    EXPECT_EQ(c->Value, 3);
    EXPECT_EQ(c->mValue, 3);
    QSignalSpy changed(c.get(), &Parameter::ValueChanged);
    click(c.get(), {30, 24}); // the step down to 2 lies above Max
    EXPECT_EQ(c->Value, 3);
    EXPECT_EQ(changed.count(), 0);
    // Lit at its place.
    const QImage img = c->grab().toImage();
    EXPECT_GT(img.pixelColor(36, 25).green(), 150);
}

TEST(ParameterFX, CaptionRepaintsOnlyWhenAsked)
{
    for (bool second : {false, true}) {
        std::unique_ptr<ParameterFX> c = second ? makeFx<ParameterFX2>(Parameter::Knob, 0)
                                                : makeFx<ParameterFX>(Parameter::Knob, 0);
        PaintCounter paints(c.get());
        c->SetCaption(QStringLiteral("Depth"), false);
        EXPECT_EQ(paints.paintsNow(), 0);
        EXPECT_EQ(c->Caption, "Depth");
        c->SetCaption(QStringLiteral("Rate"), true);
        EXPECT_GT(paints.paintsNow(), 0);
    }
}
