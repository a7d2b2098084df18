/*
 * Draws a single-column list into its buffer: a heading band on top, then rows from IndexTop
 * downward, with the Row entry highlighted and bold. Each paint redraws the band and background in
 * beforeCopy and the rows in RePaint. Clicks, wheel turns and drags below the bottom edge move Row
 * or IndexTop and repaint at once.
 */
#include "controls/BCGridSimple.h"

#include <QMouseEvent>
#include <QPainter>
#include <QWheelEvent>
#include <algorithm>

#include "controls/TextLine.h"
#include "ui/FitText.h"

namespace {
// Height of the heading band; the rows start below it.
constexpr int SimpleBand = 15;
constexpr int SimpleTextLeft = 6;
constexpr int SimpleBaseline = 13; // from a row's top
const QColor BandColor(34, 35, 36);
}

BCGridSimple::BCGridSimple(QWidget* parent)
    : BufferedCanvas(parent)
{
    setAttribute(Qt::WA_OpaquePaintEvent);
}

QString BCGridSimple::text(int row) const
{
    // An index outside the storage reads as an empty text.
    return row >= 0 && row < Capacity ? list[row] : QString();
}

int BCGridSimple::lastSlot() const
{
    // The index of the last visible slot, partial rows included: a height of 100 with rows of 16
    // gives 6 (seven slots), capped at Rows - 1; -1 for an empty list.
    if (RowHeight < 1)
        return -1;
    return std::min(height() / RowHeight, Rows - 1);
}

void BCGridSimple::AddRow(const QString& text)
{
    // Rows past Capacity are dropped.
    if (Rows < 0 || Rows >= Capacity)
        return;
    list[Rows] = text;
    ++Rows;
}

void BCGridSimple::TopIndex(int n)
{
    if (n < 0)
        return;
    // Example: 20 rows, height 100, row height 16 gives 6 visible, so asking for 18 yields 14;
    // with fewer rows than slots the top stays 0. A negative request changes nothing.
    IndexTop = std::min(n, Rows - 1);
    const int v = RowHeight > 0 ? height() / RowHeight : height();
    if (IndexTop > Rows - v)
        IndexTop = Rows - v;
    if (IndexTop < 0)
        IndexTop = 0;
    RePaint(true);
}

void BCGridSimple::SetValue(int n)
{
    // No range check: a row outside the list highlights nothing.
    Row = n;
    RePaint(true);
}

void BCGridSimple::RePaint(bool refresh)
{
    init_BUFF();
    const int W = width();
    const int H = height();
    // Inset 5 pixels on both sides and placed below the heading band; translating to it lets rows
    // start at y 0.
    const QRect area(5, SimpleBand, W - 10, H);
    if (area.width() <= 0 || H <= 0)
        return;
    QPainter p(&BUFF);
    p.setClipRect(area);
    p.translate(area.topLeft());
    p.fillRect(0, 0, area.width(), H, ColorBack);
    QFont f = font();
    f.setPixelSize(std::max(1, TextSize));
    const int n = lastSlot();
    for (int k = 0; k <= n; ++k) {
        const int i = IndexTop + k;
        const int top = k * RowHeight;
        const bool sel = i == Row;
        // The fill stops one pixel short of the next row, so the divider stays visible.
        if (sel)
            p.fillRect(0, top, area.width(), RowHeight - 1, ColorSel);
        f.setBold(sel);
        p.setFont(f);
        p.setPen(ColorFore);
        // On the row's baseline, inside the list: a text too wide is drawn narrower or smaller.
        FitText::draw(p, baselineRoom(f, SimpleTextLeft, top + SimpleBaseline, area.width() - SimpleTextLeft - 2),
                      Qt::AlignLeft | Qt::AlignBottom, text(i));
    }
    if (HasGrid) {
        p.setPen(ColorGrid);
        // Dividers fall between visible slots, so none is drawn under the last one.
        for (int k = 0; k < n; ++k)
            p.drawLine(0, (k + 1) * RowHeight, area.width(), (k + 1) * RowHeight);
    }
    p.end();
    if (refresh)
        update(area);
}

void BCGridSimple::beforeCopy(bool)
{
    const int W = width();
    const int H = height();
    // The whole look is rebuilt at every paint; RePaint(false) adds the rows without requesting
    // another update from inside the paint.
    BUFF.fill(BandColor);
    {
        QPainter p(&BUFF);
        QFont f = font();
        f.setPixelSize(12);
        f.setBold(false);
        p.setFont(f);
        p.setPen(QColor(242, 242, 242));
        p.drawText(14, 12, Heading);
        p.fillRect(0, SimpleBand, W, H - SimpleBand, ColorBack);
        if (HasGrid && RowHeight > 0) {
            p.setPen(ColorGrid);
            for (int k = 0; k < lastSlot(); ++k) {
                const int y = SimpleBand + (k + 1) * RowHeight;
                p.drawLine(0, y, W, y);
            }
        }
    }
    RePaint(false);
}

void BCGridSimple::mousePressEvent(QMouseEvent* event)
{
    const int y = event->position().toPoint().y();
    // Example: y 50 with rows of 16 gives (50 - 15) / 16 = 2, the third visible row; a click in
    // the band truncates to the top row.
    const int d = RowHeight > 0 ? (y - SimpleBand) / RowHeight : y - SimpleBand;
    Row = std::max(0, IndexTop + d);
    // On an empty list this leaves Row at -1 and emits nothing.
    if (Row > Rows - 1)
        Row = Rows - 1;
    // An empty list has no row to report.
    if (Rows > 0)
        emit ValueChanged(Row);
    RePaint(true);
    event->accept();
}

void BCGridSimple::mouseMoveEvent(QMouseEvent* event)
{
    // While the pointer is dragged below the bottom edge, each move scrolls down one row.
    if (event->position().toPoint().y() > height())
        TopIndex(IndexTop + 1);
}

void BCGridSimple::wheelEvent(QWheelEvent* event)
{
    // Wheel up (positive delta in Qt) scrolls towards the first row.
    const int dy = event->angleDelta().y();
    // One row per wheel event, whatever the size of the delta.
    if (dy > 0)
        TopIndex(IndexTop - 1);
    else if (dy < 0)
        TopIndex(IndexTop + 1);
    event->accept();
}
