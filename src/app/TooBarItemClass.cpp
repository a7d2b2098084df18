/*
 * Draws and drives the main window's tool bar. A fixed table supplies each button's caption,
 * picture, caption offset and spacing. The constructor copies the table and derives each button's
 * left edge from it. Painting draws every shown button, sunken when it is latched or being
 * pressed. A press then a release over the same enabled button raises Click with its caption.
 */
#include "app/TooBarItemClass.h"

#include <QMouseEvent>
#include <QPainter>
#include <algorithm>

#include "controls/TextLine.h"
#include "ui/FitText.h"
#include "ui/pictures/Pictures.h"

namespace {
struct ItemDef {
    const char* caption;
    const char* picture;
    int offset;
    int sp;
};
constexpr ItemDef Items[] = {
    {"Multi", "TB_Mix.bmp", 10, 0},      {"Sound", "TB_Prog.bmp", 4, 2},      {"Open", "TB_Open.bmp", 10, 0},
    {"Save", "TB_Save.bmp", 10, 4},      {"Receive", "TB_receive.bmp", 4, 2}, {"Send", "TB_send.bmp", 10, 4},
    {"Write M", "TB_writeBl.bmp", 3, 2}, {"Write S", "TB_writeYe.bmp", 6, 4}, {"Global", "TB_glob.bmp", 7, 2},
    {"MIDI", "TB_midi.bmp", 11, 4},
};
constexpr int DefinedShown = int(std::size(Items));
const QColor ToolBarBackground(0x22, 0x23, 0x24);
}

TooBarItemClass::TooBarItemClass(QWidget* parent, int butCount) : QWidget(parent)
{
    setFocusPolicy(Qt::NoFocus);
    setAttribute(Qt::WA_OpaquePaintEvent);
    // This stores the index of the last shown button: 10 gives 9, and 0 gives -1, which shows no
    // buttons.
    butCount_ = std::clamp(butCount, 0, DefinedShown) - 1;
    enabled_.fill(true);
    for (int i = 0; i < int(std::size(Items)); ++i) {
        caption_[i] = QString::fromLatin1(Items[i].caption);
        picture_[i] = QString::fromLatin1(Items[i].picture);
        offset_[i] = Items[i].offset;
        sp_[i] = Items[i].sp;
    }
    // The first button stays at 0, and each next one starts 51 pixels plus its spacing further
    // right: 0 + 51 + 2 gives 53, then 53 + 51 + 0 gives 104.
    for (int i = 1; i <= butCount_; ++i)
        left_[i] = left_[i - 1] + 51 + sp_[i];
}

// Both bounds are strict, so x exactly on a left edge or 50 pixels past it hits nothing. Buttons
// are at least 51 apart, so no two can match one x.
int TooBarItemClass::CurrentItem(int x) const
{
    int found = -1;
    for (int i = 0; i <= butCount_; ++i)
        if (left_[i] < x && x < left_[i] + ItemWidth)
            found = i;
    return found;
}

// An index outside the shown buttons is ignored.
void TooBarItemClass::SetValue(int index, bool on)
{
    if (index < 0 || index > butCount_)
        return;
    value_[index] = on;
    update();
}

// The bar is redrawn only when the state actually changes.
void TooBarItemClass::setItemEnabled(int index, bool enabled)
{
    if (index < 0 || index > butCount_ || enabled_[index] == enabled)
        return;
    enabled_[index] = enabled;
    update();
}

void TooBarItemClass::drawItem(QPainter& p, int index, bool pressed)
{
    const int l = left_[index];
    p.drawPixmap(l, 0, Pictures::get(QString::fromLatin1(pressed ? "Button_SX.bmp" : "Button_S.bmp")));

    const QColor c1(0xDD, 0xD9, 0xCC), c2(0xB7, 0xB7, 0xB7), c3(0xFF, 0xFF, 0xFF), c4(0x7F, 0x7F, 0x7F);
    // Pressing swaps the light and dark edge colours so the button looks sunken. The icon and the
    // caption also move one pixel.
    const QColor colours[4] = {pressed ? c4 : c1, pressed ? c3 : c2, pressed ? c2 : c3, pressed ? c1 : c4};
    auto line = [&](const QColor& c, int x1, int y1, int x2, int y2) {
        p.setPen(c);
        p.drawLine(x1, y1, x2, y2);
    };
    line(colours[0], l, 1, l + 49, 1);
    line(colours[0], l + 1, 1, l + 1, 35);
    line(colours[1], l + 1, 34, l + 49, 34);
    line(colours[1], l + 48, 0, l + 48, 35);
    line(colours[2], l, 0, l + 49, 0);
    line(colours[2], l, 0, l, 35);
    line(colours[3], l, 35, l + 49, 35);
    line(colours[3], l + 49, 0, l + 49, 34);

    const QPixmap icon = Pictures::get(picture_[index]);
    const int w = int(icon.width() / icon.devicePixelRatio());
    // The icon is centred on the logical width of the picture, so high-density pictures centre
    // like ordinary ones.
    const int x = l + 25 - w / 2 - (pressed ? 0 : 1);
    p.drawPixmap(QRect(x, pressed ? 4 : 3, 42, 15), icon);

    QFont font = p.font();
    font.setPixelSize(11);
    p.setFont(font);
    p.setPen(Qt::black);
    // At its offset where it fits there, else further left; never past the bevel.
    const int textWidth = QFontMetrics(font).horizontalAdvance(caption_[index]);
    // Offset 10 with a caption 40 wide at l 0 gives min(12, 7), which is 7, and then max(2, 7),
    // which keeps 7.
    const int tx = std::max(l + 2, std::min(l + offset_[index] + 2, l + 47 - textWidth));
    const int shift = pressed ? 1 : 0;
    FitText::draw(p, baselineRoom(font, tx + shift, 30 + shift, l + 47 - tx), Qt::AlignLeft | Qt::AlignBottom,
                  caption_[index]);

    // The veil is the background colour at alpha 150, so the button stays faintly visible.
    if (!enabled_[index]) // veil the button with the background
        p.fillRect(QRect(l, 0, ItemWidth, ItemHeight), QColor(0x22, 0x23, 0x24, 150));
}

void TooBarItemClass::paintEvent(QPaintEvent*)
{
    QPainter p(this);
    p.setRenderHint(QPainter::SmoothPixmapTransform);
    p.fillRect(rect(), ToolBarBackground);
    for (int i = 0; i <= butCount_; ++i)
        drawItem(p, i, value_[i] || (pressing_ && i == curBut_));
}

void TooBarItemClass::mousePressEvent(QMouseEvent* event)
{
    // A press outside the buttons, on a disabled one or with a button other than the left is
    // ignored, so it goes on to the parent.
    const int i = CurrentItem(int(event->position().x()));
    if (i < 0 || !enabled_[i] || event->button() != Qt::LeftButton) {
        event->ignore();
        return;
    }
    curBut_ = i;
    pressing_ = true;
    update();
}

void TooBarItemClass::mouseReleaseEvent(QMouseEvent* event)
{
    // Any left release ends the press. Click is raised only if the pointer is still over the same
    // enabled button and between 0 and 35 pixels down.
    if (!pressing_ || event->button() != Qt::LeftButton)
        return;
    pressing_ = false;
    const int y = int(event->position().y());
    if (CurrentItem(int(event->position().x())) == curBut_ && y >= 0 && y <= 35 && enabled_[curBut_])
        emit Click(caption_[curBut_]);
    update();
}
