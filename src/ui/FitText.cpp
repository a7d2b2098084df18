#include "ui/FitText.h"

#include <QFontInfo>
#include <QFontMetricsF>
#include <QHash>
#include <QPainter>
#include <algorithm>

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

// Where a text of this advance starts when aligned in the room as Qt aligns it.
qreal fitAlignedX(const QRect& room, int flags, qreal advance)
{
    if (flags & Qt::AlignRight)
        return room.left() + room.width() - advance;
    if (flags & Qt::AlignHCenter)
        return room.left() + (room.width() - advance) / 2;
    return room.left();
}

// Where the pen starts: the aligned place, moved inward by what a glyph's ink reaches past
// the text's advance (the bar of a leading "T", the hook of a closing "f") when the room has
// the space for it.
qreal fitPenX(const QFontMetricsF& fm, const QRect& room, int flags, const QString& text)
{
    const qreal advance = fm.horizontalAdvance(text);
    qreal x = fitAlignedX(room, flags, advance);
    const QRectF tight = fm.tightBoundingRect(text);
    const qreal lowest = room.left() - std::min<qreal>(0, tight.left());
    const qreal highest = room.left() + room.width() - std::max(advance, tight.right());
    if (lowest <= highest)
        x = std::clamp(x, lowest, highest);
    return x;
}

} // namespace

QRectF lineRect(const QFont& font, const QRect& room, int flags, const QString& text)
{
    const QFontMetricsF fm(font);
    const qreal height = fm.ascent() + fm.descent();
    const qreal advance = fm.horizontalAdvance(text);
    const qreal x = fitPenX(fm, room, flags, text);
    qreal top = room.top() + (room.height() - height) / 2;
    if (flags & Qt::AlignTop)
        top = room.top();
    else if (flags & Qt::AlignBottom)
        top = room.top() + room.height() - height;
    return {x, top, advance, height};
}

QRectF inkRect(const QFont& font, const QRect& room, int flags, const QString& text)
{
    const QRectF line = lineRect(font, room, flags, text);
    const QFontMetricsF fm(font);
    return fm.tightBoundingRect(text).translated(line.left(), line.top() + fm.ascent());
}

bool fits(const QFont& font, const QRect& room, int flags, const QString& text)
{
    if (text.isEmpty())
        return true;
    // Half a pixel of overhang is the rounding of a layout, not a cut.
    if (QFontMetricsF(font).horizontalAdvance(text) > room.width() + 0.5)
        return false;
    const QRectF ink = inkRect(font, room, flags, text);
    return ink.isEmpty() || QRectF(room).adjusted(-0.5, -0.5, 0.5, 0.5).contains(ink);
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
    const QFontMetricsF fm(font);
    const qreal inward = fitPenX(fm, room, flags, text) - fitAlignedX(room, flags, fm.horizontalAdvance(text));
    painter.drawText(QRectF(room).translated(inward, 0), flags | Qt::TextSingleLine, text);
    painter.setFont(before);
    note(painter, room, flags, text, font);
}

void note(const QPainter& painter, const QRect& room, int flags, const QString& text, const QFont& font)
{
    if (recording)
        recording->drawn.append({painter.device(), text, font, room, flags});
}

Recorder::Recorder()
{
    recording = this;
}

Recorder::~Recorder()
{
    if (recording == this)
        recording = nullptr;
}

} // namespace FitText
