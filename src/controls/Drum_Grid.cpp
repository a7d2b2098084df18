/*
 * Draws the drum map's 32 slot rows into the buffer and turns presses, drags and wheel steps into
 * edits of the slider cells. Per-column limits from SetMinMax set each slider's units per pixel,
 * and thumbOffset and dragValue convert between value and pixel in opposite directions. Value
 * holds the last value given, mValue the value last shown (-99 until the first show), and every
 * change is compared against mValue. Row and Col record the cell of the last press or wheel step,
 * and a drag keeps editing that cell.
 */
#include "controls/Drum_Grid.h"

#include <QMouseEvent>
#include <QPainter>
#include <QWheelEvent>
#include <cmath>

#include "ui/FitText.h"
#include "ui/pictures/Pictures.h"

namespace {
// Truncates toward zero on both sides of 0, e.g. -2.7 gives -2 and 2.7 gives 2.
int truncToIntGrid(double v) { return v >= 0 ? int(v) : -int(-v); }
} // namespace

const std::array<Drum_Grid::Column, 9>& Drum_Grid::Columns()
{
    // Sliders are columns 5-7; columns 0 and 8 are plain text with no box, and every text column
    // has min and max 0.
    static const std::array<Column, 9> columns{{
        {0, Text, 0, 0, Qt::black, 0},
        {28, Text, 0, 0, QColor(236, 194, 98), 34},
        {64, Text, 0, 0, QColor(0, 255, 255), 130},
        {196, Text, 0, 0, QColor(253, 220, 170), 34},
        {232, Text, 0, 0, QColor(253, 220, 170), 45},
        {279, Slider, 0, 127, Qt::white, 0},
        {414, Slider, 0, 127, Qt::white, 0},
        {549, Slider, 4, 124, Qt::white, 0},
        {684, Text, 0, 0, Qt::black, 0},
    }};
    return columns;
}

Drum_Grid::Drum_Grid(QWidget* parent) : DrawnCanvas(parent, true)
{
    setFocusPolicy(Qt::NoFocus);
    for (int c = 0; c < Cols; ++c)
        SetMinMax(c, Columns()[size_t(c)].min, Columns()[size_t(c)].max);
    // Rows + 1 rows are set, matching the arrays' size; only slider columns start at -99, so their
    // first SetValue always counts as a change and redraws.
    for (int r = 0; r <= Rows; ++r)
        for (int c = 0; c < 33; ++c)
            mValue[r][c] = isSlider(c) ? -99 : 0;
}

void Drum_Grid::SetMinMax(int column, int min, int max)
{
    if (column < 0 || column >= Cols)
        return;
    min_[size_t(column)] = min;
    max_[size_t(column)] = max;
    if (isSlider(column))
        range_[size_t(column)] = float(max - min) / float(SliderZone - Thumb);
}

int Drum_Grid::thumbOffset(int column, int value) const
{
    const float range = Range(column);
    // Text columns, or a slider whose max does not exceed its min, have no usable scale, so the
    // thumb stays at the start.
    if (!(range > 0.0f))
        return 0;
    // The single-precision range divides in double, as the drag's product is single.
    return truncToIntGrid(double(value - Min(column)) / double(range));
}

int Drum_Grid::dragValue(int column, int d) const
{
    // A pointer left of the track counts as 0 pixels, giving Min; e.g. d = 50 on a 0-127 column
    // gives floor(65.46) = 65, and anything past about 97 pixels is held at Max.
    d = std::max(d, 0);
    const float product = Range(column) * float(d);
    int n = Min(column) + int(std::floor(product));
    if (n > Max(column))
        n = Max(column);
    if (n < Min(column))
        n = Min(column);
    return n;
}

QPoint Drum_Grid::cellAt(int x, int y) const
{
    // The row is y / 21, clamped to 0-31 below, so a point below the last row still maps to row
    // 31.
    int row = y < 0 ? 0 : y / RowHeight;
    int column = Cols - 1;
    for (int k = 0; k < Cols; ++k) {
        // Picks the last column whose left edge is at or left of x, e.g. x = 300 lands in column 5
        // (left 279); a negative x gives -1, clamped to 0, and anything from 684 on is column 8.
        if (x < ColLeft(k)) {
            column = k - 1;
            break;
        }
    }
    return QPoint(std::clamp(column, 0, Cols - 1), std::clamp(row, 0, Rows - 1));
}

QRect Drum_Grid::sliderRect(int row, int column) const
{
    return QRect(ColLeft(column), RowHeight * row, SliderZone, 22);
}

void Drum_Grid::SetValue(int value, int row, int column, bool redraw)
{
    // Row 32 and columns up to 32 are accepted because the arrays have that room, although only
    // rows 0-31 and columns 0-8 are ever drawn.
    if (row < 0 || row > Rows || column < 0 || column > 32)
        return;
    Value[row][column] = value;
    // Value takes even a negative value, but only a non-negative value that differs from the shown
    // one moves mValue and redraws.
    if (value < 0 || value == mValue[row][column])
        return;
    mValue[row][column] = value;
    if (redraw && isSlider(column))
        update(sliderRect(row, column));
}

void Drum_Grid::Setlabel(int row, int column, bool redraw)
{
    if (row < 0 || row >= Rows || column < 1 || column > 4)
        return;
    if (redraw)
        update(textBox(row, column));
}

QRect Drum_Grid::textBox(int row, int column) const
{
    return QRect(ColLeft(column), RowHeight * row + 3, Columns()[size_t(column)].boxWidth, 15);
}

void Drum_Grid::Increment(int row, int column, int step)
{
    if (row < 0 || row >= Rows || column < 0 || column >= Cols)
        return;
    const int n = Value[row][column] + step;
    // Text columns never change here, since any step leaves their 0-0 range; the new value is
    // compared with the value shown, not with Value.
    if (n < Min(column) || n > Max(column) || n == mValue[row][column])
        return;
    Value[row][column] = n;
    // Raised while mValue still holds the old value; SetValue then updates it and redraws the
    // slider.
    emit ValueChanged(row, column);
    if (isSlider(column))
        SetValue(Value[row][column], row, column, true);
}

void Drum_Grid::paintSlider(QPainter& p, int row, int column)
{
    const QPoint at(ColLeft(column), RowHeight * row);
    p.drawPixmap(at, Pictures::get(QStringLiteral("DrmSuv.bmp"), QSize(SliderZone, 22)));
    // A negative Value (not a real value) falls back to the value last shown.
    const int x = thumbOffset(column, Value[row][column] < 0 ? mValue[row][column] : Value[row][column]);
    p.drawPixmap(at + QPoint(x, 2), Pictures::get(QStringLiteral("DrmTmb.bmp")));
    p.setPen(Qt::white);
    p.drawText(at + QPoint(x + 6, 15), Cell[row][column]);
}

void Drum_Grid::paintBuffer()
{
    QPainter p(&BUFF);
    p.fillRect(rect(), QColor(15, 15, 15));
    QFont font(QStringLiteral("Arial"));
    font.setPixelSize(12);
    p.setFont(font);
    const QPixmap background = Pictures::get(QStringLiteral("DrmKey.bmp"));
    for (int i = 0; i < Rows; ++i) {
        const int y = RowHeight * i;
        p.drawPixmap(0, y, background);
        p.setPen(Qt::black);
        p.drawText(2, y + 15, QString::number(i + 1) + QLatin1Char('.'));
        // Each text in its box: a name too wide for it is drawn narrower or smaller.
        for (int k = 1; k <= 4; ++k) {
            p.setPen(Columns()[size_t(k)].colour);
            FitText::draw(p, textBox(i, k), Qt::AlignLeft | Qt::AlignVCenter, Cell[i][k]);
        }
    }
    // Sliders are drawn after every text row, over whatever lies in their rectangles.
    for (int i = 0; i < Rows; ++i)
        for (int k = 5; k <= 7; ++k)
            paintSlider(p, i, k);
}

void Drum_Grid::mousePressEvent(QMouseEvent* event)
{
    const QPoint pos = event->position().toPoint();
    const QPoint cell = cellAt(pos.x(), pos.y());
    Row = cell.y();
    Col = cell.x();
    // Column 8 is ignored, so the press goes on to the parent; every other column asks for its
    // menu here.
    if (Col > 7) {
        event->ignore();
        return;
    }
    dragging_ = isSlider(Col);
    emit ShowMenu(Row, Col);
    event->accept();
}

void Drum_Grid::mouseMoveEvent(QMouseEvent* event)
{
    if (!dragging_ || !isSlider(Col) || Row < 0)
        return;
    // The pointer 13 pixels right of the track's left edge gives d = 0, that is Min.
    const int d = int(event->position().x()) - 13 - ColLeft(Col);
    const int n = dragValue(Col, d);
    if (n == mValue[Row][Col])
        return;
    // Cell is written before SetValue, so the redraw it asks for shows the new text; column 7
    // shows n - 64 (70 gives "6"), column 6 a pan (60 gives "L4", 64 "CNT", 70 "R6").
    if (Col == 5)
        Cell[Row][Col] = QString::number(n);
    else if (Col == 7)
        Cell[Row][Col] = QString::number(n - 64);
    else
        Cell[Row][Col] = n < 64 ? QStringLiteral("L%1").arg(64 - n)
                                : (n == 64 ? QStringLiteral("CNT") : QStringLiteral("R%1").arg(n - 64));
    SetValue(n, Row, Col, true);
    emit ValueChanged(Row, Col);
}

void Drum_Grid::mouseReleaseEvent(QMouseEvent*)
{
    if (!dragging_)
        return;
    dragging_ = false;
    // A slider drag ends with a second ShowMenu for the same cell.
    if (isSlider(Col))
        emit ShowMenu(Row, Col);
}

void Drum_Grid::wheelEvent(QWheelEvent* event)
{
    const QPoint pos = event->position().toPoint();
    const QPoint cell = cellAt(pos.x(), pos.y());
    Row = cell.y();
    Col = cell.x();
    const int dy = event->angleDelta().y();
    if (dy < 0)
        Increment(Row, Col, -1);
    else if (dy > 0)
        Increment(Row, Col, +1);
    // Ignored after handling, so the wheel event also reaches the parent.
    event->ignore();
}
