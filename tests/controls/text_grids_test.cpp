// The one-column list, the bank grid, the pattern step grid and the key grid, driven with
// real mouse, wheel and key events.
#include <QSignalSpy>
#include <QTest>
#include <QWheelEvent>
#include <functional>
#include <gtest/gtest.h>
#include <memory>

#include "controls/BCGridSimple.h"
#include "controls/BCGridVoice.h"
#include "controls/KeyGridCon.h"
#include "controls/PatGridCon.h"
#include "drawn_editors_fixtures.h"

using namespace drawn_fixtures;

namespace {

void gridWheel(QWidget* w, int dy)
{
    const QPointF pos(w->width() / 2.0, w->height() / 2.0);
    QWheelEvent e(pos, w->mapToGlobal(pos), QPoint(), QPoint(0, dy), Qt::NoButton, Qt::NoModifier,
                  Qt::NoScrollPhase, false);
    QCoreApplication::sendEvent(w, &e);
}

// One grid of any of the four kinds behind a common face, so the cases below run on each.
struct AnyGrid {
    std::unique_ptr<QWidget> widget;
    std::function<int()> row;
    std::function<int()> top;
    std::function<void(int)> topIndex;
    std::function<void(int)> setRow;
    QSignalSpy* spy = nullptr;
    std::unique_ptr<QSignalSpy> spyOwner;

    template <typename G>
    static AnyGrid make(G* g)
    {
        AnyGrid a;
        a.widget.reset(g);
        a.row = [g] { return g->Row; };
        a.top = [g] { return g->IndexTop; };
        a.topIndex = [g](int n) { g->TopIndex(n); };
        a.setRow = [g](int n) { g->Row = n; };
        a.spyOwner = std::make_unique<QSignalSpy>(g, &G::ValueChanged);
        a.spy = a.spyOwner.get();
        a.widget->show();
        return a;
    }
};

enum class Kind { List, Bank, Pattern, Keys };
const char* name(Kind k)
{
    switch (k) {
    case Kind::List: return "one-column list";
    case Kind::Bank: return "bank grid";
    case Kind::Pattern: return "pattern grid";
    case Kind::Keys: return "key grid";
    }
    return "";
}

// A grid of the given kind, size and row count, rows RowHeight high.
AnyGrid makeGrid(Kind kind, QSize size, int rows, int rowHeight)
{
    auto fillCells = [rows](TextGridBase* g) {
        g->Cols = 3;
        for (int r = 0; r < rows; ++r) {
            g->AddRow(QString::number(r));
            g->Cell(r, 1) = QString::number(r);
            g->Cell(r, 2) = QStringLiteral("row %1").arg(r);
        }
    };
    switch (kind) {
    case Kind::List: {
        auto* g = new BCGridSimple;
        setListColours(*g);
        g->RowHeight = rowHeight;
        for (int r = 0; r < rows; ++r)
            g->AddRow(QStringLiteral("value %1").arg(r));
        g->resize(size);
        return AnyGrid::make(g);
    }
    case Kind::Bank: {
        auto* g = new BCGridVoice;
        g->RowHeight = rowHeight;
        fillCells(g);
        g->resize(size);
        return AnyGrid::make(g);
    }
    case Kind::Pattern: {
        auto* g = new PatGridCon;
        g->RowHeight[0] = rowHeight;
        fillCells(g);
        g->resize(size);
        return AnyGrid::make(g);
    }
    case Kind::Keys: {
        auto* g = new KeyGridCon;
        g->RowHeight = rowHeight;
        fillCells(g);
        g->resize(size);
        return AnyGrid::make(g);
    }
    }
    return {};
}

const Kind AllKinds[] = {Kind::List, Kind::Bank, Kind::Pattern, Kind::Keys};

} // namespace

TEST(TextGrids, ClickSelectsTheRowUnderThePointerAndReportsIt)
{
    // (scroll position, click y) -> selected row, on a grid of 20 rows 20 pixels high.
    const struct { int top; int y; int row; } cases[] = {
        {0, 16, 0},    // first slot
        {0, 54, 1},    // second slot
        {0, 5, 0},     // heading band: the top slot
        {3, 36, 4},    // scrolled
        {0, 900, 19},  // far below the last row: the last row
    };
    for (Kind kind : AllKinds) {
        for (const auto& c : cases) {
            AnyGrid g = makeGrid(kind, QSize(160, 160), 20, 20);
            g.topIndex(c.top);
            ASSERT_EQ(g.top(), c.top) << name(kind);
            QTest::mouseClick(g.widget.get(), Qt::LeftButton, {}, QPoint(40, c.y));
            EXPECT_EQ(g.row(), c.row) << name(kind) << " y " << c.y;
            ASSERT_EQ(g.spy->count(), 1) << name(kind);
            EXPECT_EQ(g.spy->first().at(0).toInt(), c.row) << name(kind);
            // Clicking the selected row again reports it again.
            QTest::mouseClick(g.widget.get(), Qt::LeftButton, {}, QPoint(40, c.y));
            EXPECT_EQ(g.spy->count(), 2) << name(kind);
        }
    }
}

TEST(TextGrids, AClickInAnEmptyGridReportsNoRow)
{
    for (Kind kind : AllKinds) {
        AnyGrid g = makeGrid(kind, QSize(100, 100), 0, 16);
        QTest::mouseClick(g.widget.get(), Qt::LeftButton, {}, QPoint(20, 40));
        QTest::mouseClick(g.widget.get(), Qt::RightButton, {}, QPoint(20, 40));
        EXPECT_EQ(g.spy->count(), 0) << name(kind);
        EXPECT_EQ(g.row(), -1) << name(kind);
        g.topIndex(5);
        EXPECT_EQ(g.top(), 0) << name(kind);
    }
}

TEST(TextGrids, SettingRowsFromCodeRaisesNothing)
{
    auto* list = new BCGridSimple;
    AnyGrid l = AnyGrid::make(list);
    list->Rows = 4;
    list->SetValue(2);
    list->SetValue(9); // outside the rows: stored as it is
    EXPECT_EQ(list->Row, 9);
    list->TopIndex(1);

    auto* bank = new BCGridVoice;
    AnyGrid b = AnyGrid::make(bank);
    fillBank(*bank, "A");
    bank->ListIndex(5);
    bank->TopIndex(10);
    EXPECT_EQ(l.spy->count() + b.spy->count(), 0);
}

TEST(TextGrids, ScrollLimits)
{
    // (kind, size, rows, row height, requested top) -> top row after TopIndex.
    const struct { Kind kind; QSize size; int rows; int rh; int ask; int top; } cases[] = {
        {Kind::List, {79, 114}, 10, 16, 9, 3},         // the LFO shape list
        {Kind::List, {90, 100}, 4, 16, 3, 0},          // all rows fit
        {Kind::Bank, {190, 524}, 100, 20, 99, 75},     // a sound bank
        {Kind::Bank, {190, 256}, 20, 20, 19, 9},       // a drum-map bank
        {Kind::Pattern, {190, 524}, 100, 20, 500, 75},
        {Kind::Keys, {248, 160}, 20, 16, 50, 11},      // last row in the last whole slot
        {Kind::Keys, {248, 256}, 20, 20, 19, 8},       // stops at the last row
        {Kind::Keys, {248, 100}, 128, 10, 200, 120},   // rows lower than the heading band
        {Kind::Keys, {248, 160}, 5, 16, 3, 0},
    };
    for (const auto& c : cases) {
        AnyGrid g = makeGrid(c.kind, c.size, c.rows, c.rh);
        g.topIndex(c.ask);
        EXPECT_EQ(g.top(), c.top) << name(c.kind) << " " << c.size.height() << "/" << c.rh;
        g.topIndex(-1); // ignored
        EXPECT_EQ(g.top(), c.top) << name(c.kind);
    }
}

TEST(TextGrids, KeyGridKeepsItsLastRowWhollyInView)
{
    AnyGrid g = makeGrid(Kind::Keys, QSize(248, 100), 128, 10);
    g.topIndex(1000);
    const int lastSlotBottom = 15 + (127 - g.top() + 1) * 10;
    EXPECT_LE(lastSlotBottom, 100);
    EXPECT_GT(lastSlotBottom + 10, 100);
}

TEST(TextGrids, WheelAndDragPastTheEdgeScrollOneRowAndLeaveTheSelection)
{
    for (Kind kind : AllKinds) {
        AnyGrid g = makeGrid(kind, QSize(150, 100), 30, 16);
        g.setRow(2);
        gridWheel(g.widget.get(), 120); // up at the top: nothing
        EXPECT_EQ(g.top(), 0) << name(kind);
        gridWheel(g.widget.get(), -120); // down, whatever the size of the turn
        EXPECT_EQ(g.top(), 1) << name(kind);
        gridWheel(g.widget.get(), -15);
        EXPECT_EQ(g.top(), 2) << name(kind);
        gridWheel(g.widget.get(), 360);
        EXPECT_EQ(g.top(), 1) << name(kind);

        // Dragging below the bottom edge scrolls one row per drag event.
        QTest::mousePress(g.widget.get(), Qt::LeftButton, {}, QPoint(20, 30));
        const int row = g.row();
        QTest::mouseMove(g.widget.get(), QPoint(20, 60));   // inside: nothing
        EXPECT_EQ(g.top(), 1) << name(kind);
        QTest::mouseMove(g.widget.get(), QPoint(20, 130));
        QTest::mouseMove(g.widget.get(), QPoint(20, 131));
        EXPECT_EQ(g.top(), 3) << name(kind);
        QTest::mouseRelease(g.widget.get(), Qt::LeftButton, {}, QPoint(20, 131));
        EXPECT_EQ(g.row(), row) << name(kind);
        EXPECT_EQ(g.spy->count(), 1) << name(kind); // the press only
    }
}

TEST(TextGrids, ArrowKeysSelectLikeAClickWithinTheRows)
{
    struct Case {
        int from;
        int key;
        int to; // the row afterwards; a change is reported like a click
    };
    const Case cases[] = {
        {2, Qt::Key_Up, 1},   {2, Qt::Key_Left, 1}, {2, Qt::Key_Down, 3}, {2, Qt::Key_Right, 3},
        {0, Qt::Key_Up, 0},   {0, Qt::Key_Left, 0}, {4, Qt::Key_Down, 4}, {4, Qt::Key_Right, 4},
        {-1, Qt::Key_Down, -1}, {2, Qt::Key_A, 2},
    };
    for (Kind kind : {Kind::Bank, Kind::Pattern, Kind::Keys})
        for (const Case& k : cases) {
            AnyGrid g = makeGrid(kind, QSize(150, 100), 5, 16);
            g.setRow(k.from);
            QTest::keyClick(g.widget.get(), Qt::Key(k.key));
            EXPECT_EQ(g.row(), k.to) << name(kind) << " from " << k.from << " key " << k.key;
            ASSERT_EQ(g.spy->count(), k.to != k.from ? 1 : 0) << name(kind) << " from " << k.from;
            if (k.to != k.from) {
                EXPECT_EQ(g.spy->at(0).at(0).toInt(), k.to);
            }
        }

    // Past the last row in view the grid scrolls so the picked row shows.
    for (Kind kind : {Kind::Bank, Kind::Pattern, Kind::Keys}) {
        AnyGrid g = makeGrid(kind, QSize(150, 100), 20, 16);
        g.setRow(4);
        for (int i = 0; i < 6; ++i)
            QTest::keyClick(g.widget.get(), Qt::Key_Down);
        EXPECT_EQ(g.row(), 10) << name(kind);
        EXPECT_GT(g.top(), 0) << name(kind);
        EXPECT_LE(g.top(), 10) << name(kind);
        EXPECT_EQ(g.spy->count(), 6) << name(kind);
        g.topIndex(15);
        QTest::keyClick(g.widget.get(), Qt::Key_Up);
        EXPECT_EQ(g.top(), 9) << name(kind);
    }
}

TEST(TextGrids, ContextClickOnABankGridSelectsThenPops)
{
    auto* bank = new BCGridVoice;
    fillBank(*bank, "B");
    bank->resize(190, 524);
    AnyGrid g = AnyGrid::make(bank);
    QSignalSpy pop(bank, &BCGridVoice::Pop);
    QStringList order;
    QObject::connect(bank, &BCGridVoice::ValueChanged, [&](int r) { order << QStringLiteral("value %1").arg(r); });
    QObject::connect(bank, &BCGridVoice::Pop, [&](int r) { order << QStringLiteral("pop %1").arg(r); });
    QTest::mousePress(bank, Qt::RightButton, {}, QPoint(40, 15 + 3 * 20 + 5));
    EXPECT_EQ(order, (QStringList{"value 3", "pop 3"}));
    // No drag scrolling follows a contextual press.
    QTest::mouseMove(bank, QPoint(40, 600));
    EXPECT_EQ(bank->IndexTop, 0);
    QTest::mouseRelease(bank, Qt::RightButton, {}, QPoint(40, 600));

    // The pattern grid has no context event: the press is a plain one, and drags scroll.
    auto* pat = new PatGridCon;
    pat->RowHeight[0] = 20;
    pat->resize(190, 200);
    for (int r = 0; r < 40; ++r)
        pat->AddRow(QString());
    AnyGrid p = AnyGrid::make(pat);
    QTest::mousePress(pat, Qt::RightButton, {}, QPoint(40, 40));
    EXPECT_EQ(p.spy->count(), 1);
    QTest::mouseMove(pat, QPoint(40, 260));
    EXPECT_EQ(pat->IndexTop, 1);
    QTest::mouseRelease(pat, Qt::RightButton, {}, QPoint(40, 260));
}

TEST(TextGrids, PatternGridReadsOnlyTheFirstRowHeight)
{
    auto* pat = new PatGridCon;
    pat->resize(190, 200);
    for (int r = 0; r < 32; ++r)
        pat->AddRow(QString());
    AnyGrid p = AnyGrid::make(pat);
    pat->RowHeight[1] = 20;
    // Row height 0: a click selects IndexTop + (y - 15).
    QTest::mouseClick(pat, Qt::LeftButton, {}, QPoint(40, 40));
    EXPECT_EQ(pat->Row, 25);
    pat->col = 7;
    EXPECT_EQ(pat->col, 7);
}

TEST(TextGrids, ColDisplayWidensToTheChosenColumns)
{
    const struct { int n; int width; } cases[] = {{2, 144}, {3, 174}, {0, 300}, {4, 300}};
    for (const auto& c : cases) {
        KeyGridCon keys;
        keys.resize(300, 100);
        keys.Cols = 3;
        keys.ColDisplay(c.n);
        EXPECT_EQ(keys.width(), c.width) << c.n;
    }
}

TEST(TextGrids, SelectedSlotIsHighlightedOnScreen)
{
    auto* bank = new BCGridVoice;
    fillBank(*bank, "A", 10);
    bank->resize(190, 240);
    AnyGrid g = AnyGrid::make(bank);
    QTest::mouseClick(bank, Qt::LeftButton, {}, QPoint(40, 15 + 2 * 20 + 10));
    const QImage img = bank->grab().toImage();
    EXPECT_EQ(img.pixelColor(100, 15 + 2 * 20 + 2), bank->ColorSel);
    EXPECT_EQ(img.pixelColor(100, 15 + 1 * 20 + 2), bank->ColorBack);
    // The one-column list shows a row set from code only within its drawn slots.
    auto* list = new BCGridSimple;
    setListColours(*list);
    list->resize(90, 100);
    for (int r = 0; r < 3; ++r)
        list->AddRow(QStringLiteral("r%1").arg(r));
    AnyGrid l = AnyGrid::make(list);
    list->SetValue(1);
    const QImage li = list->grab().toImage();
    EXPECT_EQ(li.pixelColor(60, 15 + 16 + 3), list->ColorSel);
    EXPECT_EQ(li.pixelColor(60, 15 + 3), list->ColorBack);
}
