/*
 * Builds the offline multi bank window: a list of the 15 bank names from Mphn above a 100-row grid
 * of slot labels and multi names. Each command applies the matching OfflineMultis function to the
 * selected list row and grid row, then redraws the names with showNames. Clicking a row auditions
 * that multi. Rename places a line edit over the row and commits when editing ends. Dump puts the
 * bank into editor multi bank A and starts a transmission, and import reads SysEx multi dumps from
 * a MIDI file. Win::PhanMlt keeps a single window.
 */
#include "banks/PhanMlt.h"

#include <QCheckBox>
#include <QFileInfo>
#include <QLineEdit>
#include <QListWidget>
#include <QPainter>
#include <QPointer>
#include <QResizeEvent>
#include <algorithm>
#include <optional>

#include "banks/OfflineMultis.h"
#include "banks/TransferDialogs.h"
#include "controls/BCGridVoice.h"
#include "files/FileHooks.h"
#include "files/MidiFile.h"
#include "files/PhantomFiles.h"
#include "files/UserMessage.h"
#include "files/ZAV_FileM_Module.h"
#include "midi/Transfers.h"
#include "model/Public_Properties_Module.h"
#include "ui/ListColumns.h"
#include "ui/NameField.h"
#include "ui/ToolWindowKeys.h"
#include "ui/SingleWindows.h"

using namespace Public_Properties_Module;

PhanMlt::PhanMlt(QWidget* parent) : QMainWindow(parent)
{
    setObjectName(QStringLiteral("PhanMlt"));
    setWindowTitle(QStringLiteral("Multi Banks"));
    ToolWindowKeys::install(this);
    setMinimumSize(64, 64);
    auto* body = new QWidget(this);
    setCentralWidget(body);
    audition_ = new QCheckBox(QStringLiteral("Auto Audition"), body);
    audition_->setGeometry(2, 1, 120, 16);
    replace_ = new QCheckBox(QStringLiteral("Drag and Replace"), body);
    replace_->setGeometry(2, 18, 120, 16);
    replace_->hide(); // nothing reads it
    banks_ = new QListWidget(body);
    banks_->setGeometry(10, 41, 232, 44);
    ListColumns::keepInView(banks_);
    slots_ = new BCGridVoice(body);
    slots_->setGeometry(10, 97, 232, 285);
    // The grid has one row per offline slot. Column 0 holds the 35-pixel slot label and column 1
    // the name.
    slots_->Rows = OfflineMultis::Slots;
    slots_->Cols = 2;
    slots_->RowHeight = 20;
    slots_->TextSize = 12;
    slots_->HasGrid = true;
    slots_->ColWidth[0] = 35;
    slots_->setFocusPolicy(Qt::NoFocus);
    rename_ = new QLineEdit(body);
    // The editor starts over the grid's top row. mnuRen_Click moves it onto the row being renamed.
    rename_->setGeometry(10, 97, 232, 20);
    NameField::keepWhole(rename_);
    rename_->hide();
    connect(rename_, &QLineEdit::editingFinished, this, &PhanMlt::RenText_Commit);
    // The row number in the signal is ignored; LMlGrid_Click reads the grid's Row instead.
    connect(slots_, &BCGridVoice::ValueChanged, this, [this](int) { LMlGrid_Click(); });

    for (int i = 0; i < OfflineMultis::Slots; ++i)
        slots_->Cell(i, 0) = QStringLiteral("M%1").arg(i, 2, 10, QLatin1Char('0'));
    for (int j = 0; j < OfflineMultis::Banks; ++j)
        banks_->addItem(Mphn[size_t(j)]);
    // currentRowChanged can report -1 when nothing is selected, and that case is skipped.
    connect(banks_, &QListWidget::currentRowChanged, this, [this] {
        if (bank() >= 0)
            Disp_Phantom();
    });
    // Runs after the connection above, so this first selection fills the grid.
    banks_->setCurrentRow(0);
    // The menu bar's height is added to the 402-pixel body.
    resize(262, 402 + menuBar()->sizeHint().height());
}

int PhanMlt::bank() const { return banks_->currentRow(); }
int PhanMlt::slot() const { return slots_->Row; }

void PhanMlt::showNames()
{
    for (int i = 0; i < OfflineMultis::Slots; ++i) {
        const mQ_MLT* s = OfflineMultis::slot(bank(), i);
        // An out-of-range bank gives empty names.
        slots_->Cell(i, 1) = s ? QString::fromLatin1(s->Name()) : QString();
    }
    slots_->RePaint(true);
}

void PhanMlt::Disp_Phantom()
{
    showNames();
    slots_->Row = 0; // a grid row set from code raises nothing, so nothing is auditioned
    slots_->RePaint(true);
}

void PhanMlt::LMlGrid_Click()
{
    if (slot() < 0)
        return;
    // Audition's result is ignored; an invalid slot just sends nothing.
    OfflineMultis::Audition(bank(), slot(), audition_->isChecked());
}

void PhanMlt::RenText_Commit()
{
    // Returns at once when the editor is already hidden. Hiding a focused editor can raise
    // editingFinished again, and this check makes that second call rename nothing.
    if (!rename_->isVisible())
        return;
    rename_->hide();
    if (!rename_->isModified())
        return; // nothing typed: the name keeps its bytes
    // renameSlot_ was fixed when the rename began, so selecting another row meanwhile does not
    // change which slot is renamed.
    if (OfflineMultis::Rename(bank(), renameSlot_, toRecordText(rename_->text())))
        showNames();
}

void PhanMlt::mnLMB_Click()
{
    OfflineMultis::LoadFromBank(bank());
    showNames();
}

void PhanMlt::mnuCopy_Click() { OfflineMultis::Copy(bank(), slot()); }

void PhanMlt::mnuPaste_Click()
{
    if (OfflineMultis::Paste(bank(), slot()))
        showNames();
}

void PhanMlt::mnuRen_Click()
{
    const mQ_MLT* s = OfflineMultis::slot(bank(), slot());
    if (!s || !s->isValid())
        return;
    renameSlot_ = slot();
    rename_->setText(QString::fromLatin1(s->Name()).trimmed());
    // Example: grid at y 97, slot 12 and IndexTop 10 give y 97 + 15 + 2 * 20 = 152.
    rename_->move(slots_->x(), slots_->y() + 15 + (renameSlot_ - slots_->IndexTop) * slots_->RowHeight);
    rename_->show();
    rename_->selectAll();
    rename_->setFocus();
}

void PhanMlt::mnuIIM_Click()
{
    OfflineMultis::InsertInitial(bank());
    showNames();
}

void PhanMlt::mnuCB_Click()
{
    OfflineMultis::ClearBank(bank());
    showNames();
}

void PhanMlt::mnuSort_Click()
{
    OfflineMultis::Sort(bank());
    showNames();
}

void PhanMlt::mnuDump_Click()
{
    constexpr int multiBankA = 7;
    // A running transfer keeps its kind and its bank: the command only brings it up.
    if (Transfers::Running()) {
        TransferDialogs::Transmit(multiBankA);
        return;
    }
    if (!UserMessage::ask(QStringLiteral("Put Multi Bank %1 into Multi Bank A of the editor and transmit it?").arg(bank() + 1)))
        return;
    // The editor's bank A is redrawn only when at least one slot was written. The transfer below
    // starts either way.
    if (OfflineMultis::PutIntoEditorBank(bank()) > 0)
        emit FileHooks::views().MultiBankLoad(0);
    // Receive_TYPE is set before Transmit, which starts the multi bank A transfer.
    Receive_TYPE = multiBankA;
    TransferDialogs::Transmit(multiBankA);
}

void PhanMlt::mnuLoad_Click()
{
    if (File_Module::Load_Phantom_As(QStringLiteral("PHANM")))
        showNames();
}

void PhanMlt::mnuSave_Click() { File_Module::Save_Phantom_As(QStringLiteral("PHANM")); }

void PhanMlt::mnuIFMF_Click()
{
    ZAV_FileM_Module::DialogRequest request;
    request.title = QStringLiteral("Import From MIDI File");
    request.filter = QStringLiteral("Standard MIDI File (*.mid *.midi *.smf)");
    const std::optional<QString> path = ZAV_FileM_Module::ChoosePath(request);
    if (!path)
        return;
    QString readError;
    const QByteArray bytes = ZAV_FileM_Module::Load_File(*path, &readError);
    // A read error ends the import before any parsing.
    if (!readError.isEmpty()) {
        UserMessage::tell(QStringLiteral("\"%1\" could not be read: %2").arg(QFileInfo(*path).fileName(), readError));
        return;
    }
    const MidiFile::SysexEvents file = MidiFile::ReadSysex(bytes);
    if (!file.ok) {
        UserMessage::tell(file.error);
        return;
    }
    // Nothing changes unless the file holds a multi dump.
    if (std::none_of(file.messages.begin(), file.messages.end(), OfflineMultis::IsMultiDump)) {
        UserMessage::tell(QStringLiteral("This MIDI file holds no multi dumps."));
        return;
    }
    // The count is ignored here. Dumps past slot 99 are dropped, and slots after the last dump
    // keep their records.
    OfflineMultis::ImportDumps(bank(), file.messages);
    showNames();
}

void PhanMlt::paintEvent(QPaintEvent* event)
{
    QPainter p(this);
    // The same backdrop colour as the online multi bank screen.
    p.fillRect(rect(), QColor(0x22, 0x23, 0x24));
    QMainWindow::paintEvent(event);
}

void PhanMlt::resizeEvent(QResizeEvent* event)
{
    QMainWindow::resizeEvent(event);
    const int h = centralWidget() ? centralWidget()->height() : height();
    // The grid fills the body below its top but never shrinks under two rows. Example: a 402-pixel
    // body gives 402 - 97 = 305.
    slots_->resize(slots_->width(), std::max(slots_->RowHeight * 2, h - slots_->y()));
}

namespace Win {
namespace {
QPointer<::PhanMlt> phanMltWindow;
}
::PhanMlt& PhanMlt()
{
    // The factory runs only when no window exists. The menu bar hook is optional, and the new
    // window is shown at once.
    return SingleWindows::get(phanMltWindow, [] {
        auto* w = new ::PhanMlt;
        if (::PhanMlt::InstallMenuBar)
            ::PhanMlt::InstallMenuBar(*w);
        w->show();
        return w;
    });
}
::PhanMlt* PhanMltOpen() { return phanMltWindow.data(); }
} // namespace Win
