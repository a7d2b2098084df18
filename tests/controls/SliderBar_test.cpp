// The sixteen-step bar editor: sweeping and single-bar editing, values from code.
#include <QSignalSpy>
#include <gtest/gtest.h>
#include <memory>

#include "controls/SliderBar.h"
#include "controls_a_kit.h"

using namespace controls_a;

namespace {
// As the arpeggiator places it: 498 x 116, values 0-7.
std::unique_ptr<SliderBar> bars(int mode = 0, int preset = 3)
{
    auto b = std::make_unique<SliderBar>();
    b->resize(498, 116);
    b->Mode = mode;
    b->CapIndex = 1;
    b->Open();
    if (preset >= 0)
        for (int i = 0; i < 16; ++i)
            b->SetValue(i, preset);
    return b;
}
}

TEST(SliderBar, DragHeightGivesTheValue)
{
    // Twelve pixels a step above the base line at 100, as the bars are drawn: the bar's top
    // goes to the step nearest the pointer, held within 0-7.
    for (auto [y, expected] : std::vector<std::pair<int, int>>{
             {100, 0}, {95, 0}, {94, 1}, {71, 2}, {70, 3}, {40, 5}, {16, 7}, {4, 7}, {105, 0}, {115, 0}}) {
        auto b = bars();
        QSignalSpy changed(b.get(), &SliderBar::ValueChanged);
        drag(b.get(), {20, y}, {{21, y}});
        EXPECT_EQ(b->Value[0], expected) << y;
        EXPECT_EQ(changed.count(), expected != 3 ? 1 : 0) << y;
    }
}

TEST(SliderBar, PointerPicksTheBarUnderIt)
{
    struct Case {
        int x;
        int bar; // -1: none
    };
    for (const Case& k : {Case{14, -1}, Case{15, 0}, Case{44, 0}, Case{45, 1}, Case{494, 15}, Case{495, -1}}) {
        auto b = bars();
        QSignalSpy changed(b.get(), &SliderBar::ValueChanged);
        drag(b.get(), {k.x, 40}, {{k.x, 40}});
        ASSERT_EQ(changed.count(), k.bar >= 0 ? 1 : 0) << k.x;
        if (k.bar >= 0) {
            EXPECT_EQ(changed.at(0).at(0).toInt(), k.bar);
            EXPECT_EQ(b->Value[k.bar], 5);
        }
    }
}

TEST(SliderBar, SweepSetsEveryBarItCrossesOnce)
{
    auto b = bars();
    QSignalSpy changed(b.get(), &SliderBar::ValueChanged);
    press(b.get(), {20, 40});
    EXPECT_EQ(changed.count(), 0); // the press alone changes nothing
    for (int x = 20; x < 495; x += 5)
        moveHeld(b.get(), {x, 40});
    moveHeld(b.get(), {482, 45}); // same step again inside the last bar
    release(b.get(), {482, 45});
    EXPECT_EQ(changed.count(), 16);
    for (int i = 0; i < 16; ++i)
        EXPECT_EQ(b->Value[i], 5) << i;
}

TEST(SliderBar, SingleBarModeEditsOnlyThePickedBar)
{
    // The press must land within the value range at two pixels a step: y 85 to 101.
    for (auto [y, accepted] : std::vector<std::pair<int, bool>>{{84, false}, {85, true}, {101, true}}) {
        auto b = bars(1);
        QSignalSpy changed(b.get(), &SliderBar::ValueChanged);
        drag(b.get(), {80, y}, {{300, 40}, {400, 30}});
        EXPECT_EQ(b->Value[2], accepted ? 6 : 3) << y;
        EXPECT_EQ(b->Value[9], 3);
        EXPECT_EQ(b->Value[12], 3);
        EXPECT_EQ(changed.count(), accepted ? 2 : 0) << y;
    }
    auto frozen = bars(2);
    drag(frozen.get(), {20, 50}, {{20, 30}});
    EXPECT_EQ(frozen->Value[0], 3);
}

TEST(SliderBar, ValuesFromCodeRepaintWithoutSignals)
{
    auto b = bars(0, -1);
    QSignalSpy changed(b.get(), &SliderBar::ValueChanged);
    PaintCounter paints(b.get());
    b->SetValue(4, 6);
    EXPECT_GT(paints.paintsNow(), 0);
    paints.settle();
    b->SetValue(4, 6);
    EXPECT_EQ(paints.paintsNow(), 0);
    EXPECT_EQ(changed.count(), 0);
    // A bar never set since opening raises the event even when dragged to 0.
    drag(b.get(), {20, 100}, {{20, 100}});
    EXPECT_EQ(changed.count(), 1);
    EXPECT_EQ(b->Value[0], 0);
}
