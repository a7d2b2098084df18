#pragma once
// The pattern-bank window ("Untitled", 578 x 397): the multi list container PatBank and a
// few controls that hold nothing anywhere else. A received pattern edit-buffer dump opens
// it (Win::PhanPat()); 1000 ms after it opens it asks the synth once for its pattern edit
// buffer. Closing destroys it, with a request not yet sent.
#include "pattern/PatternLayout.h"
#include "pattern/PatternWindow.h"

class PatBankCon;
class PatternTimer;
class QCheckBox;
class QComboBox;
class QLineEdit;
class QListWidget;

namespace PhanPatLayout {
const std::vector<PatternLayout::ControlRow>& window();
}

class PhanPat : public PatternWindow {
    Q_OBJECT
public:
    PhanPat();

    PatternTimer* Timer1() const;
    QLineEdit* RenText() const;
    QComboBox* Combo1() const;
    QCheckBox* Check2() const;
    QCheckBox* Check1() const;
    PatBankCon* PatBank() const;
    QListWidget* LMlGrid() const;

    void Timer1_Action();

protected:
    PatternTimer* windowTimer() const override { return Timer1(); }

private:
    PatternLayout::Controls controls_;
};

namespace Win {
// The pattern-bank window, made and shown when there is none.
::PhanPat& PhanPat();
::PhanPat* PhanPatOpen();
} // namespace Win
