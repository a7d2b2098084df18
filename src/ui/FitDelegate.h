#pragma once
// Draws the cells of a list or table like the standard delegate, but a text too wide for its
// cell is drawn narrower, then smaller (FitText), never elided: a name shows whole.
#include <QStyledItemDelegate>

class FitDelegate : public QStyledItemDelegate {
public:
    using QStyledItemDelegate::QStyledItemDelegate;

    void paint(QPainter* painter, const QStyleOptionViewItem& option, const QModelIndex& index) const override;
};
