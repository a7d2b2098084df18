// The key zone editor: handle hit zones, key under the pointer, ends that cannot cross,
// values from code that never act as user edits.
#include <QSignalSpy>
#include <gtest/gtest.h>
#include <memory>

#include "controls/KeyZoneClass.h"
#include "controls_a_kit.h"

using namespace controls_a;

namespace {
std::unique_ptr<KeyZoneClass> zones()
{
    auto z = std::make_unique<KeyZoneClass>();
    z->move(20, 0);
    z->Open();
    return z;
}
}

TEST(KeyZoneClass, OpensAsFullRangeRowsOfTheRightSize)
{
    auto z = zones();
    EXPECT_EQ(z->size(), QSize(596, 314));
    EXPECT_EQ(z->ValueL[15], 0);
    EXPECT_EQ(z->ValueR[15], 127);
    struct Case {
        int key, pos;
    };
    // The middle of each key as the scale picture draws it (white keys 7 pixels, black 4).
    for (const Case& k : {Case{0, 2}, Case{1, 6}, Case{4, 18}, Case{11, 46}, Case{12, 51}, Case{60, 247},
             Case{67, 276}, Case{68, 279}, Case{126, 517}, Case{127, 521}})
        EXPECT_EQ(KeyZoneClass::GetPos(k.key), k.pos) << k.key;
    for (int key = 0; key <= 127; ++key)
        EXPECT_EQ(KeyZoneClass::KeyAt(KeyZoneClass::GetPos(key)), key) << "one mapping both ways";
}

TEST(KeyZoneClass, PressGrabsTheHandleUnderIt)
{
    struct Case {
        int x;
        int grabbed; // 0 low, 1 high, -1 refused
    };
    // Handles are 6 pixels centred on their key: key 0 at 35 + 2, key 127 at 35 + 521.
    for (const Case& k : {Case{33, -1}, Case{34, 0}, Case{39, 0}, Case{40, -1}, Case{552, -1}, Case{553, 1},
             Case{558, 1}, Case{559, -1}}) {
        auto z = zones();
        QSignalSpy low(z.get(), &KeyZoneClass::ValueChangedL);
        QSignalSpy high(z.get(), &KeyZoneClass::ValueChangedR);
        drag(z.get(), {k.x, 48}, {{300, 48}});
        EXPECT_EQ(low.count(), k.grabbed == 0 ? 1 : 0) << k.x;
        EXPECT_EQ(high.count(), k.grabbed == 1 ? 1 : 0) << k.x;
    }
}

TEST(KeyZoneClass, PressPicksTheRowUnderIt)
{
    // With both ends on one key a press anywhere in the row grabs the high end.
    struct Case {
        int y;
        int row; // -1 refused
    };
    for (const Case& k : {Case{39, -1}, Case{40, 0}, Case{56, 0}, Case{57, 1}, Case{295, 15}, Case{311, 15}, Case{312, -1}}) {
        auto z = zones();
        for (int i = 0; i < 16; ++i) {
            z->SetValueL(i, 60);
            z->SetValueR(i, 60);
        }
        QSignalSpy high(z.get(), &KeyZoneClass::ValueChangedR);
        drag(z.get(), {300, k.y}, {{400, k.y}});
        ASSERT_EQ(high.count(), k.row >= 0 ? 1 : 0) << k.y;
        if (k.row >= 0) {
            EXPECT_EQ(high.at(0).at(0).toInt(), k.row);
            EXPECT_GT(z->ValueR[k.row], 60);
        }
    }
}

TEST(KeyZoneClass, DragGivesTheKeyUnderThePointer)
{
    struct Case {
        int x, key;
    };
    for (const Case& k : {Case{0, 0}, Case{35, 0}, Case{39, 0}, Case{40, 1}, Case{84, 12}, Case{552, 126},
             Case{555, 127}, Case{900, 127}}) {
        auto z = zones();
        z->SetValueL(0, 0);
        z->SetValueR(0, 0); // both ends on key 0: the press grabs the high end
        QSignalSpy pointer(z.get(), &KeyZoneClass::ZonePointer);
        drag(z.get(), {100, 45}, {{k.x, 45}});
        EXPECT_EQ(z->ValueR[0], k.key) << k.x;
        // A move that leaves the end on its key changes and shows nothing; the release
        // always puts the pointer back.
        ASSERT_EQ(pointer.count(), k.key != 0 ? 2 : 1);
        if (k.key != 0) {
            EXPECT_EQ(pointer.at(0).at(1).toInt(), 20 + 35 + KeyZoneClass::GetPos(k.key));
        }
        EXPECT_FALSE(pointer.last().at(0).toBool());
        EXPECT_EQ(pointer.last().at(1).toInt(), 35);
    }
}

TEST(KeyZoneClass, EndsMeetButDoNotCross)
{
    auto z = zones();
    z->SetValueL(2, 48);
    z->SetValueR(2, 72);
    QSignalSpy high(z.get(), &KeyZoneClass::ValueChangedR);
    const int xr = 35 + KeyZoneClass::GetPos(72) + 2;
    // Left past the low end: stays at the last key at or above it; back right moves again.
    drag(z.get(), {xr, 40 + 2 * 17 + 5}, {{35 + KeyZoneClass::GetPos(50) + 1, 80}, {60, 80}, {300, 80}});
    EXPECT_EQ(z->ValueR[2], KeyZoneClass::KeyAt(300 - 35));
    EXPECT_EQ(high.count(), 2);
    EXPECT_EQ(z->ValueL[2], 48);

    // Both ends on 127: the press grabs the low end.
    z->SetValueL(3, 127);
    z->SetValueR(3, 127);
    QSignalSpy low(z.get(), &KeyZoneClass::ValueChangedL);
    drag(z.get(), {300, 40 + 3 * 17 + 5}, {{300, 100}});
    EXPECT_EQ(low.count(), 1);
    EXPECT_LT(z->ValueL[3], 127);
}

TEST(KeyZoneClass, ValuesFromCodeNeverActAsUserEdits)
{
    auto z = zones();
    QSignalSpy low(z.get(), &KeyZoneClass::ValueChangedL);
    QSignalSpy high(z.get(), &KeyZoneClass::ValueChangedR);
    QSignalSpy pushedHigh(z.get(), &KeyZoneClass::PushedR);
    QSignalSpy pushedLow(z.get(), &KeyZoneClass::PushedL);
    z->SetValueL(4, 20);
    z->SetValueR(4, 60);
    z->SetValueL(4, 100); // pushes the high end along
    EXPECT_EQ(z->ValueL[4], 100);
    EXPECT_EQ(z->ValueR[4], 100);
    EXPECT_EQ(pushedHigh.count(), 1);
    z->SetValueR(4, 10); // and the low end back down
    EXPECT_EQ(z->ValueL[4], 10);
    EXPECT_EQ(pushedLow.count(), 1);
    EXPECT_EQ(low.count() + high.count(), 0);

    PaintCounter paints(z.get());
    z->SetValueL(4, 10);
    z->SetValueR(4, 10);
    EXPECT_EQ(paints.paintsNow(), 0); // nothing new to draw
    z->SetValueR(4, 30);
    EXPECT_GT(paints.paintsNow(), 0);

    QSignalSpy pointer(z.get(), &KeyZoneClass::ZonePointer);
    click(z.get(), {35 + KeyZoneClass::GetPos(10) + 2, 40 + 4 * 17 + 3});
    ASSERT_EQ(pointer.count(), 1); // release after an accepted press, even without a drag
    EXPECT_FALSE(pointer.at(0).at(0).toBool());
}

TEST(KeyZoneClass, HandlesAreDrawnOverTheirKeyAndMoveByWholeKeys)
{
    // Row 0's low handle on key k: its orange pixels are centred on the key's middle, and a
    // press anywhere on it followed by a one-pixel move changes nothing.
    for (int key : {0, 1, 43, 59, 60, 66, 67, 68, 100, 120}) {
        auto z = zones();
        z->SetValueL(0, key);
        const QImage shot = z->grab().toImage();
        const int centre = 35 + KeyZoneClass::GetPos(key);
        int first = -1, last = -1;
        for (int x = std::max(0, centre - 10); x <= centre + 10; ++x)
            if (shot.pixelColor(x, 40 + 8) == QColor(255, 127, 0)) {
                if (first < 0)
                    first = x;
                last = x;
            }
        ASSERT_GE(first, 0) << key;
        EXPECT_LE(first, centre) << key;
        EXPECT_GE(last, centre) << key;
        EXPECT_EQ(KeyZoneClass::KeyAt((first + last + 1) / 2 - 35), key) << "drawn over its own key";

        for (int grab = centre - 3; grab < centre + 3; ++grab) {
            QSignalSpy low(z.get(), &KeyZoneClass::ValueChangedL);
            drag(z.get(), {grab, 45}, {{grab + 1, 45}, {grab - 1, 45}});
            EXPECT_EQ(low.count(), 0) << key << " grabbed at " << grab;
            EXPECT_EQ(z->ValueL[0], key);
        }
        // Moving by the width of the next key moves one key.
        QSignalSpy low(z.get(), &KeyZoneClass::ValueChangedL);
        drag(z.get(), {centre, 45}, {{35 + KeyZoneClass::GetPos(key + 1), 45}});
        EXPECT_EQ(z->ValueL[0], key + 1);
        EXPECT_EQ(low.count(), 1);
    }
}

TEST(KeyZoneClass, AValueFromCodeAfterADragIsShown)
{
    auto z = zones();
    z->SetValueL(1, 40);
    drag(z.get(), {35 + KeyZoneClass::GetPos(40), 40 + 17 + 5}, {{35 + KeyZoneClass::GetPos(45), 62}});
    ASSERT_EQ(z->ValueL[1], 45);
    PaintCounter paints(z.get());
    z->SetValueL(1, 40); // the value the code set last: shown again
    EXPECT_GT(paints.paintsNow(), 0);
    EXPECT_EQ(z->mValueL[1], 40);
}
