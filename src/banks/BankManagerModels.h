#pragma once
// The bank manager's two lists as views over the stores: the models read the records when
// a row is shown, so a category of 10,000 sounds fills and scrolls at once.
#include <QAbstractTableModel>
#include <QTableView>
#include <functional>

// The drag type "Panel": the payload text names where the drag started.
inline const QString PanelMimeType = QStringLiteral("application/x-qforge-panel");

// Programs of the bank shown: "No.", "Sound", hidden "N", "Category".
class BankListModel : public QAbstractTableModel {
public:
    using QAbstractTableModel::QAbstractTableModel;
    int rowCount(const QModelIndex& parent = {}) const override;
    int columnCount(const QModelIndex& parent = {}) const override;
    QVariant data(const QModelIndex& index, int role) const override;
    QVariant headerData(int section, Qt::Orientation orientation, int role) const override;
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
