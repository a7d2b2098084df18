/*
 * Shows a list of text rows in columns under a heading band. GridCells holds the text row by row
 * and grows as rows are written. RePaint draws the visible rows from IndexTop, with the selected
 * Row in bold over a bar. beforeCopy draws the heading and then calls RePaint. Clicks, arrow keys,
 * dragging past the edges and the wheel change Row or IndexTop and report the selection through
 * ValueChanged.
 */
#include "controls/TextGridBase.h"

#include "controls/ArrowKeys.h"
#include "controls/TextLine.h"
#include "ui/FitText.h"

#include <QKeyEvent>
#include <QMouseEvent>
#include <QPainter>
#include <QWheelEvent>
#include <algorithm>

namespace {
constexpr int TextBand = 15;
constexpr int AreaX = 3;
// Space kept between a cell's text and the next column (or the grid's edge).
constexpr int GridCellGap = 2;
}

QString& GridCells::operator()(int row, int col)
{
    // Writes outside the grid go to a scratch string and are thrown away.
    if (row < 0 || row >= RowCapacity || col < 0 || col >= cols) {
        scratch.clear();
        return scratch;
    }
    const size_t at = size_t(row) * size_t(cols) + size_t(col);
    // Storage grows by whole rows. Example: writing row 3 with 5 columns grows it to 20 cells.
    if (at >= cells.size())
        cells.resize((size_t(row) + 1) * size_t(cols));
    return cells[at];
}

QString GridCells::at(int row, int col) const
{
    const size_t i = size_t(row) * size_t(cols) + size_t(col);
    // Reading never grows storage; cells beyond it read as empty.
    if (row < 0 || col < 0 || col >= cols || i >= cells.size())
        return {};
    return cells[i];
}

TextGridBase::TextGridBase(QWidget* parent)
    : BufferedCanvas(parent)
{
    setAttribute(Qt::WA_OpaquePaintEvent);
    setFocusPolicy(Qt::ClickFocus);
    // A width of 0 gives the first column no band of its own colour.
    ColWidth[0] = 0;
    ColWidth[1] = 40;
    ColWidth[2] = 100;
    ColWidth[3] = 30;
    ColWidth[4] = 67;
    ColorBack = QColor(15, 15, 15);
    ColorFore = QColor(128, 233, 255);
    ColorFixBack = QColor(83, 83, 83);
    ColorFixFore = QColor(244, 244, 244);
    ColorGrid = QColor(114, 114, 114);
    ColorSel = QColor(0, 0, 198);
}

int TextGridBase::visibleCount() const
{
    const int rh = rowHeight();
    // A zero row height counts every pixel as a row, which keeps the divide safe.
    return rh > 0 ? height() / rh : height();
}

int TextGridBase::lastSlot() const
{
    if (rowHeight() <= 0)
        return -1;
    // The last drawn slot can be one past the whole rows in view. Example: height 100 with a row
    // height of 16 shows 6 whole rows, and slots 0-6 are drawn if at least 7 rows exist.
    return std::min(visibleCount(), Rows - 1);
}

bool TextGridBase::AddRow(const QString& text)
{
    // A full grid refuses the row and Rows stays unchanged.
    if (Rows < 0 || Rows >= GridCells::RowCapacity)
        return false;
    Cell(Rows, 0) = text;
    ++Rows;
    return true;
}

int TextGridBase::topLimit() const
{
    // Example: 20 rows with 6 in view gives a highest top of 15.
    return Rows - visibleCount() + 1;
}

void TextGridBase::TopIndex(int n)
{
    if (n < 0)
        return;
    IndexTop = std::min(n, Rows - 1);
    IndexTop = std::min(IndexTop, topLimit());
    // With fewer rows than the view holds, the limit goes negative and the top stays at 0.
    if (IndexTop < 0)
        IndexTop = 0;
    RePaint(true);
}

void TextGridBase::ListIndex(int n)
{
    // A negative n leaves no row highlighted, since no drawn row index matches it.
    Row = std::min(n, Rows - 1);
    RePaint(true);
}

void TextGridBase::ColDisplay(int n)
{
    if (n < 1 || n > Cols)
        return;
    // Width 0 is not counted. Example: n 2 gives 4 + 40 + 100, which is 144.
    int w = 4;
    for (int k = 1; k <= n && k < int(ColWidth.size()); ++k)
        w += ColWidth[size_t(k)];
    resize(w, height());
    if (isVisible())
        repaint();
}

void TextGridBase::RePaint(bool refresh)
{
    init_BUFF();
    const int W = width();
    const int H = height();
    // The area starts under the heading band; the clip keeps rows off the heading.
    const QRect area(AreaX, TextBand, W - 8, H - 1);
    if (area.width() <= 0 || area.height() <= 0)
        return;
    QPainter p(&BUFF);
    p.setClipRect(area);
    p.translate(area.topLeft());
    const int fix = std::max(0, ColWidth[0]);
    p.fillRect(0, 0, fix, H - 2, ColorFixBack);
    p.fillRect(fix, 0, W - 1 - fix, H - 2, ColorBack);

    const int rh = rowHeight();
    const int n = lastSlot();
    const int base = textBaseline();
    QFont f = font();
    f.setPixelSize(std::max(1, TextSize));
    const int first = firstDrawnColumn();
    const int last = std::min(Cols - 1, Cell.columns() - 1);
    // A cell's text stays in its column (the last one reaches the grid's edge), on the
    // row's baseline; a text too wide for it is drawn narrower or smaller, never cut.
    auto cellRoom = [&](int left, int column, int k) {
        // Only the last column's text may run to the grid's right edge.
        const int right = column >= last ? area.width() : left + ColWidth[size_t(column)];
        return baselineRoom(f, left, k * rh + base, right - left - GridCellGap);
    };
    constexpr int flags = Qt::AlignLeft | Qt::AlignBottom;
    // The first column with the selection bar, then the other columns, one at a time.
    for (int k = 0; k <= n; ++k) {
        const int i = IndexTop + k;
        const bool sel = i == Row;
        // The selection bar spans the whole row, across every column.
        if (sel)
            p.fillRect(0, k * rh, W, rh - 1, ColorSel);
        f.setBold(sel);
        p.setFont(f);
        p.setPen(ColorFixFore);
        FitText::draw(p, cellRoom(6, first, k), flags, Cell.at(i, first));
    }
    // Column texts start 6 px inside the area, plus the widths of the columns before them.
    int x = 6 + ColWidth[size_t(first)];
    p.setPen(ColorFore);
    for (int j = first + 1; j <= last; ++j) {
        for (int k = 0; k <= n; ++k) {
            const int i = IndexTop + k;
            f.setBold(i == Row);
            p.setFont(f);
            FitText::draw(p, cellRoom(x, j, k), flags, Cell.at(i, j));
        }
        x += ColWidth[size_t(j)];
    }
    if (HasGrid) {
        p.setPen(ColorGrid);
        // Lines go between drawn rows only, not above the first row.
        for (int k = 0; k < n; ++k)
            p.drawLine(0, (k + 1) * rh, W, (k + 1) * rh);
    }
    p.end();
    if (refresh)
        update(area);
}

void TextGridBase::beforeCopy(bool)
{
    const int W = width();
    // The heading band and its grid lines are drawn here; RePaint then draws the rows without an
    // extra repaint.
    BUFF.fill(ColorBack);
    {
        QPainter p(&BUFF);
        p.fillRect(4, 1, W - 8, 13, QColor(255, 255, 240));
        QFont f = font();
        f.setPixelSize(12);
        f.setBold(true);
        p.setFont(f);
        p.setPen(QColor(15, 15, 15));
        p.drawText(14, 12, Heading);
        if (HasGrid && rowHeight() > 0) {
            p.setPen(ColorGrid);
            for (int k = 0; k < lastSlot(); ++k) {
                const int y = TextBand + (k + 1) * rowHeight();
                p.drawLine(0, y, W, y);
            }
        }
    }
    RePaint(false);
}

void TextGridBase::mousePressEvent(QMouseEvent* event)
{
    const int y = event->position().toPoint().y();
    const int rh = rowHeight();
    // Example with a row height of 16: y 47 gives (47 - 15) / 16, which is 2, so the row is
    // IndexTop + 2. The result is then held within 0..Rows - 1.
    const int d = rh != 0 ? (y - TextBand) / rh : y - TextBand;
    Row = std::max(0, IndexTop + d);
    if (Row > Rows - 1)
        Row = Rows - 1;
    const bool any = Rows > 0;
    // contextPress_ is true only while ValueChanged is being delivered, so handlers can tell a
    // right click.
    contextPress_ = event->button() == Qt::RightButton;
    if (any)
        emit ValueChanged(Row);
    contextPress_ = false;
    RePaint(true);
    dragging = true;
    // When contextClick handles a right click, the press starts no drag.
    if (event->button() == Qt::RightButton && any && contextClick(Row))
        dragging = false;
    event->accept();
}

bool TextGridBase::contextClick(int)
{
    return false;
}

void TextGridBase::mouseMoveEvent(QMouseEvent* event)
{
    if (!dragging)
        return;
    const int y = event->position().toPoint().y();
    // While a drag is held below or above the grid, each move scrolls by one row.
    if (y > height())
        TopIndex(IndexTop + 1);
    else if (y < 0)
        TopIndex(IndexTop - 1);
}

void TextGridBase::mouseReleaseEvent(QMouseEvent*)
{
    dragging = false;
}

void TextGridBase::wheelEvent(QWheelEvent* event)
{
    // Wheel up (positive delta in Qt) scrolls towards the first row.
    const int dy = event->angleDelta().y();
    if (dy > 0)
        TopIndex(IndexTop - 1);
    else if (dy < 0)
        TopIndex(IndexTop + 1);
    event->accept();
}

void TextGridBase::keyPressEvent(QKeyEvent* event)
{
    // An arrow key picks the neighbouring row as a click on it would, scrolled into view;
    // at either end, or with no row picked, it does nothing.
    const int step = arrowKeyStep(event->key());
    const int n = Row + step;
    if (step != 0 && Row >= 0 && n >= 0 && n < Rows) {
        Row = n;
        const int shown = visibleCount(); // whole rows in view
        // Scrolling brings the new row into view at the nearest edge.
        if (Row < IndexTop)
            TopIndex(Row);
        else if (shown > 0 && Row > IndexTop + shown - 1)
            TopIndex(Row - shown + 1);
        emit ValueChanged(Row);
        RePaint(true);
    }
    // The key is passed on to the parent even after the row changes.
    event->ignore();
}
