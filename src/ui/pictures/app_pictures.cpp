/*
 * Registers the splash, the two button faces, the tool bar icons and the menu icons in the shared
 * picture table. Each entry pairs a natural size with a painter, and every painter here draws
 * through drawScaled, which maps a fixed design grid onto whatever size is asked for, so one
 * drawing serves every size. Tool bar icons use a 42 x 15 grid and menu icons a 16 x 16 one, with
 * small shared helpers for pens, arrows, the pencil and the keys.
 */
#include "ui/pictures/Pictures.h"

#include <QLinearGradient>
#include <QPainter>
#include <QPainterPath>
#include <QRadialGradient>
#include <QtMath>

// The splash, the tool bar's buttons and icons and the menu icons.
namespace Pictures {
namespace {

// The tool bar icons' design grid is also their natural size, so an icon drawn at natural size is
// unscaled.
constexpr int IconW = 42;
constexpr int IconH = 15;

// Runs `draw` on a transparent image of `size`, in a coordinate space of `design` units.
QImage drawScaled(QSize size, QSizeF design, const std::function<void(QPainter&)>& draw)
{
    QImage img = blank(size);
    QPainter p(&img);
    p.setRenderHint(QPainter::Antialiasing);
    // Each axis gets its own factor: for 84 x 30 from the 42 x 15 design both are 2, so (21, 7.5)
    // lands on (42, 15); other proportions stretch the drawing.
    p.scale(size.width() / design.width(), size.height() / design.height());
    draw(p);
    return img;
}

Entry icon(const std::function<void(QPainter&)>& draw)
{
    // The draw routine is captured by value, so the entry keeps its own copy after icon returns.
    return {QSize(IconW, IconH), [draw](QSize s) { return drawScaled(s, QSizeF(IconW, IconH), draw); }};
}

QPen pen(const QColor& c, qreal w = 1.4)
{
    // Round caps and joins soften stroke ends and corners; strokes are 1.4 design units wide
    // unless a width is given, and they scale with the image.
    return QPen(c, w, Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin);
}

const QColor Ink(0x2b, 0x2d, 0x31);
const QColor Blue(0x2f, 0x6f, 0xc8);
const QColor Green(0x2e, 0x9a, 0x4a);
const QColor Red(0xc8, 0x3a, 0x2f);
const QColor Yellow(0xe0, 0xb0, 0x20);

// The push button face on a 50 x 36 grid: pressed fills it with a two-stop vertical gradient,
// released with a three-stop one.
Entry buttonFace(bool pressed)
{
    // pressed is captured by value at both levels, so each of the two entries keeps the state it
    // was made with.
    return {QSize(50, 36), [pressed](QSize s) {
                return drawScaled(s, QSizeF(50, 36), [pressed](QPainter& p) {
                    QLinearGradient g(0, 0, 0, 36);
                    if (pressed) {
                        g.setColorAt(0, QColor(0xa9, 0xab, 0xae));
                        g.setColorAt(1, QColor(0xc9, 0xcb, 0xce));
                    } else {
                        g.setColorAt(0, QColor(0xf1, 0xf2, 0xf3));
                        g.setColorAt(0.5, QColor(0xdc, 0xde, 0xe0));
                        g.setColorAt(1, QColor(0xc4, 0xc6, 0xc9));
                    }
                    p.fillRect(QRectF(0, 0, 50, 36), g);
                });
            }};
}

// Draws a shaft, then a filled head whose tip lies 1.5 units past `to` and whose base corners sit
// 4 units back and 3.2 to each side; from (9, 7.5) to (30, 7.5) gives a tip at (31.5, 7.5) and
// corners at (26, 10.7) and (26, 4.3).
void arrow(QPainter& p, QPointF from, QPointF to, const QColor& c)
{
    p.setPen(pen(c, 2.0));
    p.drawLine(from, to);
    const QPointF d = to - from;
    // len is a divisor just below, so `from` and `to` must differ.
    const qreal len = std::hypot(d.x(), d.y());
    const QPointF u = d / len, n(-u.y(), u.x());
    QPolygonF head;
    head << to + u * 1.5 << to - u * 4 + n * 3.2 << to - u * 4 - n * 3.2;
    p.setPen(Qt::NoPen);
    p.setBrush(c);
    p.drawPolygon(head);
}

// Draws a pencil along a tilted axis: the origin moves to (21, 7.5) and turns by -20 degrees, and
// save and restore keep that transform, pen and brush from reaching later drawing.
void pencil(QPainter& p, const QColor& body)
{
    p.save();
    p.translate(21, 7.5);
    p.rotate(-20);
    p.setPen(pen(Ink, 0.8));
    p.setBrush(body);
    p.drawRect(QRectF(-10, -2.4, 16, 4.8));
    p.setBrush(QColor(0xf2, 0xd7, 0xb0));
    QPolygonF tip;
    tip << QPointF(6, -2.4) << QPointF(11, 0) << QPointF(6, 2.4);
    p.drawPolygon(tip);
    p.setBrush(QColor(0xe8, 0x8a, 0x9a));
    p.drawRect(QRectF(-13, -2.4, 3, 4.8));
    p.restore();
}

// Seven white keys 4 units wide from x 7.5, then black keys centred on the border after white key
// i; i = 3 spans 22.3 to 24.7 around the border at 23.5, and the border after key 2 gets none.
void keys(QPainter& p)
{
    p.setPen(pen(Ink, 0.8));
    p.setBrush(Qt::white);
    for (int i = 0; i < 7; ++i)
        p.drawRect(QRectF(7.5 + i * 4, 1.5, 4, 12));
    p.setBrush(Ink);
    for (int i : {0, 1, 3, 4, 5})
        p.drawRect(QRectF(10.3 + i * 4, 1.5, 2.4, 7));
}

QImage splash(QSize size)
{
    // Draws on a 483 x 310 grid, its natural size: a rounded gradient card, a clipped glow and
    // wave, the title and subtitle, two rules and the outline last.
    return drawScaled(size, QSizeF(483, 310), [](QPainter& p) {
        const QRectF frame(0.5, 0.5, 482, 309);
        QPainterPath outline;
        outline.addRoundedRect(frame, 14, 14);
        QLinearGradient bg(0, 0, 0, 310);
        bg.setColorAt(0, QColor(0x2a, 0x2d, 0x33));
        bg.setColorAt(1, QColor(0x12, 0x13, 0x16));
        // Only the rounded outline is filled, so the corners outside it stay transparent.
        p.fillPath(outline, bg);

        // A faint filter-sweep curve behind the title.
        p.save();
        // The clip keeps glow and wave inside the rounded card; restore drops it before the text
        // is drawn.
        p.setClipPath(outline);
        QRadialGradient glow(QPointF(360, 90), 190);
        glow.setColorAt(0, QColor(0xff, 0x80, 0x00, 70));
        glow.setColorAt(1, QColor(0xff, 0x80, 0x00, 0));
        p.fillRect(QRectF(0, 0, 483, 310), glow);
        QPainterPath wave;
        // Sampled every 3 units up to x = 483 inclusive, with t = x / 483: the curve starts at y =
        // 140 and its swing decays to the right, where the envelope 46 * e^-1.6 is about 9.3.
        for (int x = 0; x <= 483; x += 3) {
            const qreal t = x / 483.0;
            const qreal y = 140 - 46 * std::exp(-t * 1.6) * std::sin(t * 22);
            if (x == 0)
                wave.moveTo(x, y);
            else
                wave.lineTo(x, y);
        }
        p.setPen(QPen(QColor(0xff, 0x9a, 0x30, 110), 2));
        p.drawPath(wave);
        p.restore();

        // A pixel size rather than a point size puts the text in design units, so it scales with
        // the painter like the rest of the drawing.
        QFont title(QStringLiteral("Sans Serif"));
        title.setPixelSize(64);
        title.setBold(true);
        p.setFont(title);
        p.setPen(QColor(0xf4, 0xf4, 0xf4));
        p.drawText(QRectF(33, 40, 420, 80), Qt::AlignLeft | Qt::AlignVCenter, QStringLiteral("QForge"));

        QFont sub(QStringLiteral("Sans Serif"));
        sub.setPixelSize(15);
        p.setFont(sub);
        p.setPen(QColor(0xb8, 0xbb, 0xc2));
        p.drawText(QRectF(36, 118, 420, 24), Qt::AlignLeft | Qt::AlignVCenter,
                   QStringLiteral("Editor and librarian for the Waldorf Q and microQ"));

        p.setPen(QPen(QColor(0x4a, 0x4e, 0x56), 1));
        p.drawLine(QPointF(33, 166), QPointF(450, 166));
        p.drawLine(QPointF(33, 236), QPointF(450, 236));

        p.setPen(QPen(QColor(0x55, 0x59, 0x62), 1.2));
        p.setBrush(Qt::NoBrush);
        p.drawPath(outline);
    });
}

} // namespace

// Adds this group's pictures to the table; QHash::insert replaces any entry already under the same
// name.
void addAppPictures(Table& table)
{
    table.insert(QStringLiteral("mQSplash.bmp"), {QSize(483, 310), splash});
    table.insert(QStringLiteral("Button_S.bmp"), buttonFace(false));
    table.insert(QStringLiteral("Button_SX.bmp"), buttonFace(true));

    table.insert(QStringLiteral("TB_Mix.bmp"), icon([](QPainter& p) {
                     for (int i = 0; i < 4; ++i) {
                         const qreal x = 12 + i * 6;
                         p.setPen(pen(Ink, 1.2));
                         p.drawLine(QPointF(x, 1.5), QPointF(x, 13.5));
                         p.setPen(Qt::NoPen);
                         p.setBrush(i % 2 ? Blue : Red);
                         // Knob tops follow 3 + (i * 5) % 9, giving 3, 8, 4 and 9, so neighbouring
                         // knobs sit at different heights; colours alternate starting with red.
                         const qreal y = 3 + ((i * 5) % 9);
                         p.drawRoundedRect(QRectF(x - 2.5, y, 5, 3), 1, 1);
                     }
                 }));
    table.insert(QStringLiteral("TB_Prog.bmp"), icon([](QPainter& p) {
                     QPainterPath wave;
                     for (int i = 0; i <= 28; ++i) {
                         // Two full sine periods over 28 steps from x 7 to 35, swinging 5.5 units
                         // about row 7.5.
                         const qreal x = 7 + i, y = 7.5 - 5.5 * std::sin(i / 28.0 * 4 * M_PI);
                         i == 0 ? wave.moveTo(x, y) : wave.lineTo(x, y);
                     }
                     p.setPen(pen(Blue, 1.8));
                     p.drawPath(wave);
                 }));
    table.insert(QStringLiteral("TB_Open.bmp"), icon([](QPainter& p) {
                     p.setPen(pen(QColor(0x9a, 0x6a, 0x10), 1));
                     p.setBrush(QColor(0xf0, 0xc0, 0x50));
                     QPolygonF folder;
                     folder << QPointF(12, 2) << QPointF(18, 2) << QPointF(20, 4) << QPointF(30, 4)
                            << QPointF(30, 13) << QPointF(12, 13);
                     p.drawPolygon(folder);
                     p.setBrush(QColor(0xf8, 0xd8, 0x80));
                     QPolygonF flap;
                     // The flap is drawn after the back and slants out to x 33, 3 units past the
                     // back's right edge.
                     flap << QPointF(12, 13) << QPointF(15, 6.5) << QPointF(33, 6.5) << QPointF(30, 13);
                     p.drawPolygon(flap);
                 }));
    table.insert(QStringLiteral("TB_Save.bmp"), icon([](QPainter& p) {
                     p.setPen(pen(Ink, 1));
                     p.setBrush(QColor(0x3d, 0x5f, 0x9a));
                     // A rounded body with two rectangles in the lighter brush, one at its top
                     // edge and one at its bottom.
                     p.drawRoundedRect(QRectF(15, 1.5, 12, 12), 1.5, 1.5);
                     p.setBrush(QColor(0xe8, 0xea, 0xee));
                     p.drawRect(QRectF(17.5, 1.5, 7, 4.5));
                     p.drawRect(QRectF(17, 8.5, 8, 5));
                 }));
    table.insert(QStringLiteral("TB_receive.bmp"), icon([](QPainter& p) {
                     // The arrow runs right to left, its tip at 10.5 just short of the bar at x 9;
                     // the send icon mirrors this towards a bar at x 33.
                     arrow(p, QPointF(33, 7.5), QPointF(12, 7.5), Green);
                     p.setPen(pen(Ink, 1.2));
                     p.drawLine(QPointF(9, 2), QPointF(9, 13));
                 }));
    table.insert(QStringLiteral("TB_send.bmp"), icon([](QPainter& p) {
                     arrow(p, QPointF(9, 7.5), QPointF(30, 7.5), Red);
                     p.setPen(pen(Ink, 1.2));
                     p.drawLine(QPointF(33, 2), QPointF(33, 13));
                 }));
    table.insert(QStringLiteral("TB_writeBl.bmp"), icon([](QPainter& p) { pencil(p, Blue); }));
    table.insert(QStringLiteral("TB_writeYe.bmp"), icon([](QPainter& p) { pencil(p, Yellow); }));
    table.insert(QStringLiteral("TB_glob.bmp"), icon([](QPainter& p) {
                     p.setPen(pen(QColor(0x1f, 0x6a, 0x8a), 1));
                     p.setBrush(QColor(0x8c, 0xd0, 0xe8));
                     // A filled circle, then a narrower unfilled ellipse on the same centre and a
                     // line across its middle, all within a 6.3 radius.
                     p.drawEllipse(QPointF(21, 7.5), 6.3, 6.3);
                     p.setBrush(Qt::NoBrush);
                     p.drawEllipse(QPointF(21, 7.5), 2.8, 6.3);
                     p.drawLine(QPointF(14.7, 7.5), QPointF(27.3, 7.5));
                 }));
    table.insert(QStringLiteral("TB_midi.bmp"), icon([](QPainter& p) {
                     p.setPen(pen(Ink, 1.3));
                     p.setBrush(QColor(0xd8, 0xda, 0xde));
                     p.drawEllipse(QPointF(21, 7.5), 6.5, 6.5);
                     p.setPen(Qt::NoPen);
                     p.setBrush(Ink);
                     for (int i = 0; i < 5; ++i) {
                         // With y growing downward, angles of 180 to 360 degrees in 45-degree
                         // steps put the five dots on an upper arc of radius 3.8 around (21, 8):
                         // 270 degrees gives (21, 4.2).
                         const qreal a = qDegreesToRadians(180.0 + i * 45.0);
                         p.drawEllipse(QPointF(21 + 3.8 * std::cos(a), 8 + 3.8 * std::sin(a)), 0.9, 0.9);
                     }
                     p.drawRect(QRectF(19.8, 11.3, 2.4, 1.6));
                 }));
    table.insert(QStringLiteral("TB_joy.bmp"), icon([](QPainter& p) {
                     p.setPen(pen(Ink, 1.4));
                     // The base is drawn after the stick and covers its lower end at y 11.
                     p.drawLine(QPointF(21, 11), QPointF(24, 3));
                     p.setBrush(Red);
                     p.drawEllipse(QPointF(24, 3), 2, 2);
                     p.setBrush(QColor(0x60, 0x63, 0x69));
                     p.drawRoundedRect(QRectF(14, 10.5, 14, 3.5), 1.5, 1.5);
                 }));
    table.insert(QStringLiteral("TB_piano.bmp"), icon(keys));

    // Menu icons, 16 x 16.
    auto menuIcon = [](const std::function<void(QPainter&)>& draw) {
        // The design grid equals the natural size, so a menu icon drawn at natural size maps one
        // unit to one pixel.
        return Entry{QSize(16, 16), [draw](QSize s) { return drawScaled(s, QSizeF(16, 16), draw); }};
    };
    table.insert(QStringLiteral("i_open.bmp"), menuIcon([](QPainter& p) {
                     p.setPen(pen(QColor(0x9a, 0x6a, 0x10), 1));
                     p.setBrush(QColor(0xf0, 0xc0, 0x50));
                     p.drawRect(QRectF(1.5, 4.5, 13, 9));
                 }));
    table.insert(QStringLiteral("i_save.bmp"), menuIcon([](QPainter& p) {
                     p.setPen(pen(Ink, 1));
                     p.setBrush(QColor(0x3d, 0x5f, 0x9a));
                     p.drawRoundedRect(QRectF(2, 2, 12, 12), 1.5, 1.5);
                     p.setBrush(Qt::white);
                     p.drawRect(QRectF(4.5, 2, 7, 4));
                 }));
    table.insert(QStringLiteral("i_Lib.bmp"), menuIcon([](QPainter& p) {
                     p.setPen(pen(Ink, 1));
                     const QColor spines[] = {Red, Blue, Green};
                     for (int i = 0; i < 3; ++i) {
                         p.setBrush(spines[i]);
                         p.drawRect(QRectF(2.5 + i * 4, 2.5, 3, 11));
                     }
                 }));
    table.insert(QStringLiteral("i_Q.bmp"), menuIcon([](QPainter& p) {
                     p.setPen(pen(QColor(0xff, 0x80, 0x00), 2));
                     p.drawEllipse(QPointF(7.5, 7.5), 5, 5);
                     p.drawLine(QPointF(10, 10), QPointF(14, 14));
                 }));
    table.insert(QStringLiteral("i_copy.bmp"), menuIcon([](QPainter& p) {
                     p.setPen(pen(Ink, 1));
                     p.setBrush(Qt::white);
                     p.drawRect(QRectF(2.5, 2.5, 8, 9));
                     p.drawRect(QRectF(5.5, 5.5, 8, 9));
                 }));
    table.insert(QStringLiteral("i_paste.bmp"), menuIcon([](QPainter& p) {
                     p.setPen(pen(Ink, 1));
                     p.setBrush(QColor(0xc8, 0x9a, 0x5a));
                     p.drawRect(QRectF(2.5, 2.5, 11, 12));
                     p.setBrush(Qt::white);
                     p.drawRect(QRectF(5, 5, 6, 8));
                 }));
    table.insert(QStringLiteral("i_write.bmp"), menuIcon([](QPainter& p) {
                     p.setPen(pen(Ink, 1));
                     p.setBrush(Yellow);
                     QPolygonF pencilShape;
                     pencilShape << QPointF(3, 13) << QPointF(4, 10) << QPointF(12, 2) << QPointF(14, 4)
                                 << QPointF(6, 12);
                     p.drawPolygon(pencilShape);
                 }));
    table.insert(QStringLiteral("i_piano.bmp"), menuIcon([](QPainter& p) {
                     p.setPen(pen(Ink, 0.8));
                     p.setBrush(Qt::white);
                     // The tool bar keyboard again at this grid: four white keys 3.3 wide, with
                     // black keys centred on the first two borders, at 4.8 and 8.1.
                     for (int i = 0; i < 4; ++i)
                         p.drawRect(QRectF(1.5 + i * 3.3, 2.5, 3.3, 11));
                     p.setBrush(Ink);
                     for (int i : {0, 1})
                         p.drawRect(QRectF(3.8 + i * 3.3, 2.5, 2, 6.5));
                 }));
    table.insert(QStringLiteral("i_ms.bmp"), menuIcon([](QPainter& p) {
                     p.setPen(pen(Ink, 1.2));
                     p.drawEllipse(QPointF(8, 8), 5.5, 5.5);
                 }));
    table.insert(QStringLiteral("i_rec.bmp"), menuIcon([](QPainter& p) {
                     // The same arrow helper and directions as the tool bar receive and send
                     // icons, without the bars.
                     arrow(p, QPointF(14, 8), QPointF(3, 8), Green);
                 }));
    table.insert(QStringLiteral("i_send.bmp"), menuIcon([](QPainter& p) {
                     arrow(p, QPointF(2, 8), QPointF(13, 8), Red);
                 }));
}

} // namespace Pictures
