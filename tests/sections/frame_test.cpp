// The frame on a design of its own, as the remaining sections will use it: copies, their
// changes and creation order, numbers that step on their own, and what a fill leaves.
#include "sections_fixture.h"

namespace sections {
namespace {

using namespace Sections;

// Probe builds a panel from any Design and copy index and opens it in its constructor, so its
// controls exist as soon as the object does.
class Probe final : public SectionPanel {
public:
    Probe(const Design& d, int copy)
        : SectionPanel(d, copy, nullptr)
    {
        open();
    }
};

const Design& probeDesign()
{
    // The design is built once by the lambda on first use and shared, so both probes below read
    // the same items and copies.
    static const Design d = [] {
        Design d;
        d.size = {200, 100};
        d.items = {
            knob(250, "A", {0, 20, 68, 68}, 30).vocabulary(),
            led(251, "B", {70, 20, 60, 15}),
            box(252, "C", {70, 40, 60, 34}).stepping(5),
            list(254, "D", {130, 20, 60, 60}).rowsOf(3, 56),
            label(2, "note", {130, 2, 60, 15}, 12),
        };
        // The section runs 250 to 254, including 253, which no item holds.
        d.section = {250, 251, 252, 253, 254};
        // Copy Two shifts numbers by 10 and creates its items in the order 254, 252, 250, 251. The
        // box comes out as 257 rather than 262, so its stepping of 5 applies per copy instead of
        // the copy's 10.
        d.copies = {
            {PanelRegistry::MM, "One", 60, 0, {}, {}},
            {PanelRegistry::MM, "Two", 60, 10, {moved(250, {1, 21, 68, 68}), hidden(251), renamed(2, "other")},
             {254, 252, 250, 251}},
        };
        return d;
    }();
    return d;
}

TEST_F(SectionsTest, TheFrameBuildsAnyDesignCopyByCopy)
{
    start(ModelQ, 0, 0, false);
    Par_SND[0][260] = 77;
    Par_SND[0][264] = 2;
    Par_SND[0][257] = 9;
    // Every readback slot starts at -1, so the loop below can tell which numbers the fill touched.
    Rpar_SND[0].fill(-1);
    Probe two(probeDesign(), 1);
    EXPECT_EQ(two.Numbers(), (QList<int>{264, 257, 260, 261}));
    EXPECT_EQ(two.ParC(260)->geometry(), QRect(1, 21, 68, 68));
    // The maximum comes from the shifted number 260, not from the design's 250.
    EXPECT_EQ(two.ParC(260)->Max, SP_Max[260]);
    EXPECT_TRUE(two.ParC(261)->isHidden());
    EXPECT_EQ(two.ParC(257)->Value, 9);
    // 252 is only a design number; copy Two has no control under it.
    EXPECT_EQ(two.ParC(252), nullptr);
    EXPECT_EQ(two.List(264)->Row, 2);
    EXPECT_EQ(two.List(264)->list[2], "Glissand");
    EXPECT_EQ(two.StaticText(1)->text(), "Two");
    EXPECT_EQ(two.StaticText(2)->text(), "other");
    // Only the section 250..254 shifted by 10 is copied back, so 257 stays -1 even though the box
    // uses it.
    for (int n = 255; n <= 265; ++n)
        EXPECT_EQ(Rpar_SND[0][n], n >= 260 && n <= 264 ? Par_SND[0][n] : -1) << n;
    EXPECT_FALSE(GONOT);
    EXPECT_TRUE(received().isEmpty());

    // Copy One has offset 0: design numbers, order and geometry unchanged, and nothing hidden.
    Probe one(probeDesign(), 0);
    EXPECT_EQ(one.Numbers(), (QList<int>{250, 251, 252, 254}));
    EXPECT_EQ(one.ParC(250)->geometry(), QRect(0, 20, 68, 68));
    EXPECT_FALSE(one.ParC(251)->isHidden());
}

} // namespace
} // namespace sections
