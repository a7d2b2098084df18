// The drum grid's pictures: a row background, a slider track and a thumb 33 wide.
#include <QLinearGradient>
#include <QPainter>

#include "ui/pictures/Pictures.h"

namespace Pictures {
namespace {
QImage drumRow(QSize size)
{
    // Drawn directly in pixels of the requested size with no scaling, so the 26-pixel number tab
    // keeps its width at any size.
    QImage img = blank(size);
    QPainter p(&img);
    QLinearGradient g(0, 0, 0, size.height());
    g.setColorAt(0.0, QColor(58, 60, 64));
    g.setColorAt(1.0, QColor(30, 31, 33));
    p.fillRect(img.rect(), g);
    p.fillRect(0, 0, 26, size.height(), QColor(176, 178, 182)); // the number's tab
    p.setPen(QColor(12, 12, 12));
    // A dark 1-pixel line on the last row separates stacked rows.
    p.drawLine(0, size.height() - 1, size.width() - 1, size.height() - 1);
    return img;
}

QImage drumTrack(QSize size)
{
    QImage img = blank(size);
    QPainter p(&img);
    p.fillRect(img.rect(), QColor(20, 21, 22));
    p.setPen(QColor(80, 82, 86));
    const int mid = size.height() / 2;
    // Integer centre row (row 11 at height 22), inset 4 pixels from each end.
    p.drawLine(4, mid, size.width() - 5, mid);
    return img;
}

QImage drumThumb(QSize size)
{
    QImage img = blank(size);
    QPainter p(&img);
    p.setRenderHint(QPainter::Antialiasing);
    QLinearGradient g(0, 0, 0, size.height());
    g.setColorAt(0.0, QColor(96, 120, 170));
    g.setColorAt(1.0, QColor(40, 58, 104));
    p.setBrush(g);
    p.setPen(QColor(150, 170, 210));
    // The 0.5 offset puts the 1-pixel pen on whole pixels, and a height of size - 2 leaves the
    // bottom row clear. At 33 x 18 the body spans 32 x 16.
    p.drawRoundedRect(QRectF(0.5, 0.5, size.width() - 1, size.height() - 2), 3, 3);
    return img;
}
} // namespace

void addDrumPictures(Table& table)
{
    table.insert(QStringLiteral("DrmKey.bmp"), {QSize(684, 21), drumRow});
    table.insert(QStringLiteral("DrmSuv.bmp"), {QSize(130, 22), drumTrack});
    table.insert(QStringLiteral("DrmTmb.bmp"), {QSize(33, 18), drumThumb});
}
} // namespace Pictures
