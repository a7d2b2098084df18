/*
 * Lays the global page out from GlobalLayout's rows for the model in Q_Synth and turns pointer
 * input on its value boxes into requests. Press, drag and wheel handlers find the box under the
 * pointer with FindIndex and, depending on GlobalLayout::PressRule, emit ShowMenu or ValueChanged
 * without storing anything. Values arrive through SetValue, Global_ParRQ or Global_ParMQ, which
 * store them in ParValue, set the box text from GlobalTexts and ask for a repaint. paintBuffer
 * then redraws the whole page into BUFF, with captions first and boxes on top.
 */
#include "global/GlobalClass.h"

#include <QMouseEvent>
#include <QPainter>
#include <QWheelEvent>

#include "global/GlobalLayout.h"
#include "global/GlobalTexts.h"
#include "model/Public_Properties_Module.h"
#include "ui/FitText.h"
#include "ui/Migration_Module.h"

using namespace Public_Properties_Module;

namespace {

// Indices the page draws and hit-tests.
constexpr int GcLastShown = 80;

} // namespace

GlobalClass::GlobalClass(QWidget* parent)
    : DrawnCanvas(parent, true)
{
    // Tracking makes mouseMoveEvent run with no button held, so WheelPar follows the hovered box.
    setMouseTracking(true);
    startFill = Background();
}

void GlobalClass::Open()
{
    // Caption and box tables are filled before init_BUFF sets up the buffer.
    Initialize();
    init_BUFF();
}

void GlobalClass::Initialize()
{
    // Captions fill CntDsc by row.slot and boxes fill CntLab by row.box. The two numberings are
    // separate: "HMT Depth" uses caption slot 0 and box 69. Flags are only ever set, never
    // cleared.
    for (const GlobalLayout::Row& row : GlobalLayout::Rows(Q_Synth)) {
        ControlHolder& c = CntDsc[size_t(row.slot)];
        c = ControlHolder{row.captionRect.left, row.captionRect.top, row.captionRect.width, row.captionRect.height,
                          0, 0, QString::fromLatin1(row.caption)};
        CntDsc_on[size_t(row.slot)] = true;
        CntLab[size_t(row.box)] = ControlHolder{row.boxRect.left, row.boxRect.top, row.boxRect.width,
                                                row.boxRect.height, row.min, row.max, {}};
        CntLab_on[size_t(row.box)] = true;
    }
}

int GlobalClass::FindIndex(int x, int y) const
{
    int result = -1;
    // Only indices 0 to GcLastShown are hit-tested. Because a later match overwrites result, the
    // highest overlapping index wins.
    for (int i = 0; i <= GcLastShown; ++i) {
        if (!CntLab_on[size_t(i)])
            continue;
        const ControlHolder& c = CntLab[size_t(i)];
        if (c.Left < x && x < c.Left + c.Width && c.Top < y && y < c.Top + c.Height)
            result = i;
    }
    return result;
}

void GlobalClass::SetValue(int number, int value)
{
    // A model other than these two changes nothing.
    if (Q_Synth == ModelQ)
        Global_ParRQ(number, value, true);
    else if (Q_Synth == ModelMicroQ)
        Global_ParMQ(number, value, true);
}

void GlobalClass::setText(int index, const std::optional<QString>& text)
{
    // A nullopt text, or an index with no box, leaves the caption as it is.
    if (text && hasBox(index))
        CntLab[size_t(index)].Caption = *text;
}

void GlobalClass::Global_ParRQ(int index, int value, bool redraw)
{
    // A received change may carry a number past the page's boxes: the store has it.
    if (index < 0 || index > LastIndex)
        return;
    // If the index belongs to a number/bank pair, the pair's values below replace this store for
    // both boxes.
    ParValue[size_t(index)] = value;
    const std::span<const int> globals(Par_GLB);
    if (const auto pair = GlobalTexts::BankPair(index, globals)) {
        ParValue[size_t(pair->numberBox)] = pair->number;
        ParValue[size_t(pair->bankBox)] = pair->bank;
        setText(pair->numberBox, pair->numberText);
        setText(pair->bankBox, pair->bankText);
    } else {
        setText(index, GlobalTexts::QText(index, value, globals));
    }
    if (redraw)
        Migration_Module::reDraw(this);
}

void GlobalClass::Global_ParMQ(int number, int value, bool redraw)
{
    const int box = GlobalTexts::BoxOfMicroNumber(number);
    // A negative box means the page shows no box for this microQ number.
    if (box < 0)
        return;
    ParValue[size_t(box)] = value;
    setText(box, GlobalTexts::MicroText(number, value));
    if (redraw)
        Migration_Module::reDraw(this);
}

void GlobalClass::paintBuffer()
{
    // The whole page is drawn anew on every paint, so nothing stale stays.
    BUFF.fill(Background());
    // Captions are painted first and the boxes over them, so a box covers any caption it overlaps.
    QPainter p(&BUFF);
    PaintDsc(p);
    for (int i = 0; i <= GcLastShown; ++i)
        if (CntLab_on[size_t(i)])
            PaintLab(p, i);
}

void GlobalClass::PaintDsc(QPainter& p)
{
    // Captions are near-black and aligned to the bottom-left of their rectangles.
    p.setPen(QColor(13, 13, 13));
    p.setFont(systemFont(12));
    for (int i = 0; i <= GcLastShown; ++i) {
        if (!CntDsc_on[size_t(i)])
            continue;
        const ControlHolder& c = CntDsc[size_t(i)];
        FitText::draw(p, QRect(c.Left, c.Top, c.Width, c.Height), Qt::AlignLeft | Qt::AlignBottom, c.Caption);
    }
}

void GlobalClass::PaintLab(QPainter& p, int index)
{
    const ControlHolder& c = CntLab[size_t(index)];
    const QRect box(c.Left, c.Top, c.Width, c.Height);
    p.fillRect(box, Qt::black);
    p.setPen(Qt::white);
    p.setFont(systemFont(12));
    // Centred, whole inside the box.
    FitText::draw(p, box.adjusted(2, 0, -2, 0), Qt::AlignCenter, c.Caption);
}

void GlobalClass::mousePressEvent(QMouseEvent* event)
{
    // Clearing DragOn first means a press outside any box or on a non-drag box cannot carry an
    // earlier drag on.
    DragOn = false;
    const QPoint at = event->position().toPoint();
    const int index = FindIndex(at.x(), at.y());
    if (index < 0)
        return;
    // ParIndex is set for every hit, including boxes whose rule is Nothing.
    ParIndex = index;
    switch (GlobalLayout::PressRule(index)) {
    case GlobalLayout::Press::Nothing:
        break;
    case GlobalLayout::Press::Menu:
        emit ShowMenu(index);
        break;
    case GlobalLayout::Press::Toggle:
        // 0 asks for 1, and any other value asks for 0.
        emit ValueChanged(index, ParValue[size_t(index)] == 0 ? 1 : 0);
        break;
    case GlobalLayout::Press::Drag:
        DragOn = true;
        CurX = at.x();
        PreValue = ParValue[size_t(index)];
        break;
    }
}

void GlobalClass::mouseMoveEvent(QMouseEvent* event)
{
    const QPoint at = event->position().toPoint();
    // With no left or right button held, a move only updates the hover target for the wheel.
    if (!(event->buttons() & Qt::LeftButton) && !(event->buttons() & Qt::RightButton)) {
        WheelPar = FindIndex(at.x(), at.y());
        return;
    }
    if (!DragOn || !hasBox(ParIndex))
        return;
    const ControlHolder& c = CntLab[size_t(ParIndex)];
    // The value follows horizontal travel from the press point. For example, PreValue 50, a press
    // at x 120 and a move to x 135 give 65, which is then clamped to the box's Min and Max.
    int v = PreValue + (at.x() - CurX);
    if (v < c.Min)
        v = c.Min;
    if (v > c.Max)
        v = c.Max;
    if (v != ParValue[size_t(ParIndex)])
        emit ValueChanged(ParIndex, v);
}

void GlobalClass::mouseReleaseEvent(QMouseEvent*)
{
    DragOn = false;
}

void GlobalClass::wheelEvent(QWheelEvent* event)
{
    // Ignoring the event lets Qt pass it on to the parent as well.
    event->ignore();
    const QPoint at = event->position().toPoint();
    WheelPar = FindIndex(at.x(), at.y());
    const int w = WheelPar;
    if (w < 0 || GlobalLayout::WheelRefused(w))
        return;
    const int dy = event->angleDelta().y();
    const ControlHolder& c = CntLab[size_t(w)];
    const int value = ParValue[size_t(w)];
    // One step per event; up raises.
    if (dy < 0 && c.Min < value)
        emit ValueChanged(w, std::min(value, c.Max + 1) - 1);
    else if (dy > 0 && value < c.Max)
        emit ValueChanged(w, std::max(value, c.Min - 1) + 1);
}
