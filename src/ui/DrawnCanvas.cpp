/*
 * Each drawn control owns an off-screen pixmap at its current size. paintEvent makes sure the
 * pixmap exists, lets beforeCopy draw into it and then copies it to the screen. Pictures are
 * scaled and cached for dense screens.
 */
#include "ui/DrawnCanvas.h"

#include "ui/pictures/Pictures.h"

#include <QApplication>
#include <QHash>
#include <QPainter>
#include <algorithm>

DrawnCanvas::DrawnCanvas(QWidget* parent, bool opaque)
    : QWidget(parent)
{
    // Every pixel comes from BUFF, so Qt need not erase behind it.
    setAttribute(Qt::WA_OpaquePaintEvent, opaque);
}

bool DrawnCanvas::init_BUFF()
{
    // The buffer is kept as long as the size matches, so a paint without a resize redraws into the
    // existing pixmap.
    if (width() == gwidth && height() == gHeight && !BUFF.isNull())
        return false;
    gwidth = std::max(1, width());
    gHeight = std::max(1, height());
    const qreal dpr = devicePixelRatioF();
    // The buffer is sized in device pixels: a 100x20 control at ratio 2 gets a 200x40 pixmap that
    // still draws at 100x20.
    BUFF = QPixmap(QSize(gwidth, gHeight) * dpr);
    BUFF.setDevicePixelRatio(dpr);
    BUFF.fill(startFill.isValid() ? startFill : QColor(Qt::transparent));
    return true;
}

void DrawnCanvas::paintEvent(QPaintEvent*)
{
    // init_BUFF has to run first, so beforeCopy always draws into a buffer of the current size.
    beforeCopy(init_BUFF());
    QPainter p(this);
    p.drawPixmap(0, 0, BUFF);
}

QPixmap DrawnCanvas::picture(const QString& name) const
{
    const qreal dpr = devicePixelRatioF();
    if (dpr == 1.0)
        return Pictures::get(name);
    static QHash<QString, QPixmap> sharp;
    const QString key = name + QLatin1Char('@') + QString::number(dpr);
    auto it = sharp.constFind(key);
    if (it != sharp.cend())
        return *it;
    const QSize natural = Pictures::get(name).size();
    QPixmap pm = Pictures::get(name, natural * dpr);
    pm.setDevicePixelRatio(dpr);
    return *sharp.insert(key, pm);
}

QFont DrawnCanvas::systemFont(int pixelSize, bool bold)
{
    QFont f = QApplication::font();
    f.setPixelSize(std::max(1, pixelSize));
    f.setBold(bold);
    f.setHintingPreference(QFont::PreferFullHinting);
    return f;
}
