#include "model/Qnew_SortCol.h"

#include "model/Records.h"

namespace Qnew {

QList<NameRow> NameList(const QList<QByteArray>& items, const QString& kind)
{
    QList<NameRow> rows;
    int at = 0;
    if (kind == QLatin1String("S"))
        at = SoundRecord::NameIndex;
    else if (kind == QLatin1String("M"))
        at = MultiRecord::NameIndex;
    else
        return rows;

    rows.reserve(items.size());
    for (int j = 0; j < items.size(); ++j)
        rows.append({RB_Module::StrFix(items[j].mid(at, NameSize), NameSize), j + 1});
    return rows;
}

void SortCol(const QList<QByteArray>& source, QList<QByteArray>& target, const QString& kind, bool)
{
    // Rows carry the item number beside the name, so an item whose name is short or
    // missing is still copied exactly once.
    for (const NameRow& row : NameList(source, kind))
        target.append(source[row.item - 1]);
}

} // namespace Qnew
