#pragma once
// "Untitled", the pattern editor: the synth's pattern edit buffer as a header (length,
// line parameter, name) and a step grid of 32 steps. Only a received edit-buffer dump
// opens it (Win::PatEdit()); it sends the pattern back 1000 ms after it opens, and a
// picked line parameter at once (or, with "Auto Dump", the whole pattern a second after
// the last pick). Closing destroys it; the next dump opens a fresh one.
#include "pattern/PatternLayout.h"
#include "pattern/PatternWindow.h"
#include "pattern/Pattern_Module.h"

class KeyGridCon;
class PatGridCon;
class PatternTimer;
class QCheckBox;
class QFrame;
class QLabel;
class QListWidget;
class QPushButton;
class QScrollBar;
class QSlider;

namespace PatEditLayout {
// The window's controls in creation order.
const std::vector<PatternLayout::ControlRow>& window();
// Step grid row height, text size and column widths (titles, then each step), so the
// titles and all 32 steps fit the window.
constexpr int StepRowHeight = 16;
constexpr int StepTextSize = 10;
constexpr int TitleWidth = 70;
constexpr int StepWidth = 26;
} // namespace PatEditLayout

class PatEdit : public PatternWindow {
    Q_OBJECT
public:
    PatEdit();

    QCheckBox* AutoB() const;
    PatternTimer* BFMTmr() const;
    QListWidget* HSLineP() const;
    QScrollBar* HSLen() const;
    QLabel* CurINo() const;
    QLabel* Label1() const;
    QLabel* CurMltN() const;
    QLabel* qSd(int index) const; // 0-4
    QWidget* ImK() const;
    KeyGridCon* KeyGrid() const;
    PatGridCon* PrGrid() const;
    QWidget* Slid(int index) const; // 0
    QFrame* War() const;
    QCheckBox* WarCheck() const;
    QPushButton* Command1() const;
    QLabel* Qsp(int index) const;  // 1
    QSlider* qSv(int index) const; // 1
    QLabel* CurMltT() const;

    void BFMTmr_Action();
    void HSLineP_Change();
    void Command1_Action();

    // Rows, columns and fixed texts of both grids.
    void Set_PrGrid();
    // The view a shown pattern always has: the key grid hidden, the step slider away.
    void CollapsePat();
    void ResetSliders(bool unused);

    // Shows one routed pattern value.
    void Show(const Pattern_Module::Display& d);

protected:
    PatternTimer* windowTimer() const override { return BFMTmr(); }

private:
    void Event_Open();

    PatternLayout::Controls controls_;
};

namespace Win {
// The pattern editor, made and shown when there is none.
::PatEdit& PatEdit();
// The open editor, or nullptr.
::PatEdit* PatEditOpen();
} // namespace Win
