/*
 * Tests the Suvak slider under real mouse, wheel and key events: the three on-screen keyboard
 * sliders, a horizontal bar, a vertical bar, and sliders with equal limits or no room to move.
 * Each case reads the stored value (Value), the drawn value (mValue), the label and the
 * ValueChanged, ResetCont and Initialize signals, and for the vertical bar the grabbed picture.
 * The keyboard cases share a fixture that configures the three sliders and shows them. The others
 * build and show their own slider before acting on it.
 */
#include <QSignalSpy>
#include <QTest>
#include <QWheelEvent>
#include <gtest/gtest.h>

#include "controls/Suvak.h"
#include "drawn_editors_fixtures.h"

using namespace drawn_fixtures;

namespace {

// Sends a vertical wheel turn of dy at the widget's centre. sendEvent delivers it at once, so its
// effect can be checked as soon as this returns.
void turnWheel(QWidget* w, int dy)
{
    const QPointF pos(w->width() / 2.0, w->height() / 2.0);
    QWheelEvent e(pos, w->mapToGlobal(pos), QPoint(), QPoint(0, dy), Qt::NoButton, Qt::NoModifier,
                  Qt::NoScrollPhase, false);
    QCoreApplication::sendEvent(w, &e);
}

// The on-screen keyboard's three sliders.
struct KeyboardSliders : ::testing::Test {
    // gtest builds a new fixture for each test, so every test starts from freshly configured
    // sliders.
    Suvak pitch, mod, vel;
    void SetUp() override
    {
        configureKeyboardSliders(pitch, mod, vel);
        for (Suvak* s : {&pitch, &mod, &vel})
            s->show();
    }
};

} // namespace

TEST_F(KeyboardSliders, OpeningStartsAtMinAndCodeNeverRaisesAChange)
{
    QSignalSpy changed(&vel, &Suvak::ValueChanged);
    EXPECT_EQ(vel.Value, 0);
    // -99 is the drawn value before any SetValue, so the first SetValue(0) below shows up as a
    // change of mValue.
    EXPECT_EQ(vel.mValue, -99);
    // Range is 127 divided by 46 for vel and by 38 for pitch.
    EXPECT_FLOAT_EQ(vel.Range, 127.0f / 46.0f);
    EXPECT_FLOAT_EQ(pitch.Range, 127.0f / 38.0f);
    EXPECT_EQ(vel.ZoneColor, QColor(Qt::black)); // set by the Initialize handler
    vel.SetValue(0, true);
    EXPECT_EQ(vel.mValue, 0);
    vel.SetValue(100, true);
    // A value below the range is stored in Value, but mValue keeps the last drawn value, 100.
    vel.SetValue(-1, true);
    EXPECT_EQ(vel.Value, -1);
    EXPECT_EQ(vel.mValue, 100);
    EXPECT_EQ(changed.count(), 0);
}

TEST_F(KeyboardSliders, VerticalBarShowsTheValueFromTheBottom)
{
    // Value -> the row inside the frame (rows 2-43) where the value colour starts.
    const struct { int value; int firstLit; } cases[] = {{100, 9}, {0, 44}, {127, 2}, {64, 22}};
    for (const auto& c : cases) {
        vel.SetValue(c.value, true);
        const QImage img = vel.grab().toImage();
        // The scan walks down from the frame's top row while the pixel is still the zone colour.
        // It stops at the first lit row, or at 44 when the bar is empty, as for value 0.
        int first = 2;
        while (first < 44 && img.pixelColor(6, first) == vel.ZoneColor)
            ++first;
        EXPECT_EQ(first, c.firstLit) << c.value;
        // Every row from the first lit one to the bottom of the frame must be the value colour, so
        // the bar is solid from the bottom up.
        for (int y = first; y < 44; ++y)
            ASSERT_EQ(img.pixelColor(6, y), vel.ValueColor) << c.value << " row " << y;
    }
}

TEST_F(KeyboardSliders, DragsGiveTheirValues)
{
    // (slider, press y, drag y) -> value during the drag.
    struct Case {
        Suvak* s;
        int press;
        int drag;
        int value;
    };
    vel.SetValue(100, true);
    const Case cases[] = {
        {&vel, 10, 0, 127}, {&vel, 10, 10, 100}, {&vel, 10, 47, 0}, {&vel, 10, 300, 0},
        {&pitch, 23, 0, 87}, {&pitch, 23, -40, 127}, {&pitch, 23, 40, 47}, {&pitch, 23, 200, 0},
        {&mod, 23, 13, 10}, {&mod, 23, -104, 127},
    };
    for (const Case& c : cases) {
        // Earlier vel drags change its value, so each vel case starts again from 100. A press at y
        // 10 then lies near the bar's top.
        if (c.s == &vel)
            vel.SetValue(100, true);
        const int before = c.s->mValue;
        QSignalSpy changed(c.s, &Suvak::ValueChanged);
        QTest::mousePress(c.s, Qt::LeftButton, {}, QPoint(6, c.press));
        QTest::mouseMove(c.s, QPoint(6, c.drag));
        // A change is expected only when the dragged value differs from the value drawn before the
        // press. For example, vel dragged from y 10 to y 10 stays at 100 and reports nothing.
        const int reported = c.value != before ? 1 : 0;
        EXPECT_EQ(c.s->Value, c.value) << "drag to " << c.drag;
        EXPECT_EQ(changed.count(), reported) << "drag to " << c.drag;
        // A second move to the same point emits nothing more.
        QTest::mouseMove(c.s, QPoint(6, c.drag)); // the same place again: nothing new
        EXPECT_EQ(changed.count(), reported);
        QTest::mouseRelease(c.s, Qt::LeftButton, {}, QPoint(6, c.drag));
    }
}

TEST_F(KeyboardSliders, ResetSliderSpringsBackOnEveryRelease)
{
    QSignalSpy changed(&pitch, &Suvak::ValueChanged);
    QSignalSpy reset(&pitch, &Suvak::ResetCont);
    QStringList order;
    // Each lambda records Value at the moment the signal fires, so the order shows the drag value
    // first, then the spring-back to 64, then ResetCont.
    QObject::connect(&pitch, &Suvak::ValueChanged, [&] { order << QString::number(pitch.Value); });
    QObject::connect(&pitch, &Suvak::ResetCont, [&] { order << QStringLiteral("reset"); });
    QTest::mousePress(&pitch, Qt::LeftButton, {}, QPoint(6, 23));
    QTest::mouseMove(&pitch, QPoint(6, 3));
    QTest::mouseRelease(&pitch, Qt::LeftButton, {}, QPoint(6, 3));
    EXPECT_EQ(order, (QStringList{"84", "64", "reset"}));
    EXPECT_EQ(pitch.Value, 64);
    // A click without movement still springs back and reports it.
    QTest::mouseClick(&pitch, Qt::LeftButton, {}, QPoint(6, 23));
    // The click leaves the value at 64, yet its release still emits one ValueChanged, making 3 in
    // all.
    EXPECT_EQ(changed.count(), 3);
    EXPECT_EQ(reset.count(), 2);
    // The wheel does nothing on a reset slider.
    turnWheel(&pitch, 120);
    EXPECT_EQ(pitch.Value, 64);
    EXPECT_EQ(changed.count(), 3);
}

TEST(SuvakSteps, ClicksBesideTheMarkWheelAndKeysStepByOne)
{
    Suvak bar;
    bar.CntType = Suvak::Horizontal;
    // The bar is 127 pixels wide with Max 127, one value per pixel, so value 50 puts the mark's
    // edge at x 50.
    bar.resize(127, 12);
    bar.Min = 0;
    bar.Max = 127;
    bar.ValueLabOn = true;
    bar.show();
    bar.SetValue(50, true); // mark edge at x 50
    QSignalSpy changed(&bar, &Suvak::ValueChanged);

    // (action) -> value after it, and whether it was reported.
    struct Step {
        std::function<void()> act;
        int value;
        const char* what;
    };
    const Step steps[] = {
        {[&] { QTest::mouseClick(&bar, Qt::LeftButton, {}, QPoint(41, 5)); }, 49, "click 9 left of the edge"},
        {[&] { QTest::mouseClick(&bar, Qt::LeftButton, {}, QPoint(60, 5)); }, 50, "click right of the edge"},
        {[&] { QTest::mouseClick(&bar, Qt::LeftButton, {}, QPoint(54, 5)); }, 50, "click at the edge: a drag start"},
        {[&] { turnWheel(&bar, 120); }, 51, "wheel up"},
        {[&] { turnWheel(&bar, -30); }, 50, "wheel down"},
        {[&] { QTest::keyClick(&bar, Qt::Key_Up); }, 49, "up arrow lowers"},
        {[&] { QTest::keyClick(&bar, Qt::Key_Right); }, 50, "right arrow raises"},
        {[&] { QTest::keyClick(&bar, Qt::Key_Down); }, 51, "down arrow raises"},
    };
    int reported = 0;
    for (const Step& s : steps) {
        const int before = bar.Value;
        s.act();
        EXPECT_EQ(bar.Value, s.value) << s.what;
        // The expected count of signals grows only when a step actually changed the value.
        if (s.value != before)
            ++reported;
        EXPECT_EQ(changed.count(), reported) << s.what;
        // Each step is drawn at once, label included.
        EXPECT_EQ(bar.mValue, s.value) << s.what;
        EXPECT_EQ(bar.ValueLabel, QString::number(s.value)) << s.what;
    }

    // At the ends a step does nothing and reports nothing.
    bar.SetValue(127, true);
    changed.clear();
    turnWheel(&bar, 120);
    QTest::keyClick(&bar, Qt::Key_Down);
    EXPECT_EQ(bar.Value, 127);
    EXPECT_EQ(changed.count(), 0);
}

TEST(SuvakOpening, AValueShownBeforeTheFirstShowStays)
{
    Suvak vel;
    vel.CntType = Suvak::Vertical;
    vel.resize(12, 46);
    vel.Max = 127;
    QSignalSpy init(&vel, &Suvak::Initialize);
    vel.SetValue(100, true);
    vel.show();
    EXPECT_EQ(vel.Value, 100);
    // Initialize is emitted once on the first show, and the value set before it is kept.
    EXPECT_EQ(init.count(), 1);
}

TEST(SuvakSteps, VerticalBarClicksAboveRaiseAndBelowLower)
{
    Suvak bar;
    bar.CntType = Suvak::Vertical;
    bar.resize(12, 46);
    bar.Max = 127;
    bar.show();
    bar.SetValue(100, true); // boundary at y 9
    QTest::mouseClick(&bar, Qt::LeftButton, {}, QPoint(6, 2));
    EXPECT_EQ(bar.Value, 101);
    QTest::mouseClick(&bar, Qt::LeftButton, {}, QPoint(6, 30));
    EXPECT_EQ(bar.Value, 100);
    // y 12 lies close to the boundary at y 9, so the press counts as a drag start and leaves 100
    // as it is.
    QTest::mouseClick(&bar, Qt::LeftButton, {}, QPoint(6, 12));
    EXPECT_EQ(bar.Value, 100);
}

TEST(SuvakDegenerate, EqualLimitsOrNoTravelShowTheValueAndIgnoreDrags)
{
    struct Case {
        int look;
        QSize size;
        int min, max;
    };
    const Case cases[] = {
        {Suvak::Horizontal, {60, 12}, 5, 5}, {Suvak::Vertical, {12, 46}, 5, 5},
        {Suvak::Reset, {12, 46}, 64, 64}, {Suvak::Reset, {12, 8}, 0, 127}, {Suvak::Horizontal, {0, 12}, 0, 127},
    };
    for (const Case& c : cases) {
        Suvak s;
        s.CntType = c.look;
        s.resize(c.size);
        s.Min = c.min;
        s.Max = c.max;
        // ResetVal equals Min, so a spring-back would land on the same value.
        s.ResetVal = c.min;
        s.ValueColor = Qt::white;
        s.show();
        s.SetValue(c.min, true);
        QSignalSpy changed(&s, &Suvak::ValueChanged);
        QTest::mousePress(&s, Qt::LeftButton, {}, QPoint(0, 0));
        QTest::mouseMove(&s, QPoint(40, 40));
        QTest::mouseRelease(&s, Qt::LeftButton, {}, QPoint(40, 40));
        EXPECT_EQ(s.Value, c.min) << c.look;
        EXPECT_EQ(changed.count(), 0) << c.look;
        // repaint draws at once, so a drawing fault in these cases shows up in this test.
        s.repaint(); // draws without dividing by zero
    }
}
