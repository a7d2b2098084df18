#include "ui/FitText.h"

#include <QFontInfo>
#include <QFontMetricsF>
#include <QHash>
#include <QPainter>
#include <cmath>

namespace FitText {

namespace {

Recorder* recording = nullptr;

int pixelSizeOf(const QFont& font)
{
    return font.pixelSize() > 0 ? font.pixelSize() : QFontInfo(font).pixelSize();
}

// The fonts found for texts already drawn: a map redraws the same values again and again.
QHash<QString, QFont>& found()
{
    static QHash<QString, QFont> cache;
    return cache;
}

QString cacheKey(const QFont& base, const QRect& room, int flags, const QString& text)
{
    return base.key() + QLatin1Char('|') + QString::number(room.width()) + QLatin1Char('x')
        + QString::number(room.height()) + QLatin1Char('|') + QString::number(flags) + QLatin1Char('|') + text;
}

} // namespace

QRectF alignedInk(const QFont& font, const QRect& room, int flags, const QString& text)
{
    const QFontMetricsF fm(font);
    const qreal advance = fm.horizontalAdvance(text);
    const qreal height = fm.ascent() + fm.descent();
    qreal x = room.left();
    if (flags & Qt::AlignRight)
        x = room.left() + room.width() - advance;
    else if (flags & Qt::AlignHCenter)
        x = room.left() + (room.width() - advance) / 2;
    qreal baseline = room.top() + (room.height() - height) / 2 + fm.ascent();
    if (flags & Qt::AlignTop)
        baseline = room.top() + fm.ascent();
    else if (flags & Qt::AlignBottom)
        baseline = room.top() + room.height() - fm.descent();
    return fm.tightBoundingRect(text).translated(x, baseline);
}

namespace {

// Whole pixels that bring an overhanging ink back inside the room, 0 where none is needed
// or the ink is wider than the room.
int inward(const QRectF& ink, const QRect& room)
{
    const QRectF r(room);
    if (ink.width() > r.width())
        return 0;
    if (ink.left() < r.left())
        return int(std::ceil(r.left() - ink.left()));
    if (ink.right() > r.right())
        return -int(std::ceil(ink.right() - r.right()));
    return 0;
}

} // namespace

QRectF inkRect(const QFont& font, const QRect& room, int flags, const QString& text)
{
    const QRectF ink = alignedInk(font, room, flags, text);
    return ink.translated(inward(ink, room), 0);
}

QRectF lineRect(const QFont& font, const QRect& room, int flags, const QString& text)
{
    const QFontMetricsF fm(font);
    const QRectF ink = inkRect(font, room, flags, text);
    // The pen's start is where the ink stands less the glyphs' own left bearing.
    const qreal x = ink.left() - fm.tightBoundingRect(text).left();
    const qreal height = fm.ascent() + fm.descent();
    qreal top = room.top() + (room.height() - height) / 2;
    if (flags & Qt::AlignTop)
        top = room.top();
    else if (flags & Qt::AlignBottom)
        top = room.top() + room.height() - height;
    return {x, top, fm.horizontalAdvance(text), height};
}

bool fits(const QFont& font, const QRect& room, int flags, const QString& text)
{
    // A blank text has no ink to cut.
    if (text.trimmed().isEmpty())
        return true;
    // Half a pixel of overhang is the rounding of a layout, not a cut.
    if (QFontMetricsF(font).horizontalAdvance(text) > room.width() + 0.5)
        return false;
    const QRectF ink = inkRect(font, room, flags, text);
    return QRectF(room).adjusted(-0.5, -0.5, 0.5, 0.5).contains(ink);
}

QFont fitting(const QFont& base, const QRect& room, int flags, const QString& text)
{
    if (fits(base, room, flags, text))
        return base;
    const QString key = cacheKey(base, room, flags, text);
    if (const auto it = found().constFind(key); it != found().constEnd())
        return *it;
    QFont font = base;
    const int largest = pixelSizeOf(base);
    const int smallest = std::min(largest, SmallestPixelSize);
    bool done = false;
    for (int size = largest; size >= smallest && !done; --size) {
        font.setPixelSize(size);
        for (int stretch = 100; stretch >= NarrowestStretch && !done; stretch -= 10) {
            font.setStretch(stretch);
            done = fits(font, room, flags, text);
        }
    }
    if (found().size() > 4096)
        found().clear();
    found().insert(key, font);
    return font;
}

void draw(QPainter& painter, const QRect& room, int flags, const QString& text)
{
    const QFont before = painter.font();
    const QFont font = fitting(before, room, flags, text);
    painter.setFont(font);
    const int dx = inward(alignedInk(font, room, flags, text), room);
    painter.drawText(room.translated(dx, 0), flags | Qt::TextSingleLine, text);
    painter.setFont(before);
    note(painter, room, flags, text, font);
}

void note(const QPainter& painter, const QRect& room, int flags, const QString& text, const QFont& font)
{
    // The room as it lands on the device, where a painter moved its origin.
    for (Recorder* r = recording; r; r = r->outer_)
        r->drawn.append({painter.device(), text, font, painter.worldTransform().mapRect(room), flags});
}

void ResetState()
{
    found().clear();
}

Recorder::Recorder()
    : outer_(recording)
{
    recording = this;
}

Recorder::~Recorder()
{
    if (recording == this)
        recording = outer_;
}

} // namespace FitText
