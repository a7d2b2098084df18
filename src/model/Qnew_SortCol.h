#pragma once
// Copies the images of one collection into another through a list of their names.
#include <QByteArray>
#include <QList>
#include <QString>

namespace Qnew {

struct NameRow {
    QByteArray name; // the item's 16 name bytes (blank-padded if the item is short)
    int item = 0;    // 1-based position of the item in its collection
};

// One row per item, in collection order. Kind "S" reads the sound name, "M" the multi
// name; any other kind gives no rows.
QList<NameRow> NameList(const QList<QByteArray>& items, const QString& kind);

// Appends every item of `source` to `target`, in the order of its name list (the
// source order), when the kind is "S" or "M"; otherwise leaves `target` alone.
void SortCol(const QList<QByteArray>& source, QList<QByteArray>& target, const QString& kind,
             bool unused = false);

} // namespace Qnew
