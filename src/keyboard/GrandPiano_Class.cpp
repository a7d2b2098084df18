/*
 * A canvas that draws the 128-key keyboard with PianoSelect_Class's geometry and drawing helpers.
 * A left press sets tracking_ from DragMe and plays the key under the mouse at once. While
 * tracking, each move goes through playAt, which emits KeyON for every key not already held in
 * KON, and the release emits KeyOFF for each held key, lowest first, through takeHeld. A right
 * press emits LeftClick with the current Value. beforeCopy redraws the keyboard with the held keys
 * highlighted.
 */
#include "keyboard/GrandPiano_Class.h"

#include <QMouseEvent>
#include <QPainter>

#include "controls/PianoSelect_Class.h"

GrandPiano_Class::GrandPiano_Class(QWidget* parent)
    : BufferedCanvas(parent)
{
    setCursor(Qt::CrossCursor);
    setFocusPolicy(Qt::NoFocus);
    resize(PianoSelect_Class::KeyboardWidth, 48);
}

int GrandPiano_Class::PianoZone(int x, int y)
{
    // Same key geometry as the one-row key picker.
    const PianoSelect_Class::Hit h = PianoSelect_Class::PianoZone(x, y);
    // A miss leaves CurX and CurK as they were.
    if (h.key >= 0) {
        CurX = h.left;
        CurK = h.kind;
    }
    return h.key;
}

void GrandPiano_Class::SetValue(int key)
{
    // Repeating the current key skips the placement lookup.
    if (key == Value)
        return;
    Value = key;
    const PianoSelect_Class::Hit h = PianoSelect_Class::keyPlace(key);
    CurX = h.left;
    CurK = h.kind;
}

void GrandPiano_Class::beforeCopy(bool)
{
    // The keyboard with every held key shown down.
    QPainter p(&BUFF);
    PianoSelect_Class::drawKeyboard(p, size());
    // Held keys are drawn in key order over a freshly drawn keyboard, so a key let go loses its
    // highlight on the next redraw.
    for (int k = 0; k < int(KON.size()); ++k) {
        if (!KON[size_t(k)])
            continue;
        const PianoSelect_Class::Hit h = PianoSelect_Class::keyPlace(k);
        PianoSelect_Class::drawHighlight(p, h.left, h.kind, height());
    }
}

void GrandPiano_Class::playAt(int x, int y)
{
    // Points with the same x as the last handled point are skipped, even when y moves.
    if (x == xqx)
        return;
    xqx = x;
    const int k = PianoZone(x, y);
    if (k < 0 || k > 127)
        return;
    // Value follows the key under the mouse even when that key is already held.
    Value = k;
    // A key already held by this press sounds once: moving inside it plays nothing.
    if (KON[size_t(k)])
        return;
    KON[size_t(k)] = true;
    update();
    emit KeyON(k);
}

void GrandPiano_Class::mousePressEvent(QMouseEvent* event)
{
    // Every button is accepted; only the right and left buttons act.
    event->accept();
    if (event->button() == Qt::RightButton) {
        emit LeftClick(Value);
        return;
    }
    if (event->button() != Qt::LeftButton)
        return;
    tracking_ = DragMe;
    // Drags are only reported on movement, so the pressed key sounds at once.
    const QPoint pos = event->position().toPoint();
    playAt(pos.x(), pos.y());
}

void GrandPiano_Class::mouseMoveEvent(QMouseEvent* event)
{
    if (!tracking_)
        return;
    const QPoint pos = event->position().toPoint();
    playAt(pos.x(), pos.y());
}

void GrandPiano_Class::mouseReleaseEvent(QMouseEvent* event)
{
    if (!tracking_ || event->button() != Qt::LeftButton)
        return;
    for (int k : takeHeld())
        emit KeyOFF(k);
}

QList<int> GrandPiano_Class::takeHeld()
{
    // xqx is reset to -1 so the next press plays even at the same x, and update() redraws the
    // keyboard with no keys held.
    tracking_ = false;
    QList<int> held;
    for (int k = 0; k < int(KON.size()); ++k) {
        if (KON[size_t(k)])
            held << k;
        KON[size_t(k)] = false;
    }
    xqx = -1;
    update();
    return held;
}
