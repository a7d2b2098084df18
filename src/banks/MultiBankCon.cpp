/*
 * Builds the multi bank screen from two grid-and-thumb pairs placed from fixed tables and filled
 * from Q_MLT. Moving a thumb scrolls the grid with the same index. A click on a row stores it as
 * the current multi (Cur_MBn, Cur_MPr), sends bank select and a program change, loads the multi
 * into the editor, requests its dump, and updates the multi bar from the main screen's grid. A
 * right-click builds a menu whose chosen text is mapped to an editor action.
 */
#include "banks/MultiBankCon.h"

#include <QPainter>

#include "ui/Migration_Module.h"
#include "ui/ScreenComponents.h"
#include "banks/BankBrowsers.h"
#include "banks/BankRows.h"
#include "midi/port/Midi_Module.h"
#include "midi/SysexViews.h"
#include "midi/qmidi.h"
#include "model/Public_Properties_Module.h"
#include "model/Actions.h"

using namespace Public_Properties_Module;

namespace {

const QColor Backdrop(0x22, 0x23, 0x24);
// Index i of both tables belongs to grid i. Grid 1 starts at x 227, past the microQ width of 218,
// so it shows only at the 440 width.
constexpr QRect GridPlace[MultiBankCon::Grids] = {{13, 5, 185, 524}, {227, 5, 185, 524}};
constexpr QRect ThumbPlace[MultiBankCon::Grids] = {{199, 28, 16, 501}, {414, 28, 16, 501}};
// The synth selects its multis with bank select 96.
constexpr int MultiBankSelect = 96;

// Masking to the low four bits keeps 0xB0 + channel and 0xC0 + channel valid status bytes for
// channels 0-15.
int channel() { return Midi_CH & 0x0F; }

// The registered multi bank screen may be a different instance or none at all. qobject_cast yields
// null when the registered widget is not a MultiBankCon.
MultiBankCon* mainBrowser()
{
    return qobject_cast<MultiBankCon*>(ScreenComponents::find(ScreenComponents::Screen::MultiBank));
}

} // namespace

// The microQ has room for one grid; every other model gets room for two.
int MultiBankCon::modelWidth() { return Q_Synth == ModelMicroQ ? 218 : 440; }

MultiBankCon::MultiBankCon(QWidget* parent)
    : ScreenContainer(QRect(150, -200, 20, 10), QSize(modelWidth(), 540), std::nullopt, parent)
{
    for (int i = 0; i < Grids; ++i) {
        auto* grid = new BankGrid(i, this);
        grid->setObjectName(QStringLiteral("MlGrid%1").arg(i));
        grid->setGeometry(GridPlace[i]);
        grid->Heading = QStringLiteral("MULTI BANK");
        grid->Rows = Programs;
        grid->RowHeight = 20;
        grid->Cols = 3;
        grid->HasGrid = true;
        grid->TextSize = 12;
        grid->setFocusPolicy(Qt::StrongFocus);
        // Each lambda captures i, so the shared handlers know which grid raised the signal.
        connect(grid, &BCGridVoice::ValueChanged, this, [this, i](int row) { MlGrid_ValueChanged(i, row); });
        connect(grid, &BCGridVoice::Pop, this, [this, i](int row) { MlGrid_Pop(i, row); });
        grids_[size_t(i)] = grid;

        auto* thumb = new BankThumb(i, this);
        thumb->setObjectName(QStringLiteral("Suv%1").arg(i));
        thumb->setGeometry(ThumbPlace[i]);
        thumb->YArea = 6.0f;
        thumb->setFocusPolicy(Qt::NoFocus);
        connect(thumb, &Suv_Class::ValueChanged, this, [this, i](int v) { Suv_ValueChanged(i, v); });
        thumbs_[size_t(i)] = thumb;
    }
    // Initialize has to run after both grids exist, because BankLoad finds them through MlGrid.
    Initialize();
}

BankGrid* MultiBankCon::MlGrid(int index) const
{
    return index >= 0 && index < Grids ? grids_[size_t(index)] : nullptr;
}

BankThumb* MultiBankCon::Suv(int index) const
{
    return index >= 0 && index < Grids ? thumbs_[size_t(index)] : nullptr;
}

void MultiBankCon::BankLoad(int k)
{
    BankGrid* grid = MlGrid(k);
    if (!grid)
        return;
    for (int r = 0; r < Programs; ++r) {
        // The columns are the program number, the row label from BankRows, and the multi's name
        // read as Latin-1.
        grid->Cell(r, 0) = QString::number(r);
        grid->Cell(r, 1) = BankRows::multiLabel(r);
        grid->Cell(r, 2) = QString::fromLatin1(Q_MLT[size_t(k)][size_t(r)].Name());
    }
    // One repaint for the whole bank, not one per cell.
    grid->RePaint(true);
}

void MultiBankCon::Initialize()
{
    BankLoad(0);
    // On models other than the Q and the microQ, the width set at construction stays and grid 1 is
    // left unfilled.
    if (Q_Synth == ModelQ) {
        resize(440, height());
        BankLoad(1);
    } else if (Q_Synth == ModelMicroQ) {
        resize(218, height());
    }
}

void MultiBankCon::paintEvent(QPaintEvent*)
{
    QPainter p(this);
    p.fillRect(rect(), Backdrop);
}

void MultiBankCon::Suv_ValueChanged(int index, int value)
{
    if (BankGrid* grid = MlGrid(index))
        grid->TopIndex(value);
}

void MultiBankCon::MlGrid_ValueChanged(int index, int row)
{
    BankGrid* grid = MlGrid(index);
    // Row -1 means the grid has no selection. Rows outside 0..Programs-1 are also ignored before
    // any state changes.
    if (!grid || grid->Row == -1 || row < 0 || row >= Programs)
        return;
    Cur_MBn = index;
    Cur_MPr = row;
    // Controller 32 (bank select LSB) with value 96 picks the multi banks, then the program change
    // selects the row.
    Midi_Module::Send_CC(0xB0 + channel(), 32, MultiBankSelect);
    Midi_Module::Send_CC(0xC0 + channel(), row, row);
    BankBrowsers::editMulti(Q_MLT[size_t(index)][size_t(row)], false);
    // Ask for the synth's copy of the bank the click was in, so the answer lands in the
    // row that was clicked.
    qmidi::Dump_reqest(1, index, row);
    // The labels come from the registered main screen when there is one, otherwise from this
    // screen. They are read at the Cur_MBn and Cur_MPr values just stored.
    const MultiBankCon* source = mainBrowser();
    if (!source)
        source = this;
    if (const BankGrid* g = source->MlGrid(Cur_MBn)) {
        emit SysexViews::views().SetMultiBarLabel(g->Cell.at(Cur_MPr, 1) + QStringLiteral("  "));
        emit SysexViews::views().SetMultiBarName(g->Cell.at(Cur_MPr, 2).toLatin1());
    }
}

void MultiBankCon::HighlightProgram(int bank, int program)
{
    // Example: bank 1 and program 5 set grid 0's Row to -1 and grid 1's Row to 5. Only grids whose
    // Row actually changes are repainted. An invalid bank or program changes nothing.
    if (!MlGrid(bank) || program < 0 || program >= Programs)
        return;
    for (int i = 0; i < Grids; ++i) {
        BankGrid* grid = grids_[size_t(i)];
        const int row = i == bank ? program : -1;
        if (grid->Row == row)
            continue;
        grid->Row = row;
        grid->RePaint(true);
    }
}

void MultiBankCon::MlGrid_Pop(int index, int row)
{
    // Row -1 means the pop-up came with no row under it.
    if (row == -1 || !MlGrid(index) || row >= Programs)
        return;
    // The menu builder receives a null pointer when the clipboard holds no multi.
    const std::optional<QByteArray> clip = BankBrowsers::firstClipboardMulti();
    const QStringList items
        = BankRows::multiMenu(Q_MLT[size_t(index)][size_t(row)].Name(), clip ? &*clip : nullptr);
    const int chosen = Migration_Module::PopMeMenu(items);
    // A dismissed menu gives a negative index, which leaves everything unchanged.
    if (chosen < 0 || chosen >= items.size())
        return;
    PopMenu(items[chosen]);
}

void MultiBankCon::PopMenu(const QString& text)
{
    // Menu text that maps to no known command does nothing.
    switch (BankRows::commandOf(text)) {
    case BankRows::Command::Copy: BankBrowsers::runAction(Actions::CopyMulti); break;
    case BankRows::Command::Paste: BankBrowsers::runAction(Actions::PasteMulti); break;
    case BankRows::Command::Rename: BankBrowsers::runAction(Actions::RenameMulti); break;
    case BankRows::Command::Edit: BankBrowsers::runAction(Actions::MultiEditScreen); break;
    default: break;
    }
}
