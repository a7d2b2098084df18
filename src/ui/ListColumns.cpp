#include "ui/ListColumns.h"

#include <QHeaderView>
#include <QListView>
#include <QTableView>
#include <QTreeView>
#include <algorithm>

#include "ui/FitDelegate.h"

namespace ListColumns {

namespace {

// A plain list lays its rows out as wide as their widest: asked for no more than the
// view's width, none is wider than the view.
class ViewWideDelegate : public FitDelegate {
public:
    using FitDelegate::FitDelegate;
    QSize sizeHint(const QStyleOptionViewItem& option, const QModelIndex& index) const override
    {
        QSize hint = FitDelegate::sizeHint(option, index);
        if (const auto* list = qobject_cast<const QListView*>(option.widget))
            hint.setWidth(std::min(hint.width(), list->viewport()->width()));
        return hint;
    }
};

} // namespace

void keepInView(QAbstractItemView* view)
{
    if (!view)
        return;
    view->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    view->setTextElideMode(Qt::ElideNone);
    auto* list = qobject_cast<QListView*>(view);
    if (list && !dynamic_cast<ViewWideDelegate*>(view->itemDelegate()))
        view->setItemDelegate(new ViewWideDelegate(view));
    else if (!list && !dynamic_cast<FitDelegate*>(view->itemDelegate()))
        view->setItemDelegate(new FitDelegate(view));
    QHeaderView* header = nullptr;
    if (auto* table = qobject_cast<QTableView*>(view))
        header = table->horizontalHeader();
    else if (auto* tree = qobject_cast<QTreeView*>(view))
        header = tree->header();
    // A list with a column that already takes the room left keeps it so.
    bool stretched = false;
    for (int i = 0; header && i < header->count(); ++i)
        stretched = stretched || header->sectionResizeMode(i) == QHeaderView::Stretch;
    if (header && !stretched) {
        header->setStretchLastSection(true);
        // A width given to the last column stays its least: it starts from the least a
        // column may have and takes the room left.
        for (int visual = header->count() - 1; visual >= 0; --visual)
            if (const int logical = header->logicalIndex(visual); !header->isSectionHidden(logical)) {
                header->resizeSection(logical, header->minimumSectionSize());
                break;
            }
    }
    // A plain list lays its rows out again when its width changes (the scroll bar shows).
    if (list)
        list->setResizeMode(QListView::Adjust);
}

} // namespace ListColumns
