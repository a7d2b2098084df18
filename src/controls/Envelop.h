#pragma once
// Break-point envelope editor: a chain of points joined by lines; the user drags a point's
// handle sideways to change the time of the segment ending there and up/down for its level.
#include <array>

#include "ui/BufferedCanvas.h"

class Envelop : public BufferedCanvas {
    Q_OBJECT
public:
    static constexpr int Points = 13;   // indices 0-12 of the value arrays
    static constexpr int Placed = 11;   // points 0-10 have positions and handles

    explicit Envelop(QWidget* parent = nullptr);

    // Builds the buffer and the scale; call after MaxY and MinY are set.
    void Initialize();
    // Setters from code: never raise an event; the graph is drawn from the values at its
    // next paint (with repaint true one is asked for).
    void SetValueX(int index, int value, bool repaint);
    void SetValueY(int index, int value, bool repaint);
    // Redraws the whole image into the buffer; with repaint true the screen follows.
    void PaintMe(bool repaint);

    std::array<int, Points> ValueX{};
    std::array<int, Points> ValueY{};
    float Scale = 0.0f;
    // Pixels per time unit when it differs from Scale (0: Scale on both axes). Dragging
    // still moves a value by one unit per pixel.
    float ScaleX = 0.0f;
    int MaxX = 0;
    int MaxY = 0;
    int MinY = 0;
    int NumberOfLines = 0;
    std::array<int, Points> XX{};
    std::array<int, Points> YY{};
    std::array<bool, Placed> Box{};
    int DownIndex = 0;
    bool Down = false;
    int CurrentX = 0;
    int CurrentY = 0;
    int xxx = 0;
    int yyy = 0;
    int DvalY = 0;
    int DValX = 0;
    bool HasGrid = false;
    int offset = 0;
    bool HasMidGrid = false;
    std::array<bool, Points> SkipY{};

signals:
    void ValueChangedY(int index, int value);
    void ValueChangedX(int index, int value);

protected:
    void beforeCopy(bool rebuilt) override;
    void mousePressEvent(QMouseEvent* event) override;
    void mouseMoveEvent(QMouseEvent* event) override;
    void mouseReleaseEvent(QMouseEvent* event) override;

private:
    void placeX();
    void placeY();
    int lastPoint() const; // highest point index that is drawn and can be grabbed
};
