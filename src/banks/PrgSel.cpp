/*
 * Hosts a SoundBankCon in its own window for picking the sound of one multi instrument or one
 * drum-map slot. ShowMe and ShowMeDrum set the container's mode and index under a GonotGuard and
 * show or hide grids 4 and 5. Each then calls present, which fits the window to the grid width,
 * sets the title and brings the window forward. The title is refreshed each time the window
 * becomes active.
 */
#include "banks/PrgSel.h"

#include <QEvent>
#include <QKeyEvent>
#include <QPointer>
#include <QPushButton>

#include "banks/BankGrid.h"
#include "banks/OfflineHooks.h"
#include "banks/SoundBankCon.h"
#include "model/Public_Properties_Module.h"
#include "model/RecordLayout.h"
#include "ui/SingleWindows.h"
#include "ui/ToolWindowKeys.h"

using namespace Public_Properties_Module;

PrgSel::PrgSel(QWidget* parent) : QWidget(parent, Qt::Window)
{
    setObjectName(QStringLiteral("PrgSel"));
    setWindowTitle(QStringLiteral("Sound Select"));
    // Closing destroys the picker, and the QPointer in Win then reads null.
    setAttribute(Qt::WA_DeleteOnClose);
    setMinimumSize(64, 64);
    resize(1009, 577);
    bank_ = new SoundBankCon(this);
    bank_->setObjectName(QStringLiteral("SoundBank"));
    bank_->setGeometry(10, 10, 989, 538);
    bank_->ResendFirstInstrument = true;
    bank_->show();
    done_ = new QPushButton(QStringLiteral("Done"), this);
    done_->setGeometry(793, 551, 85, 20);
    done_->setAutoDefault(false);
    connect(done_, &QPushButton::clicked, this, &QWidget::close);
    // Typed keys play notes whatever has the focus: Space on "Done" silences, not closes.
    ToolWindowKeys::install(this);
}

QString PrgSel::Title() const
{
    return (bank_->DrumOn ? QStringLiteral("Sound Select - Drum Map %1") : QStringLiteral("Sound Select - Instrument %1"))
        .arg(bank_->CIndex + 1);
}

void PrgSel::present(int width)
{
    bank_->resize(width, bank_->height());
    // The window is the grid width plus equal side margins, and Done is kept 20 pixels from the
    // right edge.
    resize(width + 2 * bank_->x(), height());
    done_->move(this->width() - done_->width() - 20, done_->y());
    setWindowTitle(Title());
    show();
    raise();
    activateWindow();
}

void PrgSel::ShowMe(int instrument)
{
    {
        GonotGuard quiet;
        bank_->DrumOn = false;
        bank_->CIndex = instrument;
        if (Q_Synth == ModelQ)
            for (int g : {4, 5}) {
                bank_->PrGrid(g)->show();
                bank_->Suv(g)->show();
            }
        if (instrument >= 0 && instrument < Instruments) {
            // The instrument's bank and program are read from the multi edit buffer; a bank at or
            // past DrumRowFirst has DrumPrograms rows, the others Programs.
            const int b = Par_MLT[MultiRecord::bankByte(instrument)];
            const int p = Par_MLT[MultiRecord::programByte(instrument)];
            const int rows = b >= DrumRowFirst ? DrumPrograms : Programs;
            // A bank or program outside the grids (a multi from elsewhere) highlights nothing.
            if (b >= 0 && b < SoundRows && p >= 0 && p < rows) {
                bank_->PrGrid(b)->Row = p;
                bank_->PrGrid(b)->RePaint(true);
            }
        }
    }
    present(992);
}

void PrgSel::ShowMeDrum(int slot)
{
    {
        GonotGuard quiet;
        bank_->DrumOn = true;
        bank_->CIndex = slot;
        // Drum maps hide grids 4 and 5 on every model, whereas ShowMe shows them only on ModelQ.
        for (int g : {4, 5}) {
            bank_->PrGrid(g)->hide();
            bank_->Suv(g)->hide();
        }
    }
    present(800);
}

void PrgSel::changeEvent(QEvent* event)
{
    if (event->type() == QEvent::ActivationChange && isActiveWindow())
        setWindowTitle(Title());
    QWidget::changeEvent(event);
}

void PrgSel::keyPressEvent(QKeyEvent* event)
{
    OfflineHooks::playNote(event->text(), event->key());
    QWidget::keyPressEvent(event);
}

namespace Win {
namespace {
QPointer<::PrgSel> prgSelWindow;
}
::PrgSel& PrgSel() { return SingleWindows::get(prgSelWindow); }
::PrgSel* PrgSelOpen() { return prgSelWindow.data(); }
} // namespace Win
