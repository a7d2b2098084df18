/*
 * Tests the envelope editor and its thumbnail: how times and levels become pixel positions, which
 * values are refused, and how mouse drags move points and emit ValueChangedX and ValueChangedY.
 * Most tests start from the panel set-up in setUpPanelEnvelope. The PanelEnvelope fixture spies on
 * both signals from construction, so every emission during a test is counted. Drags are sent as a
 * press, a series of moves and a release. Results are read back from the public ValueX, ValueY, XX
 * and YY arrays and from Down.
 */
#include <QSignalSpy>
#include <QTest>
#include <gtest/gtest.h>

#include "controls/EnvelSmClass.h"
#include "controls/Envelop.h"
#include "drawn_editors_fixtures.h"
#include "ui/FitText.h"

using namespace drawn_fixtures;

namespace {

// The panels' editor with all points at known places.
struct PanelEnvelope : ::testing::Test {
    // env is declared before the spies, so it already exists when they connect to it.
    Envelop env;
    QSignalSpy changedX{&env, &Envelop::ValueChangedX};
    QSignalSpy changedY{&env, &Envelop::ValueChangedY};

    void SetUp() override
    {
        setUpPanelEnvelope(env);
        env.show();
    }
    // Index 0 is the start point; the draggable points are 1 to 6.
    QPoint at(int i) const { return QPoint(env.XX[i], env.YY[i]); }
    // Releases at the last point of the path, or at the press point if the path is empty.
    void drag(QPoint from, std::initializer_list<QPoint> path)
    {
        QTest::mousePress(&env, Qt::LeftButton, {}, from);
        QPoint last = from;
        for (QPoint p : path) {
            QTest::mouseMove(&env, p);
            last = p;
        }
        QTest::mouseRelease(&env, Qt::LeftButton, {}, last);
    }
};

} // namespace

TEST(EnvelopGeometry, PointsAccumulateTruncatedTimesOnBothSizes)
{
    struct Case {
        std::array<int, 6> times;
        std::array<int, 6> editorX;
        std::array<int, 6> thumbX;
    };
    // Each X is the previous X plus a step the time is scaled to with truncation. In the editor,
    // times 127 and 50 step 101 and 40 pixels, so the first case lands at 101, 202, 242 and so on,
    // and time 64 steps 51. In the thumbnail the steps are 42, 16 and 21.
    const Case cases[] = {
        {{127, 127, 50, 127, 50, 127}, {101, 202, 242, 343, 383, 484}, {42, 84, 100, 142, 158, 200}},
        {{64, 64, 50, 64, 50, 64}, {51, 102, 142, 193, 233, 284}, {21, 42, 58, 79, 95, 116}},
    };
    for (const Case& c : cases) {
        Envelop env;
        setUpPanelEnvelope(env);
        EnvelSmClass sm;
        // XX is measured inside the thumbnail's picture, so the position given to Initialize does
        // not shift the expected values.
        sm.Initialize(307, 18);
        for (int i = 1; i <= 6; ++i) {
            env.SetValueX(i, c.times[size_t(i - 1)], false);
            sm.SetValueX(i, c.times[size_t(i - 1)]);
        }
        for (int i = 1; i <= 6; ++i) {
            EXPECT_EQ(env.XX[size_t(i)], c.editorX[size_t(i - 1)]) << "editor point " << i;
            EXPECT_EQ(sm.XX[size_t(i)], c.thumbX[size_t(i - 1)]) << "thumbnail point " << i;
        }
    }

    // Levels: 127 at the top line, 64 on the middle line, 0 on the base line.
    const struct { int level, editorY, thumbY; } levels[] = {{127, 3, 2}, {64, 53, 23}, {0, 105, 45}};
    // In the 108-high editor, level 127 sits at y 3, 64 at 53 and 0 at 105; in the thumbnail they
    // sit at 2, 23 and 45.
    for (const auto& l : levels) {
        Envelop env;
        setUpPanelEnvelope(env);
        EnvelSmClass sm;
        sm.Initialize(0, 0);
        env.SetValueY(1, l.level, false);
        sm.SetValueY(1, l.level);
        EXPECT_EQ(env.YY[1], l.editorY) << l.level;
        EXPECT_EQ(sm.YY[1], l.thumbY) << l.level;
    }
}

TEST(EnvelopGeometry, OutOfRangeValuesAreDropped)
{
    Envelop env;
    setUpPanelEnvelope(env);
    // Copies of the coordinate arrays, compared whole after the refused calls.
    const auto xx = env.XX;
    const auto yy = env.YY;
    // Point indices 0, 13 and -1 lie outside the settable points, and levels 128 and -1 lie
    // outside MinY to MaxY, so none of these calls changes anything.
    env.SetValueX(0, 50, true);
    env.SetValueY(1, 128, true);
    env.SetValueY(1, -1, true);
    env.SetValueX(13, 5, true);
    env.SetValueY(-1, 5, true);
    EXPECT_EQ(env.XX, xx);
    EXPECT_EQ(env.YY, yy);
    EXPECT_EQ(env.ValueX[0], 0);

    // The limits themselves are accepted.
    env.SetValueY(1, 127, false);
    env.SetValueY(2, 0, false);
    EXPECT_EQ(env.ValueY[1], 127);
    EXPECT_EQ(env.ValueY[2], 0);

    EnvelSmClass sm;
    sm.Initialize(0, 0);
    sm.SetValueY(1, 128);
    sm.SetValueY(1, -1);
    sm.SetValueX(0, 40);
    // The thumbnail refuses the same out-of-range values, so point 1's level stays 0.
    EXPECT_EQ(sm.ValueY[1], 0);
    EXPECT_EQ(sm.ValueX[0], 0);
}

TEST(EnvelopThumbnail, PaintOffStoresWithoutRedrawingUntilPaint)
{
    EnvelSmClass sm;
    sm.Initialize(431, 18);
    // Initialize gives the picture its 119 x 48 size and keeps the x position in Left.
    EXPECT_EQ(sm.Pic.size(), QSize(119, 48));
    EXPECT_EQ(sm.Left, 431);
    const QImage before = sm.Pic.copy();

    // With PaintOFF set, the setters still move the point (time 64 gives x 21, level 127 gives y
    // 2) but leave the picture as it was.
    sm.PaintOFF = true;
    sm.SetValueX(1, 64);
    sm.SetValueY(1, 127);
    EXPECT_EQ(sm.XX[1], 21);
    EXPECT_EQ(sm.YY[1], 2);
    EXPECT_EQ(sm.Pic, before);

    sm.PaintOFF = false;
    // Once painting is allowed again, an explicit Paint() redraws the picture.
    sm.Paint();
    EXPECT_NE(sm.Pic, before);
    // The attack line now climbs through the picture in the curve colour.
    bool curve = false;
    // Only the area left of point 1's x of 21, between the top and bottom rows, is searched for a
    // pixel with strong green and some red.
    for (int y = 2; y < 46 && !curve; ++y)
        for (int x = 1; x < 21 && !curve; ++x)
            curve = sm.Pic.pixelColor(x, y).green() > 200 && sm.Pic.pixelColor(x, y).red() > 90;
    EXPECT_TRUE(curve);
}

TEST_F(PanelEnvelope, SettersFromCodeRaiseNoEvent)
{
    // Setting values from code, even with the redraw flag on, emits neither signal; only drags
    // report changes.
    env.SetValueX(1, 10, true);
    env.SetValueY(1, 20, true);
    EXPECT_EQ(changedX.count(), 0);
    EXPECT_EQ(changedY.count(), 0);
}

TEST_F(PanelEnvelope, DragsAreClampedAndMeasuredFromThePress)
{
    // (point, mouse movement) -> (time, level) after the drag; the panel's point 1 starts at
    // time 30, level 127; point 2 at 60, 90; point 6 at 80 with its level fixed.
    struct Case {
        int point;
        QPoint move;
        int time;
        int level;
        int xEvents;
        int yEvents;
    };
    // Each case moves half the distance and then the rest, so the result depends on the total
    // offset from the press. The level moves one unit per pixel against the y direction: point 2
    // at level 90, moved up 15, ends at 105.
    const Case cases[] = {
        {1, {20, 0}, 50, 127, 1, 0},       // sideways only
        {2, {10, -15}, 70, 105, 1, 1},     // up raises the level, one unit per pixel
        {2, {200, 0}, 127, 90, 1, 0},      // past MaxX keeps the time at MaxX
        {2, {-100, 0}, 0, 90, 1, 0},       // left by more than the time keeps it at 0
        {2, {0, -80}, 60, 127, 0, 1},      // above MaxY keeps MaxY
        {2, {0, 200}, 60, 0, 0, 1},        // below MinY keeps MinY
        {6, {-10, -30}, 70, 0, 1, 0},      // a fixed level moves only in time
    };
    // SetUp() runs again for each case to rebuild the panel envelope, and the spies are cleared so
    // their counts belong to this case.
    for (const Case& c : cases) {
        SetUp();
        changedX.clear();
        changedY.clear();
        const int startX = env.ValueX[size_t(c.point)];
        const int startY = env.ValueY[size_t(c.point)];
        const QPoint from = at(c.point);
        drag(from, {from + QPoint(c.move.x() / 2, c.move.y() / 2), from + c.move});
        SCOPED_TRACE(testing::Message() << "point " << c.point << " move " << c.move.x() << "," << c.move.y());
        EXPECT_EQ(env.ValueX[size_t(c.point)], c.time);
        EXPECT_EQ(env.ValueY[size_t(c.point)], c.level);
        // This checks "at least" because the half-way move can already emit; only the last
        // emission's point and value are compared.
        ASSERT_GE(changedX.count(), c.xEvents);
        if (c.xEvents) {
            EXPECT_EQ(changedX.last().at(0).toInt(), c.point);
            EXPECT_EQ(changedX.last().at(1).toInt(), c.time);
        }
        if (c.yEvents) {
            EXPECT_EQ(changedY.last().at(0).toInt(), c.point);
            EXPECT_EQ(changedY.last().at(1).toInt(), c.level);
        } else {
            // A case with no vertical change must not emit ValueChangedY at all.
            EXPECT_EQ(changedY.count(), 0);
        }
        // Restore for the next case.
        env.SetValueX(c.point, startX, false);
        env.SetValueY(c.point, startY, false);
    }
}

TEST_F(PanelEnvelope, HitTestMissesAtSixPixelsAndPrefersTheLowerPoint)
{
    const QPoint p = at(2);
    // A press 6 pixels off the handle in any of the four directions grabs nothing: no signal fires
    // and Down stays false.
    for (QPoint off : {QPoint(6, 0), QPoint(-6, 0), QPoint(0, 6), QPoint(0, -6)}) {
        drag(p + off, {p + off + QPoint(10, -10)});
        EXPECT_EQ(changedX.count() + changedY.count(), 0) << off.x() << "," << off.y();
        EXPECT_FALSE(env.Down);
    }
    // A press 5 pixels off on both axes at once still grabs point 2.
    drag(p + QPoint(5, 5), {p + QPoint(7, 5)});
    EXPECT_EQ(changedX.count(), 1);

    // Two handles 4 pixels apart: a press between them grabs the lower-numbered point.
    env.SetValueX(2, 5, false);
    // Point 2, now at time 5, sits at point 1's level a few pixels to its right, so one press spot
    // is within reach of both handles.
    env.SetValueY(2, env.ValueY[1], false);
    changedX.clear();
    // The press lands at the midpoint and moves sideways; the point number in the signal shows
    // which handle was taken.
    drag(QPoint((env.XX[1] + env.XX[2]) / 2, env.YY[1]), {QPoint((env.XX[1] + env.XX[2]) / 2 + 3, env.YY[1])});
    ASSERT_EQ(changedX.count(), 1);
    EXPECT_EQ(changedX.first().at(0).toInt(), 1);
}

TEST_F(PanelEnvelope, PressAndReleaseWithoutMovingChangesNothing)
{
    const auto vx = env.ValueX;
    // Down is set on a hit and cleared on release; without a move no value changes and nothing is
    // emitted.
    QTest::mousePress(&env, Qt::LeftButton, {}, at(1));
    EXPECT_TRUE(env.Down);
    QTest::mouseRelease(&env, Qt::LeftButton, {}, at(1));
    EXPECT_FALSE(env.Down);
    EXPECT_EQ(env.ValueX, vx);
    EXPECT_EQ(changedX.count() + changedY.count(), 0);
}

TEST_F(PanelEnvelope, AtTheTimeLimitSidewaysMovesDropTheirVerticalPart)
{
    const QPoint p = at(1);
    QTest::mousePress(&env, Qt::LeftButton, {}, p);
    // A 200-pixel move clamps point 1's time at MaxX, 127.
    QTest::mouseMove(&env, p + QPoint(200, 0));
    ASSERT_EQ(env.ValueX[1], 127);
    const int level = env.ValueY[1];
    // While the time is held at its limit, a move with a sideways part leaves the level unchanged.
    QTest::mouseMove(&env, p + QPoint(210, 20)); // time stays at MaxX: level untouched
    EXPECT_EQ(env.ValueY[1], level);
    // This move differs from the previous one only vertically, so the level follows the 30-pixel
    // offset from the press: 127 - 30 = 97.
    QTest::mouseMove(&env, p + QPoint(210, 30)); // purely vertical: applied
    EXPECT_EQ(env.ValueY[1], 127 - 30);
    QTest::mouseRelease(&env, Qt::LeftButton, {}, p + QPoint(210, 30));
}

TEST_F(PanelEnvelope, PointZeroNeverMovesNorReportsAChange)
{
    // Even with level editing of point 0 allowed, a drag starting next to it moves nothing.
    env.SkipY[0] = false;
    drag(at(0) + QPoint(1, -1), {at(0) + QPoint(20, -1)});
    EXPECT_EQ(env.XX[0], 0);
    EXPECT_EQ(changedX.count(), 0);
}

TEST(EnvelopOffset, ReadoutAndEventsCarryTheOffsetLevel)
{
    Envelop env;
    env.resize(200, 108);
    env.NumberOfLines = 1;
    env.Box[1] = true;
    // Levels are stored relative to offset: with offset 10, level 15 is stored as 5, and a
    // one-pixel upward drag reports 5 + 1 + 10 = 16.
    env.offset = 10;
    env.MinY = 10;
    env.MaxY = 137;
    env.MaxX = 127;
    env.Initialize();
    env.SetValueX(1, 50, false);
    env.SetValueY(1, 15, false);
    EXPECT_EQ(env.ValueY[1], 5);
    env.show();
    QSignalSpy changedY(&env, &Envelop::ValueChangedY);
    const QPoint p(env.XX[1], env.YY[1]);
    QTest::mousePress(&env, Qt::LeftButton, {}, p);
    // The second, identical move changes nothing, so the count stays at one.
    QTest::mouseMove(&env, p + QPoint(0, -1));
    QTest::mouseMove(&env, p + QPoint(0, -1));
    ASSERT_EQ(changedY.count(), 1);
    EXPECT_EQ(changedY.first().at(1).toInt(), 16);
    QTest::mouseRelease(&env, Qt::LeftButton, {}, p + QPoint(0, -1));
}

TEST(EnvelopDegenerate, EqualLevelLimitsShowTheEnvelopeAndIgnoreDrags)
{
    Envelop env;
    env.resize(100, 60);
    env.NumberOfLines = 1;
    env.Box[0] = env.Box[1] = true;
    // With MinY equal to MaxY there is no level range; the point is still set and shown, but a
    // drag changes nothing.
    env.MinY = env.MaxY = 40;
    env.MaxX = 127;
    env.HasGrid = true;
    env.Initialize();
    env.SetValueX(1, 50, true);
    env.SetValueY(1, 40, true);
    env.show();
    QSignalSpy changedX(&env, &Envelop::ValueChangedX);
    QTest::mousePress(&env, Qt::LeftButton, {}, QPoint(env.XX[1], env.YY[1]));
    QTest::mouseMove(&env, QPoint(env.XX[1] + 10, env.YY[1] - 10));
    QTest::mouseRelease(&env, Qt::LeftButton, {}, QPoint(env.XX[1] + 10, env.YY[1] - 10));
    EXPECT_EQ(changedX.count(), 0);
    // A grid too low for a grid step draws too.
    env.resize(100, 6);
    // At a height of only 6 pixels, PaintMe still produces a buffer.
    env.PaintMe(false);
    EXPECT_FALSE(env.buffer().isNull());
}

TEST(EnvelopReadout, ThePointsValuesShowWholeInsideTheGraphBesideThePoint)
{
    struct Case {
        int width;
        bool rightOfPoint;
    };
    // A point near the right edge has its read-out on its left.
    for (const Case& c : {Case{300, true}, Case{120, false}}) {
        SCOPED_TRACE(c.width);
        Envelop env;
        env.resize(c.width, 108);
        env.NumberOfLines = 1;
        env.Box[1] = true;
        env.MaxY = 127;
        env.MaxX = 127;
        env.Initialize();
        // Time and level at their maximum put the point in the top-right corner of the graph.
        env.SetValueX(1, 127, false);
        env.SetValueY(1, 127, false);
        env.show();
        const QPoint point(env.XX[1], env.YY[1]);
        QTest::mousePress(&env, Qt::LeftButton, {}, point);
        // The recorder captures the text drawing done during grab() while the point is held.
        FitText::Recorder recorder;
        env.grab();
        QTest::mouseRelease(&env, Qt::LeftButton, {}, point);
        ASSERT_EQ(recorder.drawn.size(), 1);
        const FitText::Drawn& d = recorder.drawn[0];
        EXPECT_EQ(d.text, QStringLiteral("127 , 127"));
        // The readout must fit its room and lie wholly inside the widget. It sits right of the
        // point at width 300 but left of it at width 120.
        EXPECT_TRUE(FitText::fits(d.font, d.room, d.flags, d.text));
        const QRectF ink = FitText::inkRect(d.font, d.room, d.flags, d.text);
        EXPECT_TRUE(QRectF(env.rect()).contains(ink));
        EXPECT_EQ(ink.left() > point.x(), c.rightOfPoint);
    }
}
