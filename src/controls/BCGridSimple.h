#pragma once
// One-column list under a dark heading band with one highlighted row; scrolls by wheel and
// by dragging below its bottom edge. A click selects the row under the pointer.
#include <QColor>
#include <QString>
#include <array>

#include "ui/BufferedCanvas.h"

class BCGridSimple : public BufferedCanvas {
    Q_OBJECT
public:
    static constexpr int Capacity = 256;

    explicit BCGridSimple(QWidget* parent = nullptr);

    void AddRow(const QString& text);
    void TopIndex(int n);
    void RePaint(bool refresh);
    void SetValue(int n);

    int Rows = 0;
    int RowHeight = 16;
    QColor ColorSel;
    QColor ColorFore;
    QColor ColorGrid;
    std::array<QString, Capacity> list;
    bool HasGrid = false;
    int IndexTop = 0;
    int Row = 0;
    int TextSize = 12;
    QString Heading;
    QColor ColorBack;

signals:
    // The row the user clicked; never raised for an empty list.
    void ValueChanged(int row);

protected:
    void beforeCopy(bool rebuilt) override;
    void mousePressEvent(QMouseEvent* event) override;
    void mouseMoveEvent(QMouseEvent* event) override;
    void wheelEvent(QWheelEvent* event) override;

private:
    int lastSlot() const;
    QString text(int row) const;
};
