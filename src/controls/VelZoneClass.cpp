/*
 * Draws and edits the velocity zones: each range gets a 36-pixel column in the shared buffer,
 * redrawn by PaintMe, and a left press picks which end of which column will be dragged. The base
 * class does the dragging and the meet-but-never-cross rule. The overrides here choose the grabbed
 * end, map a y position to a value, and turn End into the B and T signals.
 */
#include "controls/VelZoneClass.h"

#include "controls/TextLine.h"
#include "ui/FitText.h"
#include "ui/Migration_Module.h"

#include <QMouseEvent>
#include <QPainter>

namespace {
// Column width in pixels; a press at x falls in column x / 36, so x 80 is column 2.
constexpr int ColumnPitch = 36;
constexpr int ControlHeight = 164;
const QColor VelScaleColor(21, 85, 124);
const QColor VelZoneColor(70, 186, 255);
const QColor VelHandleColor(255, 127, 0);
const QColor VelTextColor(255, 255, 240);

}

VelZoneClass::VelZoneClass(QWidget* parent)
    : ZoneRangeCanvas(parent)
{
}

void VelZoneClass::Open()
{
    PP = 16;
    for (int i = 0; i < ranges(); ++i) {
        ValueT[i] = 127;
        ValueB[i] = 1;
    }
    resize(ChannelCount * 40 + 2, ControlHeight);
    init_BUFF();
}

void VelZoneClass::PaintMe(int column, bool refresh)
{
    if (column < 0 || column >= ranges() || BUFF.isNull())
        return;
    const int x0 = ColumnPitch * column;
    QPainter p(&BUFF);
    p.translate(x0, 0);
    // Source mode replaces the column's old pixels outright, alpha included, so no earlier handle
    // position survives a redraw; the frames after it blend normally.
    p.setCompositionMode(QPainter::CompositionMode_Source);
    p.fillRect(0, 0, ColumnPitch, ControlHeight, backColor());
    p.setCompositionMode(QPainter::CompositionMode_SourceOver);

    framed(p, 10, PP, 16, 131, VelScaleColor);
    const int yb = GetPos(ValueB[column]);
    const int yt = GetPos(ValueT[column]);
    // With PP 16 and the opening range 1-127, yt is 16 and yb is 142, so the zone is 129 pixels
    // tall and reaches into the bottom handle.
    framed(p, 10, yt, 16, yb - yt + 3, VelZoneColor);
    framed(p, 10, yb, 16, 5, VelHandleColor);
    framed(p, 10, yt, 16, 5, VelHandleColor);

    p.setRenderHint(QPainter::Antialiasing);
    p.setPen(Qt::NoPen);
    p.setBrush(Qt::black);
    p.drawRoundedRect(QRectF(4, 0, 28, 15), 2, 2);
    // With PP 16 the lower box spans y 149 to 164, ending at the control's height.
    p.drawRoundedRect(QRectF(4, PP + 133, 28, 15), 2, 2);
    p.setRenderHint(QPainter::TextAntialiasing);
    const QFont font = systemFont(11);
    p.setFont(font);
    p.setPen(VelTextColor);
    // Centred in their boxes.
    constexpr int flags = Qt::AlignHCenter | Qt::AlignBottom;
    FitText::draw(p, baselineRoom(font, 5, 12, 26), flags, QString::number(ValueT[column]));
    FitText::draw(p, baselineRoom(font, 5, PP + 145, 26), flags, QString::number(ValueB[column]));
    p.end();
    if (refresh)
        Migration_Module::reDrawRect(this, x0, 0, ColumnPitch, ControlHeight);
}

void VelZoneClass::paintBuffer() { Repaint(false); }

void VelZoneClass::mousePressEvent(QMouseEvent* event)
{
    dragging_ = false;
    // Other buttons are ignored and left to the parent; no end is grabbed.
    if (event->button() != Qt::LeftButton) {
        event->ignore();
        return;
    }
    const QPoint pos = event->position().toPoint();
    if (pos.x() < 0)
        return;
    CurIndex = pos.x() / ColumnPitch;
    if (CurIndex > ranges() - 1)
        return;
    const int a = GetPos(ValueB[CurIndex]);
    const int b = GetPos(ValueT[CurIndex]);
    const int y = pos.y();
    // When both ends sit on one value their handles overlap, so the end that can still move is
    // taken: the bottom when both are at 127, the top otherwise.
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

void VelZoneClass::userChanged(End end, int index)
{
    if (end == High)
        emit ValueChangedT(index);
    else
        emit ValueChangedB(index);
}

void VelZoneClass::pushed(End end, int index)
{
    if (end == High)
        emit PushedT(index);
    else
        emit PushedB(index);
}
