#pragma once
// Sixteen vertical bars, one per step of a sixteen-step pattern, each with its step number
// above and a value text below the base line. Mode 0: a sweep sets every bar it crosses to
// the height under the pointer; mode 1: a press picks one bar and the drag edits only it;
// any other mode: not editable.
#include "ui/DrawnCanvas.h"

#include "model/Bounds.h"

class SliderBar : public DrawnCanvas {
    Q_OBJECT
public:
    explicit SliderBar(QWidget* parent = nullptr);

    Arr<int, 16> Value{};
    Arr<int, 16> mValue{}; // value each bar was last set to from code; -1: never set
    int ZeroLine = 100;
    int BarWidth = 30;
    int Min = 0;
    int Max = 7;
    int Mode = 0;
    int BarIndex = 0;
    int CapIndex = 0; // 1 step type, 2 length, 3 timing, 4 accent texts; others no text

    // Height of one value step of a bar, drawn and dragged alike.
    static constexpr int StepPixels = 12;

    // Opening: base line, pitch, "never set" marks and the drawing buffer.
    void Open();
    // Shows a value from code; never raises ValueChanged.
    void SetValue(int index, int value);
    // Draws bar `index` into the drawing buffer.
    void PaintMe(int index);

    // The bar under a pointer x, or -1.
    int barAt(int x) const;

signals:
    void ValueChanged(int index);

protected:
    void paintBuffer() override;
    void mousePressEvent(QMouseEvent* event) override;
    void mouseMoveEvent(QMouseEvent* event) override;
    void mouseReleaseEvent(QMouseEvent* event) override;

private:
    QString barText(int value) const;
    bool dragging_ = false;
};
