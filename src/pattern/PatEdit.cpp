/*
 * Builds the pattern editor from its layout rows and connects its one timer, one list and one
 * button to the three handlers as each control is made. It then fills the line-parameter list and
 * both grids. Show applies one Display from Pattern_Module to the grid, the length label and bar,
 * or the list. A pick in the list goes back through Pattern_Module::Pattern_Parameter, whose
 * Display for a local value is Nothing there, so the pick does not loop. The editor lives in
 * patEditSlot and is reached through Win::PatEdit.
 */
#include "pattern/PatEdit.h"

#include <QCheckBox>
#include <QFrame>
#include <QLabel>
#include <QListWidget>
#include <QPushButton>
#include <QScrollBar>
#include <QSlider>

#include "controls/KeyGridCon.h"
#include "controls/PatGridCon.h"
#include "model/Public_Properties_Module.h"
#include "pattern/PatternTimer.h"

using namespace Public_Properties_Module;

namespace PatEditLayout {

// A function-local static, so the rows are built once and outlive every editor. A placard's
// children follow the placard, since make looks up only controls already made.
const std::vector<PatternLayout::ControlRow>& window()
{
    using PatternLayout::ControlRow, PatternLayout::NoIndex;
    using enum PatternLayout::Kind;
    static const std::vector<ControlRow> rows{
        {"AutoB", NoIndex, CheckBox, 510, 22, 69, 14, "Auto Dump"},
        {"BFMTmr", NoIndex, Timer, 0, 0, 0, 0, nullptr},
        {"HSLineP", NoIndex, ListBox, 393, 49, 103, 185, nullptr},
        {"HSLen", NoIndex, ScrollBar, 47, 42, 101, 11, nullptr},
        // The pattern's name: all the room before "PATTERN:".
        {"CurINo", NoIndex, Label, 4, 2, 109, 14, "Label:"},
        {"Label1", NoIndex, Label, 115, 4, 65, 11, "PATTERN:"},
        {"CurMltN", NoIndex, Label, 191, 2, 29, 14, "Label:"},
        {"qSd", 4, Label, 406, 22, 68, 13, "Line Parameter"},
        {"qSd", 3, Label, 191, 41, 40, 13, "Quantize"},
        {"qSd", 1, Label, 192, 24, 37, 13, "Mode"},
        {"qSd", 2, Label, 8, 58, 25, 13, "Key"},
        {"qSd", 0, Label, 7, 41, 36, 13, "Length"},
        {"ImK", NoIndex, Drawing, 17, 495, 24, 12, nullptr},
        {"KeyGrid", NoIndex, KeyGrid, 47, 134, 248, 100, nullptr},
        // Below the header, across the window, under the placard until "OK".
        {"PrGrid", NoIndex, StepGrid, 8, 240, 919, 277, nullptr},
        {"Slid", 0, Drawing, 72, 246, 100, 13, nullptr},
        {"War", NoIndex, Placard, 377, 353, 202, 64, nullptr},
        {"WarCheck", NoIndex, CheckBox, 390, 361, 151, 14, "Do not show it again", "War"},
        {"Command1", NoIndex, Button, 486, 383, 75, 19, "OK", "War"},
        {"Qsp", 1, Label, 131, 92, 100, 20, "qsp"},
        {"qSv", 1, Slider, 31, 312, 100, 16, nullptr},
        {"CurMltT", NoIndex, Label, 278, 2, 100, 20, "Untitled"},
    };
    return rows;
}
} // namespace PatEditLayout

namespace {
// QPointer empties itself once the closed editor is deleted, so the slot never holds a dangling
// window.
QPointer<PatEdit>& patEditSlot()
{
    static QPointer<PatEdit> slot;
    return slot;
}

// List rows 0-12. Row r stands for line-parameter value r + LineParameterFirst, so " TRANSPOSE" at
// row 12 is 28.
const char* const PatEditLineTexts[] = {
    " CONT VALUE 1", " CONT VALUE 2", " NOTE LENGTH", " STEP LENGTH", " NOTE 1", " NOTE 2", " NOTE 3",
    " NOTE 4", " NOTE 5", " NOTE 6", " NOTE 7", " NOTE 8", " TRANSPOSE",
};
constexpr int PatEditKeyRows = 128;
constexpr int PatEditStepRows = 32; // step numbers, then a titled row every second row
} // namespace

PatEdit::PatEdit()
    : PatternWindow(QSize(935, 525))
{
    // The callback sees every control, and qobject_cast picks out the only three that need a
    // handler.
    controls_.build(this, PatEditLayout::window(), [this](const PatternLayout::ControlRow&, QObject* made) {
        if (auto* timer = qobject_cast<PatternTimer*>(made))
            connect(timer, &PatternTimer::timeout, this, &PatEdit::BFMTmr_Action);
        else if (auto* list = qobject_cast<QListWidget*>(made))
            connect(list, &QListWidget::itemSelectionChanged, this, &PatEdit::HSLineP_Change);
        else if (auto* button = qobject_cast<QPushButton*>(made))
            connect(button, &QPushButton::clicked, this, &PatEdit::Command1_Action);
    });
    // The step grid lies over the idle slider that shares its place; the placard stays on
    // top, opaque.
    qSv(1)->stackUnder(PrGrid());
    War()->setAutoFillBackground(true);
    // Runs after every control exists, because Set_PrGrid reaches both grids through the control
    // table.
    Event_Open();
}

QCheckBox* PatEdit::AutoB() const { return controls_.get<QCheckBox>("AutoB"); }
PatternTimer* PatEdit::BFMTmr() const { return controls_.get<PatternTimer>("BFMTmr"); }
QListWidget* PatEdit::HSLineP() const { return controls_.get<QListWidget>("HSLineP"); }
QScrollBar* PatEdit::HSLen() const { return controls_.get<QScrollBar>("HSLen"); }
QLabel* PatEdit::CurINo() const { return controls_.get<QLabel>("CurINo"); }
QLabel* PatEdit::Label1() const { return controls_.get<QLabel>("Label1"); }
QLabel* PatEdit::CurMltN() const { return controls_.get<QLabel>("CurMltN"); }
QLabel* PatEdit::qSd(int index) const { return controls_.get<QLabel>("qSd", index); }
QWidget* PatEdit::ImK() const { return controls_.get<QWidget>("ImK"); }
KeyGridCon* PatEdit::KeyGrid() const { return controls_.get<KeyGridCon>("KeyGrid"); }
PatGridCon* PatEdit::PrGrid() const { return controls_.get<PatGridCon>("PrGrid"); }
QWidget* PatEdit::Slid(int index) const { return controls_.get<QWidget>("Slid", index); }
QFrame* PatEdit::War() const { return controls_.get<QFrame>("War"); }
QCheckBox* PatEdit::WarCheck() const { return controls_.get<QCheckBox>("WarCheck"); }
QPushButton* PatEdit::Command1() const { return controls_.get<QPushButton>("Command1"); }
QLabel* PatEdit::Qsp(int index) const { return controls_.get<QLabel>("Qsp", index); }
QSlider* PatEdit::qSv(int index) const { return controls_.get<QSlider>("qSv", index); }
QLabel* PatEdit::CurMltT() const { return controls_.get<QLabel>("CurMltT"); }

void PatEdit::Event_Open()
{
    for (const char* text : PatEditLineTexts)
        HSLineP()->addItem(QString::fromLatin1(text));
    Set_PrGrid();
}

// Sizes rows and columns first, then writes the fixed titles: step numbers 1..Steps across row 0,
// and the titles from StepRows down column 0.
void PatEdit::Set_PrGrid()
{
    using PatEditLayout::StepRowHeight, PatEditLayout::StepTextSize, PatEditLayout::TitleWidth,
        PatEditLayout::StepWidth;
    KeyGridCon* keys = KeyGrid();
    PatGridCon* steps = PrGrid();
    steps->Rows = PatEditStepRows;
    steps->Cols = 1 + PatternRecord::Steps;
    steps->RowHeight[0] = StepRowHeight;
    steps->TextSize = StepTextSize;
    keys->Rows = PatEditKeyRows;
    keys->RowHeight = StepRowHeight;
    // Row r shows KeyListCol[127 - r], so top row 0 holds entry 127 and bottom row 127 holds entry
    // 0.
    for (int r = 0; r < PatEditKeyRows; ++r)
        keys->Cell(r, 0) = KeyListCol[size_t(PatEditKeyRows - 1 - r)];
    keys->ColWidth[0] = steps->ColWidth[0] = TitleWidth;
    for (int j = 1; j <= PatternRecord::Steps; ++j) {
        keys->ColWidth[size_t(j)] = steps->ColWidth[size_t(j)] = StepWidth;
        steps->Cell(0, j) = QString::number(j);
    }
    steps->Cell(0, 0) = QStringLiteral("  STEP >>>");
    for (const Pattern_Module::StepRow& row : Pattern_Module::StepRows)
        steps->Cell(row.row, 0) = QString::fromLatin1(row.title);
    // Starting current cells: key grid row 126, column 0; step grid row 12 (the "Note Len" row),
    // last step column.
    keys->col = 0;
    keys->Row = 126;
    steps->col = PatternRecord::Steps;
    steps->Row = 12;
}

void PatEdit::CollapsePat()
{
    ResetSliders(false);
    KeyGrid()->setVisible(false);
}

void PatEdit::ResetSliders(bool)
{
    // Only Slid(0) is made, so every higher i gives nullptr and is skipped. x = -1000 moves the
    // slider out of the window and keeps its y.
    for (int i = 0; i < PatternRecord::Steps; ++i)
        if (QWidget* s = Slid(i))
            s->move(-1000, s->y());
}

void PatEdit::Show(const Pattern_Module::Display& d)
{
    using Pattern_Module::Display;
    switch (d.kind) {
    case Display::Cell:
        PrGrid()->Cell(d.row, d.col) = d.text;
        PrGrid()->update();
        break;
    case Display::CurrentCell:
        PrGrid()->Row = d.row;
        PrGrid()->col = d.col;
        PrGrid()->update();
        break;
    // value is -1 for a length set here, so only a length from the synth moves the bar; the label
    // changes every time.
    case Display::Length:
        if (QLabel* label = Qsp(1))
            label->setText(d.text);
        if (d.value >= 0)
            HSLen()->setValue(d.value);
        break;
    // A value outside the list clears the selection, which raises HSLineP_Change with nothing
    // picked.
    case Display::LineRow:
        if (d.value >= 0)
            HSLineP()->setCurrentRow(d.value);
        else
            HSLineP()->clearSelection();
        break;
    case Display::Nothing:
        break;
    }
}

void PatEdit::HSLineP_Change()
{
    const QModelIndexList picked = HSLineP()->selectionModel()->selectedRows();
    // Empty after Show's clearSelection, so there is nothing to send.
    if (picked.isEmpty())
        return;
    CollapsePat();
    // With GONOT set, the row came from Show for a synth value and is not sent back. Otherwise row
    // r sends r + 16; for example, row 4 " NOTE 1" sends 20.
    if (!GONOT)
        Pattern_Module::Pattern_Parameter(PatternRecord::LineParameterIndex,
                                          picked.first().row() + Pattern_Module::LineParameterFirst);
}

void PatEdit::BFMTmr_Action()
{
    // Stopping first makes the repeating timer fire once per start, so each start gives one
    // whole-pattern dump.
    BFMTmr()->stop();
    Pattern_Module::Send_Current_Pattern();
}

void PatEdit::Command1_Action() { War()->setVisible(false); }

namespace Win {

::PatEdit& PatEdit() { return openPatternWindow(patEditSlot()); }

::PatEdit* PatEditOpen() { return openPatternWindowOrNull(patEditSlot()); }

} // namespace Win
