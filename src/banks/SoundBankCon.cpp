#include "banks/SoundBankCon.h"

#include "drum/Drum_Module.h"

#include <QScopeGuard>

#include <QPainter>
#include <QResizeEvent>

#include "ui/Migration_Module.h"
#include "ui/ScreenComponents.h"
#include "banks/BankBrowsers.h"
#include "banks/BankRows.h"
#include "files/UserMessage.h"
#include "midi/port/Midi_Module.h"
#include "midi/Q_Midi.h"
#include "midi/Q_Multi.h"
#include "midi/SysexViews.h"
#include "model/Public_Properties_Module.h"
#include "model/Actions.h"

using namespace Public_Properties_Module;

namespace {

struct SoundGridPlace {
    const char* heading;
    QRect grid;
    int rows;
    QRect thumb;
    float yArea;
};
// The second drum grid keeps its "DRUM BANK X" heading although its labels read E001-E020.
constexpr SoundGridPlace Layout[SoundBankCon::Grids] = {
    {"BANK A", {12, 5, 176, 524}, 100, {189, 28, 16, 501}, 6.0f},
    {"BANK B", {207, 5, 176, 524}, 100, {384, 28, 16, 501}, 6.0f},
    {"BANK C", {402, 5, 176, 524}, 100, {579, 28, 16, 501}, 6.0f},
    {"BANK X", {597, 5, 176, 524}, 100, {774, 28, 16, 501}, 6.0f},
    {"DRUM BANK D", {792, 5, 176, 256}, 20, {969, 28, 16, 233}, 3.0f},
    {"DRUM BANK X", {792, 273, 176, 256}, 20, {969, 290, 16, 239}, 3.0f},
};
const QColor SoundBackdrop(0x22, 0x23, 0x24);

int soundChannel() { return Midi_CH & 0x0F; }

// The main window's browser, whose cells feed the sound bar whichever instance was clicked.
SoundBankCon* mainSoundBrowser()
{
    return qobject_cast<SoundBankCon*>(ScreenComponents::find(ScreenComponents::Screen::SoundBank));
}

} // namespace

SoundBankCon::SoundBankCon(QWidget* parent)
    : ScreenContainer(QRect(100, -150, 20, 10), QSize(995, 540), QPoint(0, 75), parent)
{
    auto makeGrid = [this](int i) {
        const SoundGridPlace& g = Layout[i];
        auto* grid = new BankGrid(i, this);
        grid->setObjectName(QStringLiteral("PrGrid%1").arg(i));
        grid->setGeometry(g.grid);
        grid->Heading = QString::fromLatin1(g.heading);
        grid->Rows = g.rows;
        grid->RowHeight = 20;
        grid->Cols = 3;
        grid->HasGrid = true;
        grid->TextSize = 12;
        grid->setFocusPolicy(Qt::StrongFocus);
        connect(grid, &BCGridVoice::ValueChanged, this, [this, i](int row) { PrGrid_ValueChanged(i, row); });
        connect(grid, &BCGridVoice::Pop, this, [this, i](int row) { PrGrid_Pop(i, row); });
        grids_[size_t(i)] = grid;
    };
    auto makeThumb = [this](int i) {
        const SoundGridPlace& g = Layout[i];
        auto* thumb = new BankThumb(i, this);
        thumb->setObjectName(QStringLiteral("Suv%1").arg(i));
        thumb->setGeometry(g.thumb);
        thumb->YArea = g.yArea;
        thumb->setFocusPolicy(Qt::NoFocus);
        connect(thumb, &Suv_Class::ValueChanged, this, [this, i](int v) { Suv_ValueChanged(i, v); });
        thumbs_[size_t(i)] = thumb;
    };
    // Creation order is the tab order.
    for (int i = 0; i < 4; ++i)
        makeGrid(i);
    for (int i = 0; i < 4; ++i)
        makeThumb(i);
    makeGrid(4);
    makeThumb(4);
    makeGrid(5);
    makeThumb(5);
    Initialize();
}

BankGrid* SoundBankCon::PrGrid(int index) const
{
    return index >= 0 && index < Grids ? grids_[size_t(index)] : nullptr;
}

BankThumb* SoundBankCon::Suv(int index) const
{
    return index >= 0 && index < Grids ? thumbs_[size_t(index)] : nullptr;
}

void SoundBankCon::BankLoad(int bank)
{
    BankGrid* grid = PrGrid(bank);
    const int rows = BankRows::soundRowCount(bank);
    if (!grid || rows == 0)
        return;
    for (int r = 0; r < rows; ++r) {
        grid->Cell(r, 2) = QString::fromLatin1(Q_SND[size_t(bank)][size_t(r)].Name());
        grid->Cell(r, 1) = BankRows::soundLabel(bank, r);
        grid->Cell(r, 0) = QString::number(r);
    }
}

void SoundBankCon::ShowBank(int bank)
{
    if (BankGrid* grid = PrGrid(bank))
        grid->RePaint(true);
}

void SoundBankCon::Initialize()
{
    if (Q_Synth == ModelMicroQ) {
        // The microQ has no bank X and one drum bank.
        for (int b : {0, 1, 2, 4})
            BankLoad(b);
        for (int b : {3, 5}) {
            thumbs_[size_t(b)]->hide();
            grids_[size_t(b)]->hide();
        }
    } else if (Q_Synth == ModelQ) {
        for (int b = 0; b < Grids; ++b)
            BankLoad(b);
    }
    ResizeMe();
}

void SoundBankCon::ResizeMe()
{
    // Parked, the container is too small for any row; a zero height waits for the restore.
    const int h = std::max(0, height() - grids_[0]->y() - 8);
    for (int b = 0; b < 4; ++b)
        grids_[size_t(b)]->resize(grids_[size_t(b)]->width(), h);
}

void SoundBankCon::resizeEvent(QResizeEvent* event)
{
    ScreenContainer::resizeEvent(event);
    ResizeMe();
}

void SoundBankCon::paintEvent(QPaintEvent*)
{
    QPainter p(this);
    p.fillRect(rect(), SoundBackdrop);
}

void SoundBankCon::Suv_ValueChanged(int index, int value)
{
    if (BankGrid* grid = PrGrid(index))
        grid->TopIndex(value);
}

void SoundBankCon::clearOtherSelections(int bank)
{
    for (int i = 0; i < Grids; ++i) {
        if (i == bank || grids_[size_t(i)]->Row < 0)
            continue;
        grids_[size_t(i)]->Row = -1;
        grids_[size_t(i)]->RePaint(true);
    }
}

void SoundBankCon::PrGrid_ValueChanged(int index, int row)
{
    BankGrid* grid = PrGrid(index);
    if (row == -1 || !grid)
        return;
    // A right-click in multi mode or on the drum-slot picker selects the row for its menu
    // only: opening the menu to copy must not rewrite the multi or the drum map.
    if (grid->contextPress() && (QMODE == 1 || DrumOn)) {
        clearOtherSelections(index);
        return;
    }
    // A multi plays at most one drum map; the instrument being assigned may swap its own.
    if (QMODE == 1 && index > 3) {
        const int holder = BankRows::drumMapHolder(CIndex);
        if (holder >= 0) {
            UserMessage::tell(BankRows::drumMapRefusal(holder));
            grid->Row = -1;
            grid->RePaint(true);
            return;
        }
    }
    if (DrumOn) {
        clearOtherSelections(index);
        Drum_Module::SendDrmPar(DrumRecord::Bank, CIndex, index);
        Drum_Module::SendDrmPar(DrumRecord::Program, CIndex, row);
        for (int column : {1, 2})
            emit Drum_Module::Notifier().Drum_Grid_Setlabel(CIndex, column, true);
        return;
    }
    SelectProgram(index, row);
    if (QMODE != 1)
        BankBrowsers::runAction(Actions::RequestEditBuffer); // ask for the edit buffer the synth now plays
}

void SoundBankCon::SelectProgram(int bank, int program)
{
    clearOtherSelections(bank);
    if (QMODE == 1) {
        Q_Multi::SendMltPar(32, CIndex, bank);
        Q_Multi::SendMltPar(33, CIndex, program);
        // The sound picker sends instrument 0's bank and program again, unchanged.
        if (ResendFirstInstrument) {
            Q_Multi::SendMltPar(32, 0, Par_MLT[32]);
            Q_Multi::SendMltPar(33, 0, Par_MLT[33]);
        }
        // The editor's copy of the instrument's sound follows, or a transmit of the
        // arrangement would put the old one back.
        Q_Midi::LoadPickedProgram(CIndex, bank, program);
        return;
    }
    if (QMODE != 0)
        return;
    Cur_SPr = program;
    Cur_SBn = bank;
    Midi_Module::Send_CC(0xB0 + soundChannel(), 32, bank);
    Midi_Module::Send_CC(0xC0 + soundChannel(), program, program);
    const SoundBankCon* source = mainSoundBrowser();
    if (!source)
        source = this;
    if (const BankGrid* grid = source->PrGrid(Cur_SBn)) {
        emit SysexViews::views().SetSoundBarLabel(grid->Cell.at(Cur_SPr, 1));
        emit SysexViews::views().SetSoundBarName(grid->Cell.at(Cur_SPr, 2).toLatin1());
    }
}

void SoundBankCon::HighlightProgram(int bank, int program)
{
    BankGrid* grid = PrGrid(bank);
    if (!grid || program < 0 || program >= BankRows::soundRowCount(bank))
        return;
    clearOtherSelections(bank);
    grid->Row = program;
    grid->RePaint(true);
}

void SoundBankCon::PrGrid_Pop(int index, int row)
{
    if (row == -1 || !PrGrid(index) || row >= Programs)
        return;
    const std::optional<QByteArray> clip = BankBrowsers::firstClipboardSound();
    const QStringList items
        = BankRows::soundMenu(Q_SND[size_t(index)][size_t(row)].Name(), clip ? &*clip : nullptr);
    const int chosen = Migration_Module::PopMeMenu(items);
    if (chosen < 0 || chosen >= items.size())
        return;
    menuBank_ = index;
    menuProgram_ = row;
    Pop_Action(items[chosen]);
    menuBank_ = menuProgram_ = -1;
}

void SoundBankCon::Pop_Action(const QString& text)
{
    const BankRows::Command command = BankRows::commandOf(text);
    if (command == BankRows::Command::None)
        return;
    // Outside sound mode a click does not make the program current; the menu names the
    // clicked program, so its commands act on that one, and afterwards the current program
    // is the one the synth and the sound bar show again.
    const int previousBank = Cur_SBn, previousProgram = Cur_SPr;
    const bool borrowed = menuBank_ >= 0 && (QMODE != 0 || DrumOn);
    if (menuBank_ >= 0) {
        Cur_SBn = menuBank_;
        Cur_SPr = menuProgram_;
    }
    const auto restore = qScopeGuard([&] {
        if (borrowed) {
            Cur_SBn = previousBank;
            Cur_SPr = previousProgram;
        }
    });
    switch (command) {
    case BankRows::Command::Copy: BankBrowsers::runAction(Actions::CopySound); break;
    case BankRows::Command::Paste: BankBrowsers::runAction(Actions::PasteSound); break;
    case BankRows::Command::Rename: BankBrowsers::runAction(Actions::RenameSound); break;
    case BankRows::Command::Edit:
        if (Cur_SBn >= 0 && Cur_SBn < SoundRows && Cur_SPr >= 0 && Cur_SPr < Programs)
            BankBrowsers::editSound(Q_SND[size_t(Cur_SBn)][size_t(Cur_SPr)], false);
        break;
    case BankRows::Command::Load: BankBrowsers::runAction(Actions::LoadSoundFile); break;
    case BankRows::Command::Save: BankBrowsers::runAction(Actions::SaveSoundFile); break;
    case BankRows::Command::None: break;
    }
}
