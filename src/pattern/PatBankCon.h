#pragma once
// The pattern-bank window's list container: multi bank A as "MULTI BANK", rows "001".."100"
// with the stored names, filled once when it is made, and a drag thumb beside it. A click
// selects that multi on the synth (bank select 96, program change) and asks for its dump;
// the list's own keys, wheel and drags only move its highlight or scroll.
#include <QWidget>

#include "banks/BankGrid.h"
#include "pattern/PatternLayout.h"

// The container's list: arrow keys move the highlight and raise nothing.
class PatBankList : public BankGrid {
public:
    PatBankList(int index, QWidget* parent) : BankGrid(index, parent) {}

protected:
    void keyPressEvent(QKeyEvent* event) override;
};

class PatBankCon : public QWidget {
    Q_OBJECT
public:
    using List = PatBankList;

    explicit PatBankCon(QWidget* parent = nullptr);

    // Only index 0 exists; others give nullptr.
    BankGrid* MlGrid(int index) const;
    BankThumb* Suv(int index) const;

    // Rewrites list `bank` from that row of Q_MLT.
    void BankLoad(int bank);
    void MlGrid_ValueChanged(int index, int row);
    void Suv_ValueChanged(int index, int value);

protected:
    void paintEvent(QPaintEvent* event) override;

private:
    PatternLayout::Controls controls_;
};
