/*
 * Draws a thumb picture on a black field with a rounded border. Mouse drags move the thumb, and
 * the thumb's pixel top divided by YArea is reported as Value.
 */
#include "controls/Suv_Class.h"

#include <QMouseEvent>
#include <QPainter>
#include <cmath>

#include "ui/pictures/Pictures.h"

namespace {
const QString ThumbName = QStringLiteral("SuvTmb.bmp");
}

Suv_Class::Suv_Class(QWidget* parent)
    : BufferedCanvas(parent)
{
    setAttribute(Qt::WA_OpaquePaintEvent);
}

QSize Suv_Class::thumbSize()
{
    return Pictures::get(ThumbName).deviceIndependentSize().toSize();
}

void Suv_Class::beforeCopy(bool)
{
    const int W = width();
    const int H = height();
    BUFF.fill(Qt::black);
    QPainter p(&BUFF);
    p.drawPixmap(1, AValue, Pictures::get(ThumbName));
    // PValue records where the thumb was last drawn.
    PValue = AValue;
    p.setRenderHint(QPainter::Antialiasing);
    p.setPen(QPen(QColor(0x80, 0x80, 0x40), 1.0));
    p.drawRoundedRect(QRectF(0.5, 0.5, W - 1, H - 1), 2, 2);
}

void Suv_Class::mousePressEvent(QMouseEvent* event)
{
    event->accept();
}

void Suv_Class::mouseMoveEvent(QMouseEvent* event)
{
    // Without a positive travel per row no offset can be worked out.
    if (!(YArea > 0.0f) || !std::isfinite(YArea))
        return;
    const int y = event->position().toPoint().y();
    const int h = thumbSize().height();
    // Example with height 200 and a thumb 30 px high: y 100 puts the top at 85, and y 5 is raised
    // to 17, giving 2.
    int c = y;
    if (y < 17)
        c = 17;
    if (y > height() - 17)
        c = height() - 17;
    AValue = truncToInt(c - h / 2.0);
    if (AValue == mValue)
        return;
    mValue = AValue;
    // Example: a top of 85 with YArea 6 reports row 14.
    Value = truncToInt(AValue / double(YArea));
    emit ValueChanged(Value);
    // update repaints the thumb at AValue and the border through beforeCopy.
    update();
}
