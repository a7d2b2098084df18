// What each copy of a design holds and where the copies differ; titles that fit; the
// frame's background; screenshots of every panel and of every page position.
#include "sections_fixture.h"

#include <QFontMetrics>

#include "support/Screenshots.h"

namespace sections {
namespace {

using Sections::SectionPanel;

// The expected contents of one section panel: its title, the numbers that have a control, the list
// numbers, and the numbers with neither.
struct Holds {
    View view;
    const char* title;
    // Controls are given in the order the panel creates them, which is not numeric order.
    QList<int> controls; // ParC
    QList<int> lists;
    // Some numbers are shared between sections. 16 is missing from both Osc 1 and Osc 2, and 124
    // and 128 are controls on one panel and absent on another.
    QList<int> without; // numbers of the section with no control
};

const Holds holdings[] = {
    {PanelRegistry::CN_osc0, "Osc 1", {1, 2, 3, 4, 5, 7, 11, 9, 12, 13, 6, 8, 10}, {}, {0, 14, 15, 16}},
    {PanelRegistry::CN_osc1, "Osc 2", {17, 18, 19, 20, 21, 23, 27, 25, 28, 29, 22, 24, 26}, {}, {16, 30}},
    {PanelRegistry::CN_osc2, "Osc 3", {33, 34, 35, 36, 37, 39, 43, 41, 44, 45, 38, 40, 42}, {}, {32, 46}},
    {PanelRegistry::CN_Amp, "Amp", {121, 122, 124}, {123}, {120, 125}},
    {PanelRegistry::CN_Snd, "Sound", {49, 57, 59, 244}, {389, 388}, {58}},
    {PanelRegistry::CN_Gld, "Glide", {53}, {56}, {54, 55}},
    {PanelRegistry::CN_Env0, "Filter Env", {199, 200, 201, 202, 203, 204, 205, 391}, {390}, {196, 197, 198}},
    {PanelRegistry::CN_Env1, "Amp Env", {211, 212, 213, 214, 215, 216, 217, 393}, {392}, {208, 209, 210, 403}},
    {PanelRegistry::CN_Env2, "Envelope 3", {223, 224, 225, 226, 227, 228, 229, 395}, {394}, {220, 221, 222}},
    {PanelRegistry::CN_Env3, "Envelope 4", {235, 236, 237, 238, 239, 240, 241, 397}, {396}, {232, 233, 234}},
    {PanelRegistry::CN_Flt0, "Filter 1", {86, 80, 81, 78, 87, 88, 90, 92, 95, 93, 89, 91, 94}, {77}, {79, 82, 83, 84, 85}},
    {PanelRegistry::CN_Flt1, "Filter 2", {106, 100, 109, 111, 114, 101, 98, 107, 108, 110, 112, 115, 113}, {97},
     {99, 102, 103, 104, 105}},
    {PanelRegistry::CN_Lfo0, "LFO 1", {161, 165, 166, 167, 170, 163, 164}, {160}, {162, 168, 169}},
    {PanelRegistry::CN_Lfo1, "LFO 2", {173, 177, 178, 179, 182, 175, 176}, {172}, {174, 180, 181}},
    {PanelRegistry::CN_Lfo2, "LFO 3", {185, 189, 190, 191, 194, 187, 188}, {184}, {186, 192, 193}},
    {PanelRegistry::CN_Phm, "Pitch Mod", {51}, {50}, {52}},
    {PanelRegistry::CN_Rte, "Routing", {117}, {118}, {116, 119}},
    {PanelRegistry::CN_Mix, "Mixer", {61, 62, 63, 64, 65, 66, 67, 68, 71, 72, 75, 76}, {}, {69, 70, 73, 74}},
    {PanelRegistry::CN_Xpm, "HP Horn", {126, 125, 127}, {}, {124, 128}},
    {PanelRegistry::CN_FX, "Effect 1", {129, 128, 145, 144}, {}, {130, 143, 146, 159}},
};

TEST_F(SectionsTest, EachCopyHoldsItsNumbersInCreationOrderWithGaps)
{
    start(ModelQ);
    for (const Holds& h : holdings) {
        SCOPED_TRACE(h.title);
        SectionPanel& s = panel(h.view);
        EXPECT_EQ(s.StaticText(1)->text(), h.title);
        QList<int> controls;
        // Numbers() is filtered to entries with a ParC, keeping creation order, so lists drop out
        // and the order can be compared directly.
        for (int n : s.Numbers())
            if (s.ParC(n))
                controls << n;
        EXPECT_EQ(controls, h.controls);
        for (int n : h.lists)
            EXPECT_NE(s.List(n), nullptr) << n;
        for (int n : h.without) {
            EXPECT_EQ(s.ParC(n), nullptr) << n;
            EXPECT_EQ(s.List(n), nullptr) << n;
        }
        // Every listed number has either a control or a list, so Numbers() holds no entry without
        // a widget.
        EXPECT_EQ(s.Numbers().size(), h.controls.size() + h.lists.size());
        for (int n : h.controls)
            EXPECT_EQ(s.ParC(n)->Index, n);
    }
}

TEST_F(SectionsTest, CopiesDifferExactlyWhereTheirLayoutsDo)
{
    start(ModelQ);
    // at() and list() read geometry after panel() lookups, so a missing control fails on null
    // rather than at a different place.
    auto at = [this](View v, int n) { return panel(v).ParC(n)->geometry(); };
    auto list = [this](View v, int n) { return panel(v).List(n)->geometry(); };
    // Oscillators: Dtune and Kbrd of Osc 2 a pixel left, Osc 3's sub divider and volume hidden.
    EXPECT_EQ(at(PanelRegistry::CN_osc0, 3).left(), 177);
    EXPECT_EQ(at(PanelRegistry::CN_osc1, 19).left(), 176);
    EXPECT_EQ(at(PanelRegistry::CN_osc2, 35).left(), 177);
    EXPECT_EQ(at(PanelRegistry::CN_osc1, 21).left(), 243);
    EXPECT_EQ(panel(PanelRegistry::CN_osc1).ParC(28)->Caption, "Sub Fq Div");
    EXPECT_EQ(panel(PanelRegistry::CN_osc2).ParC(44)->Caption, "SFqD");
    EXPECT_FALSE(panel(PanelRegistry::CN_osc2).ParC(44)->isVisible());
    EXPECT_FALSE(panel(PanelRegistry::CN_osc2).ParC(45)->isVisible());
    EXPECT_EQ(panel(PanelRegistry::CN_osc2).ParC(45)->CntType, Parameter::VSlider);
    EXPECT_EQ(panel(PanelRegistry::CN_osc1).ParC(29)->CntType, Parameter::Knob);
    // Osc 1's first control has a maximum of 8 set by the layout, while number 12 keeps the table
    // maximum.
    EXPECT_EQ(panel(PanelRegistry::CN_osc0).ParC(1)->Max, 8);
    EXPECT_EQ(panel(PanelRegistry::CN_osc0).ParC(12)->Max, SP_Max[12]);
    // Envelopes: Envelope 3 a pixel lower, levels 4 right; Envelope 4's levels 3 right.
    EXPECT_EQ(at(PanelRegistry::CN_Env0, 200), QRect(134, 197, 68, 68));
    EXPECT_EQ(at(PanelRegistry::CN_Env2, 224), QRect(138, 198, 68, 68));
    EXPECT_EQ(at(PanelRegistry::CN_Env2, 223), QRect(100, 131, 68, 68));
    EXPECT_EQ(at(PanelRegistry::CN_Env2, 395).top(), 131);
    EXPECT_EQ(list(PanelRegistry::CN_Env2, 394).top(), 131);
    EXPECT_EQ(at(PanelRegistry::CN_Env3, 240), QRect(271, 197, 68, 68));
    EXPECT_EQ(at(PanelRegistry::CN_Env1, 217), QRect(301, 130, 68, 68));
    // Filters: Filter 2's FM source box at top 178, its labels narrower.
    EXPECT_EQ(at(PanelRegistry::CN_Flt0, 91).top(), 180);
    EXPECT_EQ(at(PanelRegistry::CN_Flt1, 111).top(), 178);
    EXPECT_EQ(panel(PanelRegistry::CN_Flt1).StaticText(3)->width(), 36);
    EXPECT_EQ(panel(PanelRegistry::CN_Flt0).StaticText(3)->width(), 72);
    EXPECT_EQ(panel(PanelRegistry::CN_Flt0).List(77)->toolTip(), "Filter Type");
    EXPECT_EQ(panel(PanelRegistry::CN_Flt0).ParC(86)->ValueLabWidth, 50);
    EXPECT_EQ(panel(PanelRegistry::CN_Flt1).ParC(107)->ValueLabWidth, 26);
    // LFOs: shape lists 79, 78, 78 wide; LFO 3's switches at 29.
    EXPECT_EQ(list(PanelRegistry::CN_Lfo0, 160).width(), 79);
    EXPECT_EQ(list(PanelRegistry::CN_Lfo1, 172).width(), 78);
    EXPECT_EQ(list(PanelRegistry::CN_Lfo2, 184).width(), 78);
    EXPECT_EQ(at(PanelRegistry::CN_Lfo1, 175).left(), 28);
    EXPECT_EQ(at(PanelRegistry::CN_Lfo2, 187).left(), 29);
    EXPECT_EQ(at(PanelRegistry::CN_Lfo2, 188).left(), 29);
    // LFO numbers step by 12 (161, 173, 185), so 170 + 24 is 194, LFO 3's counterpart of LFO 1's
    // 170.
    EXPECT_EQ(at(PanelRegistry::CN_Lfo2, 170 + 24), QRect(229, 93, 68, 68));
}

TEST_F(SectionsTest, TitlesAndLabelsFitAndTheFrameIsPainted)
{
    start(ModelQ);
    for (const Holds& h : holdings) {
        SCOPED_TRACE(h.title);
        SectionPanel& s = panel(h.view);
        // Up to four static labels are checked, and a missing index returns null and is skipped.
        for (int k = 1; k <= 4; ++k)
            if (QLabel* l = s.StaticText(k)) {
                const QFontMetrics fm(l->font());
                // Text width and font height must each fit within the label's own box.
                EXPECT_LE(fm.horizontalAdvance(l->text()), l->width()) << l->text().toStdString();
                EXPECT_LE(fm.height(), l->height()) << l->text().toStdString();
            }
        // Each section sits at the place the container assigns to its view.
        EXPECT_EQ(s.geometry(), QSndC::Place(h.view));
        const QImage img = s.grab().toImage();
        // The alpha is masked off. The bottom centre pixel must be the bottom line colour and a
        // pixel near the bottom-right corner the background.
        EXPECT_EQ(img.pixel(s.width() / 2, s.height() - 1) & 0xFFFFFF, SectionPanel::BottomLine);
        EXPECT_EQ(img.pixel(s.width() - 3, s.height() - 3) & 0xFFFFFF, SectionPanel::Background);
        screenshot(s, QStringLiteral("section_%1").arg(PanelRegistry::Name(h.view)));
    }
}

TEST_F(SectionsTest, ScreenshotsOfEveryPagePosition)
{
    start(ModelQ);
    SNDdsp& w = Win::SNDdsp();
    // The scroll bar takes positions 0 to 6, and each one moves the container to that position's
    // page top before the screenshot.
    for (int position = 0; position <= 6; ++position) {
        w.ScrollBar1()->setValue(position);
        EXPECT_EQ(w.QSC()->y(), SNDdsp::PageTop(position));
        screenshot(w, QStringLiteral("sound_editor_page_%1").arg(position));
    }
}

} // namespace
} // namespace sections
