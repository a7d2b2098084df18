#pragma once
// The multi-column text grid shared by the bank grids, the pattern step grid and the key
// grid: a light heading band, a fixed band at the left, a hidden key column 0, up to five
// drawn columns, one highlighted row and optional lines between rows.
#include <QColor>
#include <QString>
#include <array>
#include <vector>

#include "ui/BufferedCanvas.h"

// Cell texts, rows 0-16383 by columns 0-5 (or as many columns as the grid asks for).
// Rows are stored only once they are written.
class GridCells {
public:
    static constexpr int RowCapacity = 16384;
    static constexpr int ColCapacity = 6;

    explicit GridCells(int columns = ColCapacity) : cols(columns) {}
    int columns() const { return cols; }

    // Writable cell; a position outside the store gives a scratch text that is never shown.
    QString& operator()(int row, int col);
    QString at(int row, int col) const;
    void clear() { cells.clear(); }

private:
    int cols;
    std::vector<QString> cells; // row by row, `cols` texts each
    QString scratch;
};

class TextGridBase : public BufferedCanvas {
    Q_OBJECT
public:
    explicit TextGridBase(QWidget* parent = nullptr);

    // Appends a row whose hidden column 0 holds text. False when the store is full.
    bool AddRow(const QString& text);
    void TopIndex(int n);
    void RePaint(bool refresh);
    void ListIndex(int n);
    void ColDisplay(int n);

    int Rows = 0;
    QColor ColorBack;
    QColor ColorSel;
    QColor ColorFore;
    QColor ColorGrid;
    GridCells Cell;
    bool HasGrid = false;
    int IndexTop = 0;
    int Row = -1;
    int TextSize = 12;
    int Cols = 0;
    std::array<int, 51> ColWidth{};
    QColor ColorFixBack;
    QColor ColorFixFore;
    QString Heading;

    // True while ValueChanged is raised for a right-click, which also opens a menu: an
    // owner may then select the row for the menu only.
    bool contextPress() const { return contextPress_; }

signals:
    // The row the user clicked or reached with an arrow key; never raised for an empty grid.
    void ValueChanged(int row);

protected:
    // The row height in use (the grids differ in where they keep it).
    virtual int rowHeight() const = 0;
    // Distance from a slot's top to its text baseline.
    virtual int textBaseline() const = 0;
    // Highest top row TopIndex allows, before the lower bound of 0.
    virtual int topLimit() const;
    // The first column drawn, in the fixed band; the bank grids keep column 0 hidden.
    virtual int firstDrawnColumn() const { return 1; }
    // A contextual click on a (non-empty) grid, after the row is selected and drawn.
    // Returns true when the press ends there (no drag scrolling follows).
    virtual bool contextClick(int row);

    void beforeCopy(bool rebuilt) override;
    void mousePressEvent(QMouseEvent* event) override;
    void mouseMoveEvent(QMouseEvent* event) override;
    void mouseReleaseEvent(QMouseEvent* event) override;
    void wheelEvent(QWheelEvent* event) override;
    void keyPressEvent(QKeyEvent* event) override;

    int visibleCount() const; // Height div RowHeight (Height when the row height is 0)
    int lastSlot() const;

private:
    bool dragging = false;
    bool contextPress_ = false;
};
