/*
 * Paints sixteen bars into the drawing buffer, one cell each, starting half a bar width from the
 * left. Value holds what is shown and mValue holds the last value drawn, so repeated values skip
 * repainting. Mouse drags turn the pointer's height above ZeroLine into a value in Min..Max, show
 * it through SetValue and then raise ValueChanged.
 */
#include "controls/SliderBar.h"

#include "controls/TextLine.h"
#include "ui/FitText.h"
#include "ui/Migration_Module.h"
#include "model/Public_Properties_Module.h"

#include <QMouseEvent>
#include <QPainter>
#include <cmath>

using namespace Public_Properties_Module;

SliderBar::SliderBar(QWidget* parent)
    : DrawnCanvas(parent)
{
    startFill = backColor();
    // -1 marks every bar as never drawn, so the first SetValue of any other value paints.
    mValue.fill(-1);
}

void SliderBar::Open()
{
    ZeroLine = 100;
    BarWidth = 30;
    for (int i = 0; i <= 15; ++i)
        mValue[i] = -1;
    init_BUFF();
}

// With BarWidth 30, x 15-44 is bar 0 and x 45-74 is bar 1. An x of 495 or more gives 16, which is
// rejected.
int SliderBar::barAt(int x) const
{
    if (BarWidth <= 0 || x < BarWidth / 2)
        return -1;
    const int bar = (x - BarWidth / 2) / BarWidth;
    return bar <= 15 ? bar : -1;
}

void SliderBar::SetValue(int index, int value)
{
    if (index < 0 || index > 15)
        return;
    // Value is stored even when it is unchanged. Only the repaint is skipped.
    Value[index] = value;
    if (Value[index] == mValue[index])
        return;
    mValue[index] = value;
    PaintMe(index);
    Migration_Module::reDraw(this);
}

QString SliderBar::barText(int value) const
{
    const Arr<QString, 16>* table = nullptr;
    switch (CapIndex) {
    case 1: table = &AsssDes; break;
    case 2: table = &AlllDes; break;
    case 3: table = &AtttDes; break;
    case 4: table = &AaaaDes; break;
    // A CapIndex other than 1-4 gives an empty text under every bar.
    default: return {};
    }
    if (value < 0 || value >= int(table->size()))
        return {};
    return (*table)[value];
}

void SliderBar::PaintMe(int index)
{
    if (BUFF.isNull() || index < 0 || index > 15 || BarWidth <= 1)
        return;
    const int cellW = BarWidth - 1;
    // Example with BarWidth 30 and index 2: x0 is 15 + 60, which is 75. The cell is 29 px wide,
    // leaving a 1 px gap to the next bar.
    const int x0 = BarWidth / 2 + index * BarWidth;
    QPainter p(&BUFF);
    p.setClipRect(x0, 0, cellW, height());
    p.fillRect(x0, 0, cellW, height(), QColor(50, 81, 86));

    // The texts keep to their cell, each with its baseline where the bars expect it.
    auto text = [&](const QFont& font, int left, int baseline, const QString& s) {
        p.setFont(font);
        FitText::draw(p, baselineRoom(font, x0 + left, baseline, cellW - left - 1), Qt::AlignLeft | Qt::AlignBottom, s);
    };
    p.setRenderHint(QPainter::TextAntialiasing);
    p.setPen(QColor(255, 198, 170));
    text(systemFont(10), 5, 12, QStringLiteral("%1.").arg(index + 1));

    // Negative values are not produced by the owners; they show no bar.
    const int h = std::max(0, StepPixels * Value[index]);
    if (h > 0) {
        p.fillRect(x0 + 3, ZeroLine - h, BarWidth - 7, h, QColor(242, 242, 242));
        p.setPen(Qt::white);
        p.drawRect(x0 + 3, ZeroLine - h + 1, BarWidth - 8, h - 1);
    }

    p.setPen(Qt::white);
    text(systemFont(10, true), 3, ZeroLine + 13, barText(Value[index]));
    // The base line is drawn across all bars but clipped to this cell, so each bar repaints only
    // its own piece.
    p.drawLine(x0, ZeroLine, x0 + 16 * BarWidth + 15, ZeroLine);
}

void SliderBar::paintBuffer()
{
    for (int i = 0; i <= 15; ++i)
        PaintMe(i);
}

void SliderBar::mousePressEvent(QMouseEvent* event)
{
    dragging_ = false;
    // Non-left presses are ignored so the owner can receive them.
    if (event->button() != Qt::LeftButton) {
        event->ignore();
        return;
    }
    const QPoint pos = event->position().toPoint();
    if (Mode == 0) {
        dragging_ = true;
    } else if (Mode == 1) {
        if (pos.x() < BarWidth / 2)
            return;
        BarIndex = (pos.x() - BarWidth / 2) / std::max(1, BarWidth);
        // A drag starts only when the press is on bars 0-15 and its rise above ZeroLine, halved,
        // lies within Min..Max.
        const int v = (ZeroLine - pos.y()) / 2;
        dragging_ = BarIndex >= 0 && BarIndex <= 15 && v >= Min && v <= Max;
    }
}

void SliderBar::mouseMoveEvent(QMouseEvent* event)
{
    if (!dragging_ || !(event->buttons() & Qt::LeftButton)) {
        event->ignore();
        return;
    }
    const QPoint pos = event->position().toPoint();
    if (pos.x() < BarWidth / 2)
        return;
    const int bar = Mode == 1 ? BarIndex : barAt(pos.x());
    if (bar < 0 || bar > 15)
        return;
    // The bar's top follows the pointer: the step whose drawn top is nearest to it.
    const int rise = ZeroLine - pos.y();
    // Rounds to the nearest step in both directions. With ZeroLine 100 and y 58, the rise of 42
    // gives (42 + 6) / 12, which is 4. With y 110, the rise of -10 gives -1, which is then raised
    // to Min.
    int value = rise >= 0 ? (rise + StepPixels / 2) / StepPixels : -((-rise + StepPixels / 2) / StepPixels);
    if (value < Min)
        value = Min;
    if (value > Max)
        value = Max;
    if (value == mValue[bar])
        return;
    // SetValue never signals, so the change is reported here and only after it has been drawn.
    SetValue(bar, value);
    emit ValueChanged(bar);
}

void SliderBar::mouseReleaseEvent(QMouseEvent* event)
{
    dragging_ = false;
    // Ignoring the release lets it reach the owner as well.
    event->ignore();
}
