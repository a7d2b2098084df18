#pragma once
// One velocity range per multi instrument: a column per instrument with a 0-127 scale from
// bottom to top (one pixel per value), the zone between a bottom and a top handle, and the
// values of both ends in boxes below and above. The user drags a handle up or down; the
// ends can meet but not cross.
#include "controls/ZoneRangeCanvas.h"

class VelZoneClass : public ZoneRangeCanvas {
    Q_OBJECT
public:
    explicit VelZoneClass(QWidget* parent = nullptr);

    Arr<int, 16>& ValueB = lo_;
    Arr<int, 16>& ValueT = hi_;
    Arr<int, 16>& mValueB = mLo_;
    Arr<int, 16>& mValueT = mHi_;
    int PP = 16;        // y of value 127
    int& BT = grabbed_; // end grabbed by the last accepted press: 0 bottom, 1 top

    // Opening: every column 1-127, the control sized to its columns, the buffer made.
    void Open();

    // Set one end of a column from code. Never raises ValueChangedB/T: when the new end
    // pushes the other one along, the other end is set too and PushedT/PushedB says so.
    void SetValueB(int index, int value) { setEnd(Low, index, value); }
    void SetValueT(int index, int value) { setEnd(High, index, value); }

    // y of a value in the control.
    int GetPos(int value) const { return PP + 127 - value; }

    void PaintMe(int column, bool refresh) override;

signals:
    void ValueChangedB(int index);
    void ValueChangedT(int index);
    void PushedB(int index);
    void PushedT(int index);

protected:
    void paintBuffer() override;
    void mousePressEvent(QMouseEvent* event) override;
    void userChanged(End end, int index) override;
    void pushed(End end, int index) override;
    // One value per pixel, over the whole scale 0-127 (the top end can go back to 127).
    int valueAt(QPoint pos) const override { return std::clamp(PP + 127 - pos.y(), 0, 127); }
    int pointerAt(int value) const override { return y() + GetPos(value); }
    int restingPointer() const override { return PP; }
};
