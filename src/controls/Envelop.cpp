/*
 * Edits an envelope whose points hold a time (ValueX, the segment's length before the point) and a
 * level (ValueY, stored minus offset). placeX and placeY turn these values into pixel positions XX
 * and YY; PaintMe draws the grid, curve, handles and, during a drag, a readout into the buffer,
 * and beforeCopy repeats this at each copy so the screen follows the values. A press on a handle
 * starts a drag that reports changes with ValueChangedX/Y, measured from the values saved at the
 * press. Initialize must run after the level range is set and before any drag.
 */
#include "controls/Envelop.h"

#include "controls/TextLine.h"
#include "ui/FitText.h"

#include <QMouseEvent>
#include <QPainter>
#include <algorithm>
#include <cmath>

namespace {
const QColor EnvelopBack(41, 84, 84);
const QColor GridGrey(107, 107, 107);
const QColor MidGreen(0, 138, 35);
const QColor Curve(128, 255, 255);
const QColor Readout(244, 207, 166);
const QColor Light(245, 245, 245);

bool validIndex(int i) { return i >= 0 && i < Envelop::Points; }
}

Envelop::Envelop(QWidget* parent)
    : BufferedCanvas(parent)
{
    setAttribute(Qt::WA_OpaquePaintEvent);
}

void Envelop::Initialize()
{
    init_BUFF();
    const int span = MaxY - MinY;
    // Without a level range there is no scale: every point sits at the left on the base
    // line and the handles cannot be dragged.
    Scale = span > 0 ? float(double(height() - 6) / double(span)) : 0.0f;
}

int Envelop::lastPoint() const
{
    // Points up to NumberOfLines + 1 are live, e.g. 3 lines make point 4 the last, held within
    // 0-10.
    return std::clamp(NumberOfLines + 1, 0, Placed - 1);
}

void Envelop::placeX()
{
    // Truncated at every step, as the positions are accumulated along the chain.
    const double scale = ScaleX > 0.0f ? double(ScaleX) : double(Scale);
    // XX[0] is never written here, so point 0 stays where it was set.
    for (int i = 1; i < Placed; ++i)
        XX[i] = truncToInt(XX[i - 1] + double(ValueX[i]) * scale);
}

void Envelop::placeY()
{
    // Level 0 sits 3 pixels above the bottom; higher levels go up by Scale each.
    const int base = height() - 3;
    for (int i = 0; i < Placed; ++i)
        YY[i] = truncToInt(base - double(ValueY[i]) * double(Scale));
}

void Envelop::SetValueX(int index, int value, bool repaint)
{
    // Index 0 is refused, keeping point 0's time fixed; the time itself is not range-checked here.
    if (index <= 0 || !validIndex(index))
        return;
    ValueX[index] = value;
    placeX();
    // Every paint draws the graph afresh from the values, so a change only asks for one.
    if (repaint)
        update();
}

void Envelop::SetValueY(int index, int value, bool repaint)
{
    // The level is checked in the caller's units, then stored minus offset, e.g. offset -64 stores
    // level 0 as 64.
    if (!validIndex(index) || value < MinY || value > MaxY)
        return;
    ValueY[index] = value - offset;
    placeY();
    if (repaint)
        update();
}

void Envelop::PaintMe(bool repaint)
{
    init_BUFF();
    const int W = width();
    const int H = height();
    BUFF.fill(EnvelopBack);
    QPainter p(&BUFF);

    p.setPen(GridGrey);
    int d = 0;
    if (HasGrid) {
        // Four equal bands of the height minus margins; the same d spaces the vertical lines.
        d = std::max(0, (H - 5) / 4);
        for (int y : {3, d + 3, 3 * d + 3, 4 * d + 3})
            p.drawLine(0, y, W, y);
        if (d > 0) {
            for (int x = d; x < W; x += d)
                p.drawLine(x, 3, x, H - 3);
        }
    }
    if (HasMidGrid)
        p.setPen(MidGreen);
    // The middle line is drawn in every case, green with HasMidGrid, else grey; with no grid d is
    // 0 and it falls on the top line at y = 3.
    p.drawLine(0, 2 * d + 3, W, 2 * d + 3);

    // The envelope itself is drawn smooth; pixel centres sit at +0.5.
    p.setRenderHint(QPainter::Antialiasing);
    p.setPen(QPen(Curve, 1.2));
    // At most nine segments' worth of indices, so the last segment ends at point 10.
    const int segments = std::min(NumberOfLines, Placed - 2);
    for (int i = 0; i <= segments; ++i)
        p.drawLine(QPointF(XX[i] + 0.5, YY[i] + 0.5), QPointF(XX[i + 1] + 0.5, YY[i + 1] + 0.5));
    p.setPen(Qt::NoPen);
    p.setBrush(Curve);
    for (int j = 0; j <= lastPoint(); ++j) {
        if (Box[j])
            p.drawEllipse(QRectF(XX[j] - 2.0, YY[j] - 2.0, 5.0, 5.0));
    }
    p.setRenderHint(QPainter::Antialiasing, false);

    if (Down && validIndex(DownIndex) && DownIndex < Placed) {
        QFont f = font();
        f.setPixelSize(9);
        p.setFont(f);
        p.setPen(Readout);
        const QString text = QString::number(ValueX[DownIndex]) + QStringLiteral(" , ")
            + QString::number(ValueY[DownIndex] + offset);
        // Beside the point inside the frame: to its right, or to its left where the right
        // has no room for it.
        const QFontMetrics fm(f);
        // The baseline follows the point but stays at least 15 and keeps the whole text inside the
        // frame.
        const int baseline = std::clamp(std::max(YY[DownIndex], 15), 2 + fm.ascent(), H - 2 - fm.descent());
        const int x = XX[DownIndex];
        QRect room = baselineRoom(f, x + 5, baseline, W - 2 - (x + 5));
        int flags = Qt::AlignLeft | Qt::AlignBottom;
        // The text moves left of the point only when it does not fit on the right and the left
        // offers more room.
        if (fm.horizontalAdvance(text) > room.width() && x - 5 - 2 > room.width()) {
            room.setLeft(2);
            room.setRight(x - 5);
            flags = Qt::AlignRight | Qt::AlignBottom;
        }
        FitText::draw(p, room, flags, text);
    }

    p.setPen(Qt::black);
    p.drawLine(0, 1, W, 1);
    p.drawLine(1, 0, 1, H);
    p.setPen(Light);
    p.drawLine(0, H - 1, W, H - 1);
    p.drawLine(W - 1, 0, W - 1, H);
    p.end();
    if (repaint)
        update();
}

void Envelop::beforeCopy(bool)
{
    // Each copy of the buffer is rebuilt from the current values first.
    PaintMe(false);
}

void Envelop::mousePressEvent(QMouseEvent* event)
{
    const int x = event->position().toPoint().x();
    const int y = event->position().toPoint().y();
    if (event->button() == Qt::LeftButton && Scale > 0.0f) {
        for (int i = 0; i <= lastPoint(); ++i) {
            // The hit box spans 11 pixels each way around the point; with overlapping handles the
            // lowest index wins.
            if (Box[i] && XX[i] - 6 < x && x < XX[i] + 6 && YY[i] - 6 < y && y < YY[i] + 6) {
                DownIndex = i;
                Down = true;
                CurrentX = x;
                CurrentY = y;
                DValX = ValueX[i];
                DvalY = ValueY[i];
                event->accept();
                return;
            }
        }
    }
    event->ignore();
}

void Envelop::mouseMoveEvent(QMouseEvent* event)
{
    if (!Down) {
        event->ignore();
        return;
    }
    const int x = event->position().toPoint().x();
    const int y = event->position().toPoint().y();
    if (x != xxx) {
        xxx = x;
        // The new time is the saved time plus the pointer's travel since the press, held within
        // 0-MaxX.
        const int t = std::max(0, std::min(DValX + (x - CurrentX), MaxX));
        if (t == ValueX[DownIndex])
            return;
        SetValueX(DownIndex, t, true);
        // Point 0 is fixed at the left edge: its time never changes, so nothing is reported.
        if (ValueX[DownIndex] == t)
            emit ValueChangedX(DownIndex, ValueX[DownIndex]);
    }
    if (y != yyy && !SkipY[DownIndex]) {
        yyy = y;
        // Moving up raises the level; the bounds are in shown units, offset included, and SkipY
        // locks a point's level.
        const int level = std::max(MinY, std::min(DvalY + offset + (CurrentY - y), MaxY));
        if (level != ValueY[DownIndex] + offset) {
            SetValueY(DownIndex, level, true);
            emit ValueChangedY(DownIndex, ValueY[DownIndex] + offset);
        }
    }
}

void Envelop::mouseReleaseEvent(QMouseEvent* event)
{
    if (!Down) {
        event->ignore();
        return;
    }
    Down = false;
    // Down is cleared before the redraw, so the readout disappears from the picture.
    PaintMe(true);
}
