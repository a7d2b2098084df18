#pragma once
// The pattern editor's key grid: a scrollable list of text rows in up to five columns.
#include "controls/TextGridBase.h"

class KeyGridCon : public TextGridBase {
    Q_OBJECT
public:
    explicit KeyGridCon(QWidget* parent = nullptr);

    int RowHeight = 0;
    int col = 0; // the owner's current column; the grid never looks at it

protected:
    int rowHeight() const override { return RowHeight; }
    int textBaseline() const override { return 13; }
    int topLimit() const override;
};
