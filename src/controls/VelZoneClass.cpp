#include "controls/VelZoneClass.h"

#include "app/Migration_Module.h"

#include <QMouseEvent>
#include <QPainter>

namespace {
constexpr int ColumnPitch = 36;
constexpr int ControlHeight = 164;
const QColor ScaleColor(21, 85, 124);
const QColor ZoneColor(70, 186, 255);
const QColor HandleColor(255, 127, 0);
const QColor TextColor(255, 255, 240);

void framed(QPainter& p, int x, int y, int w, int h, const QColor& fill)
{
    if (w <= 0 || h <= 0)
        return;
    p.fillRect(x, y, w, h, fill);
    p.setPen(Qt::black);
    p.setBrush(Qt::NoBrush);
    p.drawRect(x, y, w - 1, h - 1);
}
}

VelZoneClass::VelZoneClass(QWidget* parent)
    : DrawnCanvas(parent)
{
    startFill = backColor();
}

int VelZoneClass::columns() const { return std::clamp(ChannelCount, 0, 17); }

void VelZoneClass::Open()
{
    PP = 16;
    for (int i = 0; i < columns(); ++i) {
        ValueT[i] = 127;
        ValueB[i] = 1;
    }
    resize(ChannelCount * 40 + 2, ControlHeight);
    init_BUFF();
}

void VelZoneClass::PaintMe(int column, bool refresh)
{
    if (column < 0 || column >= columns() || BUFF.isNull())
        return;
    const int x0 = ColumnPitch * column;
    QPainter p(&BUFF);
    p.translate(x0, 0);
    p.setCompositionMode(QPainter::CompositionMode_Source);
    p.fillRect(0, 0, ColumnPitch, ControlHeight, backColor());
    p.setCompositionMode(QPainter::CompositionMode_SourceOver);

    framed(p, 10, PP, 16, 131, ScaleColor);
    const int yb = GetPos(ValueB[column]);
    const int yt = GetPos(ValueT[column]);
    framed(p, 10, yt, 16, yb - yt + 3, ZoneColor);
    framed(p, 10, yb, 16, 5, HandleColor);
    framed(p, 10, yt, 16, 5, HandleColor);

    p.setRenderHint(QPainter::Antialiasing);
    p.setPen(Qt::NoPen);
    p.setBrush(Qt::black);
    p.drawRoundedRect(QRectF(4, 0, 28, 15), 2, 2);
    p.drawRoundedRect(QRectF(4, PP + 133, 28, 15), 2, 2);
    p.setRenderHint(QPainter::TextAntialiasing);
    const QFont font = systemFont(11);
    const QFontMetrics fm(font);
    p.setFont(font);
    p.setPen(TextColor);
    // Centred in their boxes.
    const QString top = QString::number(ValueT[column]);
    const QString bottom = QString::number(ValueB[column]);
    p.drawText(QPoint(4 + (28 - fm.horizontalAdvance(top)) / 2, 12), top);
    p.drawText(QPoint(4 + (28 - fm.horizontalAdvance(bottom)) / 2, PP + 145), bottom);
    p.end();
    if (refresh)
        Migration_Module::reDrawRect(this, x0, 0, ColumnPitch, ControlHeight);
}

void VelZoneClass::Repaint(bool refresh)
{
    for (int i = 0; i < columns(); ++i)
        PaintMe(i, refresh);
}

void VelZoneClass::SetValueB(int index, int value)
{
    if (index < 0 || index >= columns())
        return;
    ValueB[index] = value;
    if (mValueB[index] == ValueB[index] && mValueT[index] == ValueT[index])
        return;
    mValueB[index] = ValueB[index];
    if (ValueT[index] < ValueB[index]) {
        SetValueT(index, ValueB[index]);
        emit PushedT(index);
    }
    PaintMe(index, true);
}

void VelZoneClass::SetValueT(int index, int value)
{
    if (index < 0 || index >= columns())
        return;
    ValueT[index] = value;
    if (mValueB[index] == ValueB[index] && mValueT[index] == ValueT[index])
        return;
    mValueT[index] = ValueT[index];
    if (ValueT[index] < ValueB[index]) {
        SetValueB(index, ValueT[index]);
        emit PushedB(index);
    }
    PaintMe(index, true);
}

void VelZoneClass::paintBuffer() { Repaint(false); }

void VelZoneClass::mousePressEvent(QMouseEvent* event)
{
    dragging_ = false;
    if (event->button() != Qt::LeftButton) {
        event->ignore();
        return;
    }
    const QPoint pos = event->position().toPoint();
    if (pos.x() < 0)
        return;
    CurIndex = pos.x() / ColumnPitch;
    if (CurIndex > columns() - 1)
        return;
    const int a = GetPos(ValueB[CurIndex]);
    const int b = GetPos(ValueT[CurIndex]);
    const int y = pos.y();
    if (a == b) {
        BT = ValueB[CurIndex] == 127 ? 0 : 1;
        dragging_ = true;
    } else if (a <= y && y <= a + 7) {
        BT = 0;
        dragging_ = true;
    } else if (b <= y && y <= b + 7) {
        BT = 1;
        dragging_ = true;
    }
}

void VelZoneClass::mouseMoveEvent(QMouseEvent* event)
{
    if (!dragging_ || !(event->buttons() & Qt::LeftButton)) {
        event->ignore();
        return;
    }
    // One value per pixel, over the whole scale 0-127 (the top end can go back to 127).
    const int value = std::clamp(PP + 127 - event->position().toPoint().y(), 0, 127);
    const int i = CurIndex;
    if (BT == 1) {
        if (ValueB[i] > value)
            return;
        ValueT[i] = value;
        emit ValueChangedT(i);
    } else {
        if (value > ValueT[i])
            return;
        ValueB[i] = value;
        emit ValueChangedB(i);
    }
    PaintMe(i, true);
    emit ZonePointer(true, y() + GetPos(value));
}

void VelZoneClass::mouseReleaseEvent(QMouseEvent* event)
{
    if (!dragging_) {
        event->ignore();
        return;
    }
    dragging_ = false;
    emit ZonePointer(false, PP);
}
