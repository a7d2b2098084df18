#pragma once
// The pattern window's step grid: the bank grid's look and behaviour with its row height
// kept in entry 0 of RowHeight, texts 2 pixels higher, no context event, 33 stored columns
// (row titles and 32 steps) and the titles of column 0 drawn in the fixed band.
#include <array>

#include "controls/TextGridBase.h"

class PatGridCon : public TextGridBase {
    Q_OBJECT
public:
    static constexpr int StoredColumns = 33;

    explicit PatGridCon(QWidget* parent = nullptr);

    std::array<int, 128> RowHeight{};
    int col = 0; // the owner's current column; the grid never looks at it

protected:
    int rowHeight() const override { return RowHeight[0]; }
    int textBaseline() const override { return 13; }
    int firstDrawnColumn() const override { return 0; }
};
