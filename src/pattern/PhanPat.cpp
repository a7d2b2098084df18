/*
 * Builds the pattern-bank window from the fixed control table in PhanPatLayout::window() and looks
 * each control up by its table name. It wires the table's timer to Timer1_Action, which stops the
 * timer and sends one dump request. Win::PhanPat() and Win::PhanPatOpen() hand the same QPointer
 * slot to the shared pattern-window helpers, so both see the one window, and the slot reads null
 * once that window is destroyed.
 */
#include "pattern/PhanPat.h"

#include <QCheckBox>
#include <QComboBox>
#include <QLineEdit>
#include <QListWidget>
#include <QPointer>

#include "midi/qmidi.h"
#include "pattern/PatBankCon.h"
#include "pattern/PatternTimer.h"

namespace PhanPatLayout {

const std::vector<PatternLayout::ControlRow>& window()
{
    using PatternLayout::ControlRow, PatternLayout::NoIndex;
    using enum PatternLayout::Kind;
    // The first string of each row is the key the accessors below pass to controls_.get, so
    // renaming a row means changing its accessor's lookup too.
    static const std::vector<ControlRow> rows{
        {"Timer1", NoIndex, Timer, 0, 0, 0, 0, nullptr},
        {"RenText", NoIndex, TextField, 226, 414, 83, 15, nullptr},
        {"Combo1", NoIndex, PopUp, 383, 14, 175, 19, nullptr},
        {"Check2", NoIndex, CheckBox, 90, 1, 100, 12, "Drag and Replace"},
        {"Check1", NoIndex, CheckBox, 2, 0, 77, 12, "Auto Audition"},
        {"PatBank", NoIndex, Container, 20, 39, 491, 540, nullptr},
        {"LMlGrid", NoIndex, ListBox, 523, 45, 100, 100, nullptr},
    };
    return rows;
}
} // namespace PhanPatLayout

namespace {
QPointer<PhanPat>& phanPatSlot()
{
    static QPointer<PhanPat> slot;
    return slot;
}
} // namespace

PhanPat::PhanPat()
    : PatternWindow(QSize(578, 397))
{
    // Runs for every control the table makes. Only a PatternTimer gets connected, so Timer1_Action
    // runs on its timeout and no other control gets a handler here.
    controls_.build(this, PhanPatLayout::window(), [this](const PatternLayout::ControlRow&, QObject* made) {
        if (auto* timer = qobject_cast<PatternTimer*>(made))
            connect(timer, &PatternTimer::timeout, this, &PhanPat::Timer1_Action);
    });
}

PatternTimer* PhanPat::Timer1() const { return controls_.get<PatternTimer>("Timer1"); }
QLineEdit* PhanPat::RenText() const { return controls_.get<QLineEdit>("RenText"); }
QComboBox* PhanPat::Combo1() const { return controls_.get<QComboBox>("Combo1"); }
QCheckBox* PhanPat::Check2() const { return controls_.get<QCheckBox>("Check2"); }
QCheckBox* PhanPat::Check1() const { return controls_.get<QCheckBox>("Check1"); }
PatBankCon* PhanPat::PatBank() const { return controls_.get<PatBankCon>("PatBank"); }
QListWidget* PhanPat::LMlGrid() const { return controls_.get<QListWidget>("LMlGrid"); }

void PhanPat::Timer1_Action()
{
    // Once in the window's life: ask for the pattern edit buffer.
    Timer1()->stop();
    qmidi::Dump_reqest(3, 0x20, 0);
}

namespace Win {

::PhanPat& PhanPat() { return openPatternWindow(phanPatSlot()); }

::PhanPat* PhanPatOpen() { return openPatternWindowOrNull(phanPatSlot()); }

} // namespace Win
