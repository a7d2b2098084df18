#pragma once
// The drum map's slot table: 32 rows of 21 pixels, four text columns (sound, name, key,
// output) and three sliders (volume, pan, transpose). The owner writes Cell and shows
// values with SetValue (never raising ValueChanged); presses raise ShowMenu, drags and
// wheel steps on a slider raise ValueChanged with the new value in Value.
#include <QColor>
#include <QString>
#include <array>

#include "ui/DrawnCanvas.h"

class Drum_Grid : public DrawnCanvas {
    Q_OBJECT
public:
    enum Kind { Text = 0, Slider = 2 };
    struct Column {
        int left;
        int kind;
        int min, max;
        QColor colour;
        int boxWidth; // the width of the box a text column's cell is drawn in (columns 1-4)
    };
    // The nine columns, left to right.
    static const std::array<Column, 9>& Columns();

    static constexpr int Rows = 32;
    static constexpr int Cols = 9;
    static constexpr int RowHeight = 21;
    static constexpr int SliderZone = 130;
    static constexpr int Thumb = 33;

    explicit Drum_Grid(QWidget* parent = nullptr);

    QString Cell[Rows + 1][33];
    int Value[Rows + 1][33] = {};
    int mValue[Rows + 1][33] = {};
    int Row = -1;
    int Col = -1;

    int ColLeft(int column) const { return Columns()[size_t(column)].left; }
    int Min(int column) const { return min_[size_t(column)]; }
    int Max(int column) const { return max_[size_t(column)]; }
    float Range(int column) const { return range_[size_t(column)]; }
    bool isSlider(int column) const { return column >= 0 && column < Cols && Columns()[size_t(column)].kind == Slider; }
    bool dragging() const { return dragging_; }

    void SetMinMax(int column, int min, int max);
    // Shows a value from code; a value below 0 or the one shown draws nothing.
    virtual void SetValue(int value, int row, int column, bool redraw);
    // Redraws a text cell (columns 1-4) after its Cell changed.
    virtual void Setlabel(int row, int column, bool redraw);
    // One user step of a slider cell; raises ValueChanged.
    void Increment(int row, int column, int step);

    // The thumb's offset in its slider for a value, and the value a drag d pixels right of
    // the track's start gives.
    int thumbOffset(int column, int value) const;
    int dragValue(int column, int d) const;
    // The cell (row, column) under a point.
    QPoint cellAt(int x, int y) const;
    // The rectangle of a cell's slider picture, and of a text column's box.
    QRect sliderRect(int row, int column) const;
    QRect textBox(int row, int column) const;

signals:
    void ShowMenu(int row, int column);
    void ValueChanged(int row, int column);

protected:
    void paintBuffer() override;
    void mousePressEvent(QMouseEvent* event) override;
    void mouseMoveEvent(QMouseEvent* event) override;
    void mouseReleaseEvent(QMouseEvent* event) override;
    void wheelEvent(QWheelEvent* event) override;

private:
    void paintSlider(QPainter& p, int row, int column);
    std::array<int, Cols> min_{};
    std::array<int, Cols> max_{};
    std::array<float, Cols> range_{};
    bool dragging_ = false;
};
