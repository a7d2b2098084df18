/*
 * Table models that read the shown bank's programs and the current library category straight from
 * the global stores on every data call, plus a table view that carries drags between these lists.
 * A drag's mime data holds a text payload and an origin mark made once per process. panelPayload
 * returns the payload only when that mark matches, so the lists accept only drags from this same
 * process. PanelList asks its startPanelDrag hook for the payload, runs the drag, then empties the
 * drag buffer through DragEnded. A drop only emits panelDropped, and the owner acts on it. Column
 * 2 of both models holds the hidden number that numberAt reads back.
 */
#include "banks/BankManagerModels.h"

#include <QDrag>
#include <QDragEnterEvent>
#include <QHeaderView>
#include <QMimeData>
#include <QUuid>
#include <algorithm>

#include "banks/Librarian.h"
#include "ui/ListColumns.h"

using namespace Public_Properties_Module;
namespace LM = Library_Module;

namespace {
// A function-local static, so one random UUID is made per process on first use and never changes
// while it runs.
const QByteArray& panelOrigin()
{
    static const QByteArray origin = QUuid::createUuid().toByteArray();
    return origin;
}
} // namespace

QMimeData* panelMimeData(const QString& payload)
{
    auto* mime = new QMimeData;
    mime->setData(PanelMimeType, payload.toUtf8());
    mime->setData(PanelOriginType, panelOrigin());
    return mime;
}

QString panelPayload(const QMimeData* mime)
{
    // Empty for null data, for data without the panel type, or for data marked by another process.
    if (!mime || !mime->hasFormat(PanelMimeType) || mime->data(PanelOriginType) != panelOrigin())
        return {};
    return QString::fromUtf8(mime->data(PanelMimeType));
}

// PatchInBank is the last program index of the shown bank, so PatchInBank 99 gives 100 rows.
int BankListModel::rowCount(const QModelIndex& parent) const { return parent.isValid() ? 0 : LM::PatchInBank + 1; }

int BankListModel::columnCount(const QModelIndex& parent) const { return parent.isValid() ? 0 : 4; }

QVariant BankListModel::data(const QModelIndex& index, int role) const
{
    // BN_Bank is read at each call, so after the shown bank changes the view must be told to
    // requery through refill.
    if (role != Qt::DisplayRole || !index.isValid() || index.row() > LM::PatchInBank)
        return {};
    const int p = index.row();
    const mQ_SND& r = Q_SND[LM::BN_Bank][p];
    switch (index.column()) {
    // BankLabel gives, for example, "A-005" for bank 0, program 4.
    case 0: return LM::BankLabel(LM::BN_Bank, p);
    case 1: return QString::fromLatin1(r.Name());
    // The zero-based program index; PanelList::numberAt parses this text back.
    case 2: return QString::number(p);
    default: return LM::CategoryName(r.Cat);
    }
}

QVariant BankListModel::headerData(int section, Qt::Orientation orientation, int role) const
{
    static const char* const titles[] = {"No.", "Sound", "N", "Category"};
    if (orientation == Qt::Horizontal && role == Qt::DisplayRole && section >= 0 && section < 4)
        return QString::fromLatin1(titles[section]);
    return {};
}

// Rows can be dragged (while the list's drag mode allows it).
Qt::ItemFlags BankListModel::flags(const QModelIndex& index) const
{
    return QAbstractTableModel::flags(index) | (index.isValid() ? Qt::ItemIsDragEnabled : Qt::NoItemFlags);
}

void BankListModel::refill()
{
    // The model keeps no data of its own, so an empty reset is enough to make every view requery
    // the stores.
    beginResetModel();
    endResetModel();
}

void BankListModel::refreshRow(int prog)
{
    // Out-of-range programs are ignored; a valid one repaints all four columns of its row.
    if (prog >= 0 && prog <= LM::PatchInBank)
        emit dataChanged(index(prog, 0), index(prog, 3));
}

int LibraryListModel::rowCount(const QModelIndex& parent) const
{
    // std::max turns a negative category size into zero rows.
    return parent.isValid() ? 0 : std::max(0, LM::LIB_SIZE[LM::CUR_CAT]);
}

int LibraryListModel::columnCount(const QModelIndex& parent) const { return parent.isValid() ? 0 : 3; }

QVariant LibraryListModel::data(const QModelIndex& index, int role) const
{
    // Rows at or past the category's size give nothing, which covers views that ask before refill
    // after the category shrank.
    if (role != Qt::DisplayRole || !index.isValid() || index.row() >= LM::LIB_SIZE[LM::CUR_CAT])
        return {};
    const int pos = index.row();
    switch (index.column()) {
    // One-based and padded to at least three digits: position 0 shows "001", and position 1234
    // shows "1235".
    case 0: return QStringLiteral("%1").arg(pos + 1, 3, 10, QLatin1Char('0'));
    case 1: return QString::fromLatin1(LM::LIB_PATCH[LM::CUR_CAT][pos].Name());
    // The hidden zero-based position that numberAt reads.
    default: return QString::number(pos);
    }
}

QVariant LibraryListModel::headerData(int section, Qt::Orientation orientation, int role) const
{
    static const char* const titles[] = {"No.", "Preset", ""};
    if (orientation == Qt::Horizontal && role == Qt::DisplayRole && section >= 0 && section < 3)
        return QString::fromLatin1(titles[section]);
    return {};
}

Qt::ItemFlags LibraryListModel::flags(const QModelIndex& index) const
{
    return QAbstractTableModel::flags(index) | (index.isValid() ? Qt::ItemIsDragEnabled : Qt::NoItemFlags);
}

void LibraryListModel::refill()
{
    beginResetModel();
    endResetModel();
}

PanelList::PanelList(QWidget* parent) : QTableView(parent)
{
    setSelectionBehavior(SelectRows);
    setSelectionMode(ExtendedSelection);
    // Drops are taken by the overridden drag handlers, which accept only this process's panel
    // data.
    setAcceptDrops(true);
    setDropIndicatorShown(false);
    setDragDropMode(DragDrop);
    setDefaultDropAction(Qt::CopyAction);
    setEditTriggers(NoEditTriggers);
    setShowGrid(false);
    setFrameShape(QFrame::NoFrame);
    setWordWrap(false);
    verticalHeader()->hide();
    verticalHeader()->setSectionResizeMode(QHeaderView::Fixed);
    verticalHeader()->setMinimumSectionSize(16);
    verticalHeader()->setDefaultSectionSize(16);
    horizontalHeader()->setFixedHeight(18);
    horizontalHeader()->setHighlightSections(false);
    // The columns stay in sight, a long name shows whole, drawn narrower.
    ListColumns::keepInView(this);
    // Cyan on black; the selected rows stay readable in dark blue on light cyan.
    setStyleSheet(QStringLiteral("QTableView { background: #000000; color: #00FFFF; selection-background-color: "
                                 "#9CF0FF; selection-color: #000080; }"));
}

// Returns -1 when there is no model, the row is outside it, or column 2 does not parse as an
// integer.
int PanelList::numberAt(int row) const
{
    if (!model() || row < 0 || row >= model()->rowCount())
        return -1;
    bool ok = false;
    const int n = model()->index(row, 2).data().toString().toInt(&ok);
    return ok ? n : -1;
}

QList<int> PanelList::selectedNumbers() const
{
    QList<int> rows;
    if (selectionModel())
        for (const QModelIndex& i : selectionModel()->selectedRows())
            rows << i.row();
    // Sorting by row gives the numbers top row first, whatever order the rows were clicked in.
    std::sort(rows.begin(), rows.end());
    QList<int> out;
    for (int r : rows)
        out << numberAt(r);
    return out;
}

// The offered actions are ignored. An empty payload from the hook, or no hook at all, starts no
// drag.
void PanelList::startDrag(Qt::DropActions)
{
    const QString payload = startPanelDrag ? startPanelDrag() : QString();
    if (payload.isEmpty())
        return;
    auto* drag = new QDrag(this);
    drag->setMimeData(panelMimeData(payload));
    // exec blocks until the drop or the cancel; Copy is the default action.
    drag->exec(Qt::CopyAction | Qt::MoveAction, Qt::CopyAction);
    // Dropped (the drop ran inside exec) or cancelled: the buffer has served.
    LM::DragEnded();
}

void PanelList::dragEnterEvent(QDragEnterEvent* event)
{
    // Both enter and move must accept, or Qt refuses the drop over this list.
    if (!panelPayload(event->mimeData()).isEmpty())
        event->acceptProposedAction();
    else
        event->ignore();
}

void PanelList::dragMoveEvent(QDragMoveEvent* event)
{
    if (!panelPayload(event->mimeData()).isEmpty())
        event->acceptProposedAction();
    else
        event->ignore();
}

void PanelList::dropEvent(QDropEvent* event)
{
    const QString payload = panelPayload(event->mimeData());
    // Foreign or unmarked data is refused and nothing is emitted.
    if (payload.isEmpty()) {
        event->ignore();
        return;
    }
    event->acceptProposedAction();
    // The list changes nothing itself; whatever is connected to panelDropped performs the drop.
    emit panelDropped(payload);
}
