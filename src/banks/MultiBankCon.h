#pragma once
// The multi bank screen: multi banks A and X (A only on the microQ) as grids of program
// numbers and names with a drag thumb each. A click makes the multi current, selects it on
// the synth and loads it into the multi editor; a right-click adds its pop-up menu.
#include <array>

#include "ui/ScreenContainer.h"
#include "banks/BankGrid.h"

class MultiBankCon : public ScreenContainer {
    Q_OBJECT
public:
    static constexpr int Grids = 2;

    // The working width follows the model in Q_Synth, fixed before the container is made.
    explicit MultiBankCon(QWidget* parent = nullptr);

    BankGrid* MlGrid(int index) const;
    BankThumb* Suv(int index) const;

    // Rewrites grid k from row k of Q_MLT.
    void BankLoad(int k);
    // Fills grid 0 (and grid 1 on the Q) and sets the model's width.
    void Initialize();

    // Highlights (bank, program) alone, selecting nothing on the synth: the current multi
    // moved without a click.
    void HighlightProgram(int bank, int program);

    void MlGrid_ValueChanged(int index, int row);
    void MlGrid_Pop(int index, int row);
    void PopMenu(const QString& text);
    void Suv_ValueChanged(int index, int value);

    static int modelWidth();

protected:
    void paintEvent(QPaintEvent* event) override;

private:
    std::array<BankGrid*, Grids> grids_{};
    std::array<BankThumb*, Grids> thumbs_{};
};
