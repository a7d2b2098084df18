#pragma once
// The bank browsers' grid: one row per program; a contextual click selects the row and
// then asks the owner for its context menu through Pop.
#include "controls/TextGridBase.h"

class BCGridVoice : public TextGridBase {
    Q_OBJECT
public:
    explicit BCGridVoice(QWidget* parent = nullptr);

    int RowHeight = 20;

signals:
    void Pop(int row);

protected:
    int rowHeight() const override { return RowHeight; }
    int textBaseline() const override { return 15; }
    bool contextClick(int row) override;
};
