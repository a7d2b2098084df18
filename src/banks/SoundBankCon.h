#pragma once
// The sound bank screen: the four sound banks A, B, C, X and the two drum-map banks as six
// scrolling grids of program labels and names, each with a drag thumb beside it. A click
// selects the program on the synth (or assigns it to a multi instrument in multi mode); a
// right-click adds the program's pop-up menu.
#include <array>

#include "ui/ScreenContainer.h"
#include "banks/BankGrid.h"

class SoundBankCon : public ScreenContainer {
    Q_OBJECT
public:
    static constexpr int Grids = 6;

    explicit SoundBankCon(QWidget* parent = nullptr);

    // Members 0-5 (store rows of Q_SND); null for any other index.
    BankGrid* PrGrid(int index) const;
    BankThumb* Suv(int index) const;

    // Where a pick goes when the sound picker embeds the container: the multi instrument,
    // or with DrumOn the drum-map slot.
    int CIndex = 0;
    bool DrumOn = false;
    // Set by the sound picker: a multi-mode pick also repeats instrument 0's assignment.
    bool ResendFirstInstrument = false;

    // Writes the cells of grid `bank` from the store (no repaint).
    void BankLoad(int bank);
    // Fills the grids the model has, hides the others, fits the heights.
    void Initialize();
    // The four sound-bank grids follow the container's height.
    void ResizeMe();
    // Shows what BankLoad wrote in grid `bank`, without revealing a grid the model lacks.
    void ShowBank(int bank);
    // Makes (bank, program) the current program: see the .cpp for the modes.
    void SelectProgram(int bank, int program);
    // Highlights (bank, program) alone, selecting nothing on the synth: the current
    // program moved without a click.
    void HighlightProgram(int bank, int program);

    void PrGrid_ValueChanged(int index, int row);
    void PrGrid_Pop(int index, int row);
    void Pop_Action(const QString& text);
    void Suv_ValueChanged(int index, int value);

protected:
    void paintEvent(QPaintEvent* event) override;
    void resizeEvent(QResizeEvent* event) override;

private:
    void clearOtherSelections(int bank);

    std::array<BankGrid*, Grids> grids_{};
    std::array<BankThumb*, Grids> thumbs_{};
    int menuBank_ = -1;
    int menuProgram_ = -1;
};
