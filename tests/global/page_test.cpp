// The global settings page on its own: layout per model, hit test, the edit rules of
// press, drag and wheel, and what a value handed back shows.
#include <QApplication>
#include <QImage>
#include <QMouseEvent>
#include <QRect>
#include <QSignalSpy>
#include <QWheelEvent>
#include <gtest/gtest.h>
#include <memory>

#include "global/GlobalClass.h"
#include "global/GlobalLayout.h"
#include "model/Public_Properties_Module.h"

using namespace Public_Properties_Module;

namespace {

// Each call to open builds a fresh GlobalClass page, and TearDown puts the shared globals Q_Synth
// and Par_GLB back to zero so the next test starts clean.
class GlobalPage : public ::testing::Test {
protected:
    void TearDown() override
    {
        // The page is destroyed first, before the globals it was built from are reset.
        page.reset();
        Q_Synth = 0;
        Par_GLB.fill(0);
    }
    // The model and a zeroed store are set before the page is built and opened. Calling open again
    // replaces the page and both spies, so references from an earlier call are left dangling.
    GlobalClass& open(int model)
    {
        Q_Synth = model;
        Par_GLB.fill(0);
        page = std::make_unique<GlobalClass>();
        page->resize(655, 307);
        page->Open();
        // The spies are created after Open, so signals raised while opening are not counted.
        changes = std::make_unique<QSignalSpy>(page.get(), &GlobalClass::ValueChanged);
        menus = std::make_unique<QSignalSpy>(page.get(), &GlobalClass::ShowMenu);
        return *page;
    }
    // Integer midpoint of a value box; box 36 at 117, 5, 90, 15 gives (117 + 45, 5 + 7) = (162,
    // 12).
    QPoint centre(int box) const
    {
        const ControlHolder& c = page->CntLab[size_t(box)];
        return {c.Left + c.Width / 2, c.Top + c.Height / 2};
    }
    void press(QPoint at)
    {
        QMouseEvent e(QEvent::MouseButtonPress, at, page->mapToGlobal(at), Qt::LeftButton, Qt::LeftButton, Qt::NoModifier);
        QApplication::sendEvent(page.get(), &e);
    }
    void drag(QPoint at)
    {
        // A move event carries no triggering button but reports the left button as held, which is
        // how a drag looks to the page.
        QMouseEvent e(QEvent::MouseMove, at, page->mapToGlobal(at), Qt::NoButton, Qt::LeftButton, Qt::NoModifier);
        QApplication::sendEvent(page.get(), &e);
    }
    void wheel(QPoint at, int dy)
    {
        // The angle delta is (0, dy) with no pixel delta; 120 is one standard wheel notch in Qt.
        QWheelEvent e(at, page->mapToGlobal(at), QPoint(), QPoint(0, dy), Qt::NoButton, Qt::NoModifier,
                      Qt::NoScrollPhase, false);
        QApplication::sendEvent(page.get(), &e);
    }
    // The changes raised since the last call, as "index=value".
    QStringList raised()
    {
        QStringList out;
        for (const QList<QVariant>& args : *changes)
            out << QStringLiteral("%1=%2").arg(args[0].toInt()).arg(args[1].toInt());
        // Clearing the spy makes each call report only what was raised since the previous call.
        changes->clear();
        return out;
    }
    // Stores a value as the routing would hand it back.
    void store(int box, int value) { page->Global_ParRQ(box, value, true); }

    std::unique_ptr<GlobalClass> page;
    std::unique_ptr<QSignalSpy> changes;
    std::unique_ptr<QSignalSpy> menus;
};

} // namespace

TEST_F(GlobalPage, LayoutPerModelHasNoOverlapsAndTheEditRanges)
{
    // Model 16 lays out one more row than models 0 and 15, namely box 73.
    for (int model : {0, 15, 16}) {
        SCOPED_TRACE(model);
        GlobalClass& p = open(model);
        const int rows = model == 16 ? 45 : 44;
        EXPECT_EQ(std::count(p.CntLab_on.begin(), p.CntLab_on.end(), true), rows);
        EXPECT_EQ(std::count(p.CntDsc_on.begin(), p.CntDsc_on.end(), true), rows);
        EXPECT_EQ(p.CntLab_on[73], model == 16);
        EXPECT_EQ(p.CntDsc_on[73], model == 16);

        QList<QRect> rects;
        // Value boxes (CntLab) start with empty text and a range where Min is below Max;
        // description boxes (CntDsc) always carry a caption.
        for (int i = 0; i <= GlobalClass::LastIndex; ++i) {
            if (p.CntLab_on[size_t(i)]) {
                const ControlHolder& c = p.CntLab[size_t(i)];
                EXPECT_TRUE(c.Caption.isEmpty()) << i;
                EXPECT_LT(c.Min, c.Max) << i;
                rects << QRect(c.Left, c.Top, c.Width, c.Height);
            }
            if (p.CntDsc_on[size_t(i)]) {
                const ControlHolder& c = p.CntDsc[size_t(i)];
                EXPECT_FALSE(c.Caption.isEmpty()) << i;
                rects << QRect(c.Left, c.Top, c.Width, c.Height);
            }
        }
        // Each visible row contributes one value rectangle and one description rectangle.
        ASSERT_EQ(rects.size(), 2 * rows);
        for (int a = 0; a < rects.size(); ++a) {
            // Every rectangle must lie inside the area from (10, 3) to (640, 300) of the 655 by
            // 307 page.
            EXPECT_TRUE(QRect(10, 3, 631, 298).contains(rects[a])) << a;
            // Grown by a pixel to the right and down: touching counts as overlapping.
            for (int b = a + 1; b < rects.size(); ++b)
                EXPECT_FALSE(rects[a].adjusted(0, 0, 1, 1).intersects(rects[b].adjusted(0, 0, 1, 1)))
                    << a << " and " << b;
        }

        // Every edit stays within the values the box has a meaning for.
        const std::pair<int, int> ranges[] = {
            {36, 16}, {14, 3}, {21, 2}, {46, 2}, {31, 3}, {7, 7}, {11, 7}, {41, 8}, {43, 8}, {42, 9},
            {64, 4},  {66, 4}, {65, 6}, {67, 6}, {68, 5}, {15, 1}, {27, 1}, {38, 1}, {70, 1}, {44, 4},
            {71, model == 16 ? 7 : 8}, {37, 100}, {12, 100}, {13, 100}, {39, 100},
        };
        // Every listed box starts its range at 0; box 71's maximum is 7 on model 16 and 8
        // otherwise.
        for (auto [box, max] : ranges) {
            EXPECT_EQ(p.CntLab[size_t(box)].Min, 0) << box;
            EXPECT_EQ(p.CntLab[size_t(box)].Max, max) << box;
        }
    }
    // After the loop the page is the one built for model 16, the only model that lays out box 73.
    EXPECT_EQ(page->CntDsc[73].Caption, "FX2 (glb) Link");
    EXPECT_EQ(page->CntLab[73].Max, 4);
    EXPECT_EQ(page->CntDsc[71].Caption, "Tune Mode");
    EXPECT_EQ(page->CntDsc[75].Caption, "Control Z");
}

TEST_F(GlobalPage, HitTestIsStrictlyInsideAndTheHighestIndexWins)
{
    GlobalClass& p = open(15);
    const ControlHolder& c = p.CntLab[36]; // 117, 5, 90, 15
    // Edges do not count: x = 117 misses and 118 hits, while the far corner (206, 19) hits and x =
    // 207 or y = 20 misses.
    EXPECT_EQ(p.FindIndex(c.Left, c.Top + 5), -1);
    EXPECT_EQ(p.FindIndex(c.Left + 1, c.Top + 1), 36);
    EXPECT_EQ(p.FindIndex(c.Left + c.Width - 1, c.Top + c.Height - 1), 36);
    EXPECT_EQ(p.FindIndex(c.Left + c.Width, c.Top + 5), -1);
    EXPECT_EQ(p.FindIndex(c.Left + 5, c.Top + c.Height), -1);
    EXPECT_EQ(p.FindIndex(20, 10), -1); // the caption
    EXPECT_EQ(p.FindIndex(555, 290), -1);
    // A planted box 80 covering x 100 to 150 and y 0 to 50 overlaps box 36; the point (120, 10)
    // lies in both, and the higher index, 80, wins.
    p.CntLab[80] = ControlHolder{100, 0, 50, 50, 0, 1, {}};
    p.CntLab_on[80] = true;
    EXPECT_EQ(p.FindIndex(120, 10), 80);
    // The point (555, 290) misses on model 15 but falls inside box 73, which only model 16 lays
    // out.
    EXPECT_EQ(open(16).FindIndex(555, 290), 73);
}

TEST_F(GlobalPage, PressRulesPerBox)
{
    open(15);
    // Boxes 15 and 38 have a range of 0 to 1; a press raises 0 for the stored 5 and 1 for the
    // stored 0.
    store(15, 5);
    store(38, 0);
    press(centre(15));
    press(centre(38));
    EXPECT_EQ(raised(), (QStringList{"15=0", "38=1"}));
    // Each of these four presses raises one ShowMenu, and the last one carries its box index, 42.
    for (int box : {7, 14, 71, 42})
        press(centre(box));
    ASSERT_EQ(menus->size(), 4);
    EXPECT_EQ(menus->at(3).at(0).toInt(), 42);
    menus->clear();
    // The synth's own settings (mode, multi, instrument) take no press; a caption none.
    press(centre(37));
    EXPECT_EQ(page->ParIndex, 37);
    for (int box : {32, 33, 34, 35})
        press(centre(box));
    // After the presses on 32 to 35, ParIndex is 35; a press on a caption then leaves it
    // unchanged.
    EXPECT_EQ(page->ParIndex, 35);
    press(QPoint(20, 10));
    EXPECT_EQ(page->ParIndex, 35);
    EXPECT_TRUE(raised().isEmpty());
    EXPECT_TRUE(menus->isEmpty());
    // None of these presses started a drag.
    EXPECT_FALSE(page->DragOn);
}

TEST_F(GlobalPage, DragStepsAPixelAValueWithinTheRange)
{
    open(15);
    const QPoint at = centre(13);
    store(13, 40);
    press(at);
    // Only horizontal movement counts: ten pixels right of the stored 40 raise 50, despite the
    // seven pixels down.
    drag(at + QPoint(10, 7));
    store(13, 50);
    drag(at);
    // Back at the start the value is 40 again; 200 pixels left would give 40 - 200 and is clamped
    // to 0.
    drag(at - QPoint(200, 0));
    store(13, 0);
    // Once the value is 0, moving further left raises nothing.
    drag(at - QPoint(210, 0));
    EXPECT_EQ(raised(), (QStringList{"13=50", "13=40", "13=0"}));

    // Midi Channel stops at 16, whatever the drag.
    const QPoint channel = centre(36);
    store(36, 10);
    press(channel);
    // 10 + 100 would be 110, so the channel is clamped to its maximum of 16.
    drag(channel + QPoint(100, 0));
    EXPECT_EQ(raised(), QStringList{"36=16"});
    store(36, 16);
    drag(channel + QPoint(120, 0));
    EXPECT_TRUE(raised().isEmpty());
    // A press on a menu box starts no drag.
    press(centre(14));
    drag(centre(14) + QPoint(30, 0));
    EXPECT_TRUE(raised().isEmpty());
}

TEST_F(GlobalPage, WheelStepsOnceWithinTheModelsRange)
{
    struct Case {
        int model, box, stored, dy;
        const char* expected; // "" for nothing
    };
    // One notch or more always moves one step: -480 takes 64 to 63, and a delta of 1 takes 2 to 3.
    // An out-of-range 100 on box 14 steps down to 3, its maximum; a zero delta, a value at its
    // limit, and boxes 32 to 34 raise nothing.
    const Case cases[] = {
        {15, 71, 7, 120, "71=8"},  {16, 71, 7, 120, ""},     {15, 71, 8, 120, ""},
        {15, 14, 3, 120, ""},      {15, 14, 2, 1, "14=3"},   {15, 14, 100, -120, "14=3"},
        {15, 13, 64, -480, "13=63"}, {15, 13, 0, -120, ""},  {15, 36, 16, 120, ""},
        {15, 15, 0, 120, "15=1"},  {15, 37, 5, 0, ""},       {16, 73, 4, 120, ""},
        {15, 33, 0, 120, ""},      {15, 32, 0, 120, ""},     {15, 34, 0, -120, ""},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << "model " << c.model << " box " << c.box << " stored " << c.stored);
        open(c.model);
        // ParValue is written directly instead of through store, so the wheel starts from exactly
        // this value.
        page->ParValue[size_t(c.box)] = c.stored;
        wheel(centre(c.box), c.dy);
        const QStringList got = raised();
        EXPECT_EQ(got.join(','), c.expected);
    }
    open(15);
    wheel(QPoint(20, 10), 120); // over a caption
    EXPECT_TRUE(raised().isEmpty());
}

TEST_F(GlobalPage, HandedBackValuesShowTheirTexts)
{
    GlobalClass& p = open(15);
    store(7, 3);
    store(7, 8); // past the list: the value is kept, the text stays
    EXPECT_EQ(p.ParValue[7], 8);
    EXPECT_EQ(p.CntLab[7].Caption, "CONTR X");
    // Storing box 35 also refreshes box 34 from the store, which shows "X007" and takes the value
    // 7.
    Par_GLB[34] = 7;
    Par_GLB[35] = 1;
    store(35, 1);
    EXPECT_EQ(p.CntLab[34].Caption, "X007");
    EXPECT_EQ(p.CntLab[35].Caption, "EXTERNAL");
    EXPECT_EQ(p.ParValue[34], 7);
    p.Global_ParRQ(101, 5, true); // a received number past the page
    p.Global_ParRQ(150, 5, true);
    p.SetValue(36, 0);
    EXPECT_EQ(p.CntLab[36].Caption, "OMNI");

    GlobalClass& m = open(16);
    // Received number 58 shows on box 71 on the microQ; a value past its text list leaves the
    // caption empty, whereas box 7 on the Q kept its old text.
    m.Global_ParMQ(58, 7, true);
    EXPECT_EQ(m.CntLab[71].Caption, "FX 2 WET");
    m.Global_ParMQ(58, 8, true);
    EXPECT_EQ(m.CntLab[71].Caption, "");
    // Number 7 lands on box 14; the later value 4 is kept and shown.
    m.Global_ParMQ(7, 2, false);
    m.Global_ParMQ(7, 4, false);
    EXPECT_EQ(m.CntLab[14].Caption, "SYSEX");
    EXPECT_EQ(m.ParValue[14], 4);
    const auto before = m.ParValue;
    // Numbers 60 and 127 leave every value on the page unchanged.
    m.Global_ParMQ(60, 9, true);
    m.Global_ParMQ(127, 9, true);
    EXPECT_EQ(m.ParValue, before);
    // SetValue with index 25 writes its text into box 37.
    m.SetValue(25, 5);
    EXPECT_EQ(m.CntLab[37].Caption, "005");
    EXPECT_EQ(Par_GLB[60], 0); // the page never writes the store
}

TEST_F(GlobalPage, PaintsBoxesBlackAndKeepsTextsInside)
{
    GlobalClass& p = open(15);
    store(37, 5);
    p.CntLab[13].Caption = QStringLiteral("A TEXT FAR WIDER THAN ITS BOX");
    // grab renders the whole page into an image, so the pixel checks see exactly what is painted.
    const QImage img = p.grab().toImage();
    const QColor background(235, 192, 63);
    const ControlHolder& box = p.CntLab[13]; // 117, 85, 30, 15
    // The box interior is black, and the background just outside it shows that the overlong text
    // is clipped to the box.
    EXPECT_EQ(img.pixelColor(box.Left + 1, box.Top + 1), QColor(Qt::black));
    EXPECT_EQ(img.pixelColor(box.Left - 3, box.Top + 7), background);
    EXPECT_EQ(img.pixelColor(box.Left + box.Width + 2, box.Top + 7), background);
    EXPECT_EQ(img.pixelColor(300, 2), background);
    // The device number's text stands in the middle of its box.
    const ControlHolder& dev = p.CntLab[37];
    // The scan finds the leftmost and rightmost columns of light text pixels inside the device
    // number's box.
    int first = -1, last = -1;
    for (int x = dev.Left; x < dev.Left + dev.Width; ++x)
        for (int y = dev.Top; y < dev.Top + dev.Height; ++y)
            if (img.pixelColor(x, y).lightness() > 128) {
                if (first < 0)
                    first = x;
                last = x;
            }
    ASSERT_GE(first, 0);
    // The left and right margins of the text may differ by at most 3 pixels.
    EXPECT_LE(std::abs((first - dev.Left) - (dev.Left + dev.Width - 1 - last)), 3);
}
