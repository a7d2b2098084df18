#include "controls/KeyZoneClass.h"

#include "ui/Migration_Module.h"
#include "model/Public_Properties_Module.h"

#include <QMouseEvent>
#include <QPainter>

using namespace Public_Properties_Module;

namespace {
constexpr int RowTop = 40;
constexpr int RowPitch = 17;
constexpr int RowHeight = 16;
constexpr int ScaleWidth = 526;
const QColor ScaleColor(21, 85, 124);
const QColor ZoneColor(70, 186, 255);
const QColor HandleColor(255, 127, 0);
const QColor TextColor(255, 255, 240);

QString noteName(int key)
{
    return (key >= 0 && key < int(KeyListCol.size())) ? KeyListCol[key] : QString();
}
}

KeyZoneClass::KeyZoneClass(QWidget* parent)
    : ZoneRangeCanvas(parent)
{
}

void KeyZoneClass::Open()
{
    PP = 35;
    for (int i = 0; i < ranges(); ++i)
        ValueR[i] = 127;
    resize(2 * PP + ScaleWidth, ChannelCount * RowPitch + 42);
    init_BUFF();
}

int KeyZoneClass::GetPos(int key)
{
    if (key == 0)
        return 0;
    if (key == 127)
        return 521;
    static const int offset[12] = {3, 8, 11, 15, 19, 25, 28, 32, 35, 38, 42, 47};
    const int k = std::max(0, key);
    return (k / 12) * 49 + offset[k % 12];
}

int KeyZoneClass::KeyAt(int d)
{
    d = std::max(0, d);
    // Key within the octave for each of the octave's 49 pixels.
    static const int upTo[12] = {5, 9, 13, 16, 21, 26, 30, 33, 36, 40, 44, 48};
    const int p = d % 49;
    int k = 0;
    while (p > upTo[k])
        ++k;
    return std::min(127, (d / 49) * 12 + k);
}

void KeyZoneClass::PaintMe(int row, bool refresh)
{
    if (row < 0 || row >= ranges() || BUFF.isNull())
        return;
    const int w = 2 * PP + ScaleWidth;
    const int y0 = RowTop + RowPitch * row;
    QPainter p(&BUFF);
    p.translate(0, y0);
    // The row's own picture starts transparent: its unpainted pixels show the background.
    p.setCompositionMode(QPainter::CompositionMode_Source);
    p.fillRect(0, 0, w, RowHeight, backColor());
    p.setCompositionMode(QPainter::CompositionMode_SourceOver);

    framed(p, PP, 0, ScaleWidth, RowHeight, ScaleColor);
    const int xl = PP + GetPos(ValueL[row]);
    const int xr = PP + GetPos(ValueR[row]);
    framed(p, xl, 6, xr - xl + 4, 6, ZoneColor);
    framed(p, xl, 0, 6, RowHeight, HandleColor);
    framed(p, xr, 0, 5, RowHeight, HandleColor);

    p.setRenderHint(QPainter::Antialiasing);
    p.setPen(Qt::NoPen);
    p.setBrush(Qt::black);
    p.drawRoundedRect(QRectF(0, 0, 33, 15), 2, 2);
    p.drawRoundedRect(QRectF(PP + 528, 0, 33, 15), 2, 2);
    p.setRenderHint(QPainter::TextAntialiasing);
    p.setFont(systemFont(11));
    p.setPen(TextColor);
    p.drawText(QPoint(3, 12), noteName(ValueL[row]));
    p.drawText(QPoint(PP + 531, 12), noteName(ValueR[row]));
    p.end();
    if (refresh)
        Migration_Module::reDrawRect(this, 0, y0, w, RowHeight);
}

void KeyZoneClass::paintBuffer()
{
    QPainter p(&BUFF);
    p.drawPixmap(PP, 0, picture(QStringLiteral("OctaveSM127.bmp")));
    p.end();
    Repaint(false);
}

void KeyZoneClass::mousePressEvent(QMouseEvent* event)
{
    dragging_ = false;
    if (event->button() != Qt::LeftButton) {
        event->ignore();
        return;
    }
    const QPoint pos = event->position().toPoint();
    if (pos.y() < RowTop)
        return;
    CurIndex = (pos.y() - RowTop) / RowPitch;
    if (CurIndex > ranges() - 1)
        return;
    const int a = GetPos(ValueL[CurIndex]);
    const int b = GetPos(ValueR[CurIndex]);
    const int x = pos.x();
    if (a == b) {
        HL = ValueL[CurIndex] == 127 ? 0 : 1;
        dragging_ = true;
    } else if (PP + a < x && x < PP + a + 6) {
        HL = 0;
        dragging_ = true;
    } else if (PP + b < x && x < PP + b + 6) {
        HL = 1;
        dragging_ = true;
    }
}

void KeyZoneClass::userChanged(End end, int index)
{
    if (end == High)
        emit ValueChangedR(index);
    else
        emit ValueChangedL(index);
}

void KeyZoneClass::pushed(End end, int index)
{
    if (end == High)
        emit PushedR(index);
    else
        emit PushedL(index);
}
