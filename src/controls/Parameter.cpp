#include "controls/Parameter.h"

#include "controls/ArrowKeys.h"
#include "controls/TextLine.h"

#include "ui/FitText.h"
#include "ui/Migration_Module.h"
#include "controls/ParameterValues.h"

#include <QKeyEvent>
#include <QMouseEvent>
#include <QPainter>
#include <QWheelEvent>
#include <cmath>

namespace {
const QString LedOff = QStringLiteral("IledGx0.bmp");
const QString LedOn = QStringLiteral("IledGx1.bmp");
const QString KnobPic = QStringLiteral("knob3.png");
const QString DotPic = QStringLiteral("dot1.bmp");
const QString HTrack = QStringLiteral("slidHL.bmp");
const QString HEnd = QStringLiteral("slidHR.bmp");
const QString HThumb = QStringLiteral("slidHX.bmp");
const QString VTrack = QStringLiteral("slidVT.bmp");
const QString VEnd = QStringLiteral("slidVB.bmp");
const QString VThumb = QStringLiteral("slidVX.bmp");

// The track end pictures are drawn this far before the strip's end.
constexpr int EndPictureLength = 69;

// The caption's line at the top of every look.
constexpr int CaptionHeight = 16;

QSize logical(const QPixmap& pm) { return pm.deviceIndependentSize().toSize(); }

// The knob's one geometry. Angles are in degrees around the picture's centre, 0 straight
// down and rising counter-clockwise on the screen: Min stands at 330 (lower left), Max at 40
// (lower right), and a rising value turns the dot clockwise through 290 degrees over the top.
// The dot is drawn at a value's angle and a drag reads an angle back as the value drawn there.
constexpr int KnobTop = 16;
constexpr double KnobMinAngle = 330;
constexpr double KnobSweep = 290;
constexpr double DotRadius = 12;
constexpr double Degree = 3.14159265358979323846 / 180;
}

Parameter::Parameter(int index, QWidget* parent)
    : DrawnCanvas(parent)
    , Index(index)
{
    startFill = backColor();
    setFocusPolicy(Qt::NoFocus);
}

void Parameter::Open()
{
    mValue = -99;
    Value = Min;
    SetMinMax(Min, Max);
    init_BUFF();
}

void Parameter::SetMinMax(int min, int max)
{
    Min = min;
    Max = max;
    if (CntType == LedSwitch) {
        Min = 0;
        Max = 1;
    }
    updateGeometryFields();
}

// Offset, SliderZone and Range follow the size, the look and the range. A scale that
// would divide by zero or run backwards (empty range, strip no longer than its thumb)
// is left at 0: the control then shows its value and ignores drags.
void Parameter::updateGeometryFields()
{
    Offset = width() / 2 - ValueLabWidth / 2;
    const double span = double(Max) - double(Min);
    switch (CntType) {
    case HSlider: {
        SliderZone = width() - ValueLabWidth;
        const double travel = SliderZone - logical(picture(HThumb)).width() - 6;
        Range = (travel > 0 && span > 0) ? float(span / travel) : 0.0f;
        break;
    }
    case Knob:
        Range = span > 0 ? float(span) : 0.0f;
        break;
    case VSlider: {
        SliderZone = height() - 34;
        const double travel = SliderZone - logical(picture(VThumb)).height() - 6;
        Range = (travel > 0 && span > 0) ? float(span / travel) : 0.0f;
        break;
    }
    default:
        break;
    }
}

bool Parameter::dragScaleUsable() const { return Range > 0; }

void Parameter::resizeEvent(QResizeEvent* event)
{
    updateGeometryFields();
    DrawnCanvas::resizeEvent(event);
}

QString Parameter::valueText(int value) const { return ParameterValues::shownText(Index, value); }

void Parameter::SetValue(int value)
{
    Value = value;
    if (value < 0 || value == mValue)
        return;
    switch (CntType) {
    case ValueBox:
    case HSlider:
    case Knob:
    case VSlider:
        mValue = value;
        ValueLabel = valueText(value);
        break;
    case LedSwitch:
        if (limitsSwitchToOne() && Value > 1)
            Value = 1;
        mValue = Value;
        break;
    default:
        return;
    }
    // The paint this asks for draws the look, the value and the caption from the properties.
    Migration_Module::reDraw(this);
}

void Parameter::Increment(int step)
{
    if (CntType == LedSwitch) {
        // A switch is on or off, whatever value it was given: up is on, down is off.
        const int n = step > 0 ? 1 : 0;
        if (step == 0 || (Value > 0) == (n > 0))
            return;
        Value = n;
        emit ValueChanged();
        SetValue(Value);
        return;
    }
    int n = Value + step;
    if (CntType == ValueBox) {
        // A value box only offers the values of its list.
        const QList<int> list = valueList();
        n = Value;
        if (step > 0) {
            for (int v : list)
                if (v > Value) {
                    n = v;
                    break;
                }
        } else if (step < 0) {
            for (auto it = list.crbegin(); it != list.crend(); ++it)
                if (*it < Value) {
                    n = *it;
                    break;
                }
        }
        if (n == Value)
            return;
    }
    if (n < Min || n > Max || n == mValue)
        return;
    Value = n;
    emit ValueChanged();
    // Shown at once in every look, the value box included.
    SetValue(Value);
}

QList<int> Parameter::valueList() const
{
    QList<int> list;
    if (ParameterValues::hasFixedValueSet(Index)) {
        for (int v : ParameterValues::fixedValueSet(Index))
            if (v >= Min && v <= Max)
                list << v;
    } else {
        for (int v = Min; v <= Max; ++v)
            list << v;
    }
    list.removeIf([this](int v) { return !ParameterValues::offered(Index, v); });
    return list;
}

int Parameter::ledWidth() const
{
    return logical(picture(Value > 0 ? LedOn : LedOff)).width();
}

bool Parameter::onLed(int x) const { return x <= ledWidth(); }

bool Parameter::answersWheel() const { return Index != 1 && Index != 17 && Index != 33; }

// ---- user input ------------------------------------------------------------------------

bool Parameter::pressAcceptsDrag(int x, int y)
{
    switch (CntType) {
    case ValueBox:
        if (y > 17)
            emit ShowMenu();
        return false;
    case LedSwitch:
        if (onLed(x))
            Increment(Value > 0 ? -1 : +1); // a click toggles between off and on
        return false;
    case HSlider: {
        if (x < ValueLabWidth || y < 16)
            return false;
        const double scale = dragScaleUsable() ? (Value - Min) / double(Range) : 0.0;
        const int t = int(std::trunc(ValueLabWidth + scale + 3));
        if (x < t)
            Increment(-1);
        else if (x > t + logical(picture(HThumb)).width())
            Increment(+1);
        else
            return dragScaleUsable();
        return false;
    }
    case Knob:
        return dragScaleUsable();
    case VSlider: {
        if (y < 16 || y > SliderZone + 16)
            return false;
        const double scale = dragScaleUsable() ? (Max - Value) / double(Range) : 0.0;
        const int t = int(std::trunc(16 + scale + 3));
        if (y < t)
            Increment(+1);
        else if (y > t + logical(picture(VThumb)).height())
            Increment(-1);
        else
            return dragScaleUsable();
        return false;
    }
    default:
        return false;
    }
}

void Parameter::dragTo(int x, int y)
{
    if (!dragScaleUsable())
        return;
    int v;
    switch (CntType) {
    case HSlider: {
        const int p = std::max(0, x - ValueLabWidth - 13);
        v = Min + int(std::floor(p * double(Range)));
        break;
    }
    case Knob: {
        const QPointF c = knobCentre();
        v = Min + KnobImg_Turn(int(std::lround(x - c.x())), int(std::lround(y - c.y())), 0);
        break;
    }
    case VSlider: {
        const int p = std::max(0, y - 29);
        v = Max - int(std::floor(p * double(Range)));
        break;
    }
    default:
        return;
    }
    if (v > Max)
        v = Max;
    if (v < Min)
        v = Min;
    if (v == mValue)
        return;
    SetValue(v);
    emit ValueChanged();
}

QPointF Parameter::knobCentre() const
{
    const QSize kw = logical(picture(KnobPic));
    return {width() / 2 - kw.width() / 2 + kw.width() / 2.0, KnobTop + kw.height() / 2.0};
}

int Parameter::KnobImg_Turn(int x, int y, int centre) const
{
    const int span = std::max(0, Max - Min);
    const double dx = x - centre;
    const double dy = y - centre;
    if (dx == 0 && dy == 0) // on the centre there is no angle: keep the value
        return std::clamp(Value - Min, 0, span);
    const double angle = std::atan2(dx, dy) / Degree; // 0 straight down, 90 right
    // Turned from Min's position, clockwise on the screen: 0 at Min, KnobSweep at Max.
    const double turn = std::fmod(KnobMinAngle - angle + 720.0, 360.0);
    if (turn > KnobSweep) // the gap below the knob: its right half is Max, its left Min
        return turn < KnobSweep + (360 - KnobSweep) / 2 ? span : 0;
    return int(std::lround(turn / KnobSweep * span));
}

void Parameter::mousePressEvent(QMouseEvent* event)
{
    if (event->button() != Qt::LeftButton) {
        event->ignore();
        return;
    }
    const QPoint pos = event->position().toPoint();
    dragging_ = pressAcceptsDrag(pos.x(), pos.y());
}

void Parameter::mouseMoveEvent(QMouseEvent* event)
{
    if (!dragging_ || !(event->buttons() & Qt::LeftButton)) {
        event->ignore();
        return;
    }
    const QPoint pos = event->position().toPoint();
    dragTo(pos.x(), pos.y());
}

void Parameter::mouseReleaseEvent(QMouseEvent* event)
{
    dragging_ = false;
    event->ignore(); // the owner may want it
}

void Parameter::wheelEvent(QWheelEvent* event)
{
    if (!answersWheel()) {
        event->ignore();
        return;
    }
    const int dy = event->angleDelta().y();
    if (dy > 0)
        Increment(+1);
    else if (dy < 0)
        Increment(-1);
    event->accept();
}

void Parameter::keyPressEvent(QKeyEvent* event)
{
    if (CntType >= LedSwitch && CntType <= VSlider) {
        if (const int step = arrowKeyStep(event->key()))
            Increment(step);
    }
    event->ignore(); // the key goes on to the window as well
}

// ---- drawing -----------------------------------------------------------------------------

void Parameter::paintBuffer() { Repaint(); }

void Parameter::Repaint()
{
    if (BUFF.isNull())
        return;
    BUFF.fill(backColor());
    switch (CntType) {
    case ValueBox:
        SetCaption(Caption);
        ValueLab(ValueLabel);
        break;
    case LedSwitch:
        SetCaption(Caption);
        PaintSwitch();
        break;
    case HSlider:
        SetCaption(Caption);
        PaintSlider();
        ValueLab(ValueLabel);
        break;
    case Knob:
        SetCaption(Caption);
        PaintKnob();
        ValueLab(ValueLabel);
        break;
    case VSlider:
        SetCaption(Caption);
        PaintVertic();
        ValueLab(ValueLabel);
        break;
    default:
        break;
    }
}

// The caption line runs above the value box, slider or knob, ending a pixel before each
// side so that neighbouring controls' captions never meet.
QRect Parameter::captionRoom() const
{
    int left = 1;
    switch (CntType) {
    case ValueBox:
        left = 4;
        break;
    case LedSwitch:
        left = logical(picture(LedOff)).width() + 8;
        break;
    case HSlider:
        left = 2;
        break;
    default:
        break;
    }
    return {left, 0, std::max(0, width() - left - 1), std::min(CaptionHeight, height())};
}

int Parameter::captionFlags() const
{
    const int across = CntType == Knob || CntType == VSlider ? Qt::AlignHCenter : Qt::AlignLeft;
    return across | Qt::AlignBottom;
}

void Parameter::SetCaption(const QString& text)
{
    Caption = text;
    if (BUFF.isNull() || CntType < ValueBox || CntType > VSlider)
        return;
    QPainter p(&BUFF);
    p.setRenderHint(QPainter::TextAntialiasing);
    p.setFont(systemFont(11));
    p.setPen(captionColor());
    FitText::draw(p, captionRoom(), captionFlags(), text);
}

QRect Parameter::valueBoxRect() const
{
    const int w = width();
    switch (CntType) {
    case ValueBox:
        return {0, 16, w, 17};
    case HSlider:
        return {0, 17, ValueLabWidth, 16};
    case Knob:
        return {w / 2 - ValueLabWidth / 2, 54, ValueLabWidth, 14};
    case VSlider:
        return {w / 2 - ValueLabWidth / 2, SliderZone + 18, ValueLabWidth, 15};
    default:
        return {};
    }
}

QRect Parameter::valueRoom() const
{
    const QRect box = valueBoxRect();
    const int baseline = CntType == Knob ? 65 : (CntType == VSlider ? SliderZone + 29 : 29);
    return baselineRoom(systemFont(12), box.left() + 2, baseline, box.width() - 4);
}

QColor Parameter::valueTextColor() const
{
    return CntType == ValueBox ? QColor(254, 223, 216) : QColor(Qt::white);
}

void Parameter::ValueLab(const QString& text)
{
    if (CntType != ValueBox && CntType != HSlider && CntType != Knob && CntType != VSlider)
        return;
    ValueLabel = text;
    if (BUFF.isNull())
        return;
    const QRect box = valueBoxRect();
    QPainter p(&BUFF);
    p.setRenderHint(QPainter::Antialiasing);
    p.setRenderHint(QPainter::TextAntialiasing);
    const QColor fill = valueBoxColor();
    if (fill != backColor()) {
        p.setPen(QColor(62, 63, 66));
        p.setBrush(fill);
        p.drawRoundedRect(QRectF(box).adjusted(0.5, 0.5, -0.5, -0.5), 2.5, 2.5);
    }
    // Centred in the box; a text too wide for it is drawn narrower, then smaller, never
    // past the box into a neighbour.
    p.setFont(systemFont(12));
    p.setPen(valueTextColor());
    FitText::draw(p, valueRoom(), Qt::AlignHCenter | Qt::AlignBottom, text);
}

void Parameter::PaintSwitch()
{
    if (BUFF.isNull())
        return;
    QPainter p(&BUFF);
    p.drawPixmap(ledPlace(), picture(Value > 0 ? LedOn : LedOff));
}

void Parameter::PaintSlider()
{
    if (BUFF.isNull())
        return;
    QPainter p(&BUFF);
    p.translate(ValueLabWidth, 16);
    p.setClipRect(0, 0, SliderZone, 18);
    p.drawPixmap(0, 0, picture(HTrack));
    p.drawPixmap(SliderZone - EndPictureLength, 0, picture(HEnd));
    const double along = dragScaleUsable() ? (Value - Min) / double(Range) : 0.0;
    p.drawPixmap(QPointF(std::round(along + 3), 0), picture(HThumb));
}

void Parameter::PaintVertic()
{
    if (BUFF.isNull())
        return;
    QPainter p(&BUFF);
    p.translate(width() / 2 - 9, 16);
    p.setClipRect(0, 0, 18, SliderZone);
    p.drawPixmap(0, 0, picture(VTrack));
    p.drawPixmap(0, SliderZone - EndPictureLength, picture(VEnd));
    const double along = dragScaleUsable() ? (Max - Value) / double(Range) : 0.0;
    p.drawPixmap(QPointF(0, std::round(along + 3)), picture(VThumb));
}

void Parameter::PaintKnob()
{
    if (BUFF.isNull())
        return;
    const QPixmap knob = picture(KnobPic);
    const QPixmap dot = picture(DotPic);
    double a = KnobMinAngle;
    if (Range > 0)
        a = KnobMinAngle - KnobSweep * std::clamp(Value - Min, 0, Max - Min) / double(Max - Min);
    const QPointF c = knobCentre();
    const QSizeF ds = dot.deviceIndependentSize();
    QPainter p(&BUFF);
    p.setRenderHint(QPainter::SmoothPixmapTransform);
    p.drawPixmap(width() / 2 - logical(knob).width() / 2, KnobTop, knob);
    p.drawPixmap(QPointF(c.x() + DotRadius * std::sin(a * Degree) - ds.width() / 2,
                         c.y() + DotRadius * std::cos(a * Degree) - ds.height() / 2),
                 dot);
}
