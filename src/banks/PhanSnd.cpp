/*
 * Builds the Phantom Sound Banks window: a bank table with one row per offline bank above a
 * program table of 100 slots that lists the bank selected above. Selecting a bank row sets PhBank
 * and PhPath and refills the program table from OfflineSounds. Clicks, the context menu and the
 * menu bar set PhProg from the clicked row, hand the work to OfflineSounds, then redraw only the
 * rows it reports. The filling_ flag is raised around the code's own changes to the program table,
 * so nameEdited stores only names the user typed. Win::PhanSnd keeps one window, and closing it
 * only hides it until the application ends.
 */
#include "banks/PhanSnd.h"

#include <QCloseEvent>
#include <QCoreApplication>
#include <QFileInfo>
#include <QHeaderView>
#include <QKeyEvent>
#include <QMenuBar>
#include <QMouseEvent>
#include <QPointer>
#include <QPushButton>
#include <QTableWidget>

#include "banks/OfflineHooks.h"
#include "banks/OfflineSounds.h"
#include "banks/TransferDialogs.h"
#include "files/FileHooks.h"
#include "files/Library_Module.h"
#include "files/PhantomFiles.h"
#include "files/UserMessage.h"
#include "files/ZAV_FileM_Module.h"
#include "midi/Q___FIX.h"
#include "midi/Transfers.h"
#include "model/Public_Properties_Module.h"
#include "ui/ListColumns.h"
#include "ui/Migration_Module.h"
#include "ui/NameCellDelegate.h"
#include "ui/SingleWindows.h"
#include "ui/ToolWindowKeys.h"

using namespace Public_Properties_Module;

namespace {

// Top of the program table inside the central widget; fitLists subtracts it to give the table the
// remaining height.
constexpr int phanListTop = 124;

// Makes a read-only table with row selection, no row header and rows 18 pixels high; editing is
// switched on per cell later by setNameEditable.
QTableWidget* phanTable(QWidget* parent, const QStringList& headings, QRect geometry)
{
    auto* t = new QTableWidget(0, int(headings.size()), parent);
    t->setHorizontalHeaderLabels(headings);
    t->verticalHeader()->hide();
    t->verticalHeader()->setDefaultSectionSize(18);
    t->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    t->setEditTriggers(QAbstractItemView::NoEditTriggers);
    t->setSelectionBehavior(QAbstractItemView::SelectRows);
    t->setGeometry(geometry);
    return t;
}

// A cell that can be selected but not edited; the name cell gains ItemIsEditable only while its
// rename editor is open.
QTableWidgetItem* phanCell(const QString& text)
{
    auto* item = new QTableWidgetItem(text);
    item->setFlags(Qt::ItemIsEnabled | Qt::ItemIsSelectable);
    return item;
}

} // namespace

PhanSnd::PhanSnd(QWidget* parent) : QMainWindow(parent)
{
    setObjectName(QStringLiteral("PhanSnd"));
    setWindowTitle(QStringLiteral("Phantom Sound Banks"));
    ToolWindowKeys::install(this);
    setMinimumSize(300, 120);
    auto* body = new QWidget(this);
    setCentralWidget(body);

    add_ = new QPushButton(QStringLiteral("Add Current Sound"), body);
    add_->setGeometry(8, 3, 147, 20);
    edit_ = new QPushButton(QStringLiteral("Edit"), body);
    edit_->setGeometry(162, 3, 63, 20);
    edit_->setDefault(true);
    connect(add_, &QPushButton::clicked, this, &PhanSnd::AddBT_Action);
    connect(edit_, &QPushButton::clicked, this, &PhanSnd::PushButton1_Action);

    banks_ = phanTable(body, {QStringLiteral("Bank"), QStringLiteral("File"), QStringLiteral("Path")},
                       QRect(8, 30, 445, 93));
    banks_->setSelectionMode(QAbstractItemView::SingleSelection);
    banks_->setColumnWidth(0, 38);
    banks_->setColumnWidth(1, 160);
    ListColumns::keepInView(banks_);
    // One fixed row per offline bank, numbered "1." onward; File and Path stay empty until
    // SetPathList fills that row.
    banks_->setRowCount(OfflineBanks);
    for (int b = 0; b < OfflineBanks; ++b) {
        banks_->setItem(b, 0, phanCell(QStringLiteral("%1.").arg(b + 1)));
        banks_->setItem(b, 1, phanCell(QString()));
        banks_->setItem(b, 2, phanCell(QString()));
    }

    programs_ = phanTable(body, {QStringLiteral("No."), QStringLiteral("Program"), QStringLiteral("Send")},
                          QRect(8, phanListTop, 445, 254));
    programs_->setSelectionMode(QAbstractItemView::ExtendedSelection);
    programs_->setColumnWidth(0, 38);
    programs_->setColumnWidth(2, 38);
    programs_->horizontalHeader()->setSectionResizeMode(1, QHeaderView::Stretch);
    ListColumns::keepInView(programs_);
    programs_->setItemDelegateForColumn(1, new NameCellDelegate(programs_)); // names are renamed in place
    programs_->setStyleSheet(QStringLiteral("QTableWidget { background: rgb(64,29,13); color: white; }"
                                            "QTableWidget::item:selected { color: black; }"));
    QFont listFont(QStringLiteral("Helvetica"));
    listFont.setPixelSize(12); // "S100" fits the 38-pixel number column
    programs_->setFont(listFont);
    // The viewport filter turns mouse presses and releases over the cells into LPrGrid_CellClick
    // calls; see eventFilter.
    programs_->viewport()->installEventFilter(this);
    // itemChanged also fires for the code's own setText calls, such as the constructor's and
    // Disp_Phantom's; nameEdited ignores those through filling_.
    connect(programs_, &QTableWidget::itemChanged, this, &PhanSnd::nameEdited);
    connect(programs_, &QTableWidget::cellDoubleClicked, this, [this] { LPrGrid_DoubleClick(); });
    // The name cell is plain again once its editor closes.
    connect(programs_->itemDelegate(), &QAbstractItemDelegate::closeEditor, this, [this] { setNameEditable(lastRow, false); });

    buildMenus();
    // The lists take 384 pixels of the central widget; the menu bar height is added so they fit
    // exactly.
    resize(460, 384 + menuBar()->sizeHint().height());

    // Opening: the rows S001-S100, then bank 1 chosen.
    filling_ = true;
    // Rows are labelled by zero-padding r+1 to three digits, so row 0 is "S001" and row 99 is
    // "S100"; filling_ keeps these new cells from reaching nameEdited.
    programs_->setRowCount(OfflineSounds::Slots);
    for (int r = 0; r < OfflineSounds::Slots; ++r) {
        programs_->setItem(r, 0, phanCell(QStringLiteral("S%1").arg(r + 1, 3, 10, QLatin1Char('0'))));
        programs_->setItem(r, 1, phanCell(QString()));
        programs_->setItem(r, 2, phanCell(QString()));
    }
    filling_ = false;
    // The selection handler is connected only after the rows exist, so selectRow(0) runs
    // pathList_Change and shows bank 1 at once.
    connect(banks_, &QTableWidget::itemSelectionChanged, this, &PhanSnd::pathList_Change);
    banks_->selectRow(0);
}

void PhanSnd::buildMenus()
{
    // Each command is a QAction with an object name, so menuItem can find it with findChild; an
    // empty key sequence leaves it without a shortcut.
    const auto entry = [this](QMenu* menu, const char* name, const QString& text, std::function<void()> run,
                              const QKeySequence& keys = {}) {
        QAction* a = menu->addAction(text);
        a->setObjectName(QString::fromLatin1(name));
        a->setShortcut(keys);
        connect(a, &QAction::triggered, this, std::move(run));
    };
    QMenu* file = menuBar()->addMenu(QStringLiteral("&File"));
    entry(file, "FileLoadLibraryData", QStringLiteral("&Load Library Data..."), [this] { FileLoadLibraryData(); },
          QKeySequence::Open);
    entry(file, "FileSaveAs", QStringLiteral("Save &As..."), [this] { FileSaveAs(); }, QKeySequence::SaveAs);
    file->addSeparator();
    entry(file, "FileClose", QStringLiteral("&Close"), [this] { hide(); }, QKeySequence(QStringLiteral("Ctrl+W")));

    QMenu* edit = menuBar()->addMenu(QStringLiteral("&Edit"));
    entry(edit, "EditCopy", QStringLiteral("&Copy"), [this] { mnuCopy(); }, QKeySequence::Copy);
    entry(edit, "EditPaste", QStringLiteral("&Paste"), [this] { mnuPaste(); }, QKeySequence::Paste);
    entry(edit, "EditRename", QStringLiteral("&Rename"), [this] { mnuRename(); }, QKeySequence(QStringLiteral("Ctrl+R")));
    edit->addSeparator();
    entry(edit, "EditInsterInitialProgram", QStringLiteral("Insert &Initial Program"), [this] { InsertInitialPrograms(); });
    entry(edit, "EditClearBank", QStringLiteral("Clear &Bank"), [this] { ClearBank(); });

    QMenu* load = menuBar()->addMenu(QStringLiteral("&Load From"));
    const char* loadNames[] = {"LoadFromProgramBankA", "LoadFromProgramBankB", "LoadFromProgramBankC",
                               "LoadFromProgramBankD"};
    const char* dumpNames[] = {"MidiDumpBanktoBankA", "MidiDumpBanktoBankB", "MidiDumpBanktoBankC",
                               "MidiDumpBanktoBankD"};
    const QString letters = QStringLiteral("ABCX");
    // Each load entry captures its source index b but reads PhBank when clicked, so it fills
    // whichever bank is shown at that moment.
    for (int b = 0; b < 4; ++b)
        entry(load, loadNames[b], QStringLiteral("Program Bank %1").arg(letters[b]), [this, b] { LoadFromPBank(b, PhBank); });
    load->addSeparator();
    entry(load, "LoadFromGeneticsTopOffSpring", QStringLiteral("Genetics Top Offspring"),
          [] { UserMessage::tell(QStringLiteral("Nothing to paste!")); });

    QMenu* midi = menuBar()->addMenu(QStringLiteral("&MIDI"));
    for (int b = 0; b < 4; ++b)
        entry(midi, dumpNames[b], QStringLiteral("Dump Bank to Bank %1").arg(letters[b]),
              [this, b] { DumpBankProgram(b, PhBank); });

    // A bank the model lacks (the microQ has no bank X) is not offered; the model only
    // changes with a restart.
    for (int b = 0; b < 4; ++b) {
        // KindExists takes the 1-based kind, so menu index 0 asks about kind 1.
        menuItem(QString::fromLatin1(loadNames[b]))->setVisible(Transfers::KindExists(b + 1));
        menuItem(QString::fromLatin1(dumpNames[b]))->setVisible(Transfers::KindExists(b + 1));
    }
}

QAction* PhanSnd::menuItem(const QString& name) const { return menuBar()->findChild<QAction*>(name); }

// Only the widths and the program table height follow the window; the bank table keeps its height.
// Example: a 460 by 384 central widget gives tables 444 wide (460 - 2*8) and a program table 254
// high (384 - 124 - 6).
void PhanSnd::fitLists()
{
    const QSize area = centralWidget() ? centralWidget()->size() : size();
    // The program list never shrinks below one row.
    const int height = std::max(36, area.height() - phanListTop - 6);
    const int width = std::max(60, area.width() - 2 * banks_->x());
    banks_->resize(width, banks_->height());
    programs_->resize(width, height);
}

void PhanSnd::resizeEvent(QResizeEvent* event)
{
    QMainWindow::resizeEvent(event);
    fitLists();
}

void PhanSnd::pathList_Change()
{
    // With single selection, the first selected item gives the bank row; an empty selection
    // returns early and keeps the previous bank shown.
    const QList<QTableWidgetItem*> chosen = banks_->selectedItems();
    if (chosen.isEmpty())
        return;
    PhBank = chosen.first()->row();
    // PhPath is read from the Path column, so it is empty until SetPathList has filled that row.
    PhPath = banks_->item(PhBank, 2)->text();
    Disp_Phantom(PhBank);
}

// Rewrites the name and Send cells of every slot with painting paused, so 100 text changes cause
// one redraw. An invalid slot clears only its name cell. A bank outside 0 to OfflineBanks-1
// changes nothing.
void PhanSnd::Disp_Phantom(int bank)
{
    if (bank < 0 || bank >= OfflineBanks)
        return;
    filling_ = true;
    programs_->setUpdatesEnabled(false);
    for (int s = 0; s < OfflineSounds::Slots; ++s) {
        const mQ_SND& r = *OfflineSounds::slot(bank, s);
        if (r.isValid())
            PhanAddToList(s, r.Name());
        else
            programs_->item(s, 1)->setText(QString());
    }
    programs_->setUpdatesEnabled(true);
    filling_ = false;
}

void PhanSnd::PhanAddToList(int row, const QByteArray& name)
{
    if (row < 0 || row >= programs_->rowCount())
        return;
    // filling_ is saved and restored rather than cleared, so a call inside Disp_Phantom's fill
    // does not end that guard early.
    const bool was = filling_;
    filling_ = true;
    programs_->item(row, 1)->setText(QString::fromLatin1(name));
    programs_->item(row, 2)->setText(QStringLiteral("->"));
    filling_ = was;
}

void PhanSnd::showName(int row)
{
    // Refreshes only the name of one slot in the shown bank; nothing happens when
    // OfflineSounds::slot returns null for that row.
    if (const mQ_SND* r = OfflineSounds::slot(PhBank, row)) {
        const bool was = filling_;
        filling_ = true;
        programs_->item(row, 1)->setText(QString::fromLatin1(r->Name()));
        filling_ = was;
    }
}

void PhanSnd::SetPathList(int row, const QString& path)
{
    if (row < 0 || row >= OfflineBanks || path.isEmpty())
        return;
    // The File column shows only the file name, for example "/a/b/bank.phans" gives "bank.phans";
    // an empty path leaves the row unchanged.
    banks_->item(row, 1)->setText(QFileInfo(path).fileName());
    banks_->item(row, 2)->setText(path);
    if (row == PhBank)
        PhPath = path;
}

bool PhanSnd::eventFilter(QObject* watched, QEvent* event)
{
    const bool press = event->type() == QEvent::MouseButtonPress;
    if (watched == programs_->viewport() && (press || event->type() == QEvent::MouseButtonRelease)) {
        auto* e = static_cast<QMouseEvent*>(event);
        const QModelIndex at = programs_->indexAt(e->position().toPoint());
        // The context menu comes on the right press; a left click acts on release, once
        // the table has taken the selection (Ctrl+click toggles it).
        if (at.isValid() && press && e->button() == Qt::RightButton) {
            programs_->setCurrentCell(at.row(), at.column(), QItemSelectionModel::ClearAndSelect | QItemSelectionModel::Rows);
            LPrGrid_CellClick(at.row(), at.column(), true);
            // Returning true consumes the right press, so the table does not also act on it after
            // the row was selected here.
            return true;
        }
        // The left release is not consumed, so the table still completes its own handling of the
        // click.
        if (at.isValid() && !press && e->button() == Qt::LeftButton)
            LPrGrid_CellClick(at.row(), at.column(), false);
    }
    return QMainWindow::eventFilter(watched, event);
}

bool PhanSnd::LPrGrid_CellClick(int row, int column, bool contextual)
{
    // Nothing happens while GONOT is true or when the row is outside the table.
    if (GONOT || row < 0 || row >= programs_->rowCount())
        return false;
    // PhProg comes from the row label, not the row index: "S042" drops the "S" and gives 42 - 1 =
    // 41.
    PhProg = programs_->item(row, 0)->text().mid(1).toInt() - 1;
    if (contextual) {
        MenuP_Menu(row);
        return true;
    }
    // With a null slot there is nothing to send, though PhProg has already been set.
    if (!OfflineSounds::slot(PhBank, PhProg))
        return false;
    // A click in the Send column (column 2) passes true to SendCell; any other column passes
    // false.
    OfflineSounds::SendCell(PhBank, PhProg, column == 2);
    return false;
}

void PhanSnd::LPrGrid_DoubleClick()
{
    // Unlike a click, this uses the current row index directly as the slot, and opens the editor
    // only when the slot's Data is not empty.
    const int row = programs_->currentRow();
    if (row < 0)
        return;
    const mQ_SND* r = OfflineSounds::slot(PhBank, row);
    if (!r || r->Data.isEmpty())
        return;
    openNameEdit(row);
}

void PhanSnd::openNameEdit(int row)
{
    // lastRow records the cell that the closeEditor handler makes read-only again, so only one
    // rename is tracked at a time.
    lastRow = row;
    setNameEditable(row, true);
    QTableWidgetItem* cell = programs_->item(row, 1);
    programs_->setCurrentItem(cell);
    programs_->editItem(cell);
}

void PhanSnd::setNameEditable(int row, bool editable)
{
    QTableWidgetItem* cell = programs_->item(row, 1);
    if (!cell)
        return;
    // A change of flags is reported as a change of the item: it is no edit of the name.
    const bool was = filling_;
    filling_ = true;
    cell->setFlags(editable ? cell->flags() | Qt::ItemIsEditable : cell->flags() & ~Qt::ItemIsEditable);
    filling_ = was;
}

void PhanSnd::nameEdited(QTableWidgetItem* item)
{
    // Only user edits of the name column, made while filling_ is false, reach the record after
    // conversion by toRecordText.
    if (filling_ || !item || item->column() != 1)
        return;
    if (mQ_SND* r = OfflineSounds::slot(PhBank, item->row()))
        r->SetName(toRecordText(item->text()));
}

void PhanSnd::AddBT_Action()
{
    // When AddCurrent fails, the user sees Q___FIX::NoEditedSoundText and the list is untouched;
    // on success only the PhProg row is redrawn.
    if (!OfflineSounds::AddCurrent(PhBank, PhProg)) {
        UserMessage::tell(QString::fromLatin1(Q___FIX::NoEditedSoundText));
        return;
    }
    showName(PhProg);
}

void PhanSnd::PushButton1_Action() { OfflineSounds::EditSlot(PhBank, PhProg); }

void PhanSnd::MenuP_Menu(int row)
{
    // The menu reflects the slot in PhProg, which the click handler has just set from this row.
    const mQ_SND* r = OfflineSounds::slot(PhBank, PhProg);
    const bool filled = r && !r->Data.isEmpty();
    const QString number = programs_->item(row, 0)->text();
    QStringList items;
    // Labels double as commands because only their first letter is matched below, so "Copy " for a
    // filled slot and "Copy" for an empty one both run mnuCopy.
    items << (filled ? QStringLiteral("Copy ") : QStringLiteral("Copy"));
    const int count = Library_Module::COPY_PATCH_COUNT;
    // The paste entry names the single copied patch, or the first and last as "Paste A...B" when
    // several are held.
    if (count <= 0)
        items << QStringLiteral("Paste");
    else if (count == 1)
        items << QStringLiteral("Paste ") + QString::fromLatin1(Library_Module::COPY_PATCH[0].Name());
    else
        items << QStringLiteral("Paste ") + QString::fromLatin1(Library_Module::COPY_PATCH[0].Name()) + QStringLiteral("...")
                     + QString::fromLatin1(Library_Module::COPY_PATCH[size_t(count - 1)].Name());
    items << (filled ? QStringLiteral("Rename ") + number + QLatin1Char(' ') + QString::fromLatin1(r->Name())
                     : QStringLiteral("Rename"));
    items << QStringLiteral("-") << QStringLiteral("Initialize ") + number;
    // PopMeMenu returns the chosen index; a negative or out-of-range value means nothing was
    // chosen. The "-" separator matches no case.
    const int chosen = Migration_Module::PopMeMenu(items);
    if (chosen < 0 || chosen >= items.size())
        return;
    switch (items[chosen].at(0).toLatin1()) {
    case 'I': mnuInit(); break;
    case 'C': mnuCopy(); break;
    case 'P': mnuPaste(); break;
    case 'R': mnuRename(); break;
    default: break;
    }
}

void PhanSnd::mnuInit()
{
    OfflineSounds::Initialize(PhBank, PhProg);
    if (const mQ_SND* r = OfflineSounds::slot(PhBank, PhProg))
        PhanAddToList(PhProg, r->Name());
}

void PhanSnd::mnuPaste()
{
    // A drum map held for pasting is refused before anything changes; otherwise only the rows that
    // Paste reports are redrawn.
    if (OfflineSounds::PasteTakesDrumMap(PhProg)) {
        UserMessage::tell(QStringLiteral("Can't paste a Drum Map into a Phantom Sound Bank"));
        return;
    }
    for (int t : OfflineSounds::Paste(PhBank, PhProg))
        PhanAddToList(t, OfflineSounds::slot(PhBank, t)->Name());
}

void PhanSnd::mnuCopy()
{
    QList<int> rows;
    // Selected rows are taken by their label numbers and sorted ascending, so the copy order does
    // not follow the click order.
    for (const QModelIndex& i : programs_->selectionModel()->selectedRows())
        rows << programs_->item(i.row(), 0)->text().mid(1).toInt() - 1;
    std::sort(rows.begin(), rows.end());
    OfflineSounds::Copy(PhBank, rows, PhProg);
}

void PhanSnd::mnuRename()
{
    // The rename editor opens only when holdsSound is true for the slot.
    if (OfflineSounds::holdsSound(PhBank, PhProg))
        openNameEdit(PhProg);
}

void PhanSnd::InsertInitialPrograms()
{
    for (int p : OfflineSounds::InsertInitial(PhBank))
        PhanAddToList(p, OfflineSounds::slot(PhBank, p)->Name());
}

void PhanSnd::ClearBank()
{
    // Clears the bank's records, then blanks every name cell under filling_; the Send cells keep
    // their text.
    OfflineSounds::ClearBank(PhBank);
    filling_ = true;
    for (int p = 0; p < OfflineSounds::Slots; ++p)
        programs_->item(p, 1)->setText(QString());
    filling_ = false;
}

void PhanSnd::LoadFromPBank(int source, int bank)
{
    // Bank indices here are 0-based and KindExists takes source+1. The table is redrawn only when
    // the filled bank is the one shown.
    if (!Transfers::KindExists(source + 1))
        return;
    OfflineSounds::LoadFromBank(source, bank);
    if (bank == PhBank)
        for (int p = 0; p < OfflineSounds::Slots; ++p)
            showName(p);
}

void PhanSnd::DumpBankProgram(int target, int bank)
{
    static const char letters[] = "ABCX";
    // target 0 to 3 maps to the letters A, B, C and X and to transfer kind target+1; for example
    // target 1 asks about Bank B and transmits kind 2.
    if (target < 0 || target > 3 || !Transfers::KindExists(target + 1))
        return;
    // A running transfer keeps its kind and its bank: the command only brings it up.
    if (Transfers::Running()) {
        TransferDialogs::Transmit(target + 1);
        return;
    }
    if (!UserMessage::ask(QStringLiteral("Put Phantom Bank %1 into Bank %2 of the editor and transmit it?")
                              .arg(bank + 1)
                              .arg(QLatin1Char(letters[target]))))
        return;
    // SoundBankLoad is emitted only when PutIntoEditorBank returns a non-empty result; once
    // confirmed, the transmit starts either way.
    if (!OfflineSounds::PutIntoEditorBank(bank, target).isEmpty())
        emit FileHooks::views().SoundBankLoad(target);
    // Receive_TYPE gets the same 1-based kind before the transmit dialog opens.
    Receive_TYPE = target + 1;
    TransferDialogs::Transmit(target + 1);
}

void PhanSnd::FileLoadLibraryData()
{
    // The shown bank is redrawn only when Load_Phantom_As reports success.
    if (File_Module::Load_Phantom_As(QStringLiteral("PHANS")))
        Disp_Phantom(PhBank);
}

void PhanSnd::FileSaveAs()
{
    // After a successful save, the shown bank's row takes the file name held in
    // ZAV_FileM_Module::FILEMANFileName.
    if (File_Module::Save_Phantom_As(QStringLiteral("PHANS")))
        SetPathList(PhBank, ZAV_FileM_Module::FILEMANFileName);
}

void PhanSnd::keyPressEvent(QKeyEvent* event)
{
    // Each key press is first passed to playNote and then handled normally.
    OfflineHooks::playNote(event->text(), event->key());
    QMainWindow::keyPressEvent(event);
}

void PhanSnd::closeEvent(QCloseEvent* event)
{
    // The close is accepted only when the application is ending; otherwise the window hides and
    // keeps its banks and selection for the next Win::PhanSnd call.
    if (SingleWindows::appEnding() || QCoreApplication::closingDown()) {
        event->accept();
        return;
    }
    hide();
    event->ignore();
}

namespace Win {
namespace {
// The QPointer reads null once the window is deleted, so PhanSndOpen then returns null and PhanSnd
// builds a new window.
QPointer<::PhanSnd> phanSndWindow;
}
::PhanSnd& PhanSnd()
{
    // The lambda builds and shows the window; it is passed to SingleWindows::get together with the
    // pointer.
    return SingleWindows::get(phanSndWindow, [] {
        auto* w = new ::PhanSnd;
        w->show();
        return w;
    });
}
::PhanSnd* PhanSndOpen() { return phanSndWindow.data(); }
// Deletes the window if one exists; deleting the null pointer left when none exists does nothing.
void destroyPhanSnd() { delete phanSndWindow.data(); }
} // namespace Win
