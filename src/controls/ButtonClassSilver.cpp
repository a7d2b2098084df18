/*
 * Draws a silver push button whose bevel, border and caption reflect the up or down state held in
 * down_. Hover, leave, press and release change that state and redraw at once through ButtonUp and
 * ButtonDn, and each paint redraws from down_. Click is emitted only when a press ends with the
 * pointer still inside the button.
 */
#include "controls/ButtonClassSilver.h"

#include <QMouseEvent>
#include <QPainter>

#include "controls/TextLine.h"
#include "ui/FitText.h"
#include "ui/pictures/Pictures.h"

ButtonClassSilver::ButtonClassSilver(QWidget* parent)
    : BufferedCanvas(parent)
{
    // Default size of 60 by 22 before any layout.
    resize(60, 22);
}

ButtonClassSilver::ButtonClassSilver(const QString& caption, QWidget* parent)
    : ButtonClassSilver(parent)
{
    Caption = caption;
}

void ButtonClassSilver::drawLook(bool pressed)
{
    // Also called outside paint by ButtonUp and ButtonDn, so the buffer must first match the
    // current size.
    init_BUFF();
    const int W = width();
    const int H = height();
    BUFF.fill(Qt::transparent);
    QPainter p(&BUFF);
    p.drawPixmap(0, 0, Pictures::get(QStringLiteral("silverbutc.bmp"), size()));
    // Pressed: grey at the top left and white at the bottom right, a sunken look. Released: a
    // two-pixel white edge at the top left and grey at the bottom right, a raised look.
    if (pressed) {
        p.setPen(QColor(0x80, 0x80, 0x80));
        p.drawLine(1, 1, W, 1);
        p.drawLine(1, 1, 1, H);
        p.setPen(Qt::white);
        p.drawLine(2, H - 2, W, H - 2);
        p.drawLine(W - 2, 2, W - 2, H);
    } else {
        p.setPen(Qt::white);
        p.drawLine(1, 1, W, 1);
        p.drawLine(1, 2, W, 2);
        p.drawLine(1, 1, 1, H);
        p.drawLine(2, 1, 2, H);
        p.setPen(QColor(0x78, 0x78, 0x78));
        p.drawLine(3, H - 3, W, H - 3);
        p.drawLine(2, H - 2, W, H - 2);
        p.drawLine(W - 2, 2, W - 2, H);
        p.drawLine(W - 3, 3, W - 3, H);
    }
    p.setRenderHint(QPainter::Antialiasing);
    p.setPen(QPen(BorderColor, 1.0));
    p.setBrush(Qt::NoBrush);
    // Offset by half a pixel so the antialiased one-pixel border lands on whole pixels.
    p.drawRoundedRect(QRectF(0.5, 0.5, W - 1, H - 1), 2, 2);
    p.setRenderHint(QPainter::Antialiasing, false);
    QFont f = font();
    f.setPixelSize(11);
    p.setFont(f);
    p.setPen(ForeColor);
    // From offsetL to the bevel, the baseline at offsetT; a press moves it a pixel.
    const int shift = pressed ? 1 : 0;
    FitText::draw(p, baselineRoom(f, offsetL + shift, offsetT + shift, W - offsetL - 3), Qt::AlignLeft | Qt::AlignBottom,
                  Caption);
}

void ButtonClassSilver::ButtonUp(bool repaint)
{
    down_ = false;
    drawLook(false);
    // Without repaint the buffer changes but the screen waits for the next paint.
    if (repaint)
        update();
}

void ButtonClassSilver::ButtonDn(bool repaint)
{
    down_ = true;
    drawLook(true);
    if (repaint)
        update();
}

void ButtonClassSilver::beforeCopy(bool)
{
    drawLook(down_);
}

void ButtonClassSilver::enterEvent(QEnterEvent*)
{
    // The border turns grey on hover and black on leave; both redraw the button in the up state.
    BorderColor = QColor(0x80, 0x80, 0x80);
    ButtonUp(true);
}

void ButtonClassSilver::leaveEvent(QEvent*)
{
    BorderColor = Qt::black;
    ButtonUp(true);
}

void ButtonClassSilver::mousePressEvent(QMouseEvent* event)
{
    held = true;
    ButtonDn(true);
    event->accept();
}

void ButtonClassSilver::mouseReleaseEvent(QMouseEvent* event)
{
    // A release without a press on this button is passed on.
    if (!held) {
        event->ignore();
        return;
    }
    held = false;
    BorderColor = Qt::black;
    ButtonUp(true);
    const QPoint pt = event->position().toPoint();
    // The edges count as inside; a release outside still raises the button but emits nothing.
    if (pt.x() >= 0 && pt.x() <= width() && pt.y() >= 0 && pt.y() <= height())
        emit Click();
}
