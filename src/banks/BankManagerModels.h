#pragma once
// The bank manager's two lists as views over the stores: the models read the records when
// a row is shown, so a category of 10,000 sounds fills and scrolls at once.
#include <QAbstractTableModel>
#include <QTableView>
#include <functional>

class QMimeData;

// The drag type "Panel": the payload text names where the drag started.
inline const QString PanelMimeType = QStringLiteral("application/x-qforge-panel");
// Our lists' drags also carry a mark of this process: the sounds travel in this process's
// drag buffer, so a drop from another process (a second editor) has none of them.
inline const QString PanelOriginType = QStringLiteral("application/x-qforge-panel-origin");

// Drag data for a payload, marked as this process's.
QMimeData* panelMimeData(const QString& payload);
// The payload of drag data that this process's lists started; empty for any other.
QString panelPayload(const QMimeData* mime);

// Programs of the bank shown: "No.", "Sound", hidden "N", "Category".
class BankListModel : public QAbstractTableModel {
public:
    using QAbstractTableModel::QAbstractTableModel;
    int rowCount(const QModelIndex& parent = {}) const override;
    int columnCount(const QModelIndex& parent = {}) const override;
    QVariant data(const QModelIndex& index, int role) const override;
    QVariant headerData(int section, Qt::Orientation orientation, int role) const override;
    Qt::ItemFlags flags(const QModelIndex& index) const override;
    void refill();
    void refreshRow(int prog);
};

// Sounds of the current category: "No.", "Preset", hidden position.
class LibraryListModel : public QAbstractTableModel {
public:
    using QAbstractTableModel::QAbstractTableModel;
    int rowCount(const QModelIndex& parent = {}) const override;
    int columnCount(const QModelIndex& parent = {}) const override;
    QVariant data(const QModelIndex& index, int role) const override;
    QVariant headerData(int section, Qt::Orientation orientation, int role) const override;
    Qt::ItemFlags flags(const QModelIndex& index) const override;
    void refill();
};

// A list that starts drags with our payload and takes our drops.
class PanelList : public QTableView {
    Q_OBJECT
public:
    explicit PanelList(QWidget* parent = nullptr);
    // Fills the drag store and answers its payload; empty: no drag.
    std::function<QString()> startPanelDrag;
    // The hidden numbers of the selected rows, top row first.
    QList<int> selectedNumbers() const;
    // The hidden number of the row (-1 outside).
    int numberAt(int row) const;

signals:
    void panelDropped(const QString& payload);

protected:
    void startDrag(Qt::DropActions supported) override;
    void dragEnterEvent(QDragEnterEvent* event) override;
    void dragMoveEvent(QDragMoveEvent* event) override;
    void dropEvent(QDropEvent* event) override;
};
