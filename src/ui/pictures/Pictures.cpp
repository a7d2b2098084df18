/*
 * Looks names up in a table filled once from the four groups' registrations, paints a picture at
 * the wanted size and keeps the pixmap per name and size; an unknown name gets a rounded
 * placeholder.
 */
#include "ui/pictures/Pictures.h"

#include <QPainter>

namespace Pictures {
namespace {
const Table& pictureTable()
{
    // Built on first use; a function-local static is initialised exactly once.
    static const Table t = [] {
        Table built;
        addControlPictures(built);
        addPanelPictures(built);
        addButtonPictures(built);
        addAppPictures(built);
        return built;
    }();
    return t;
}

QImage placeholder(QSize size)
{
    QImage img = blank(size);
    QPainter p(&img);
    p.setRenderHint(QPainter::Antialiasing);
    p.setPen(QColor(90, 90, 90));
    p.setBrush(QColor(60, 60, 60));
    p.drawRoundedRect(QRectF(0.5, 0.5, size.width() - 1, size.height() - 1), 3, 3);
    return img;
}
}

QImage blank(QSize size)
{
    // expandedTo makes each side at least 1, so an empty size still yields a usable image.
    QImage img(size.expandedTo(QSize(1, 1)), QImage::Format_ARGB32_Premultiplied);
    img.fill(Qt::transparent);
    return img;
}

bool exists(const QString& name) { return pictureTable().contains(name); }

QPixmap get(const QString& name, QSize size)
{
    static QHash<QString, QPixmap> cache;
    const auto it = pictureTable().constFind(name);
    const QSize natural = it != pictureTable().cend() ? it->naturalSize : QSize(16, 16);
    // An invalid or empty size means the natural size, which is 16 x 16 for an unknown name;
    // "knob3.png" at 20 x 20 is cached as "knob3.png@20x20".
    const QSize wanted = size.isValid() && !size.isEmpty() ? size : natural;
    const QString key = name + QLatin1Char('@') + QString::number(wanted.width()) + QLatin1Char('x')
        + QString::number(wanted.height());
    auto cached = cache.constFind(key);
    if (cached != cache.cend())
        return *cached;
    const QImage img = it != pictureTable().cend() ? it->paint(wanted) : placeholder(wanted);
    return *cache.insert(key, QPixmap::fromImage(img));
}

} // namespace Pictures
