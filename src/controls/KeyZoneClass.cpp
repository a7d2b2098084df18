#include "controls/KeyZoneClass.h"

#include "controls/TextLine.h"
#include "ui/FitText.h"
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

namespace {
// Each key's first pixel within an octave of 49, as the scale picture draws it: white keys
// of 7 pixels, black keys of 4 over the boundaries after C, D, F, G and A, each black key
// taking its pixels from its white neighbours. A key ends where the next one starts.
constexpr int KeyFirst[13] = {0, 5, 9, 12, 16, 21, 26, 30, 33, 37, 40, 44, 49};
constexpr int OctavePixels = 49;
constexpr int HandleWidth = 6;
}

int KeyZoneClass::GetPos(int key)
{
    const int k = std::clamp(key, 0, 127);
    const int n = k % 12;
    return (k / 12) * OctavePixels + (KeyFirst[n] + KeyFirst[n + 1] - 1) / 2;
}

int KeyZoneClass::KeyAt(int d)
{
    d = std::max(0, d);
    const int p = d % OctavePixels;
    int k = 0;
    while (p >= KeyFirst[k + 1])
        ++k;
    return std::min(127, (d / OctavePixels) * 12 + k);
}

int KeyZoneClass::handleLeft(int key) const { return PP + GetPos(key) - HandleWidth / 2; }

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
    // Each handle is centred on its key, the zone runs from centre to centre.
    const int xl = PP + GetPos(ValueL[row]);
    const int xr = PP + GetPos(ValueR[row]);
    framed(p, xl, 6, xr - xl + 1, 6, ZoneColor);
    framed(p, handleLeft(ValueL[row]), 0, HandleWidth, RowHeight, HandleColor);
    framed(p, handleLeft(ValueR[row]), 0, HandleWidth, RowHeight, HandleColor);

    p.setRenderHint(QPainter::Antialiasing);
    p.setPen(Qt::NoPen);
    p.setBrush(Qt::black);
    p.drawRoundedRect(QRectF(0, 0, 33, 15), 2, 2);
    p.drawRoundedRect(QRectF(PP + 528, 0, 33, 15), 2, 2);
    p.setRenderHint(QPainter::TextAntialiasing);
    const QFont font = systemFont(11);
    p.setFont(font);
    p.setPen(TextColor);
    // Inside their boxes.
    constexpr int flags = Qt::AlignLeft | Qt::AlignBottom;
    FitText::draw(p, baselineRoom(font, 3, 12, 29), flags, noteName(ValueL[row]));
    FitText::draw(p, baselineRoom(font, PP + 531, 12, 29), flags, noteName(ValueR[row]));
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
    const int x = pos.x();
    const auto onHandle = [&](int key) { return x >= handleLeft(key) && x < handleLeft(key) + HandleWidth; };
    const bool low = onHandle(ValueL[CurIndex]);
    const bool high = onHandle(ValueR[CurIndex]);
    const int a = PP + GetPos(ValueL[CurIndex]);
    const int b = PP + GetPos(ValueR[CurIndex]);
    if (a == b) {
        // Both ends on one key: a press anywhere in the row takes the end that can move.
        HL = ValueL[CurIndex] == 127 ? 0 : 1;
        grabOffset_ = low || high ? x - a : 0;
    } else {
        if (!low && !high)
            return;
        HL = low && high ? (x - a <= b - x ? 0 : 1) : (low ? 0 : 1);
        // The drag keeps the pointer where it took the handle, so a move within the key
        // changes nothing.
        grabOffset_ = x - (HL == 0 ? a : b);
    }
    dragging_ = true;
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
