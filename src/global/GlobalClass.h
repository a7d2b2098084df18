#pragma once
// The global settings page: one drawn canvas with a caption and a value box per global
// setting. A press, drag or wheel step on a box only asks for a value (ValueChanged) or a
// menu (ShowMenu); the box shows a value when the routing hands it back through
// Global_ParRQ / Global_ParMQ.
#include <QString>
#include <array>
#include <optional>

#include "ui/DrawnCanvas.h"

class QPainter;

// One caption or value box of the page.
struct ControlHolder {
    int Left = 0;
    int Top = 0;
    int Width = 0;
    int Height = 0;
    int Min = 0;
    int Max = 0;
    QString Caption; // caption: the setting's name; value box: the value's text
};

class GlobalClass : public DrawnCanvas {
    Q_OBJECT
public:
    static constexpr int LastIndex = 100;
    static constexpr QColor Background() { return QColor(235, 192, 63); }

    explicit GlobalClass(QWidget* parent = nullptr);

    // Lays the page out for the model in use (Initialize), once.
    void Open();
    void Initialize();

    // The value box at a point (strictly inside), the highest index where boxes overlap;
    // -1 for none.
    int FindIndex(int x, int y) const;

    // A value from code, numbered as the model in use numbers it. Raises nothing.
    void SetValue(int number, int value);
    // A Q box / a microQ number takes a value: stores it for the box, writes its text
    // (none: the box keeps its text) and asks for a repaint when redraw is set. A number
    // the page has no box for changes nothing on the page.
    void Global_ParRQ(int index, int value, bool redraw);
    void Global_ParMQ(int number, int value, bool redraw);

    std::array<ControlHolder, LastIndex + 1> CntLab{};
    std::array<ControlHolder, LastIndex + 1> CntDsc{};
    std::array<bool, LastIndex + 1> CntLab_on{};
    std::array<bool, LastIndex + 1> CntDsc_on{};
    std::array<int, LastIndex + 1> ParValue{};
    bool DragOn = false;
    int CurX = 0;
    int ParIndex = 0;
    int PreValue = 0;
    int WheelPar = -1;

signals:
    void ValueChanged(int index, int value);
    void ShowMenu(int index);

protected:
    void paintBuffer() override;
    void mousePressEvent(QMouseEvent* event) override;
    void mouseMoveEvent(QMouseEvent* event) override;
    void mouseReleaseEvent(QMouseEvent* event) override;
    void wheelEvent(QWheelEvent* event) override;

private:
    bool hasBox(int index) const { return index >= 0 && index <= LastIndex && CntLab_on[size_t(index)]; }
    void setText(int index, const std::optional<QString>& text);
    void PaintDsc(QPainter& p);
    void PaintLab(QPainter& p, int index);
};
