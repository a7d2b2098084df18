/*
 * Builds the snapshot list window: one row per stored snapshot, with its number in column 0, its
 * name in column 1 and, in hidden column 2, the store index that selectedSnapshot reads back for
 * every command. A selection change sends the snapshot to the synth's buffer while Auto Dump is
 * checked; the menu commands copy, paste by appending to Snap_Col and raising Snap_Count, rename
 * through RenWin, and clear. Install connects the store and rename signals to whichever window is
 * open and gives RenWin the window frame to place itself by. Win_Open_SN is set to 1 on
 * construction and back to 0 on close and destruction.
 */
#include "banks/Snap.h"

#include <QCheckBox>
#include <QCloseEvent>
#include <QHeaderView>
#include <QKeyEvent>
#include <QLabel>
#include <QPointer>
#include <QPushButton>
#include <QTableWidget>

#include "banks/BankBrowsers.h"
#include "banks/OfflineHooks.h"
#include "banks/RenWin.h"
#include "banks/RenameTargets.h"
#include "files/Library_Module.h"
#include "midi/A_____Aq_Transfer.h"
#include "model/Public_Properties_Module.h"
#include "model/QSnapShots.h"
#include "ui/ListColumns.h"
#include "ui/ToolWindowKeys.h"
#include "ui/SingleWindows.h"

using namespace Public_Properties_Module;

namespace Win {
namespace {
// A QPointer, null once the window is deleted.
QPointer<::Snap> snapWindow;
}
} // namespace Win

Snap::Snap(QWidget* parent) : QMainWindow(parent, Qt::Window | Qt::WindowStaysOnTopHint | Qt::CustomizeWindowHint
                                                      | Qt::WindowTitleHint | Qt::WindowCloseButtonHint
                                                      | Qt::WindowMinimizeButtonHint)
{
    setObjectName(QStringLiteral("Snap"));
    setWindowTitle(QStringLiteral("Snapshots"));
    ToolWindowKeys::install(this);
    // The close box deletes the window; Exit and Edit only hide it, keeping it and its list.
    setAttribute(Qt::WA_DeleteOnClose);
    auto* body = new QWidget(this);
    body->setFixedSize(210, 406);
    setCentralWidget(body);

    QFont small;
    small.setPointSize(10);
    auto_ = new QCheckBox(body);
    auto_->setGeometry(13, 11, 14, 14);
    autoLabel_ = new QLabel(QStringLiteral("Auto Dump"), body);
    autoLabel_->setGeometry(32, 10, 88, 16); // tall enough for the descender
    autoLabel_->setFont(small);
    edit_ = new QPushButton(QStringLiteral("Edit"), body);
    edit_->setGeometry(143, 7, 60, 20);
    edit_->setDefault(true);
    connect(edit_, &QPushButton::clicked, this, &Snap::PushButton1_Action);

    list_ = new QTableWidget(0, 3, body);
    list_->setGeometry(0, 34, 210, 372);
    list_->setHorizontalHeaderLabels({QStringLiteral("No."), QStringLiteral("Sound"), QString()});
    list_->verticalHeader()->hide();
    list_->verticalHeader()->setDefaultSectionSize(18);
    list_->setSelectionMode(QAbstractItemView::ExtendedSelection);
    list_->setSelectionBehavior(QAbstractItemView::SelectRows);
    list_->setEditTriggers(QAbstractItemView::NoEditTriggers);
    list_->setDragEnabled(false);
    list_->setAcceptDrops(false);
    list_->setStyleSheet(QStringLiteral("QTableWidget { background: black; color: cyan; }"
                                        "QTableWidget::item:selected { color: black; }"));
    list_->setColumnWidth(0, 60);
    list_->setColumnWidth(1, 130);
    // Column 2 holds the store index as text; it is hidden and read only by selectedSnapshot.
    list_->setColumnHidden(2, true);
    ListColumns::keepInView(list_); // a long name shows whole, drawn narrower
    connect(list_, &QTableWidget::itemSelectionChanged, this, &Snap::SnGrid_Change);

    // Opening: the list from the store, "Auto Dump" on.
    Win_Open_SN = 1;
    {
        // Blocking keeps itemSelectionChanged from reaching SnGrid_Change while the list fills.
        const QSignalBlocker quiet(list_);
        for (int n = 0; n < Snap_Count; ++n)
            AddRow(n, Snap_Col[size_t(n)].Name());
    }
    // Checked after the fill, so no snapshot is sent while the rows go in.
    auto_->setChecked(true);
}

Snap::~Snap() { Win_Open_SN = 0; }

void Snap::AddRow(int n, const QByteArray& name)
{
    // Inserting a row can change the selection; blocking keeps that from sending a snapshot.
    const QSignalBlocker quiet(list_);
    const int row = list_->rowCount();
    list_->insertRow(row);
    list_->setItem(row, 0, new QTableWidgetItem(QString::number(n)));
    list_->setItem(row, 1, new QTableWidgetItem(QString::fromLatin1(name)));
    list_->setItem(row, 2, new QTableWidgetItem(QString::number(n)));
}

int Snap::selectedSnapshot() const
{
    const QModelIndexList rows = list_->selectionModel()->selectedRows();
    if (rows.isEmpty() || list_->rowCount() == 0)
        return -1;
    // With extended selection the topmost selected row counts: rows 5 and 2 selected give row 2.
    int first = rows.first().row();
    for (const QModelIndex& i : rows)
        first = std::min(first, i.row());
    bool ok = false;
    const int k = list_->item(first, 2)->text().toInt(&ok);
    // A cell that does not parse, or an index outside 0..Snap_Count-1, gives -1.
    return ok && k >= 0 && k < Snap_Count ? k : -1;
}

void Snap::SnGrid_Change()
{
    const int k = selectedSnapshot();
    // Sends only a valid snapshot and only while Auto Dump is checked.
    if (k < 0 || !auto_->isChecked())
        return;
    A_____Aq::Send_Bfr_Snd(Snap_Col[size_t(k)], CUR_INS);
}

void Snap::PushButton1_Action()
{
    const int k = selectedSnapshot();
    if (k < 0)
        return;
    BankBrowsers::editSound(Snap_Col[size_t(k)], true);
    // Hidden, not closed, so Win_Open_SN stays 1.
    hide();
}

void Snap::mnuClear()
{
    QSnapShots::ClearSnapShots();
    const QSignalBlocker quiet(list_);
    // Blocked so emptying the list does not fire a selection change.
    list_->setRowCount(0);
}

void Snap::mnuCopy()
{
    const int k = selectedSnapshot();
    if (k >= 0)
        Library_Module::Copy_PATCH_FUN(Snap_Col[size_t(k)], true);
}

void Snap::mnuPaste()
{
    // Needs at least one clipboard entry, and rejects one whose Type is above 0, as RenameTargets
    // gives drum maps Type 1.
    if (Library_Module::COPY_PATCH_COUNT <= 0 || Library_Module::COPY_PATCH[0].Type > 0)
        return;
    // The new snapshot goes at index Snap_Count, which must lie within 0..SnapshotBound.
    if (Snap_Count < 0 || Snap_Count > SnapshotBound)
        return;
    mQ_SND snap;
    // Only the data bytes are copied; the name is read back from them.
    snap.Data = Library_Module::COPY_PATCH[0].Data;
    const QByteArray name = snap.Name();
    // An empty name, or one starting and ending with a zero byte, is not pasted.
    if (name.isEmpty() || (name.front() == 0 && name.back() == 0))
        return;
    Snap_Col[size_t(Snap_Count)] = snap;
    AddRow(Snap_Count, name);
    // The count rises after AddRow, so the row shows the new index, e.g. 4 when four snapshots
    // existed.
    ++Snap_Count;
}

void Snap::mnuRen()
{
    const int k = selectedSnapshot();
    if (k < 0)
        return;
    // The topmost selected list row goes as `bank`, which Apply sends back in SnapRowRenamed to
    // retitle that row; k indexes Snap_Col.
    int row = list_->rowCount();
    for (const QModelIndex& i : list_->selectionModel()->selectedRows())
        row = std::min(row, i.row());
    Win::RenWin().ShowSND(QStringLiteral("SNAP"), Snap_Col[size_t(k)], row, k, this);
}

void Snap::FileExit() { hide(); }

void Snap::closeEvent(QCloseEvent* event)
{
    Win_Open_SN = 0;
    QMainWindow::closeEvent(event);
}

void Snap::keyPressEvent(QKeyEvent* event)
{
    // Each key is offered as a note first, then handled normally.
    OfflineHooks::playNote(event->text(), event->key());
    QMainWindow::keyPressEvent(event);
}

void Snap::Install()
{
    // The connections below use the returned object as context and end when it is deleted.
    QObject* ctx = Listeners::Renew("Snap");
    QObject::connect(&QSnapShots::Notifier(), &QSnapShots::SnapSignals::AddListRow, ctx,
                     [](int n, const QByteArray& name) {
                         // A snapshot added with no window open only waits in the store until the
                         // next opening lists it.
                         if (::Snap* w = Win::SnapOpen())
                             w->AddRow(n, name);
                     });
    QObject::connect(&RenameTargets::Notifier(), &RenameTargets::RenameSignals::SnapRowRenamed, ctx,
                     [](qint64 row, const QByteArray& name) {
                         ::Snap* w = Win::SnapOpen();
                         // Row checked first, since item(row, 1) of a missing row is null.
                         if (w && row >= 0 && row < w->SnGrid()->rowCount())
                             w->SnGrid()->item(int(row), 1)->setText(QString::fromLatin1(name));
                     });
    // With no window the rect is empty, so RenWin moves to x 0 (0 + 0) for "SNAP".
    RenWinPlacement::SnapWindowFrame = []() -> QRect {
        ::Snap* w = Win::SnapOpen();
        return w ? w->frameGeometry() : QRect();
    };
}

namespace Win {
::Snap& Snap()
{
    // The lambda builds the window, adds the menu bar if the application set the hook, and shows
    // it.
    return SingleWindows::get(snapWindow, [] {
        auto* w = new ::Snap;
        if (::Snap::InstallMenuBar)
            ::Snap::InstallMenuBar(*w);
        w->show();
        return w;
    });
}
::Snap* SnapOpen() { return snapWindow.data(); }
} // namespace Win
