// The sound and multi parameter controls driven with real mouse, wheel and key events.
#include <QLineF>
#include <QSignalSpy>
#include <cmath>
#include <gtest/gtest.h>
#include <memory>

#include "ui/Migration_Module.h"
#include "controls/Parameter.h"
#include "controls/ParameterFX.h"
#include "controls/ParameterM.h"
#include "controls/PopUP_Module.h"
#include "sound/ValueMenuApply.h"
#include "controls_a_kit.h"
#include "support/Screenshots.h"
#include "ui/FitText.h"

using namespace controls_a;

namespace {

// Builds a control of type T, Parameter unless given, with index 5 unless given: size, look,
// range, label width and caption are set, then Open is called.
template <typename T = Parameter>
std::unique_ptr<T> make(int look, QSize size, int min, int max, int labelWidth, int index = 5)
{
    auto c = std::make_unique<T>(index);
    c->resize(size);
    c->CntType = look;
    c->Min = min;
    c->Max = max;
    c->ValueLabWidth = labelWidth;
    c->Caption = QStringLiteral("Cutoff");
    c->Open();
    return c;
}

// The panels' typical sizes.
std::unique_ptr<Parameter> valueBox(int index = 5) { return make(Parameter::ValueBox, {100, 34}, 0, 127, 60, index); }
// The LED switch: range 0 to 1 and no value label.
std::unique_ptr<Parameter> led() { return make(Parameter::LedSwitch, {68, 15}, 0, 1, 0); }
// 180 wide with a 40-pixel label: the clicks below find the strip from x 40, a click in the column
// up to x 39 doing nothing.
std::unique_ptr<Parameter> hslider() { return make(Parameter::HSlider, {180, 34}, 0, 127, 40); }
std::unique_ptr<Parameter> knob() { return make(Parameter::Knob, {70, 68}, 0, 127, 40); }
std::unique_ptr<Parameter> vslider() { return make(Parameter::VSlider, {40, 170}, 0, 127, 34); }

} // namespace

TEST(Parameter, SettingFromCodeDrawsOnlyNewValuesAndNeverSignals)
{
    Vocab vocab;
    vocab.sound(5, 0, "zero").sound(5, 7, "seven");
    auto c = valueBox();
    QSignalSpy changed(c.get(), &Parameter::ValueChanged);
    PaintCounter paints(c.get());

    c->SetValue(0); // first value after opening always draws
    EXPECT_GT(paints.paintsNow(), 0);
    EXPECT_EQ(c->ValueLabel, "zero");
    paints.settle();
    c->SetValue(0);
    EXPECT_EQ(paints.paintsNow(), 0);
    c->mValue = -1; // owners force a redraw this way
    c->SetValue(0);
    EXPECT_GT(paints.paintsNow(), 0);
    paints.settle();
    // A value below Min is stored in Value but not drawn: mValue keeps the last drawn 0 and
    // nothing repaints.
    c->SetValue(-1);
    EXPECT_EQ(c->Value, -1);
    EXPECT_EQ(c->mValue, 0);
    EXPECT_EQ(paints.paintsNow(), 0);
    c->SetValue(7);
    EXPECT_EQ(c->ValueLabel, "seven");
    EXPECT_EQ(changed.count(), 0);

    auto sw = led();
    // The switch keeps its 0 to 1 range whatever is asked, and a set 5 becomes 1 both in Value and
    // in the drawn value.
    sw->SetMinMax(0, 127);
    EXPECT_EQ(sw->Min, 0);
    EXPECT_EQ(sw->Max, 1);
    sw->SetValue(5);
    EXPECT_EQ(sw->Value, 1);
    EXPECT_EQ(sw->mValue, 1);
}

TEST(Parameter, ClicksByLook)
{
    struct Case {
        const char* name;
        std::function<std::unique_ptr<Parameter>()> build;
        int start;
        QPoint at;
        int expected;
        int raised;
        int menus;
    };
    // Columns: start value, click point, value after, ValueChanged count and ShowMenu count; the
    // horizontal slider at 50 clicked at x 60, left of its thumb, steps once down to 49, while on
    // the value box y 17 lies above the box and y 18 opens the menu.
    const Case cases[] = {
        {"value box above the box", [] { return valueBox(); }, 10, {20, 17}, 10, 0, 0},
        {"value box on the box", [] { return valueBox(); }, 10, {20, 18}, 10, 0, 1},
        {"led on its right edge", led, 0, {12, 8}, 1, 1, 0},
        {"led switches off", led, 1, {3, 8}, 0, 1, 0},
        {"beside the led", led, 0, {13, 8}, 0, 0, 0},
        {"slider left column", hslider, 50, {39, 25}, 50, 0, 0},
        {"slider above the strip", hslider, 50, {60, 15}, 50, 0, 0},
        {"slider left of thumb", hslider, 50, {60, 25}, 49, 1, 0},
        {"slider right of thumb", hslider, 50, {120, 25}, 51, 1, 0},
        {"slider on its thumb", hslider, 50, {95, 25}, 50, 0, 0},
        {"slider at Min, left of thumb", hslider, 0, {41, 25}, 0, 0, 0},
        {"vertical above thumb", vslider, 50, {20, 40}, 51, 1, 0},
        {"vertical below thumb", vslider, 50, {20, 120}, 49, 1, 0},
        {"vertical below the strip", vslider, 50, {20, 153}, 50, 0, 0},
        {"knob press alone", knob, 50, {30, 10}, 50, 0, 0},
    };
    for (const Case& k : cases) {
        SCOPED_TRACE(k.name);
        auto c = k.build();
        c->SetValue(k.start);
        QSignalSpy changed(c.get(), &Parameter::ValueChanged);
        QSignalSpy menu(c.get(), &Parameter::ShowMenu);
        click(c.get(), k.at);
        EXPECT_EQ(c->Value, k.expected);
        EXPECT_EQ(changed.count(), k.raised);
        EXPECT_EQ(menu.count(), k.menus);
        if (k.raised) {
            EXPECT_EQ(c->mValue, k.expected); // a user step is shown at once
        }
    }
}

// Straight down from the knob's centre lands in the gap between the two end dots and reads 0,
// while points below either end dot read that end; each move that changes the value raises one
// signal, so three moves back and forth raise three.
TEST(Parameter, DragsByLook)
{
    struct Case {
        const char* name;
        std::function<std::unique_ptr<Parameter>()> build;
        int start;
        QPoint from;
        std::vector<QPoint> path;
        int expected;
        int raised;
    };
    // Knob 70 x 68: the picture, its dot and the drag turn around (35, 34). Min's dot
    // stands at the lower left, Max's at the lower right, 290 degrees apart over the top.
    // Slider thumbs at 50 lie at x 87-107 (horizontal) and y 85-105 (vertical).
    const Case cases[] = {
        {"knob straight up", knob, 64, {35, 34}, {{35, 10}}, 66, 1},
        {"knob straight left", knob, 64, {35, 34}, {{11, 34}}, 26, 1},
        {"knob straight right", knob, 64, {35, 34}, {{59, 34}}, 105, 1},
        {"knob straight down", knob, 64, {35, 34}, {{35, 58}}, 0, 1},
        {"knob below the lower-right dot", knob, 64, {35, 34}, {{50, 70}}, 127, 1},
        {"knob below the lower-left dot", knob, 64, {35, 34}, {{20, 70}}, 0, 1},
        {"knob back and forth", knob, 64, {35, 34}, {{35, 10}, {11, 34}, {35, 10}}, 66, 3},
        {"slider thumb past the left end", hslider, 50, {95, 25}, {{0, 25}}, 0, 1},
        {"slider thumb past the right end", hslider, 50, {95, 25}, {{400, 25}}, 127, 1},
        {"slider within one step", hslider, 50, {95, 25}, {{96, 25}, {96, 26}}, 47, 1},
        {"vertical thumb past the top", vslider, 50, {20, 90}, {{20, -50}}, 127, 1},
        {"vertical thumb past the bottom", vslider, 50, {20, 90}, {{20, 400}}, 0, 1},
        {"value box ignores drags", [] { return valueBox(); }, 64, {20, 25}, {{80, 5}}, 64, 0},
        {"led ignores drags", led, 0, {30, 8}, {{3, 8}}, 0, 0},
    };
    // Each case presses at its start point, moves with the button held through its path and
    // releases at the path's last point.
    for (const Case& k : cases) {
        SCOPED_TRACE(k.name);
        auto c = k.build();
        c->SetValue(k.start);
        QSignalSpy changed(c.get(), &Parameter::ValueChanged);
        press(c.get(), k.from);
        for (QPoint p : k.path)
            moveHeld(c.get(), p);
        release(c.get(), k.path.back());
        EXPECT_EQ(c->Value, k.expected);
        EXPECT_EQ(changed.count(), k.raised);
    }
}

TEST(Parameter, KnobValueUnderThePointerIsTheValueDrawn)
{
    // For each value: the dot drawn for it lies where a drag reads that value back.
    const QPointF centre(35, 34);
    // The dot's angle in radians, with sin for x and cos for y so 0 degrees points down: 0 gives
    // 330 degrees, sin -0.5 and cos 0.87, the lower left; 127 gives 40 degrees, the lower right;
    // straight up, 180 degrees, falls at 65.7, matching the straight-up drag that reads 66.
    const auto dotAt = [](int v) { return (330.0 - 290.0 * v / 127) * 3.14159265358979 / 180; };
    const auto picture = [](int v) {
        auto c = knob();
        c->SetValue(v);
        return c->grab().toImage();
    };
    for (int v : {0, 1, 20, 63, 64, 100, 126, 127}) {
        SCOPED_TRACE(v);
        // The dot: the pixels that differ from the knob drawn with its dot far away, on the
        // side of this value's dot.
        const int far = (v + 64) % 128;
        const QImage here = picture(v), there = picture(far);
        // Both dots are taken 12 pixels from the centre.
        const QPointF expected = centre + 12 * QPointF(std::sin(dotAt(v)), std::cos(dotAt(v)));
        const QPointF other = centre + 12 * QPointF(std::sin(dotAt(far)), std::cos(dotAt(far)));
        QPointF sum;
        int n = 0;
        // The scanned square reaches about 18 pixels each way from the centre, room for a dot 12
        // out.
        for (int y = 16; y < 52; ++y)
            for (int x = 17; x < 53; ++x) {
                // Distances are measured from pixel centres.
                const QPointF p(x + 0.5, y + 0.5);
                if (here.pixel(x, y) != there.pixel(x, y)
                    && QLineF(p, expected).length() < QLineF(p, other).length()) {
                    sum += p;
                    ++n;
                }
            }
        ASSERT_GT(n, 0);
        const QPointF dot = sum / n;
        EXPECT_LT(QLineF(dot, expected).length(), 1.0) << "the dot is drawn around the drag's centre";

        // Pointing along the dot's direction, inside or outside the knob, gives the value.
        auto c = knob();
        // Starting from another value makes the drag prove the reading; 64 itself starts from 0.
        c->SetValue(v == 64 ? 0 : 64);
        // 60 pixels out lies outside the 70 x 68 control, so only the direction decides the value.
        const QPointF pointer = centre + 60 * QPointF(std::sin(dotAt(v)), std::cos(dotAt(v)));
        drag(c.get(), centre.toPoint(), {pointer.toPoint()});
        EXPECT_EQ(c->Value, v);
    }
}

TEST(Parameter, EmptyRangeShowsItsValueAndIgnoresDrags)
{
    for (int look : {Parameter::HSlider, Parameter::Knob, Parameter::VSlider}) {
        SCOPED_TRACE(look);
        // Min and Max are both 20, so there is nothing to drag over.
        auto c = make(look, {70, 170}, 20, 20, 34);
        c->SetValue(20);
        QSignalSpy changed(c.get(), &Parameter::ValueChanged);
        drag(c.get(), {30, 30}, {{0, 0}, {300, 300}});
        EXPECT_EQ(c->Value, 20);
        EXPECT_EQ(changed.count(), 0);
        EXPECT_FALSE(c->grab().isNull()); // paints without trouble
    }
    // A slider strip no longer than its thumb has no scale either.
    auto tiny = make(Parameter::HSlider, {60, 34}, 0, 127, 40);
    // 60 wide less the 40-pixel label leaves a 20-pixel strip, no longer than the thumb, so Range
    // is 0 and the drag below keeps 3.
    EXPECT_EQ(tiny->Range, 0.0f);
    tiny->SetValue(3);
    drag(tiny.get(), {45, 25}, {{59, 25}});
    EXPECT_EQ(tiny->Value, 3);
}

TEST(Parameter, WheelStepsWithinTheControlsValues)
{
    Vocab vocab;
    vocab.sound(144, 9, "REVERB").sound(144, 32, "5.1 DELAY").sound(5, 11, "eleven");
    struct Case {
        const char* name;
        std::function<std::unique_ptr<Parameter>()> build;
        int start;
        int dy;
        int expected;
        int raised;
    };
    // A delta of 120 is a full notch, yet 15 still moves one step; the effect-2 type at index 144
    // jumps between 9 and 32, skipping the values between; Min 5 above Max 3 leaves 4 untouched;
    // the multi knob already at its Min 1 stays and raises nothing.
    const Case cases[] = {
        {"knob up raises", knob, 64, 120, 65, 1},
        {"knob down lowers", knob, 64, -120, 63, 1},
        {"a small notch is one step", knob, 64, 15, 65, 1},
        {"at Max", knob, 127, 120, 127, 0},
        {"value box", [] { return valueBox(); }, 10, 120, 11, 1},
        {"octave boxes ignore it", [] { return make(0, {100, 34}, 0, 8, 60, 17); }, 3, 120, 3, 0},
        {"effect-2 type skips to 32", [] { return make(0, {100, 34}, 0, 33, 60, 144); }, 9, 120, 32, 1},
        {"and back to 9", [] { return make(0, {100, 34}, 0, 33, 60, 144); }, 32, -120, 9, 1},
        {"empty range", [] { return make(0, {100, 34}, 5, 3, 60); }, 4, 120, 4, 0},
        {"multi box, even in strip 1", [] { return make<ParameterM>(0, {60, 34}, 0, 17, 40, 1); }, 3, 120, 4, 1},
        {"multi knob down", [] { return make<ParameterM>(3, {60, 68}, 1, 127, 40, 1); }, 1, -120, 1, 0},
        {"effect controls ignore it", [] { return make<ParameterFX>(3, {70, 68}, 0, 127, 40, 0); }, 64, 120, 64, 0},
    };
    for (const Case& k : cases) {
        SCOPED_TRACE(k.name);
        auto c = k.build();
        c->SetValue(k.start);
        QSignalSpy changed(c.get(), &Parameter::ValueChanged);
        wheel(c.get(), k.dy);
        EXPECT_EQ(c->Value, k.expected);
        EXPECT_EQ(changed.count(), k.raised);
        EXPECT_EQ(c->mValue, k.expected); // shown at once
    }
    auto box = valueBox();
    box->SetValue(10);
    wheel(box.get(), 120);
    // After the wheel the label follows the new value: 11 gives eleven.
    EXPECT_EQ(box->ValueLabel, "eleven");
}

TEST(Parameter, ValueTextWiderThanItsBoxIsDrawnWholeInsideItCentred)
{
    Vocab vocab;
    vocab.sound(5, 3, "533.1 mS");
    struct Case {
        const char* name;
        std::function<std::unique_ptr<Parameter>()> build;
        QRect box; // the value box: 35 or 34 wide, centred in a 110-wide control
    };
    // The boxes are centred in the 110-wide control: (110 - 35) / 2 rounds to 38 and (110 - 34) /
    // 2 is 38.
    const Case cases[] = {
        {"knob", [] { return make(Parameter::Knob, {110, 68}, 0, 127, 35); }, {38, 54, 35, 14}},
        {"vertical slider", [] { return make(Parameter::VSlider, {110, 170}, 0, 127, 34); }, {38, 154, 34, 15}},
    };
    for (const Case& k : cases) {
        SCOPED_TRACE(k.name);
        auto c = k.build();
        c->SetValue(3);
        EXPECT_EQ(c->ValueLabel, "533.1 mS");
        // The text in the control's font must be wider than its box, or the checks below prove
        // nothing.
        ASSERT_GT(QFontMetrics(c->font()).horizontalAdvance(c->ValueLabel), k.box.width()) << "wider than its box";
        screenshot(*c, QStringLiteral("parameter_wide_value_") + QString::fromLatin1(k.name).replace(' ', '_'));
        // The recorder is alive during the grab, and the drawn texts it holds afterwards are
        // searched for the value text.
        FitText::Recorder recorder;
        const QImage image = c->grab().toImage();
        const auto value = std::find_if(recorder.drawn.cbegin(), recorder.drawn.cend(),
                                        [](const FitText::Drawn& d) { return d.text == "533.1 mS"; });
        ASSERT_NE(value, recorder.drawn.cend());
        // The font and room the value was drawn with must hold the whole text.
        EXPECT_TRUE(FitText::fits(value->font, value->room, value->flags, value->text)) << "never cut";
        int left = image.width(), right = -1;
        // Pixels brighter than 120 in all three channels are taken as the text; they must stay a
        // pixel inside the box and centre within 2 pixels of it.
        for (int y = k.box.top(); y <= k.box.bottom(); ++y)
            for (int x = 0; x < image.width(); ++x) {
                const QColor px = image.pixelColor(x, y);
                if (px.red() > 120 && px.green() > 120 && px.blue() > 120) {
                    left = std::min(left, x);
                    right = std::max(right, x);
                }
            }
        EXPECT_GE(left, k.box.left() + 1);
        EXPECT_LE(right, k.box.right() - 1);
        EXPECT_NEAR((left + right) / 2.0, k.box.center().x(), 2.0);
    }
}

TEST(Parameter, ArrowKeysStepWhenFocused)
{
    struct Case {
        Qt::Key key;
        int expected;
    };
    // On the vertical slider Up and Left lower the value by one and Down and Right raise it; any
    // other key, such as A, changes nothing.
    for (const Case& k : {Case{Qt::Key_Up, 49}, Case{Qt::Key_Left, 49}, Case{Qt::Key_Down, 51},
             Case{Qt::Key_Right, 51}, Case{Qt::Key_A, 50}}) {
        auto c = vslider();
        // Strong focus lets the key clicks reach the control.
        c->setFocusPolicy(Qt::StrongFocus);
        c->SetValue(50);
        QSignalSpy changed(c.get(), &Parameter::ValueChanged);
        QTest::keyClick(c.get(), k.key);
        EXPECT_EQ(c->Value, k.expected) << k.key;
        EXPECT_EQ(changed.count(), k.expected != 50 ? 1 : 0);
    }
    auto box = valueBox(); // the value box takes no keys
    box->SetValue(50);
    QTest::keyClick(box.get(), Qt::Key_Down);
    EXPECT_EQ(box->Value, 50);
}

TEST(Parameter, ValueBoxOpensTheValueMenuAndShowsTheChoice)
{
    Vocab vocab;
    // Values 0 to 3 named Wave 0 to Wave 3.
    vocab.soundRange(5, 0, 3, QStringLiteral("Wave "));
    auto c = valueBox();
    c->SetValue(1);
    QStringList offered;
    // The menu hook records the offered items and answers 2 as the choice.
    Migration_Module::PopMeMenuHook = [&](const QStringList& items) {
        offered = items;
        return 2;
    };
    PopUP_Module::Apply = PopUP_Module::Pop_Action_Snd;
    PopUP_Module::Sound_Parameter = [&](int p, int v) {
        if (p == c->Index)
            c->SetValue(v); // what the routing's refresh does
    };
    // The click's ShowMenu signal opens the value menu for this control's index.
    QObject::connect(c.get(), &Parameter::ShowMenu, c.get(), [&] { PopUP_Module::ShowMenuPrg(c->Index); });
    QSignalSpy changed(c.get(), &Parameter::ValueChanged);

    // y 25 is on the box, below the row 17 that a click ignores.
    click(c.get(), {30, 25});

    // The hooks are cleared so later tests get the menu without them.
    Migration_Module::PopMeMenuHook = nullptr;
    PopUP_Module::Sound_Parameter = nullptr;
    PopUP_Module::Apply = nullptr;
    EXPECT_EQ(offered, (QStringList{"000  Wave 0", "001  Wave 1", "002  Wave 2", "003  Wave 3"}));
    EXPECT_EQ(c->Value, 2);
    EXPECT_EQ(c->ValueLabel, "Wave 2");
    EXPECT_EQ(Public_Properties_Module::qspvalue, 2);
    EXPECT_EQ(changed.count(), 0); // stored by the routing, shown from code
}

// ParameterM takes its text from the multi row named by ValueLabIndex, 38 here, while a plain
// Parameter with the same index 9 uses the sound row.
TEST(ParameterM, TextsComeFromItsMultiRowAndItsBoxIsNotBlack)
{
    Vocab vocab;
    vocab.multi(38, 3, "Out 3").sound(9, 3, "sound text");
    auto multi = make<ParameterM>(Parameter::ValueBox, {100, 34}, 0, 7, 60, 9);
    multi->ValueLabIndex = 38;
    multi->SetValue(3);
    EXPECT_EQ(multi->ValueLabel, "Out 3");

    auto sound = make<Parameter>(Parameter::ValueBox, {100, 34}, 0, 7, 60, 9);
    sound->SetValue(3);
    EXPECT_EQ(sound->ValueLabel, "sound text");

    // A point inside the value box, away from the text.
    const QImage m = multi->grab().toImage();
    const QImage s = sound->grab().toImage();
    // Pixel (4, 24) is inside the value box away from the text: the multi box shows the canvas
    // back colour, the sound box black.
    EXPECT_EQ(m.pixelColor(4, 24), DrawnCanvas::backColor());
    EXPECT_EQ(s.pixelColor(4, 24), QColor(Qt::black));
}
