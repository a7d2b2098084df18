#include "ui/FitDelegate.h"

#include <QApplication>
#include <QPainter>

#include "ui/FitText.h"

void FitDelegate::paint(QPainter* painter, const QStyleOptionViewItem& option, const QModelIndex& index) const
{
    QStyleOptionViewItem opt = option;
    initStyleOption(&opt, index);
    const QWidget* view = opt.widget;
    QStyle* style = view ? view->style() : QApplication::style();
    if (!opt.text.isEmpty()) {
        // The style keeps a small margin either side of the text; the text gets the font
        // that fits between them, and the style draws it in its own colours.
        const int margin = style->pixelMetric(QStyle::PM_FocusFrameHMargin, nullptr, view) + 1;
        const QRect room = style->subElementRect(QStyle::SE_ItemViewItemText, &opt, view).adjusted(margin, 0, -margin, 0);
        const int flags = int(opt.displayAlignment);
        opt.font = FitText::fitting(opt.font, room, flags, opt.text);
        opt.fontMetrics = QFontMetrics(opt.font);
        opt.textElideMode = Qt::ElideNone;
        FitText::note(*painter, room, flags, opt.text, opt.font);
    }
    style->drawControl(QStyle::CE_ItemViewItem, &opt, painter, view);
}
