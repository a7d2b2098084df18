#include "ui/pictures/Pictures.h"

#include <QLinearGradient>
#include <QPainter>
#include <QPainterPath>
#include <algorithm>
#include <cmath>

// Faces of the drawn push buttons, the scroll thumb, the piano keyboards with their key
// highlights and the keyboard strip's background.
namespace Pictures {
namespace {

QImage darkButton(QSize size)
{
    QImage img = blank(size);
    QPainter p(&img);
    p.setRenderHint(QPainter::Antialiasing);
    const QRectF r(0.5, 0.5, size.width() - 1, size.height() - 1);
    QLinearGradient g(0, 0, 0, size.height());
    g.setColorAt(0.0, QColor(82, 82, 86));
    g.setColorAt(0.5, QColor(52, 52, 56));
    g.setColorAt(1.0, QColor(34, 34, 37));
    p.setPen(QPen(QColor(12, 12, 12), 1.0));
    p.setBrush(g);
    p.drawRoundedRect(r, 3, 3);
    p.setPen(QPen(QColor(255, 255, 255, 46), 1.0));
    p.drawLine(QPointF(3, 1.5), QPointF(size.width() - 3, 1.5));
    return img;
}

QImage silverFace(QSize size)
{
    QImage img = blank(size);
    QPainter p(&img);
    QLinearGradient g(0, 0, 0, size.height());
    g.setColorAt(0.0, QColor(242, 243, 245));
    g.setColorAt(0.45, QColor(214, 216, 220));
    g.setColorAt(0.55, QColor(200, 202, 206));
    g.setColorAt(1.0, QColor(178, 180, 184));
    p.fillRect(img.rect(), g);
    return img;
}

QImage scrollThumb(QSize size)
{
    QImage img = blank(size);
    QPainter p(&img);
    p.setRenderHint(QPainter::Antialiasing);
    const QRectF r(0.5, 0.5, size.width() - 1, size.height() - 1);
    QLinearGradient g(0, 0, size.width(), 0);
    g.setColorAt(0.0, QColor(112, 112, 96));
    g.setColorAt(0.35, QColor(196, 196, 170));
    g.setColorAt(1.0, QColor(92, 92, 78));
    p.setPen(QPen(QColor(40, 40, 30), 1.0));
    p.setBrush(g);
    p.drawRoundedRect(r, 3, 3);
    // Grip ridges in the middle.
    const qreal mid = size.height() / 2.0;
    for (int k = -1; k <= 1; ++k) {
        const qreal y = std::floor(mid + 4 * k) + 0.5;
        p.setPen(QPen(QColor(60, 60, 48), 1.0));
        p.drawLine(QPointF(3, y), QPointF(size.width() - 3, y));
        p.setPen(QPen(QColor(235, 235, 215), 1.0));
        p.drawLine(QPointF(3, y + 1), QPointF(size.width() - 3, y + 1));
    }
    return img;
}

// Keyboard geometry: white keys on a 9-pixel pitch, black keys 8 pixels wide over rows 0-28.
constexpr int Pitch = 9;
constexpr int Octave = 63;
constexpr int Band = 29;
constexpr int BlackLeft[5] = {6, 15, 33, 42, 51};
constexpr int BlackNote[5] = {1, 3, 6, 8, 10};

QImage keyboard(QSize size)
{
    QImage img = blank(size);
    img.fill(QColor(10, 10, 10));
    QPainter p(&img);
    const int H = size.height();
    const int W = size.width();
    QLinearGradient ivory(0, 0, 0, H);
    ivory.setColorAt(0.0, QColor(214, 212, 204));
    ivory.setColorAt(0.25, QColor(246, 244, 236));
    ivory.setColorAt(1.0, QColor(255, 254, 250));
    for (int x = 0; x + 1 < W; x += Pitch) {
        const int w = std::min(Pitch - 1, W - x - 1);
        p.fillRect(x + 1, 0, w, H - 1, ivory);
        // A darker lip at the front edge of each white key.
        p.fillRect(x + 1, H - 3, w, 2, QColor(206, 204, 196));
        const int key = (x / Octave) * 12;
        if (x % Octave == 0) {
            // Each C carries a small mark; middle C (key 60) a darker one.
            p.fillRect(x + 3, H - 8, 4, 2, key == 60 ? QColor(90, 90, 90) : QColor(178, 176, 168));
        }
    }
    QLinearGradient ebony(0, 0, 0, Band);
    ebony.setColorAt(0.0, QColor(18, 18, 20));
    ebony.setColorAt(0.8, QColor(44, 44, 48));
    ebony.setColorAt(1.0, QColor(70, 70, 74));
    for (int o = 0; o * Octave < W; ++o) {
        for (int b = 0; b < 5; ++b) {
            const int x = o * Octave + BlackLeft[b];
            // The keyboard ends at G8 (MIDI note 127): no black key after it.
            if (x >= W || 12 * o + BlackNote[b] > 127)
                break;
            p.fillRect(x, 0, 8, Band, ebony);
            p.fillRect(x + 1, Band - 4, 6, 2, QColor(96, 96, 100));
            p.setPen(QColor(62, 62, 66));
            p.drawLine(x + 1, 0, x + 1, Band - 6);
        }
    }
    return img;
}

// Highlights are drawn one pixel above the control's top, so picture row r is control row
// r - 1. Body: the white key's columns 1-8 below the band; neck: its columns in the band.
constexpr QColor Lit(255, 168, 46);
constexpr QColor LitDeep(232, 120, 20);

QImage whiteHighlight(QSize size, int neckFrom, int neckTo)
{
    QImage img = blank(size);
    QPainter p(&img);
    const int H = size.height();
    QLinearGradient g(0, 0, 0, H);
    g.setColorAt(0.0, LitDeep);
    g.setColorAt(1.0, Lit);
    p.fillRect(neckFrom, 1, neckTo - neckFrom + 1, Band, g);
    p.fillRect(1, Band + 1, 8, H - Band - 2, g);
    return img;
}

QImage blackHighlight(QSize size)
{
    QImage img = blank(size);
    QPainter p(&img);
    QLinearGradient g(0, 0, 0, Band);
    g.setColorAt(0.0, QColor(200, 96, 10));
    g.setColorAt(1.0, LitDeep);
    p.fillRect(0, 1, size.width(), Band, g);
    p.fillRect(1, Band - 3, size.width() - 2, 2, Lit);
    return img;
}

// A plain arrow pointing left (the genetics window's "add to Top Offspring" button).
QImage arrowLeft(QSize size)
{
    QImage img = blank(size);
    QPainter p(&img);
    p.setRenderHint(QPainter::Antialiasing);
    const qreal w = size.width(), h = size.height();
    const qreal mid = h / 2.0, head = std::min(w * 0.55, h * 0.5), shaft = h * 0.16;
    QPainterPath arrow;
    arrow.moveTo(1, mid);
    arrow.lineTo(head, mid - h * 0.42);
    arrow.lineTo(head, mid - shaft);
    arrow.lineTo(w - 1, mid - shaft);
    arrow.lineTo(w - 1, mid + shaft);
    arrow.lineTo(head, mid + shaft);
    arrow.lineTo(head, mid + h * 0.42);
    arrow.closeSubpath();
    p.setPen(QPen(QColor(20, 40, 60), 1.0));
    p.setBrush(QColor(40, 110, 170));
    p.drawPath(arrow);
    return img;
}

// The keyboard strip's background tile: brushed light grey, seamless left to right.
QImage whiteBack(QSize size)
{
    QImage img = blank(size);
    QPainter p(&img);
    QLinearGradient g(0, 0, 0, size.height());
    g.setColorAt(0.0, QColor(236, 236, 238));
    g.setColorAt(0.5, QColor(222, 222, 225));
    g.setColorAt(1.0, QColor(204, 204, 208));
    p.fillRect(img.rect(), g);
    for (int y = 1; y < size.height(); y += 3) {
        p.setPen(QColor(255, 255, 255, 40));
        p.drawLine(0, y, size.width(), y);
    }
    return img;
}
}

void addButtonPictures(Table& table)
{
    table.insert(QStringLiteral("Arrowleft"), {QSize(24, 28), arrowLeft});
    table.insert(QStringLiteral("bbbut.bmp"), {QSize(81, 21), darkButton});
    table.insert(QStringLiteral("silverbutc.bmp"), {QSize(78, 22), silverFace});
    table.insert(QStringLiteral("SuvTmb.bmp"), {QSize(14, 34), scrollThumb});
    table.insert(QStringLiteral("OctaveLG127.bmp"), {QSize(676, 50), keyboard});
    table.insert(QStringLiteral("keyGC.bmp"),
                 {QSize(10, 51), [](QSize s) { return whiteHighlight(s, 1, 5); }});
    table.insert(QStringLiteral("keyGD.bmp"),
                 {QSize(10, 51), [](QSize s) { return whiteHighlight(s, 5, 5); }});
    table.insert(QStringLiteral("keyGB.bmp"),
                 {QSize(10, 51), [](QSize s) { return whiteHighlight(s, 5, 8); }});
    table.insert(QStringLiteral("keyGS.bmp"), {QSize(8, 30), blackHighlight});
    table.insert(QStringLiteral("WhiteBack.bmp"), {QSize(200, 58), whiteBack});
}
}
