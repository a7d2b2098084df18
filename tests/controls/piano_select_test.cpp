/*
 * Tests the on-screen keyboard selector: the static PianoZone hit test and keyPlace highlight
 * table, what left and right clicks emit, and that the selected key is lit exactly where it is
 * drawn. Keys run from 0 to 127, with -1 meaning no key, and the hit area spans x 0 to 675.
 */
#include <QSignalSpy>
#include <QTest>
#include <gtest/gtest.h>

#include "controls/PianoSelect_Class.h"
#include "support/DrawnKeyboard.h"
#include "support/Screenshots.h"

TEST(PianoSelectTest, PianoZoneFindsTheKeyUnderThePoint)
{
    // (x, y) -> key; the band of black keys is rows 0-28.
    const struct { int x, y, key; } cases[] = {
        {0, 40, 0}, {9, 40, 0}, {0, 0, 0}, {5, 10, 0}, {6, 10, 1}, {13, 28, 1}, {10, 29, 2},
        {10, 28, 1}, {14, 5, 2}, {18, 40, 2}, {19, 40, 4}, {27, 40, 4}, {28, 40, 5},
        {41, 5, 7}, {50, 5, 9}, {54, 40, 9}, {55, 40, 11}, {62, 5, 11}, {63, 40, 12},
        {63 * 5, 40, 60}, {667, 40, 127}, {675, 40, 127}, {671, 5, 127}, {663, 5, 126},
        {670, 5, 126}, {672, 5, 127}, {675, 5, 127}, {676, 5, -1}, {676, 40, -1}, {-1, 40, -1}, {677, 40, -1},
    };
    // Up to row 28 a point can fall on a black key; from row 29 down only white keys are hit. At x
    // 10, for example, row 28 gives key 1 and row 29 gives key 2. Outside x 0 to 675 the answer is
    // -1.
    for (const auto& c : cases)
        EXPECT_EQ(PianoSelect_Class::PianoZone(c.x, c.y).key, c.key) << c.x << "," << c.y;

    // Highlight places and kinds follow the key table.
    const struct { int key, left, kind; } places[] = {
        {0, 0, 0}, {1, 6, 1}, {2, 9, 2}, {4, 18, 3}, {5, 27, 0}, {11, 54, 3}, {61, 321, 1}, {126, 663, 1}, {127, 666, 3},
    };
    // Each key has the left edge and kind used to draw its highlight; key 61, for example, starts
    // at x 321.
    for (const auto& p : places) {
        const auto h = PianoSelect_Class::keyPlace(p.key);
        EXPECT_EQ(h.left, p.left) << p.key;
        EXPECT_EQ(h.kind, p.kind) << p.key;
    }
}

TEST(PianoSelectTest, PressesPickKeysAndTheSameSpotPicksAgain)
{
    PianoSelect_Class piano;
    piano.show();
    QSignalSpy keyOn(&piano, &PianoSelect_Class::KeyON);
    QSignalSpy context(&piano, &PianoSelect_Class::LeftClick);
    EXPECT_EQ(piano.Value, -1);

    // The right button emits LeftClick carrying the current Value, which is -1 before any key is
    // picked, and leaves the selection alone.
    QTest::mouseClick(&piano, Qt::RightButton, {}, QPoint(20, 20));
    ASSERT_EQ(context.count(), 1);
    EXPECT_EQ(context.last().at(0).toInt(), -1);

    QTest::mouseClick(&piano, Qt::LeftButton, {}, QPoint(0, 40)); // x 0 right at the start
    ASSERT_EQ(keyOn.count(), 1);
    EXPECT_EQ(keyOn.last().at(0).toInt(), 0);
    // Picking the key that is already selected emits KeyON again.
    QTest::mouseClick(&piano, Qt::LeftButton, {}, QPoint(0, 40)); // same spot again
    EXPECT_EQ(keyOn.count(), 2);
    QTest::mouseClick(&piano, Qt::LeftButton, {}, QPoint(64 * 5 + 5, 10)); // C sharp 3
    EXPECT_EQ(piano.Value, 61);
    // CurX and CurK take the picked key's place and kind from keyPlace.
    EXPECT_EQ(piano.CurX, 321);
    EXPECT_EQ(piano.CurK, 1);
    EXPECT_EQ(keyOn.last().at(0).toInt(), 61);

    // Right of the last key nothing is picked and the selection stays.
    QTest::mouseClick(&piano, Qt::LeftButton, {}, QPoint(676, 10));
    // A click at x 676 finds no key, so neither Value nor the KeyON count changes.
    EXPECT_EQ(piano.Value, 61);
    EXPECT_EQ(keyOn.count(), 3);

    QTest::mouseClick(&piano, Qt::RightButton, {}, QPoint(100, 40));
    EXPECT_EQ(context.last().at(0).toInt(), 61);
    EXPECT_EQ(piano.Value, 61);

    // From code: highlighted, not reported.
    piano.SetValue(64, true);
    // SetValue sets the highlight from keyPlace but emits no KeyON.
    EXPECT_EQ(piano.CurX, 333);
    EXPECT_EQ(piano.CurK, 3);
    EXPECT_EQ(keyOn.count(), 3);
}

TEST(PianoSelectTest, TheSelectedKeyIsHighlighted)
{
    PianoSelect_Class piano;
    piano.show();
    const QImage plain = piano.grab().toImage();
    piano.SetValue(64, true); // E3: white body at x 334-341
    const QImage lit = piano.grab().toImage();
    EXPECT_NE(lit.pixelColor(337, 40), plain.pixelColor(337, 40));
    EXPECT_EQ(lit.pixelColor(346, 40), plain.pixelColor(346, 40)); // F3 untouched
    piano.SetValue(-1, true);
    // Setting -1 clears the highlight and restores the unlit picture exactly.
    EXPECT_EQ(piano.grab().toImage(), plain);
    piano.resize(0, 0);
    // A zero-size widget still gets a 1 x 1 buffer.
    piano.init_BUFF();
    EXPECT_EQ(piano.buffer().deviceIndependentSize().toSize(), QSize(1, 1));
}

TEST(PianoSelectTest, TheDrawnKeyboardEndsAtG8AndEachKeyIsHitAndLitWhereItIsDrawn)
{
    using namespace DrawnKeyboard;
    PianoSelect_Class piano;
    piano.show();
    const QImage plain = piano.grab().toImage();
    screenshot(piano, QStringLiteral("piano_select"));
    // Checks that PianoZone hits each key where DrawnKeyboard finds it drawn.
    expectWholeKeyboard(plain, [](int x, int y) { return PianoSelect_Class::PianoZone(x, y).key; });
    const QList<Key> drawn = keys(plain);
    // The selected key lights exactly its own columns.
    for (int key = 0; key < 128; ++key) {
        // For each of the 128 keys, a pixel on the two sampled rows changes exactly when it
        // belongs to that key.
        piano.SetValue(key, true);
        const QImage lit = piano.grab().toImage();
        for (int row : {BandRow, WhiteRow})
            for (int x = 0; x < plain.width(); ++x)
                EXPECT_EQ(lit.pixel(x, row) != plain.pixel(x, row), keyAt(drawn, plain, x, row) == key)
                    << "key " << key << " at " << x << "," << row;
    }
}
