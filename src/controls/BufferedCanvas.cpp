/*
 * Keeps the off-screen buffer at the widget's size and copies it to the screen on every paint.
 */
#include "controls/BufferedCanvas.h"

#include <QPainter>
#include <algorithm>

BufferedCanvas::BufferedCanvas(QWidget* parent)
    : QWidget(parent)
{
}

bool BufferedCanvas::init_BUFF()
{
    // The buffer is kept while the size still matches; a resize yields a new, transparent buffer.
    if (width() == gwidth && height() == gHeight && !BUFF.isNull())
        return false;
    gwidth = std::max(1, width());
    gHeight = std::max(1, height());
    const qreal dpr = devicePixelRatioF();
    // Sized in device pixels so the picture stays sharp on high-density screens.
    BUFF = QPixmap(QSize(gwidth, gHeight) * dpr);
    BUFF.setDevicePixelRatio(dpr);
    BUFF.fill(Qt::transparent);
    return true;
}

void BufferedCanvas::paintEvent(QPaintEvent*)
{
    beforeCopy(init_BUFF());
    QPainter p(this);
    p.drawPixmap(0, 0, BUFF);
}
