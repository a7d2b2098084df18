/*
 * Paints the panel's control pictures in code with QPainter: knob, pointer dot, LEDs, glide lamps,
 * slider strips and a key-zone scale. Each drawing function builds a Canvas, paints in that
 * picture's natural coordinates and returns the image, so one drawing serves any requested size.
 * addControlPictures pairs each picture name with its natural size and drawing function, after
 * adding the name-box and drum entries.
 */
#include "ui/pictures/Pictures.h"

#include <QFont>
#include <QLinearGradient>
#include <QPainter>
#include <QPainterPath>
#include <QRadialGradient>
#include <cmath>

namespace Pictures {
namespace {

// The pictures are drawn in their natural coordinates and scaled to the size asked for.
struct Canvas {
    QImage img;
    // Declared after img so img is built first; the initialiser p(&img) depends on that member
    // order.
    QPainter p;
    Canvas(QSize size, QSize natural)
        : img(blank(size))
        , p(&img)
    {
        p.setRenderHint(QPainter::Antialiasing);
        p.setRenderHint(QPainter::TextAntialiasing);
        // Each axis is scaled separately. A 36 x 36 knob asked for at 72 x 54 gets scale 2 across
        // and 1.5 down, so pictures stretch when the aspect ratio differs.
        p.scale(double(img.width()) / natural.width(), double(img.height()) / natural.height());
    }
};

// Panel ground colour; the slider end pictures fill with it to hide the track beyond a strip's
// end.
const QColor Back(34, 35, 36);

// ---- knob and its pointer dot ------------------------------------------------------------

constexpr QSize KnobSize(36, 36);

QImage knob(QSize size)
{
    Canvas c(size, KnobSize);
    QPainter& p = c.p;
    const QPointF centre(18, 18);
    // Soft drop shadow, then the outer skirt with a light rim on top.
    p.setPen(Qt::NoPen);
    p.setBrush(QColor(0, 0, 0, 90));
    p.drawEllipse(QPointF(18, 18.8), 17.6, 17.6);
    QLinearGradient skirt(0, 1, 0, 35);
    skirt.setColorAt(0, QColor(118, 120, 126));
    skirt.setColorAt(0.5, QColor(62, 64, 68));
    skirt.setColorAt(1, QColor(24, 25, 27));
    p.setBrush(skirt);
    p.setPen(QPen(QColor(12, 12, 13), 0.8));
    p.drawEllipse(centre, 17.2, 17.2);
    // Fine grip ridges on the skirt.
    p.setPen(QPen(QColor(0, 0, 0, 70), 0.7));
    for (int i = 0; i < 36; ++i) {
        // Thirty-six ridges, one every 10 degrees (pi/18), each from radius 15.4 to 16.9, in the
        // ring between the cap's 14.6 edge and the skirt's 17.2 edge.
        const double a = i * M_PI / 18;
        p.drawLine(QPointF(18 + 15.4 * std::cos(a), 18 + 15.4 * std::sin(a)),
            QPointF(18 + 16.9 * std::cos(a), 18 + 16.9 * std::sin(a)));
    }
    // The cap: darker, lit from above.
    QLinearGradient cap(0, 3, 0, 33);
    cap.setColorAt(0, QColor(82, 84, 90));
    cap.setColorAt(1, QColor(30, 31, 34));
    p.setBrush(cap);
    p.setPen(QPen(QColor(10, 10, 11), 0.9));
    p.drawEllipse(centre, 14.6, 14.6);
    // Centred at (14, 10), up and left of the cap's centre, and fading out at radius 14, so the
    // cap looks lit from the upper left.
    QRadialGradient sheen(QPointF(14, 10), 14);
    sheen.setColorAt(0, QColor(255, 255, 255, 46));
    sheen.setColorAt(1, QColor(255, 255, 255, 0));
    p.setPen(Qt::NoPen);
    p.setBrush(sheen);
    p.drawEllipse(centre, 14, 14);
    return c.img;
}

constexpr QSize DotSize(6, 6);

QImage dot(QSize size)
{
    Canvas c(size, DotSize);
    // The centre is offset up and left of the dot's middle (3, 3) to place the pale highlight
    // there. The 0.4 inset keeps the 0.6 pen inside the 6 x 6 canvas.
    QRadialGradient g(QPointF(2.4, 2.2), 3.4);
    g.setColorAt(0, QColor(255, 236, 200));
    g.setColorAt(0.55, QColor(255, 150, 50));
    g.setColorAt(1, QColor(196, 88, 16));
    c.p.setPen(QPen(QColor(40, 18, 4, 200), 0.6));
    c.p.setBrush(g);
    c.p.drawEllipse(QRectF(0.4, 0.4, 5.2, 5.2));
    return c.img;
}

// ---- LEDs -------------------------------------------------------------------------------

constexpr QSize LedSize(12, 12);

QImage led(QSize size, bool lit)
{
    Canvas c(size, LedSize);
    QPainter& p = c.p;
    // Bezel.
    QLinearGradient bezel(0, 0, 0, 12);
    bezel.setColorAt(0, QColor(14, 14, 15));
    bezel.setColorAt(1, QColor(92, 94, 98));
    p.setPen(Qt::NoPen);
    p.setBrush(bezel);
    p.drawEllipse(QRectF(0.3, 0.3, 11.4, 11.4));
    // Lens.
    QRadialGradient lens(QPointF(5, 4.6), 5.6);
    if (lit) {
        lens.setColorAt(0, QColor(214, 255, 208));
        lens.setColorAt(0.45, QColor(84, 232, 92));
        lens.setColorAt(1, QColor(18, 140, 36));
    } else {
        lens.setColorAt(0, QColor(66, 92, 68));
        lens.setColorAt(1, QColor(20, 36, 23));
    }
    p.setBrush(lens);
    // The bezel spans 0.3 to 11.7 and the lens 1.6 to 10.4, leaving a bezel ring about 1.3 wide
    // around the lens.
    p.drawEllipse(QRectF(1.6, 1.6, 8.8, 8.8));
    p.setBrush(QColor(255, 255, 255, lit ? 150 : 40));
    p.drawEllipse(QRectF(3.6, 3.0, 2.6, 1.9));
    return c.img;
}

// The glide lamps of the arpeggiator steps: a flat amber bar, 19 x 12.
constexpr QSize GlideLampSize(19, 12);

QImage glideLamp(QSize size, bool lit)
{
    Canvas c(size, GlideLampSize);
    QPainter& p = c.p;
    p.setPen(QColor(14, 14, 15));
    p.setBrush(QColor(70, 72, 76));
    p.drawRoundedRect(QRectF(0.5, 0.5, 18, 11), 2, 2);
    QLinearGradient lens(0, 2, 0, 10);
    if (lit) {
        lens.setColorAt(0, QColor(255, 236, 150));
        lens.setColorAt(1, QColor(214, 150, 20));
    } else {
        lens.setColorAt(0, QColor(78, 66, 40));
        lens.setColorAt(1, QColor(40, 33, 20));
    }
    p.setPen(Qt::NoPen);
    p.setBrush(lens);
    p.drawRoundedRect(QRectF(2, 2, 15, 8), 1.5, 1.5);
    return c.img;
}

// ---- slider strips ----------------------------------------------------------------------
// A slider strip is the track picture, an end picture 69 pixels before the strip's end and
// the thumb. The track pictures are longer than any strip; the end pictures close the
// groove and cover the rest of the track.

constexpr int TrackLength = 400;
constexpr int EndLength = 69;
constexpr int StripThickness = 18;

void groove(QPainter& p, QRectF r)
{
    p.setPen(Qt::NoPen);
    p.setBrush(QColor(62, 64, 68)); // lower highlight edge
    // The light copy sits 0.8 lower and is painted first, so the dark groove covers all of it
    // except a thin lip along the lower edge.
    p.drawRoundedRect(r.translated(0, 0.8), 2.2, 2.2);
    p.setBrush(QColor(8, 8, 9));
    p.drawRoundedRect(r, 2.2, 2.2);
}

QImage hTrack(QSize size)
{
    Canvas c(size, QSize(TrackLength, StripThickness));
    // The groove starts 3 in and runs 13 past the 400-wide picture, so the track has a rounded
    // start but no rounded end; the end picture supplies that.
    groove(c.p, QRectF(3, 7, TrackLength + 10, 4));
    return c.img;
}

QImage hEnd(QSize size)
{
    Canvas c(size, QSize(EndLength, StripThickness));
    c.p.fillRect(QRectF(0, 0, EndLength, StripThickness), Back);
    // Starting 10 left of the picture cuts off the groove's left end so it meets the track without
    // a seam. It ends at 66 (-10 + 76), closing 3 before the edge, mirroring the track's start at
    // 3.
    groove(c.p, QRectF(-10, 7, EndLength - 3 + 10, 4));
    return c.img;
}

void thumb(QPainter& p, QRectF r, bool horizontal)
{
    p.setPen(Qt::NoPen);
    p.setBrush(QColor(0, 0, 0, 110));
    // The shadow is the thumb shape moved 1 down and drawn first, so the body hides all but its
    // lower edge.
    p.drawRoundedRect(r.translated(0, 1), 2.5, 2.5);
    // The gradient runs across the direction of travel: top to bottom for a horizontal thumb, left
    // to right for a vertical one.
    QLinearGradient g(r.topLeft(), horizontal ? r.bottomLeft() : r.topRight());
    g.setColorAt(0, QColor(236, 237, 240));
    g.setColorAt(0.5, QColor(184, 186, 191));
    g.setColorAt(1, QColor(120, 122, 128));
    p.setBrush(g);
    p.setPen(QPen(QColor(20, 20, 22), 0.8));
    p.drawRoundedRect(r, 2.5, 2.5);
    // Centre mark.
    p.setPen(QPen(QColor(255, 132, 40), 1.4));
    const QPointF m = r.center();
    // The mark is perpendicular to travel and inset 3.5 from the edges, so on the 14.5-tall
    // horizontal thumb it is 7.5 long.
    if (horizontal)
        p.drawLine(QPointF(m.x(), r.top() + 3.5), QPointF(m.x(), r.bottom() - 3.5));
    else
        p.drawLine(QPointF(r.left() + 3.5, m.y()), QPointF(r.right() - 3.5, m.y()));
}

QImage hThumb(QSize size)
{
    Canvas c(size, QSize(20, StripThickness));
    thumb(c.p, QRectF(1.5, 1.5, 17, 14.5), true);
    return c.img;
}

QImage vTrack(QSize size)
{
    Canvas c(size, QSize(StripThickness, TrackLength));
    groove(c.p, QRectF(7, 3, 4, TrackLength + 10));
    return c.img;
}

QImage vEnd(QSize size)
{
    Canvas c(size, QSize(StripThickness, EndLength));
    c.p.fillRect(QRectF(0, 0, StripThickness, EndLength), Back);
    groove(c.p, QRectF(7, -10, 4, EndLength - 3 + 10));
    return c.img;
}

QImage vThumb(QSize size)
{
    Canvas c(size, QSize(StripThickness, 20));
    thumb(c.p, QRectF(1.5, 1.5, 15, 16.5), false);
    return c.img;
}

// ---- the key-zone scale: keys 0-127 within 526 pixels, 49 pixels per octave -------------

constexpr QSize OctaveSize(526, 38);

QImage octaveScale(QSize size)
{
    Canvas c(size, OctaveSize);
    QPainter& p = c.p;
    const double top = 14, whiteH = 23, blackH = 14;
    // Octave names above each C.
    QFont f;
    f.setPixelSize(9);
    p.setFont(f);
    p.setPen(QColor(200, 202, 208));
    // Octaves 0 to 10 are labelled with octave minus 2: octave 0 reads C-2, octave 5 reads C3 and
    // octave 10 reads C8.
    for (int oct = 0; oct <= 10; ++oct)
        p.drawText(QPointF(oct * 49 + 1, 10), QStringLiteral("C%1").arg(oct - 2));
    // White keys: seven of 7 pixels per octave, up to G of the eleventh octave (key 127).
    static const int whiteSemis[7] = {0, 2, 4, 5, 7, 9, 11};
    // Antialiasing is off from here so the 1-unit dividers and key fills stay crisp at natural
    // size. It stays off for the closing line as well.
    p.setRenderHint(QPainter::Antialiasing, false);
    for (int oct = 0; oct <= 10; ++oct)
        for (int i = 0; i < 7; ++i) {
            // whiteSemis ascends, so the first key past 127 ends the octave. Octave 10 gets
            // semitones 0 to 7 (keys 120 to 127), five whites ending at x = 525, inside the 526
            // width.
            if (oct * 12 + whiteSemis[i] > 127)
                break;
            const QRectF key(oct * 49 + i * 7, top, 7, whiteH);
            // Key 60 (octave 5, semitone 0) is tinted to stand out.
            p.fillRect(key, oct * 12 + whiteSemis[i] == 60 ? QColor(255, 226, 196) : QColor(236, 236, 232));
            p.fillRect(QRectF(key.right() - 1, top, 1, whiteH), QColor(120, 120, 124));
        }
    // Black keys centred on the boundaries after C, D, F, G and A.
    static const int blackAfter[5] = {1, 2, 4, 5, 6};
    static const int blackSemis[5] = {1, 3, 6, 8, 10};
    for (int oct = 0; oct <= 10; ++oct)
        for (int i = 0; i < 5; ++i) {
            // In octave 10 only semitones 1, 3 and 6 (keys 121, 123 and 126) pass; semitone 8
            // gives 128 and ends the loop.
            if (oct * 12 + blackSemis[i] > 127)
                break;
            // The key spans boundary - 2.5 to boundary + 1.5, which centres it on the white
            // divider at boundary - 1. For example, C# of octave 0 has boundary 7 and spans 4.5 to
            // 8.5.
            const double x = oct * 49 + blackAfter[i] * 7 - 2.5;
            p.fillRect(QRectF(x, top, 4, blackH), QColor(24, 24, 26));
        }
    p.setPen(QColor(90, 90, 94));
    p.drawLine(QPointF(0, top), QPointF(OctaveSize.width() - 1, top));
    return c.img;
}

} // namespace

void addNameBoxPicture(Table& table); // files/NameBoxClass.cpp
void addDrumPictures(Table& table);   // drum_pictures.cpp

void addControlPictures(Table& table)
{
    // Each entry pairs a picture name with the natural size its drawing function paints in.
    addNameBoxPicture(table);
    addDrumPictures(table);
    table.insert(QStringLiteral("knob3.png"), {KnobSize, knob});
    table.insert(QStringLiteral("dot1.bmp"), {DotSize, dot});
    // The lambdas fix the lit flag so that led and glideLamp fit the one-argument drawing
    // signature, giving one entry per state.
    table.insert(QStringLiteral("IledGx0.bmp"), {LedSize, [](QSize s) { return led(s, false); }});
    table.insert(QStringLiteral("IledGx1.bmp"), {LedSize, [](QSize s) { return led(s, true); }});
    table.insert(QStringLiteral("IledY0.bmp"), {GlideLampSize, [](QSize s) { return glideLamp(s, false); }});
    table.insert(QStringLiteral("IledY1.bmp"), {GlideLampSize, [](QSize s) { return glideLamp(s, true); }});
    table.insert(QStringLiteral("slidHL.bmp"), {QSize(TrackLength, StripThickness), hTrack});
    table.insert(QStringLiteral("slidHR.bmp"), {QSize(EndLength, StripThickness), hEnd});
    table.insert(QStringLiteral("slidHX.bmp"), {QSize(20, StripThickness), hThumb});
    table.insert(QStringLiteral("slidVT.bmp"), {QSize(StripThickness, TrackLength), vTrack});
    table.insert(QStringLiteral("slidVB.bmp"), {QSize(StripThickness, EndLength), vEnd});
    table.insert(QStringLiteral("slidVX.bmp"), {QSize(StripThickness, 20), vThumb});
    table.insert(QStringLiteral("OctaveSM127.bmp"), {OctaveSize, octaveScale});
}

} // namespace Pictures
