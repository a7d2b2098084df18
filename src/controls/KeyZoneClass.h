#pragma once
// One key range per multi instrument: a row per instrument with the zone as a bar between
// a low and a high handle on a 0-127 key scale, and the note names of both ends. The user
// drags a handle sideways; the ends can meet but not cross.
#include "controls/ZoneRangeCanvas.h"

class KeyZoneClass : public ZoneRangeCanvas {
    Q_OBJECT
public:
    explicit KeyZoneClass(QWidget* parent = nullptr);

    Arr<int, 16>& ValueL = lo_;
    Arr<int, 16>& ValueR = hi_;
    Arr<int, 16>& mValueL = mLo_;
    Arr<int, 16>& mValueR = mHi_;
    int PP = 35;        // x of key 0 on the scale
    int& HL = grabbed_; // end grabbed by the last accepted press: 0 low, 1 high

    // Opening: every row the full range, the control sized to its rows, the buffer made.
    void Open();

    // Set one end of a row from code. Never raises ValueChangedL/R: when the new end
    // pushes the other one along, the other end is set too and PushedR/PushedL says so.
    void SetValueL(int index, int value) { setEnd(Low, index, value); }
    void SetValueR(int index, int value) { setEnd(High, index, value); }

    // x of the middle of a key on the scale, relative to the scale's start; handles are
    // drawn centred there and grabbed there.
    static int GetPos(int key);
    // The key under a scale offset d (pixels from the scale's start): KeyAt(GetPos(k)) == k.
    static int KeyAt(int d);

    void PaintMe(int row, bool refresh) override;

signals:
    // The user moved an end of row `index`.
    void ValueChangedL(int index);
    void ValueChangedR(int index);
    // Setting one end from code moved the other end of row `index` as well.
    void PushedL(int index);
    void PushedR(int index);

protected:
    void paintBuffer() override;
    void mousePressEvent(QMouseEvent* event) override;
    void userChanged(End end, int index) override;
    void pushed(End end, int index) override;
    int valueAt(QPoint pos) const override { return KeyAt(pos.x() - PP - grabOffset_); }
    int pointerAt(int key) const override { return x() + PP + GetPos(key); }
    int restingPointer() const override { return PP; }

private:
    int handleLeft(int key) const;
    int grabOffset_ = 0; // pointer minus the grabbed handle's centre at the press
};
