/*
 * Hosts the QSndC page as a child at x PageLeft, with a column of ten section buttons, a
 * full-screen check box and a vertical scroll bar on its left. Scroll positions 0 to 6 move the
 * page to fixed tops. Buttons 0 to 6 set the scroll bar, and buttons 23, 27 and 29 open section
 * windows through Q_Sound::Show_CNR. Gaining activation sets Q_Sound::InstrumentON and refreshes
 * the page. Losing it or closing clears the flag and calls ReleaseNotes. Win::SNDdsp keeps at most
 * one instance through a QPointer that goes null when the window deletes itself on close.
 */
#include "sound/SNDdsp.h"

#include <QCheckBox>
#include <QCloseEvent>
#include <QKeyEvent>
#include <QPainter>
#include <QPointer>
#include <QScrollBar>
#include <QWheelEvent>
#include <algorithm>

#include "model/Public_Properties_Module.h"
#include "sound/QSndC.h"
#include "sound/Q_Sound.h"
#include "ui/SingleWindows.h"

using namespace Public_Properties_Module;

namespace {

// index is the value passed to ButtonC_Click; top is the button's y in the window.
struct ButtonSpec {
    int index;
    const char* caption;
    int top;
};
// Ten entries, matching the size of buttons_.
const ButtonSpec buttonSpecs[] = {
    {0, "Osc", 6},      {1, "Mix", 32},    {2, "Env 1-2", 58}, {3, "Env 3-4", 84},   {4, "Filter", 110},
    {5, "LFO", 136},    {6, "FX", 162},    {29, "Arp", 196},   {23, "Mod M", 222}, {27, "Slot M", 248},
};

// The page's height in the window: taller than its rows, the strip below shows the page.
constexpr int EmbeddedPageHeight = 2342;

// QPointer becomes null when WA_DeleteOnClose deletes the window, so the next Win::SNDdsp call
// builds a new one.
QPointer<SNDdsp> snddspInstance;

} // namespace

ButtonC::ButtonC(int index, const QString& caption, QWidget* parent)
    : ButtonClassSilver(caption, parent), Index(index)
{
    offsetL = 10;
    offsetT = 15;
    ForeColor = Qt::black;
    BorderColor = Qt::black;
}

SNDdsp::SNDdsp(QWidget* parent)
    : QWidget(parent, Qt::Window | Qt::WindowCloseButtonHint | Qt::WindowMinMaxButtonsHint)
{
    // Closing deletes the window; the destructor clears InstrumentON in case no close event ran.
    setAttribute(Qt::WA_DeleteOnClose);
    setAttribute(Qt::WA_OpaquePaintEvent);
    setMinimumSize(64, 64);
    setMaximumSize(32000, 32000);
    setFocusPolicy(Qt::StrongFocus);
    resize(1020, 660);
    setWindowTitle(QStringLiteral("Instrument"));

    page_ = new QSndC(this);
    // The page is given 2342 pixels of height, more than QSndC::PageHeight (1896).
    page_->setGeometry(PageLeft, 0, QSndC::PageWidth, EmbeddedPageHeight);

    int i = 0;
    for (const ButtonSpec& b : buttonSpecs) {
        auto* button = new ButtonC(b.index, QString::fromLatin1(b.caption), this);
        button->setGeometry(2, b.top, 60, 22);
        // The index is captured by value, so each button reports its own spec.
        connect(button, &ButtonClassSilver::Click, this, [this, index = b.index] { ButtonC_Click(index); });
        buttons_[i++] = button;
    }

    fullScreen_ = new QCheckBox(this);
    fullScreen_->setGeometry(26, 293, 16, 17);
    fullScreen_->setToolTip(QStringLiteral("Full Screen On/Off"));
    fullScreen_->setFocusPolicy(Qt::NoFocus);
    connect(fullScreen_, &QCheckBox::toggled, this, &SNDdsp::CheckBox1_Action);

    scroll_ = new QScrollBar(Qt::Vertical, this);
    scroll_->setGeometry(2, ScrollTop, 16, 338);
    // Range 0 to 6 matches the seven entries of PageTop's table.
    scroll_->setRange(0, 6);
    scroll_->setSingleStep(1);
    scroll_->setPageStep(1);
    scroll_->setTracking(true);
    scroll_->setValue(0);
    scroll_->setFocusPolicy(Qt::NoFocus);
    connect(scroll_, &QScrollBar::valueChanged, this, &SNDdsp::ScrollBar1_ValueChanged);
}

SNDdsp::~SNDdsp()
{
    Q_Sound::InstrumentON = false;
}

ButtonC* SNDdsp::Button(int index) const
{
    for (ButtonC* b : buttons_)
        if (b && b->Index == index)
            return b;
    return nullptr;
}

int SNDdsp::PageTop(int position)
{
    // For example, position 2 moves the page up 570 pixels, so the envelope rows starting at page
    // y 574 appear just below the window's top edge.
    static const int tops[] = {0, -276, -570, -844, -1118, -1452, -1556};
    return position >= 0 && position <= 6 ? tops[position] : 1;
}

QString SNDdsp::Title()
{
    // In mode 0 the title has no number; otherwise it is one-based, e.g. CUR_INS 0 gives
    // "Instrument 1".
    return QMODE == 0 ? QStringLiteral("Instrument") : QStringLiteral("Instrument %1").arg(CUR_INS + 1);
}

void SNDdsp::ScrollBar1_ValueChanged(int value)
{
    // Hidden while it moves, so the twenty panels are drawn once, at the new place.
    page_->setVisible(false);
    if (value >= 0 && value <= 6)
        page_->move(PageLeft, PageTop(value));
    page_->setVisible(true);
}

void SNDdsp::ButtonC_Click(int index)
{
    // setValue emits valueChanged only when the value changes, so pressing the button of the
    // current position does nothing.
    if (index >= 0 && index <= 6)
        scroll_->setValue(index);
    else if (index == 23 || index == 27 || index == 29)
        Q_Sound::Show_CNR(index);
}

void SNDdsp::CheckBox1_Action(bool on)
{
    // Only the full-screen bit is toggled; minimized or maximized bits are kept.
    if (on)
        setWindowState(windowState() | Qt::WindowFullScreen);
    else
        setWindowState(windowState() & ~Qt::WindowFullScreen);
}

void SNDdsp::Activate()
{
    // The flag is set before the refresh so the routing already treats the window as active while
    // panels update.
    Q_Sound::InstrumentON = true;
    setWindowTitle(Title());
    try {
        page_->Form_Activate();
    } catch (...) {
        // A panel that fails keeps what it showed; the window stays usable.
    }
    // Focus makes key presses reach keyPressEvent for note input.
    setFocus(Qt::ActiveWindowFocusReason);
}

void SNDdsp::changeEvent(QEvent* event)
{
    if (event->type() == QEvent::ActivationChange) {
        if (isActiveWindow()) {
            Activate();
        } else {
            Q_Sound::InstrumentON = false;
            // Key releases go to the window that has the keyboard now.
            if (ReleaseNotes)
                ReleaseNotes();
        }
    }
    // The base class still handles every event type, including activation.
    QWidget::changeEvent(event);
}

void SNDdsp::closeEvent(QCloseEvent* event)
{
    Q_Sound::InstrumentON = false;
    if (ReleaseNotes)
        ReleaseNotes();
    QWidget::closeEvent(event);
}

void SNDdsp::keyPressEvent(QKeyEvent* event)
{
    // Only keys that produce text are passed on, with their Qt key code; the event is ignored so
    // Qt may propagate it.
    if (PlayNoteON && !event->text().isEmpty())
        PlayNoteON(event->text(), event->key());
    event->ignore();
}

void SNDdsp::resizeEvent(QResizeEvent* event)
{
    // Too short a window leaves the scroll bar with no height at all.
    scroll_->resize(scroll_->width(), std::max(0, height() - ScrollTop - 5));
    QWidget::resizeEvent(event);
}

void SNDdsp::wheelEvent(QWheelEvent* event)
{
    const int x = int(event->position().x());
    const int dy = event->angleDelta().y();
    // Only a wheel over the button column (x up to PageLeft) pages; over the page the panels see
    // the event first.
    if (x <= PageLeft) {
        // One page position per event, whatever the size of the turn: a wheel turned
        // away from the user goes toward the top of the page.
        if (dy > 0 && scroll_->value() > scroll_->minimum())
            scroll_->setValue(scroll_->value() - 1);
        else if (dy < 0 && scroll_->value() < scroll_->maximum())
            scroll_->setValue(scroll_->value() + 1);
    }
    // Ignored in every case, so the event may propagate further.
    event->ignore();
}

void SNDdsp::paintEvent(QPaintEvent*)
{
    QPainter p(this);
    p.fillRect(rect(), QColor(0x22, 0x23, 0x24));
}

namespace Win {

::SNDdsp& SNDdsp()
{
    // The factory only runs when snddspInstance holds no window; it shows the new window at scroll
    // position 0.
    return SingleWindows::get(snddspInstance, [] {
        auto* window = new ::SNDdsp();
        window->show();
        return window;
    });
}

bool SNDdspExists()
{
    // False after the window has been closed and deleted.
    return !snddspInstance.isNull();
}

void hideSNDdsp()
{
    // An inactive or closed window is left as it is.
    if (snddspInstance && Q_Sound::InstrumentON)
        snddspInstance->hide();
}

} // namespace Win
