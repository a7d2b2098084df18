#include "ui/FitLabel.h"

#include <QPainter>
#include <QStyle>

#include "ui/FitText.h"

void FitLabel::paintEvent(QPaintEvent* event)
{
    // Wrapped, rich or picture labels lay themselves out; only one plain line is fitted.
    if (wordWrap() || !pixmap().isNull() || textFormat() == Qt::RichText
        || (textFormat() == Qt::AutoText && Qt::mightBeRichText(text()))) {
        QLabel::paintEvent(event);
        return;
    }
    QPainter p(this);
    drawFrame(&p);
    const int m = margin();
    const QRect room = contentsRect().adjusted(m, m, -m, -m);
    const QPalette::ColorGroup group = isEnabled() ? QPalette::Active : QPalette::Disabled;
    p.setPen(palette().color(group, foregroundRole()));
    p.setFont(font());
    FitText::draw(p, room, int(alignment()), text());
}
