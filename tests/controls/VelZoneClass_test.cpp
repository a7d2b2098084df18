// The velocity zone editor: columns, handle hit zones, one value per pixel over the whole
// 0-127 scale, values from code that never act as user edits.
#include <QSignalSpy>
#include <gtest/gtest.h>
#include <memory>

#include "controls/VelZoneClass.h"
#include "controls_a_kit.h"

using namespace controls_a;

namespace {
std::unique_ptr<VelZoneClass> velZones()
{
    auto z = std::make_unique<VelZoneClass>();
    // Moved down 21 pixels, so ZonePointer positions below are this offset plus the widget's y.
    z->move(0, 21);
    z->Open();
    return z;
}
}

TEST(VelZoneClass, OpensAsColumnsFrom1To127)
{
    auto z = velZones();
    EXPECT_EQ(z->size(), QSize(642, 164));
    EXPECT_EQ(z->ValueB[0], 1);
    EXPECT_EQ(z->ValueT[15], 127);
    // One pixel per value, y = 143 - v: 127 maps to 16, 64 to 79 and 0 to 143.
    for (auto [v, y] : std::vector<std::pair<int, int>>{{127, 16}, {64, 79}, {1, 142}, {0, 143}})
        EXPECT_EQ(z->GetPos(v), y) << v;
}

TEST(VelZoneClass, PressGrabsTheHandleUnderIt)
{
    struct Case {
        QPoint at;
        int grabbed; // 0 bottom, 1 top, -1 refused
    };
    // A handle's zone spans eight pixels from its line downwards: the bottom end (value 1) takes y
    // 142–149 and the top end (127) takes 16–23. Columns are 36 pixels wide, so x 575 lies in
    // column 15 and 576 in none.
    const Case cases[] = {
        {{10, 142}, 0}, {{10, 149}, 0}, {{10, 16}, 1}, {{10, 23}, 1}, {{10, 15}, -1}, {{10, 24}, -1},
        {{10, 141}, -1}, {{10, 150}, -1}, {{35, 16}, 1}, {{540, 16}, 1}, {{575, 142}, 0}, {{576, 16}, -1},
    };
    for (const Case& k : cases) {
        auto z = velZones();
        QSignalSpy bottom(z.get(), &VelZoneClass::ValueChangedB);
        QSignalSpy top(z.get(), &VelZoneClass::ValueChangedT);
        drag(z.get(), k.at, {{k.at.x(), 80}});
        EXPECT_EQ(bottom.count(), k.grabbed == 0 ? 1 : 0) << k.at.x() << "," << k.at.y();
        EXPECT_EQ(top.count(), k.grabbed == 1 ? 1 : 0) << k.at.x() << "," << k.at.y();
        if (k.grabbed >= 0) {
            // The signal's first argument is the column, x / 36.
            EXPECT_EQ((k.grabbed ? top : bottom).at(0).at(0).toInt(), k.at.x() / 36);
        }
    }
}

TEST(VelZoneClass, DragCoversTheWholeScale)
{
    struct Case {
        const char* name;
        int fromY;
        std::vector<int> path;
        int top, bottom;
        int firstPointer; // y of the first moved end in the parent's coordinates
    };
    // From y 80 the top gets 143 - 80 = 63, and far above it clamps to 127. In the fourth case the
    // top first gets 43 at y 100, and the move to 160 leaves it there. The bottom can reach the
    // top's value, here 127, but not pass it.
    const Case cases[] = {
        {"top to y 80", 16, {80}, 63, 1, 21 + 80},
        {"top back up to 127", 16, {80, 16}, 127, 1, 21 + 80},
        {"top far above", 16, {80, -40}, 127, 1, 21 + 80},
        {"top cannot pass the bottom", 16, {100, 160}, 43, 1, 21 + 100},
        {"bottom down to 0", 142, {300}, 127, 0, 21 + 143},
        {"bottom cannot pass the top", 142, {120, -20}, 127, 127, 21 + 120},
    };
    for (const Case& k : cases) {
        SCOPED_TRACE(k.name);
        auto z = velZones();
        QSignalSpy pointer(z.get(), &VelZoneClass::ZonePointer);
        press(z.get(), {10, k.fromY});
        for (int y : k.path)
            moveHeld(z.get(), {10, y});
        release(z.get(), {10, k.path.back()});
        EXPECT_EQ(z->ValueT[0], k.top);
        EXPECT_EQ(z->ValueB[0], k.bottom);
        ASSERT_GE(pointer.count(), 2);
        // The last pointer signal has its flag off and its position at 16.
        EXPECT_EQ(pointer.last().at(1).toInt(), 16); // off, at the scale's top
        EXPECT_TRUE(pointer.at(0).at(0).toBool());
        EXPECT_EQ(pointer.at(0).at(1).toInt(), k.firstPointer);
    }
}

TEST(VelZoneClass, BothEndsOnOneValue)
{
    auto z = velZones();
    z->SetValueB(0, 64);
    z->SetValueT(0, 64);
    // With both ends at 64, a press anywhere in the column grabs the top, and y 40 gives 143 - 40
    // = 103.
    drag(z.get(), {10, 150}, {{10, 40}}); // anywhere in the column: grabs the top end
    EXPECT_EQ(z->ValueT[0], 103);
    EXPECT_EQ(z->ValueB[0], 64);

    z->SetValueB(1, 64);
    z->SetValueT(1, 64);
    drag(z.get(), {40, 150}, {{40, 120}}); // downwards moves nothing
    EXPECT_EQ(z->ValueT[1], 64);
    EXPECT_EQ(z->ValueB[1], 64);

    z->SetValueT(2, 127);
    z->SetValueB(2, 127);
    // With both ends at 127 the bottom is grabbed instead, and y 100 gives 43.
    drag(z.get(), {80, 150}, {{80, 100}}); // both at 127: grabs the bottom end
    EXPECT_EQ(z->ValueB[2], 43);
    EXPECT_EQ(z->ValueT[2], 127);
}

TEST(VelZoneClass, ValuesFromCodeNeverActAsUserEdits)
{
    auto z = velZones();
    QSignalSpy bottom(z.get(), &VelZoneClass::ValueChangedB);
    QSignalSpy top(z.get(), &VelZoneClass::ValueChangedT);
    QSignalSpy pushedTop(z.get(), &VelZoneClass::PushedT);
    // Raising the bottom to 100, above the top's 60, pushes the top to 100. That raises PushedT
    // once, but neither ValueChanged signal.
    z->SetValueB(5, 20);
    z->SetValueT(5, 60);
    z->SetValueB(5, 100);
    EXPECT_EQ(z->ValueT[5], 100);
    EXPECT_EQ(pushedTop.count(), 1);
    EXPECT_EQ(bottom.count() + top.count(), 0);

    PaintCounter paints(z.get());
    // Setting the values already held causes no paint; a new value does.
    z->SetValueB(5, 100);
    z->SetValueT(5, 100);
    EXPECT_EQ(paints.paintsNow(), 0);
    z->SetValueT(5, 110);
    EXPECT_GT(paints.paintsNow(), 0);
}

TEST(VelZoneClass, ADragRaisesOnlyRealChangesAndWhatItSetsIsWhatCodeIsComparedWith)
{
    auto z = velZones();
    z->SetValueB(0, 64);
    z->SetValueT(0, 64);
    QSignalSpy top(z.get(), &VelZoneClass::ValueChangedT);
    // Sideways moves keep the value: one change for the first move only.
    drag(z.get(), {10, 150}, {{10, 60}, {12, 60}, {8, 60}, {10, 60}});
    EXPECT_EQ(top.count(), 1);
    // The dragged value becomes the one later SetValueT calls are compared with, so setting 64
    // again counts as a change and repaints.
    const int dragged = z->ValueT[0];
    ASSERT_NE(dragged, 64);
    PaintCounter paints(z.get());
    z->SetValueT(0, 64); // back to the value code set last: shown
    EXPECT_GT(paints.paintsNow(), 0);
    EXPECT_EQ(z->ValueT[0], 64);
    EXPECT_EQ(top.count(), 1);
}
