/*
 * Keeps the low and high end of each range, plus a shadow copy (mLo_, mHi_) of what was last set
 * or dragged, and keeps the ends from crossing. Code changes an end through setEnd and the mouse
 * through dragTo. Both redraw through the editor's PaintMe and report through its userChanged or
 * pushed.
 */
#include "controls/ZoneRangeCanvas.h"

#include <QMouseEvent>
#include <QPainter>

ZoneRangeCanvas::ZoneRangeCanvas(QWidget* parent)
    : DrawnCanvas(parent)
{
    startFill = backColor();
}

int ZoneRangeCanvas::ranges() const { return std::clamp(ChannelCount, 0, 17); }

void ZoneRangeCanvas::Repaint(bool refresh)
{
    for (int i = 0; i < ranges(); ++i)
        PaintMe(i, refresh);
}

void ZoneRangeCanvas::setEnd(End end, int index, int value)
{
    if (index < 0 || index >= ranges())
        return;
    (end == Low ? lo_ : hi_)[index] = value;
    // Both ends already match the shadow, so nothing is redrawn or raised.
    if (mLo_[index] == lo_[index] && mHi_[index] == hi_[index])
        return;
    (end == Low ? mLo_ : mHi_)[index] = value;
    // Example: low is 10 and high is 50, and high is set to 5. The recursive call moves low to 5
    // too. Low then equals high, so the recursion stops after one level, and pushed(Low) follows.
    if (hi_[index] < lo_[index]) {
        const End other = end == Low ? High : Low;
        setEnd(other, index, value);
        pushed(other, index);
    }
    PaintMe(index, true);
}

bool ZoneRangeCanvas::dragTo(int value)
{
    const int i = CurIndex;
    if (i < 0 || i >= ranges())
        return false;
    if (grabbed_ == High) {
        // A top below the bottom is refused, so the drag stops where the ends meet.
        if (lo_[i] > value || hi_[i] == value)
            return false;
        hi_[i] = mHi_[i] = value;
    } else {
        if (value > hi_[i] || lo_[i] == value)
            return false;
        lo_[i] = mLo_[i] = value;
    }
    // What is shown is what was dragged: a later value from code is compared with it.
    userChanged(End(grabbed_), i);
    return true;
}

void ZoneRangeCanvas::mouseMoveEvent(QMouseEvent* event)
{
    if (!dragging_ || !(event->buttons() & Qt::LeftButton)) {
        event->ignore();
        return;
    }
    const int value = valueAt(event->position().toPoint());
    // Redraw and pointer only follow a drag that really moved an end.
    if (!dragTo(value))
        return;
    PaintMe(CurIndex, true);
    emit ZonePointer(true, pointerAt(value));
}

void ZoneRangeCanvas::mouseReleaseEvent(QMouseEvent* event)
{
    if (!dragging_) {
        event->ignore();
        return;
    }
    dragging_ = false;
    emit ZonePointer(false, restingPointer());
}

void ZoneRangeCanvas::framed(QPainter& p, int x, int y, int w, int h, const QColor& fill)
{
    if (w <= 0 || h <= 0)
        return;
    p.fillRect(x, y, w, h, fill);
    p.setPen(Qt::black);
    p.setBrush(Qt::NoBrush);
    // A one-pixel pen drawn at w-1 by h-1 covers exactly the w by h pixels just filled.
    p.drawRect(x, y, w - 1, h - 1);
}
