/*
 * Draws the sound map into the off-screen image BuFF and copies it to the widget on paint. The
 * layout arrays come from SoundMapLayout in SetMap. qSp_draw records a parameter's value and
 * caption in ValueX and Caption, draws its box into BuFF and requests an update. A press on a menu
 * box opens the value menu on release; a press on any other box starts a horizontal drag. A press
 * in the right part of groups 1 to 3 opens a section window on release. Hovering sets WheelPar to
 * the box under the mouse so the wheel can step that value. Every edit goes through
 * Q_Sound::Sound_Parameter, which stores and sends it, instead of writing ValueX.
 */
#include "sound/SndEdit.h"

#include <QMouseEvent>
#include <QPainter>
#include <QWheelEvent>
#include <algorithm>

#include "controls/ParameterValues.h"
#include "controls/PopUP_Module.h"
#include "model/Public_Properties_Module.h"
#include "model/SoundMapLayout.h"
#include "sound/PanelRegistry.h"
#include "sound/Q_Sound.h"
#include "ui/FitText.h"
#include "ui/NameBoxClass.h"
#include "ui/pictures/Pictures.h"

using namespace Public_Properties_Module;

namespace {
// The name plate's place on the page and the room its name is drawn in.
const QRect MapNamePlate(QPoint(12, 16), NameBoxClass::PlateSize);

// The three octave parameters, whose values are 16, 28 ... 112.
bool isOctave(int p)
{
    return p == 1 || p == 17 || p == 33;
}
// On the microQ these four boxes ignore both press and wheel.
bool isMicroQTrigger(int p)
{
    return Q_Synth == ModelMicroQ && (p == 391 || p == 393 || p == 395 || p == 397);
}
bool isField(int p)
{
    return p >= 388 && p <= 397;
}
// The field a box 388-397 shows of its parameter's stored value.
int fieldOf(int p, int v)
{
    // For example, with a stored value of 37: 388 shows 1, 389 shows 2, 390 (even) shows 37 % 16 =
    // 5, and 391 (odd) shows 37 / 32 = 1.
    if (p == 388)
        return v % 2;
    if (p == 389)
        return v / 16;
    return p % 2 == 0 ? v % 16 : v / 32;
}
} // namespace

SndEdit::SndEdit(QWidget* parent) : ScreenContainer({300, -350, 20, 10}, {802, 456}, std::nullopt, parent)
{
    // Mouse tracking gives move events without a button pressed, which the hover logic needs to
    // set WheelPar.
    setMouseTracking(true);
    SetMap();
    init_BUFF();
    PanelRegistry::Register(PanelRegistry::InstE, this);
}

SndEdit::~SndEdit()
{
    PanelRegistry::Unregister(PanelRegistry::InstE, this);
}

bool SndEdit::IsMenuBox(int p)
{
    static const int menus[] = {6,   22,  38,  8,   24,  40,  10,  26,  42,  49,  244, 50,  53,  56,
                                75,  76,  77,  97,  89,  109, 91,  111, 94,  114, 117, 118, 123, 125,
                                126, 128, 144, 160, 172, 184, 163, 175, 187, 164, 176, 188};
    // Field boxes 388 to 397 always open a menu; other numbers only when they are in the list.
    return isField(p) || std::find(std::begin(menus), std::end(menus), p) != std::end(menus);
}

bool SndEdit::hasBox(int p) const
{
    // A parameter without a box on the page keeps the width 1 of SetMap: nothing to draw.
    return p >= 0 && p <= SoundMapLayout::Bound && MapW[p] > 1;
}

int SndEdit::stored(int p)
{
    // A CUR_INS out of range reads the first or last instrument row, and a p outside the row gives
    // 0.
    const int ins = std::clamp(CUR_INS, 0, Instruments - 1);
    return p >= 0 && p < int(Par_SND[ins].size()) ? Par_SND[ins][p] : 0;
}

void SndEdit::SetMap()
{
    for (const SoundMapLayout::Box& b : SoundMapLayout::Boxes()) {
        // Each box number indexes the map arrays directly, so it must lie within their bounds.
        MapX[b.number] = b.x;
        MapY[b.number] = b.y;
        MapW[b.number] = b.w;
    }
    // Zero widths become 1, which hasBox reads as no box on the page.
    for (int p = 0; p < SoundMapLayout::Bound; ++p)
        if (MapW[p] == 0)
            MapW[p] = 1;
    for (const SoundMapLayout::Group& g : SoundMapLayout::Groups()) {
        GapX[g.number] = g.place.x();
        GapY[g.number] = g.place.y();
        GapW[g.number] = g.place.width();
        GapH[g.number] = g.place.height();
    }
}

void SndEdit::init_BUFF()
{
    // Keeps BuFF at least 1×1 and recreates it only on a size change, which discards its content;
    // paintEvent redraws it in full.
    const QSize s(std::max(1, width()), std::max(1, height()));
    if (BuFF.size() != s)
        BuFF = QImage(s, QImage::Format_ARGB32_Premultiplied);
}

void SndEdit::invalidate(const QRect& r, bool refresh)
{
    // A visible map shows every change at once, whoever drew it.
    if (refresh || isVisible())
        update(r);
}

void SndEdit::paintEvent(QPaintEvent*)
{
    init_BUFF();
    {
        // The painter is scoped so it ends before Repaint opens its own painters on the same
        // image.
        QPainter bgh(&BuFF);
        bgh.drawPixmap(0, 0, Pictures::get(QStringLiteral("Sndmap.bmp")));
    }
    Repaint(false);
    QPainter p(this);
    p.drawImage(0, 0, BuFF);
}

void SndEdit::Repaint(bool refresh)
{
    SetName(SndPatchName, refresh);
    // Redraws every placed box from the value last recorded in ValueX.
    for (int p = 0; p <= SoundMapLayout::Bound; ++p)
        if (hasBox(p))
            qSp_draw(p, ValueX[p], refresh);
    for (int k = 0; k < 4; ++k)
        PaintEnv(k, refresh);
}

void SndEdit::qSp_draw(int p, int v, bool refresh)
{
    if (p < 0 || p > SoundMapLayout::Bound || MapW[p] <= 0)
        return;
    // The value and caption are recorded even for a parameter without a box.
    ValueX[p] = v;
    // Parameters 44 and 45 get no caption; the value is clamped to 0 to 1000 before it is looked
    // up.
    Caption[p] = p == 44 || p == 45 ? QString() : ParameterValues::shownText(p, std::clamp(v, 0, 1000));
    if (!hasBox(p))
        return;
    const QRect box(MapX[p], MapY[p] + 2, MapW[p], SoundMapLayout::BoxHeight);
    QPainter b(&BuFF);
    b.fillRect(box, Qt::black);
    QFont f;
    f.setPixelSize(11);
    b.setFont(f);
    b.setPen(Qt::white);
    // A long value text is drawn narrower or smaller rather than cut by the box's edge.
    FitText::draw(b, box.adjusted(3, 0, -1, 0), Qt::AlignLeft | Qt::AlignVCenter, Caption[p]);
    // The painter on BuFF ends before the update is requested.
    b.end();
    invalidate(box, refresh);
}

void SndEdit::SetName(const QByteArray& name)
{
    // The Latin-1 name is trimmed before it is shown; the envelope thumbnails are then redrawn
    // when the map is visible.
    SetName(QString::fromLatin1(name).trimmed(), true);
    if (isVisible())
        for (int k = 0; k < 4; ++k)
            PaintEnv(k, true);
}

void SndEdit::SetName(const QString& name, bool refresh)
{
    SndPatchName = name;
    QPainter bgh(&BuFF);
    bgh.setFont(NameFont());
    bgh.setPen(Qt::black);
    // The name stays on its plate, so repainting the plate shows every change of it.
    NameBoxClass::drawPlate(bgh, MapNamePlate.topLeft(), SndPatchName);
    invalidate(MapNamePlate, refresh);
}

QFont SndEdit::NameFont()
{
    QFont f;
    f.setPixelSize(16);
    f.setBold(true);
    return f;
}

QRect SndEdit::NamePlace()
{
    return MapNamePlate;
}

void SndEdit::PaintEnv(int k, bool refresh)
{
    if (k < 0 || k >= int(Q_Sound::SMEnv.size()))
        return;
    const EnvelSmClass& thumb = Q_Sound::SMEnv[k];
    // A thumbnail without a picture (before Q_Sound::Install places it) is skipped.
    if (thumb.Pic.isNull())
        return;
    QPainter bgh(&BuFF);
    bgh.drawImage(thumb.Left, thumb.Top, thumb.Pic);
    invalidate(QRect(thumb.Left, thumb.Top, thumb.Pic.width(), thumb.Pic.height()), refresh);
}

int SndEdit::FindIndex(int x, int y) const
{
    int found = -1;
    // The scan runs to the end, so where boxes overlap the highest parameter number wins; -1 means
    // none.
    for (int p = 0; p <= SoundMapLayout::Bound; ++p)
        if (MapX[p] < x && x < MapX[p] + MapW[p] && MapY[p] < y && y < MapY[p] + SoundMapLayout::BoxHeight)
            found = p;
    return found;
}

int SndEdit::FindGroup(int x, int y) const
{
    // Only groups 1 to 40 are searched; the first hit wins.
    for (int r = 1; r <= 40; ++r)
        if (GapX[r] < x && x < GapX[r] + GapW[r] && GapY[r] < y && y < GapY[r] + GapH[r])
            return r;
    return -1;
}

void SndEdit::mousePressEvent(QMouseEvent* event)
{
    // Every press clears the previous drag and armed box, so a right-button press cancels them
    // too.
    DragOn = false;
    pressed_ = false;
    pressedBox_ = -1;
    const QPoint at = event->position().toPoint();
    if (event->button() != Qt::LeftButton)
        return;
    const int p = FindIndex(at.x(), at.y());
    if (isMicroQTrigger(p))
        return;
    if (p < 0) {
        const int r = FindGroup(at.x(), at.y());
        // Outside any box, the press is armed only right of StripButtonLeft in groups 1 to 3; the
        // release decides the window.
        pressed_ = at.x() >= SoundMapLayout::StripButtonLeft && r >= 1 && r <= 3;
        return;
    }
    ParIndex = p;
    pressed_ = true;
    pressedBox_ = p;
    // Menu boxes do not drag; their menu opens on release.
    if (IsMenuBox(p))
        return;
    DragOn = true;
    CurX = at.x();
    PreValue = ValueX[p];
    if (isOctave(p)) {
        // The drag starts from the stored octave, whichever oscillator was dragged last.
        PreValue = stored(p);
        mmVal = PreValue;
    }
}

void SndEdit::drag(int x)
{
    const int p = ParIndex;
    if (p < 0 || p > SoundMapLayout::Bound)
        return;
    // One unit per pixel moved: a start value of 64 dragged 10 pixels right gives 74, clamped to
    // SP_Min and SP_Max of the parameter.
    const int n = std::clamp(PreValue + (x - CurX), SP_Min[p], SP_Max[p]);
    if (isOctave(p)) {
        // For example, n 30 snaps to 16 + 12 × ((14 + 11) / 12) = 40; a value is sent only when
        // the snapped octave changes.
        const int o = Q_Sound::SubOctave_RR(n);
        if (o != mmVal) {
            mmVal = o;
            Q_Sound::Sound_Parameter(p, o);
        }
    } else if (n != ValueX[p]) {
        // Non-octave values are sent only when they differ from the shown value, so small moves
        // within the clamp send nothing.
        Q_Sound::Sound_Parameter(p, n);
    }
}

void SndEdit::mouseMoveEvent(QMouseEvent* event)
{
    const QPoint at = event->position().toPoint();
    if (event->buttons() & Qt::LeftButton) {
        if (pressed_ && DragOn)
            drag(at.x());
        return;
    }
    Index = FindIndex(at.x(), at.y());
    if (Index < 0) {
        WheelPar = 0;
    } else {
        ParIndex = Index;
        // The box index is stored plus one, so WheelPar 0 means no box under the mouse.
        WheelPar = Index + 1;
    }
}

void SndEdit::mouseReleaseEvent(QMouseEvent* event)
{
    if (!pressed_ || event->button() != Qt::LeftButton)
        return;
    pressed_ = false;
    DragOn = false;
    const QPoint at = event->position().toPoint();
    const int r = FindGroup(at.x(), at.y());
    if (r >= 1 && r <= 3) {
        // Group 1 opens the arpeggiator (29), group 2 the modifiers (23) and group 3 the slot
        // matrix (27).
        static const int windows[] = {29, 23, 27};
        if (at.x() >= SoundMapLayout::StripButtonLeft)
            Q_Sound::Show_CNR(windows[r - 1]);
        return;
    }
    // Only the box pressed opens its menu.
    if (pressedBox_ >= 0 && IsMenuBox(pressedBox_))
        SetMenu(pressedBox_, true);
}

void SndEdit::SetMenu(int p, bool refresh)
{
    // After the menu the box is redrawn from ValueX.
    PopUP_Module::ShowMenuPrg(p);
    qSp_draw(p, ValueX[p], refresh);
}

void SndEdit::wheelEvent(QWheelEvent* event)
{
    // The event is ignored whether or not a value steps.
    event->ignore();
    const int p = WheelPar - 1;
    const int dy = event->angleDelta().y();
    if (p < 0 || p > SoundMapLayout::Bound || isMicroQTrigger(p) || dy == 0)
        return;
    const int step = dy > 0 ? 1 : -1;
    if (isOctave(p)) {
        // For example, a stored 40 with the wheel turned up gives 52; at 112 the clamp keeps 112
        // and nothing is sent.
        const int from = Q_Sound::SubOctave_RR(stored(p));
        const int to = std::clamp(from + 12 * step, 16, 112);
        if (to != stored(p))
            Q_Sound::Sound_Parameter(p, to);
    } else if (isField(p)) {
        // A field steps within its own range and is packed as the value menu packs it.
        const int real = PopUP_Module::RealParameter(p);
        const int current = stored(real);
        const int f = fieldOf(p, current) + step;
        // A field stepped past its own SP_Min or SP_Max sends nothing.
        if (f >= SP_Min[p] && f <= SP_Max[p])
            Q_Sound::Sound_Parameter(real, PopUP_Module::MergePseudo(p, current, f));
    } else {
        // The neighbouring value the value menu offers, so no step lands on a value
        // without a name; a stored value outside them steps back into them.
        const int v = stored(p);
        const QList<int> values = ParameterValues::valueSet(p);
        int to = v;
        if (step > 0) {
            // Both searches need the value set sorted ascending. With values {0, 2, 5} and v 3, up
            // gives 5, and down finds 5 with lower_bound and takes the one before it, 2.
            const auto it = std::upper_bound(values.cbegin(), values.cend(), v);
            if (it != values.cend())
                to = *it;
        } else {
            const auto it = std::lower_bound(values.cbegin(), values.cend(), v);
            if (it != values.cbegin())
                to = *std::prev(it);
        }
        if (to != v)
            Q_Sound::Sound_Parameter(p, to);
    }
}
