/*
 * Finds each direct Parameter child that overlaps another control whose y differs. It sorts those
 * children top to bottom and stacks each one under the one before it, so higher controls paint
 * over lower ones.
 */
#include "controls/RowStacking.h"

#include <QList>
#include <algorithm>

#include "controls/Parameter.h"

void stackRowsTopDown(QWidget* owner)
{
    const QList<Parameter*> controls = owner->findChildren<Parameter*>(Qt::FindDirectChildrenOnly);
    QList<Parameter*> rows;
    for (Parameter* a : controls)
        for (Parameter* b : controls)
            if (a != b && a->y() != b->y() && a->geometry().intersects(b->geometry())) {
                rows << a;
                break;
            }
    // findChildren gives the creation order: the first made leads among equals.
    std::stable_sort(rows.begin(), rows.end(), [](const Parameter* a, const Parameter* b) { return a->y() < b->y(); });
    for (qsizetype i = 1; i < rows.size(); ++i)
        rows[i]->stackUnder(rows[i - 1]);
}
