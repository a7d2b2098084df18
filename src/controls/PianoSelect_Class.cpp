/*
 * Draws a 128-key piano strip and lets a press choose one key. Value holds the chosen key. CurX
 * and CurK hold that key's highlight left edge and picture kind, which keyPlace works out from the
 * per-note table. RePaint fills black, draws the keyboard picture and then the highlight.
 * PianoZone maps a point to a key, preferring black keys in the top band. mousePressEvent stores
 * the result, emits KeyON and redraws.
 */
#include "controls/PianoSelect_Class.h"

#include <QMouseEvent>
#include <QPainter>
#include <array>

#include "ui/pictures/Pictures.h"

namespace {
struct Note {
    int kind;
    int left;
    int from;
    int to;
};
// Per note of the octave: highlight kind, highlight left x and the columns tried.
constexpr std::array<Note, 12> Notes{{
    {0, 0, 0, 9}, {1, 6, 6, 13}, {2, 9, 9, 18}, {1, 15, 15, 22}, {3, 18, 18, 27},
    {0, 27, 27, 36}, {1, 33, 33, 40}, {2, 36, 36, 45}, {1, 42, 42, 49}, {2, 45, 45, 54},
    {1, 51, 51, 58}, {3, 54, 54, 63},
}};
constexpr std::array<int, 5> BlackNotes{1, 3, 6, 8, 10};
constexpr std::array<int, 7> WhiteNotes{0, 2, 4, 5, 7, 9, 11};
constexpr int PianoTopKey = 127;
// The top key, a G, has no black key on its right: its neck is as wide as a B's.
constexpr Note PianoTopNote{3, 36, 36, 45};

const QString HighlightNames[4] = {
    QStringLiteral("keyGC.bmp"), QStringLiteral("keyGS.bmp"),
    QStringLiteral("keyGD.bmp"), QStringLiteral("keyGB.bmp"),
};
}

QString PianoSelect_Class::highlightName(int kind)
{
    return HighlightNames[kind & 3];
}

PianoSelect_Class::PianoSelect_Class(QWidget* parent)
    : BufferedCanvas(parent)
{
    setCursor(Qt::CrossCursor);
    resize(KeyboardWidth, 50);
}

// Places a key by octave plus note: key 61 is note 1 of octave 5, so left is 5 × OctaveWidth + 6
// and kind 1. A negative key returns with only key set.
PianoSelect_Class::Hit PianoSelect_Class::keyPlace(int key)
{
    Hit h;
    h.key = key;
    if (key < 0)
        return h;
    const Note& n = key == PianoTopKey ? PianoTopNote : Notes[size_t(key % 12)];
    h.left = OctaveWidth * (key / 12) + n.left;
    h.kind = n.kind;
    return h;
}

PianoSelect_Class::Hit PianoSelect_Class::PianoZone(int x, int y)
{
    if (x < 0 || x >= KeyboardWidth)
        return {};
    const int octave = x / OctaveWidth;
    const int column = x - OctaveWidth * octave;
    int note = -1;
    // In the top band black keys win where they overlap white ones. Column 7 lies in note 1's 6-13
    // there, but below the band it falls in note 0's 0-9.
    if (y < BandRows) {
        for (int b : BlackNotes) {
            // In the last octave this stops before note 8, whose key would be 128.
            if (12 * octave + b > PianoTopKey)
                break;
            if (column >= Notes[size_t(b)].from && column <= Notes[size_t(b)].to) {
                note = b;
                break;
            }
        }
    }
    if (note < 0) {
        for (int w : WhiteNotes) {
            if (column >= Notes[size_t(w)].from && column <= Notes[size_t(w)].to) {
                note = w;
                break;
            }
        }
    }
    const int key = 12 * octave + note;
    return key >= 0 && key <= PianoTopKey ? keyPlace(key) : Hit{};
}

void PianoSelect_Class::drawKeyboard(QPainter& p, QSize size)
{
    p.drawPixmap(0, 0, Pictures::get(QStringLiteral("OctaveLG127.bmp"), QSize(KeyboardWidth, size.height())));
}

void PianoSelect_Class::drawHighlight(QPainter& p, int left, int kind, int height)
{
    // Key pictures start a row above the keyboard; a white key's reaches its front edge.
    const QString name = highlightName(kind);
    const QPixmap key = Pictures::get(name);
    // A black key keeps its picture's height. Other kinds stretch to height + 1 so that, drawn
    // from y = -1, they end at the bottom edge.
    const int keyHeight = kind == 1 ? key.height() : height + 1;
    p.drawPixmap(left, -1, Pictures::get(name, QSize(key.width(), keyHeight)));
}

void PianoSelect_Class::SetValue(int key, bool redraw)
{
    Value = key;
    const Hit h = keyPlace(key);
    CurX = h.left;
    CurK = h.kind;
    if (redraw)
        update();
}

// Draws only the highlight at CurX and CurK over the buffer; the key argument is unused.
void PianoSelect_Class::PaintKey(int, bool redraw)
{
    init_BUFF();
    QPainter p(&BUFF);
    drawHighlight(p, CurX, CurK, height());
    p.end();
    if (redraw)
        update();
}

void PianoSelect_Class::RePaint(bool redraw)
{
    init_BUFF();
    BUFF.fill(Qt::black);
    {
        QPainter p(&BUFF);
        drawKeyboard(p, size());
    }
    if (Value >= 0)
        PaintKey(Value, false);
    if (redraw)
        update();
}

void PianoSelect_Class::beforeCopy(bool)
{
    RePaint(false);
}

void PianoSelect_Class::mousePressEvent(QMouseEvent* event)
{
    // One press picks at most one key: the drag is not followed.
    event->accept();
    if (event->button() == Qt::RightButton) {
        // The right button chooses nothing and reports the current key.
        emit LeftClick(Value);
        return;
    }
    // A second press on the same spot picks its key again.
    const int x = event->position().toPoint().x();
    xqx = x;
    const Hit h = PianoZone(x, event->position().toPoint().y());
    if (h.key < 0 || h.key > 127)
        return;
    Value = h.key;
    CurX = h.left;
    CurK = h.kind;
    // KeyON comes before the redraw, with Value already set.
    emit KeyON(h.key);
    RePaint(true);
}
