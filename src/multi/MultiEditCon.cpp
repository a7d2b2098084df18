/*
 * Builds the multi edit panel from the panel layout, keeps pointers to its five parameters and
 * sixteen instrument rows, and tracks which row shows the current-instrument highlight. Value
 * edits go to MultiEdits::apply with instrument 0. Pointer events on a row change its colour, open
 * the program picker or make it current through SetInstument, which also reloads the instrument
 * strip, asks the synth for the instrument's sound or drum map and shows or hides the sound map.
 * The last panel constructed is reachable through Instance.
 */
#include "multi/MultiEditCon.h"

#include <QPainter>
#include <QPointer>

#include "controls/ButtonClass.h"
#include "midi/SysexViews.h"
#include "midi/qmidi.h"
#include "model/Public_Properties_Module.h"
#include "model/Q_Declar.h"
#include "multi/MultiEdits.h"
#include "multi/MultiInstCon.h"
#include "multi/MultiViews.h"
#include "multi/MultiZones.h"
#include "sound/SndEdit.h"
#include "ui/ScreenComponents.h"

using namespace Public_Properties_Module;

namespace {
// Passed as the buffer argument of every dump request SetInstument makes.
constexpr int MultiInstrumentBuffer = 0x30;
const QColor Plain(0xC7, 0xF0, 0xFE);
const QColor Hover(0xF9, 0xFE, 0xFF);
const QColor Current(0x00, 0xFF, 0xFF);

QPointer<MultiEditCon>& currentPanel()
{
    // A QPointer clears itself when the panel is destroyed, so Instance returns nullptr rather
    // than a dangling pointer.
    static QPointer<MultiEditCon> panel;
    return panel;
}
} // namespace

MultiEditCon::MultiEditCon(QWidget* parent) : ScreenContainer({50, -100, 20, 10}, {219, 540}, std::nullopt, parent)
{
    setFocusPolicy(Qt::NoFocus);
    MultiControls::Handlers handlers;
    handlers.value = [](ParameterM* p, const MultiLayout::ControlRow& row) {
        // Panel controls are common bytes, so instrument 0 is passed; member is the control's own
        // index.
        MultiEdits::apply(row, 0, p->Index, p->Value);
    };
    for (QWidget* w : MultiControls::build(this, MultiLayout::panel(), handlers)) {
        if (auto* p = qobject_cast<ParameterM*>(w)) {
            // Parameters and rows are filed by their own Index; ParM and Inst read these arrays
            // back with range checks.
            parM_[p->Index] = p;
        } else if (auto* row = qobject_cast<InstRow*>(w)) {
            rows_[row->Index] = row;
            row->ForeColor = Plain;
            row->init_BUFF();
            connect(row, &SimpleLabel::MouseExit, this, [this, row] { Inst_MouseExit(row); });
            connect(row, &SimpleLabel::MouseEnter, this, [this, row] { Inst_MouseEnter(row); });
            connect(row, &SimpleLabel::MouseUp, this, [this, row](int x, int y) { Inst_MouseUp(row, x, y); });
            connect(row, &SimpleLabel::MouseDown, this, [this, row] { Inst_MouseDown(row); });
        }
    }
    connect(ButtonClass1(), &ButtonClass::Click, this, [] { Win::KZone().show(); });
    connect(ButtonClass2(), &ButtonClass::Click, this, [] { Win::VZone().show(); });
    connect(ButtonClass3(), &ButtonClass::Click, this, [] {
        if (MultiViews::ShowProgramPicker)
            MultiViews::ShowProgramPicker(CUR_INS);
    });
    // Enabled only while a program picker is registered; showEvent repeats the check when the
    // panel is shown.
    ButtonClass3()->setEnabled(bool(MultiViews::ShowProgramPicker));
    currentPanel() = this;
}

MultiEditCon::~MultiEditCon() = default;

MultiEditCon* MultiEditCon::Instance() { return currentPanel(); }

ButtonClass* MultiEditCon::ButtonClass1() const { return MultiControls::find<ButtonClass>(this, "ButtonClass1"); }
ButtonClass* MultiEditCon::ButtonClass2() const { return MultiControls::find<ButtonClass>(this, "ButtonClass2"); }
ButtonClass* MultiEditCon::ButtonClass3() const { return MultiControls::find<ButtonClass>(this, "ButtonClass3"); }

void MultiEditCon::SetRowCaption(int i, const QString& caption)
{
    if (InstRow* row = Inst(i))
        row->SetCaption(caption, true);
}

void MultiEditCon::SetInstument(int i)
{
    // An out-of-range i is ignored, so Inst(i) below is never null.
    if (i < 0 || i >= Rows)
        return;
    // The row that shows the highlight loses it, wherever CUR_INS went meanwhile.
    if (InstRow* old = Inst(highlighted_)) {
        old->Bold = false;
        old->SetCaption(old->Caption, true);
    }
    // CUR_INS and highlighted_ change together; highlighted_ starts at -1, so the first call has
    // no old row to clear.
    CUR_INS = i;
    highlighted_ = i;
    InstRow* row = Inst(i);
    row->Bold = true;
    row->ForeColor = Current;
    row->SetCaption(row->Caption, true);

    // The strip reloads from CUR_INS, so this must come after CUR_INS is set.
    if (auto* strip = qobject_cast<MultiInstCon*>(ScreenComponents::find(ScreenComponents::Screen::MultiInst)))
        strip->FormActivate();
    const bool drum = MultiEdits::drumInstrument(i);
    // The first argument is 2 for a drum instrument and 0 otherwise.
    qmidi::Dump_reqest(drum ? 2 : 0, MultiInstrumentBuffer, i);

    const QWidget* bank = ScreenComponents::find(ScreenComponents::Screen::MultiBank);
    // While the multi bank screen is on and visible, the sound map and drum editor are left as
    // they are; the highlight and dump request have already happened.
    if (Cont_MultiBank_ON && bank && bank->isVisible())
        return;
    auto* map = qobject_cast<SndEdit*>(ScreenComponents::find(ScreenComponents::Screen::InstE));
    // A drum instrument hides the sound map; any other restores it and closes an open drum editor.
    if (drum) {
        if (map)
            map->HideMe();
    } else {
        if (map)
            map->RestoreMe();
        if (Q_Declar::DrumEdit_ON)
            emit SysexViews::views().CloseView(SysexViews::Window::DrumEdit);
    }
}

void MultiEditCon::Inst_MouseEnter(InstRow* row)
{
    // The current row keeps its Current colour on hover.
    if (row->Index == CUR_INS)
        return;
    row->ForeColor = Hover;
    row->SetCaption(row->Caption, true);
}

void MultiEditCon::Inst_MouseExit(InstRow* row)
{
    row->ForeColor = Plain;
    row->SetCaption(row->Caption, true);
}

void MultiEditCon::Inst_MouseDown(InstRow* row)
{
    // A contextual press opens the picker for this row without changing the current instrument.
    if (row->contextualPress && MultiViews::ShowProgramPicker)
        MultiViews::ShowProgramPicker(row->Index);
}

void MultiEditCon::Inst_MouseUp(InstRow* row, int x, int y)
{
    // A contextual press opened the picker: its release selects nothing.
    if (row->contextualPress)
        return;
    // Only a release strictly inside the row selects: with width 100, x must be 1 to 99, so a
    // release dragged off the row or on its edge does nothing.
    if (x > 0 && x < row->width() && y > 0 && y < row->height())
        SetInstument(row->Index);
}

void MultiEditCon::showEvent(QShowEvent* event)
{
    // Without a program picker there is nothing to select with.
    ButtonClass3()->setEnabled(bool(MultiViews::ShowProgramPicker));
    ScreenContainer::showEvent(event);
}

void MultiEditCon::paintEvent(QPaintEvent*)
{
    QPainter p(this);
    p.fillRect(rect(), QColor(0x22, 0x23, 0x24));
    QFont f = font();
    f.setPixelSize(11);
    f.setBold(true);
    p.setFont(f);
    p.setPen(QColor(0xE9, 0xE9, 0xE9));
    // Numbers 1-16 go 21 pixels apart from y 20; one-digit numbers (r up to 8) start at x 8 and
    // two-digit ones at x 4.
    for (int r = 0; r < Rows; ++r)
        p.drawText(r < 9 ? 8 : 4, 20 + 21 * r, QString::number(r + 1));
}
