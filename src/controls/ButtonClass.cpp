/*
 * Paints a face picture and an orange caption on every paint, and emits Click when a press is
 * followed by a release. The caption starts at offset and is fitted into the width to the right of
 * it.
 */
#include "controls/ButtonClass.h"

#include <QMouseEvent>
#include <QPainter>

#include "controls/TextLine.h"
#include "ui/FitText.h"
#include "ui/pictures/Pictures.h"

ButtonClass::ButtonClass(QWidget* parent)
    : BufferedCanvas(parent)
{
}

ButtonClass::ButtonClass(const QString& caption, int offset, QWidget* parent)
    : BufferedCanvas(parent)
    , Caption(caption)
    , offset(offset)
{
}

void ButtonClass::beforeCopy(bool)
{
    // Cleared first, so a face picture with transparent parts shows no leftover drawing.
    BUFF.fill(Qt::transparent);
    QPainter p(&BUFF);
    p.drawPixmap(0, 0, Pictures::get(QStringLiteral("bbbut.bmp"), size()));
    QFont f = font();
    f.setPixelSize(12);
    p.setFont(f);
    p.setPen(QColor(0xFF, 0xCC, 0x66));
    // From its offset to the face's edge.
    FitText::draw(p, baselineRoom(f, offset, 15, width() - offset - 2), Qt::AlignLeft | Qt::AlignBottom, Caption);
}

void ButtonClass::mousePressEvent(QMouseEvent* event)
{
    pressed = true;
    event->accept();
}

void ButtonClass::mouseReleaseEvent(QMouseEvent* event)
{
    // A release without a press on this button is passed on.
    if (!pressed) {
        event->ignore();
        return;
    }
    pressed = false;
    // Emitted wherever the pointer is released.
    emit Click();
}
