/*
 * Paints one slider look into its buffer from Value, Min, Max and Range, the value per pixel of
 * travel. Presses beside the mark step the value by one, while presses on the mark, and presses
 * anywhere on a reset slider, start following the pointer. The wheel and arrow keys step by one
 * through Increment. Changes made by the user raise ValueChanged; changes through SetValue do not.
 */
#include "controls/Suvak.h"

#include "controls/ArrowKeys.h"
#include "controls/TextLine.h"
#include "ui/FitText.h"

#include <QKeyEvent>
#include <QMouseEvent>
#include <QPainter>
#include <QWheelEvent>
#include <algorithm>
#include <cmath>

Suvak::Suvak(QWidget* parent)
    : BufferedCanvas(parent)
{
    setAttribute(Qt::WA_OpaquePaintEvent);
    setFocusPolicy(Qt::NoFocus);
}

void Suvak::Open()
{
    opened = true;
    // -99 matches no shown value, so the first SetValue of any non-negative value paints.
    mValue = -99;
    Value = Min;
    init_BUFF();
    emit Initialize();
    // Runs after Initialize so Range uses the limits the owner set there.
    SetMinMax(Min, Max);
}

void Suvak::showEvent(QShowEvent* event)
{
    if (!opened)
        Open();
    BufferedCanvas::showEvent(event);
}

int Suvak::travel() const
{
    switch (CntType) {
    case Horizontal: return width();
    case Vertical: return height();
    // The reset handle is 8 px tall, so its top can only travel the remaining height.
    case Reset: return height() - 8;
    default: return 0;
    }
}

bool Suvak::scaled() const
{
    return std::isfinite(Range) && Range > 0.0f;
}

void Suvak::SetMinMax(int min, int max)
{
    Min = min;
    Max = max;
    if (CntType < Horizontal || CntType > Reset)
        return;
    const int t = travel();
    // Example: Min 0, Max 127 and width 128 give a Range of about 0.99 values per pixel. Equal
    // limits or no travel give 0, which turns scaling off.
    Range = t >= 1 && max > min ? float((double(max) - min) / double(t)) : 0.0f;
}

void Suvak::SetValue(int v, bool redraw)
{
    // A value shown before the first show must survive the opening step.
    if (!opened)
        Open();
    Value = v;
    // A negative value is stored but never drawn and does not change mValue.
    if (v < 0 || v == mValue)
        return;
    if (CntType >= Horizontal && CntType <= Reset) {
        mValue = v;
        paintLook();
        ValueLab(QString::number(Value));
    }
    if (redraw)
        update();
}

void Suvak::paintLook()
{
    init_BUFF();
    const int W = width();
    const int H = height();
    QPainter p(&BUFF);
    // A value set from code may lie outside the range: the mark stops at the edges.
    auto mark = [&](double offsetUnits, int limit) {
        // Example: Value 64 with Min 0 and Range 0.5 gives a mark at 128 px, held within 0..limit.
        return std::clamp(truncToInt(offsetUnits / double(Range)), 0, limit);
    };
    switch (CntType) {
    case Horizontal: {
        p.fillRect(0, 0, W, H, ZoneColor);
        // Unscaled, the horizontal bar is drawn full.
        const int px = scaled() ? mark(double(Value) - Min, W) : W;
        p.fillRect(0, 0, px, H, ValueColor);
        break;
    }
    case Vertical: {
        p.fillRect(0, 0, W, H, ValueColor);
        const int py = scaled() ? mark(double(Max) - Value, H) : 0;
        p.fillRect(0, 0, W, py, ZoneColor);
        break;
    }
    case Reset: {
        p.fillRect(0, 0, W, H, ZoneColor);
        const int span = std::max(0, H - 8);
        // Unscaled, the reset handle sits in the middle of its travel.
        const int py = scaled() ? mark(double(Max) - Value, span) : span / 2;
        const QRect handle(1, py, W - 1, 8);
        p.fillRect(handle, QColor(0x5C, 0x5C, 0x5C));
        p.setPen(QColor(0xEE, 0xEE, 0xEE));
        p.drawRect(handle.adjusted(0, 0, -1, -1));
        // A centre groove so the handle reads as a grip.
        p.setPen(QColor(0x9A, 0x9A, 0x9A));
        p.drawLine(3, py + 4, W - 4, py + 4);
        break;
    }
    default:
        return;
    }
    p.setPen(Qt::black);
    p.drawRect(0, 0, W - 1, H - 1);
    p.setPen(QColor(0xC0, 0xC0, 0xC0));
    p.drawRect(1, 1, W - 3, H - 3);
}

void Suvak::ValueLab(const QString& text)
{
    // Only the two bar looks carry a value text.
    if (!ValueLabOn || (CntType != Horizontal && CntType != Vertical))
        return;
    ValueLabel = text;
    QPainter p(&BUFF);
    QFont f = font();
    f.setPixelSize(10);
    p.setFont(f);
    p.setPen(Qt::white);
    // Along the bottom, inside the frame.
    FitText::draw(p, baselineRoom(f, 4, height() - 2, width() - 6), Qt::AlignLeft | Qt::AlignBottom, text);
}

void Suvak::beforeCopy(bool)
{
    if (CntType < Horizontal || CntType > Reset)
        return;
    paintLook();
    // A rebuilt buffer gets the look and the last label back, with no new text.
    ValueLab(ValueLabel);
}

void Suvak::Increment(int step)
{
    // The 64-bit sum keeps the Min/Max check correct even when step pushes the value past the int
    // range.
    const qint64 v = qint64(Value) + step;
    if (v < Min || v > Max || v == mValue)
        return;
    Value = int(v);
    // The signal comes before the repaint. SetValue then updates mValue and the label.
    emit ValueChanged();
    SetValue(Value, true);
}

void Suvak::mousePressEvent(QMouseEvent* event)
{
    following = false;
    event->accept();
    if (event->button() != Qt::LeftButton || !scaled())
        return;
    const int x = event->position().toPoint().x();
    const int y = event->position().toPoint().y();
    switch (CntType) {
    case Horizontal: {
        // p is the pixel of the bar's end. A press more than 8 px left of it steps down, a press
        // more than 4 px right of it steps up, and a press in between starts following.
        const double p = std::trunc((double(Value) - Min) / double(Range));
        if (x < p - 8)
            Increment(-1);
        else if (x > p + 4)
            Increment(+1);
        else
            following = true;
        break;
    }
    case Vertical: {
        const double p = std::trunc((double(Max) - Value) / double(Range));
        // On the vertical bar a lower y means a higher value, so a press above the mark steps up.
        if (y < p - 4)
            Increment(+1);
        else if (y > p + 4)
            Increment(-1);
        else
            following = true;
        break;
    }
    case Reset:
        following = true;
        break;
    default:
        break;
    }
}

void Suvak::mouseMoveEvent(QMouseEvent* event)
{
    if (!following)
        return;
    const int x = event->position().toPoint().x();
    const int y = event->position().toPoint().y();
    int v = 0;
    switch (CntType) {
    case Horizontal:
        // Example: x 64 with Min 0 and Range 0.5 gives 32. A pointer left of the control counts as
        // x 0.
        v = truncToInt(Min + std::floor(std::max(x, 0) * double(Range)));
        break;
    case Vertical:
        v = truncToInt(Max - std::floor(std::max(y, 0) * double(Range)));
        break;
    case Reset:
        // One value step per pixel from the middle, whatever the scale.
        v = truncToInt(height() / 2.0 - y + double(ResetVal));
        break;
    default:
        return;
    }
    // Every look is held within Min..Max, whatever the pointer's position.
    v = std::max(std::min(v, Max), Min);
    if (v == mValue)
        return;
    SetValue(v, true);
    emit ValueChanged();
}

void Suvak::mouseReleaseEvent(QMouseEvent*)
{
    const bool wasFollowing = following;
    following = false;
    // Only a reset slider that was being followed springs back. Bars keep the last value.
    if (!wasFollowing || CntType != Reset)
        return;
    SetValue(ResetVal, true);
    emit ValueChanged();
    emit ResetCont();
}

void Suvak::wheelEvent(QWheelEvent* event)
{
    event->accept();
    // The wheel never moves a reset slider.
    if (CntType == Reset)
        return;
    // Wheel up (positive delta in Qt) raises the value.
    const int dy = event->angleDelta().y();
    if (dy > 0)
        Increment(+1);
    else if (dy < 0)
        Increment(-1);
}

void Suvak::keyPressEvent(QKeyEvent* event)
{
    if (const int step = arrowKeyStep(event->key()))
        Increment(step);
    // The key is passed on to the parent even after a step.
    event->ignore();
}
