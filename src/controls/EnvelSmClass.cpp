/*
 * Draws a fixed-scale envelope thumbnail into Pic, placing points with one scale of 0.331 pixels
 * per unit on both axes. Setting either coordinate recomputes every placed position on that axis
 * and, unless PaintOFF holds painting back during a batch of sets, redraws the picture.
 */
#include "controls/EnvelSmClass.h"
#include "ui/BufferedCanvas.h"

#include <QPainter>
#include <cmath>

void EnvelSmClass::Initialize(int left, int top)
{
    Left = left;
    Top = top;
    Scale = 0.331f;
    Pic = QImage(PicWidth, PicHeight, QImage::Format_ARGB32_Premultiplied);
    Paint();
}

void EnvelSmClass::SetValueX(int index, int value)
{
    // Point 0 keeps its time; positions accumulate from XX[0], each truncated at its step.
    if (index <= 0 || index >= Points)
        return;
    ValueX[index] = value;
    for (int i = 1; i < Placed; ++i)
        XX[i] = truncToInt(XX[i - 1] + double(ValueX[i]) * double(Scale));
    if (!PaintOFF)
        Paint();
}

void EnvelSmClass::SetValueY(int index, int value)
{
    if (index < 0 || index >= Points || value < 0 || value > 127)
        return;
    ValueY[index] = value;
    for (int i = 0; i < Placed; ++i)
        YY[i] = truncToInt(45.0 - double(ValueY[i]) * double(Scale));
    if (!PaintOFF)
        Paint();
}

void EnvelSmClass::Paint()
{
    if (Pic.isNull())
        Pic = QImage(PicWidth, PicHeight, QImage::Format_ARGB32_Premultiplied);
    const int W = PicWidth;
    const int H = PicHeight;
    Pic.fill(QColor(41, 84, 84));
    QPainter p(&Pic);
    p.setPen(QColor(107, 107, 107));
    for (int y : {3, 13, 33, 43})
        p.drawLine(0, y, W, y);
    for (int x = 10; x < W; x += 10)
        p.drawLine(x, 3, x, 45);
    p.drawLine(0, 23, W, 23);

    p.setRenderHint(QPainter::Antialiasing);
    p.setPen(QPen(QColor(128, 255, 255), 1.0));
    // Only the first seven segments (points 0-7) are drawn, whatever the other positions hold.
    for (int i = 0; i <= 6; ++i)
        p.drawLine(QPointF(XX[i] + 0.5, YY[i] + 0.5), QPointF(XX[i + 1] + 0.5, YY[i + 1] + 0.5));
    p.setRenderHint(QPainter::Antialiasing, false);

    // The bevel goes on last, over the grid and curve: dark top and left, light bottom and right.
    p.setPen(Qt::black);
    p.drawLine(0, 1, W, 1);
    p.drawLine(1, 0, 1, H);
    p.setPen(QColor(245, 245, 245));
    p.drawLine(0, H - 1, W, H - 1);
    p.drawLine(W - 1, 0, W - 1, H);
}
