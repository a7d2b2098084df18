#pragma once
// One velocity range per multi instrument: a column per instrument with a 0-127 scale from
// bottom to top (one pixel per value), the zone between a bottom and a top handle, and the
// values of both ends in boxes below and above. The user drags a handle up or down; the
// ends can meet but not cross.
#include "controls/DrawnCanvas.h"

#include "model/Bounds.h"

class VelZoneClass : public DrawnCanvas {
    Q_OBJECT
public:
    explicit VelZoneClass(QWidget* parent = nullptr);

    Arr<int, 16> ValueB{};
    Arr<int, 16> ValueT{};
    Arr<int, 16> mValueB{};
    Arr<int, 16> mValueT{};
    int CurIndex = 0;
    int ChannelCount = 16; // columns, at most 17
    int PP = 16;           // y of value 127
    int BT = 0;            // end grabbed by the last accepted press: 0 bottom, 1 top

    // Opening: every column 1-127, the control sized to its columns, the buffer made.
    void Open();

    // Set one end of a column from code. Never raises ValueChangedB/T: when the new end
    // pushes the other one along, the other end is set too and PushedT/PushedB says so.
    void SetValueB(int index, int value);
    void SetValueT(int index, int value);

    // y of a value in the control.
    int GetPos(int value) const { return PP + 127 - value; }

    void PaintMe(int column, bool refresh);
    void Repaint(bool refresh);

signals:
    void ValueChangedB(int index);
    void ValueChangedT(int index);
    void PushedB(int index);
    void PushedT(int index);
    // While an end is dragged: on, and the end's y in the parent's coordinates; off at release.
    void ZonePointer(bool on, int position);

protected:
    void paintBuffer() override;
    void mousePressEvent(QMouseEvent* event) override;
    void mouseMoveEvent(QMouseEvent* event) override;
    void mouseReleaseEvent(QMouseEvent* event) override;

private:
    int columns() const;
    bool dragging_ = false;
};
