#include "model/Qnew_SortCol.h"

#include "model/Records.h"

namespace Qnew {

namespace {
// 0-based first byte of the name inside each kind of image.
constexpr int SoundNameIndex = 364;
constexpr int MultiNameIndex = 16;
}

QList<NameRow> NameList(const QList<QByteArray>& items, const QString& kind)
{
    QList<NameRow> rows;
    int at = 0;
    if (kind == QLatin1String("S"))
        at = SoundNameIndex;
    else if (kind == QLatin1String("M"))
        at = MultiNameIndex;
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
