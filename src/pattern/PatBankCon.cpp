/*
 * Shows the synth's multi bank in a grid, with a thumb beside it for scrolling. The constructor
 * builds both controls from two layout rows, sets up the grid and connects each control to its
 * handler. BankLoad fills the grid from Q_MLT. A pick in the grid makes that multi current,
 * selects it on the synth with bank select and program change, and calls Dump_reqest for it. The
 * thumb only scrolls the grid.
 */
#include "pattern/PatBankCon.h"

#include <QKeyEvent>
#include <QPainter>

#include "banks/BankRows.h"
#include "controls/ArrowKeys.h"
#include "midi/port/Midi_Module.h"
#include "midi/qmidi.h"
#include "model/Public_Properties_Module.h"

using namespace Public_Properties_Module;

namespace {

const std::vector<PatternLayout::ControlRow>& patBankRows()
{
    using PatternLayout::ControlRow;
    using enum PatternLayout::Kind;
    // Both rows have index 0, so MlGrid(0) and Suv(0) are the only members.
    static const std::vector<ControlRow> rows{
        {"MlGrid", 0, MultiList, 12, 5, 185, 524, nullptr},
        {"Suv", 0, ListThumb, 199, 28, 16, 501, nullptr},
    };
    return rows;
}

// The synth selects its multis with bank select 96.
constexpr int PatBankMultiSelect = 96;
} // namespace

void PatBankList::keyPressEvent(QKeyEvent* event)
{
    // arrowKeyStep gives 0 for keys that are not arrows. The event is ignored either way, so the
    // key also reaches the parent.
    if (const int step = arrowKeyStep(event->key()))
        ListIndex(Row + step);
    event->ignore();
}

PatBankCon::PatBankCon(QWidget* parent)
    : QWidget(parent)
{
    resize(218, 540);
    setFocusPolicy(Qt::NoFocus);
    controls_.build(this, patBankRows(), [this](const PatternLayout::ControlRow& row, QObject* made) {
        if (auto* grid = qobject_cast<::BankGrid*>(made)) {
            grid->Heading = QStringLiteral("MULTI BANK");
            grid->Rows = Programs;
            grid->Cols = 3;
            grid->RowHeight = 20;
            grid->TextSize = 12;
            grid->HasGrid = true;
            grid->setFocusPolicy(Qt::StrongFocus);
            const int i = row.index;
            // The member index is captured so the handler knows which grid sent the row.
            connect(grid, &BCGridVoice::ValueChanged, this, [this, i](int r) { MlGrid_ValueChanged(i, r); });
        } else if (auto* thumb = qobject_cast<BankThumb*>(made)) {
            thumb->YArea = 6.0f;
            const int i = row.index;
            connect(thumb, &Suv_Class::ValueChanged, this, [this, i](int v) { Suv_ValueChanged(i, v); });
        }
    });
    // Bank 0 is the only grid, so it is the one loaded.
    BankLoad(0);
}

BankGrid* PatBankCon::MlGrid(int index) const { return controls_.get<::BankGrid>("MlGrid", index); }

BankThumb* PatBankCon::Suv(int index) const { return controls_.get<BankThumb>("Suv", index); }

void PatBankCon::BankLoad(int bank)
{
    ::BankGrid* grid = MlGrid(bank);
    // A bank with no grid, or one outside Q_MLT, is left as it is.
    if (!grid || bank < 0 || bank >= int(Q_MLT.size()))
        return;
    for (int r = 0; r < Programs; ++r) {
        // Three columns per row: the number from 0, the multi label and the stored name.
        grid->Cell(r, 0) = QString::number(r);
        grid->Cell(r, 1) = BankRows::multiLabel(r);
        grid->Cell(r, 2) = QString::fromLatin1(Q_MLT[size_t(bank)][size_t(r)].Name());
    }
    grid->update();
}

void PatBankCon::MlGrid_ValueChanged(int index, int row)
{
    if (!MlGrid(index) || row < 0 || row >= Programs)
        return;
    Cur_MBn = index;
    Cur_MPr = row;
    const int channel = Midi_CH & 0x0F;
    // The status byte uses the low four bits of Midi_CH. Controller 32 with value 96 selects the
    // multi bank before the program change to row.
    Midi_Module::Send_CC(0xB0 + channel, 32, PatBankMultiSelect);
    Midi_Module::Send_CC(0xC0 + channel, row, row);
    qmidi::Dump_reqest(1, index, row);
}

void PatBankCon::Suv_ValueChanged(int index, int value)
{
    // The thumb's value becomes the grid's top row.
    if (::BankGrid* grid = MlGrid(index))
        grid->TopIndex(value);
}

void PatBankCon::paintEvent(QPaintEvent*)
{
    QPainter p(this);
    p.fillRect(rect(), QColor(0x22, 0x23, 0x24));
}
