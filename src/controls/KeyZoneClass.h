#pragma once
// One key range per multi instrument: a row per instrument with the zone as a bar between
// a low and a high handle on a 0-127 key scale, and the note names of both ends. The user
// drags a handle sideways; the ends can meet but not cross.
#include "controls/DrawnCanvas.h"

#include "model/Bounds.h"

class KeyZoneClass : public DrawnCanvas {
    Q_OBJECT
public:
    explicit KeyZoneClass(QWidget* parent = nullptr);

    Arr<int, 16> ValueL{};
    Arr<int, 16> ValueR{};
    Arr<int, 16> mValueL{};
    Arr<int, 16> mValueR{};
    int CurIndex = 0;
    int ChannelCount = 16; // rows, at most 17
    int PP = 35;           // x of key 0 on the scale
    int HL = 0;            // end grabbed by the last accepted press: 0 low, 1 high

    // Opening: every row the full range, the control sized to its rows, the buffer made.
    void Open();

    // Set one end of a row from code. Never raises ValueChangedL/R: when the new end
    // pushes the other one along, the other end is set too and PushedR/PushedL says so.
    void SetValueL(int index, int value);
    void SetValueR(int index, int value);

    // x of a key on the scale, relative to the scale's start.
    static int GetPos(int key);
    // The key under a scale offset d (pixels from the scale's start).
    static int KeyAt(int d);

    void PaintMe(int row, bool refresh);
    void Repaint(bool refresh);

signals:
    // The user moved an end of row `index`.
    void ValueChangedL(int index);
    void ValueChangedR(int index);
    // Setting one end from code moved the other end of row `index` as well.
    void PushedL(int index);
    void PushedR(int index);
    // While an end is dragged: on, and the end's x in the parent's coordinates; off at release.
    void ZonePointer(bool on, int position);

protected:
    void paintBuffer() override;
    void mousePressEvent(QMouseEvent* event) override;
    void mouseMoveEvent(QMouseEvent* event) override;
    void mouseReleaseEvent(QMouseEvent* event) override;

private:
    int rows() const;
    bool dragging_ = false;
};
