#pragma once
// Base of the zone editors: one range per multi instrument, each with a low and a high
// end that can meet but not cross. Setting an end from code pushes the other end along
// when it would cross; dragging an end stops at the other one.
#include "ui/DrawnCanvas.h"

#include "model/Bounds.h"

class QMouseEvent;
class QPainter;

class ZoneRangeCanvas : public DrawnCanvas {
    Q_OBJECT
public:
    explicit ZoneRangeCanvas(QWidget* parent = nullptr);

    int CurIndex = 0;
    int ChannelCount = 16; // ranges, at most 17

    virtual void PaintMe(int index, bool refresh) = 0;
    void Repaint(bool refresh);

signals:
    // While an end is dragged: on, and the end's position in the parent's coordinates;
    // off at release.
    void ZonePointer(bool on, int position);

protected:
    enum End { Low = 0, High = 1 };

    int ranges() const;
    // Sets one end of a range from code (never a user change).
    void setEnd(End end, int index, int value);
    // A drag of the grabbed end of the current range to value; returns false when it
    // would cross the other end or the end is there already (nothing changes, nothing is
    // raised then).
    bool dragTo(int value);

    // Tell the owner an end changed: by the user, or pushed by setting the other end.
    virtual void userChanged(End end, int index) = 0;
    virtual void pushed(End end, int index) = 0;

    // A press grabs an end (the editors decide which); moving drags it, release lets go.
    void mouseMoveEvent(QMouseEvent* event) override;
    void mouseReleaseEvent(QMouseEvent* event) override;
    // The value under a mouse position, and an end's pointer position for ZonePointer.
    virtual int valueAt(QPoint pos) const = 0;
    virtual int pointerAt(int value) const = 0;
    virtual int restingPointer() const = 0;

    // A filled rectangle with a one-pixel black frame inside its bounds.
    static void framed(QPainter& p, int x, int y, int w, int h, const QColor& fill);

    Arr<int, 16> lo_{};
    Arr<int, 16> hi_{};
    Arr<int, 16> mLo_{};
    Arr<int, 16> mHi_{};
    int grabbed_ = Low; // end grabbed by the last accepted press
    bool dragging_ = false;
};
