#pragma once
// Text drawn into a room of fixed size shows whole. A text that does not fit in the font
// it is given is drawn in a narrower face of that font (the condensed face, then squeezed),
// then smaller, down to a size that still reads; it is never cut and never shortened.
#include <QFont>
#include <QList>
#include <QRect>
#include <QRectF>
#include <QString>

class QPainter;
class QPaintDevice;

namespace FitText {

// The floor of fitting: no face narrower than this percentage of the normal width, no
// font smaller than this many pixels.
constexpr int NarrowestStretch = 70;
constexpr int SmallestPixelSize = 8;

// Where the ink of `text`, drawn on one line in `font` into `room` with `flags`
// (Qt::Alignment bits) by Qt's own drawText (a label, a button), lands: placed by its
// advance, a glyph that overhangs its advance (the bar of a "T") may reach past the room.
QRectF alignedInk(const QFont& font, const QRect& room, int flags, const QString& text);

// Where draw() puts that ink: as alignedInk, moved back inside the room by the whole
// pixels a glyph's overhang takes it past a side (when the ink is not wider than the room).
QRectF inkRect(const QFont& font, const QRect& room, int flags, const QString& text);

// The line `text` takes where draw() puts it: its advance by the font's ascent and descent.
QRectF lineRect(const QFont& font, const QRect& room, int flags, const QString& text);

// Whether `text` drawn so shows whole inside `room`: its ink and its advance.
bool fits(const QFont& font, const QRect& room, int flags, const QString& text);

// The font in which `text` fits `room`, made from `base`: `base` itself when it fits, else
// the first of its narrower faces, then of its smaller sizes, that fits; the narrowest and
// smallest when none does.
QFont fitting(const QFont& base, const QRect& room, int flags, const QString& text);

// Draws `text` on one line inside `room`, aligned by `flags`, in the painter's font or the
// fitting one; the painter's font is left as it was.
void draw(QPainter& painter, const QRect& room, int flags, const QString& text);

// Tells the living Recorders of a text drawn by other means (a style) in a font from
// fitting().
void note(const QPainter& painter, const QRect& room, int flags, const QString& text, const QFont& font);

// Forgets the fonts found for texts already drawn (the one reset).
void ResetState();

// What draw() drew while a Recorder lived: tests measure it against its room (in the
// device's coordinates). Recorders nest: each one alive gets every text.
struct Drawn {
    const QPaintDevice* device;
    QString text;
    QFont font;
    QRect room;
    int flags;
};
class Recorder {
public:
    Recorder();
    ~Recorder();
    Recorder(const Recorder&) = delete;
    Recorder& operator=(const Recorder&) = delete;
    QList<Drawn> drawn;

private:
    friend void note(const QPainter&, const QRect&, int, const QString&, const QFont&);
    Recorder* outer_;
};

} // namespace FitText
