/*
 * Implements the keyboard's two tool windows. Each passes typed text to
 * GrandPiano_Module::PlayNoteON and is deleted when closed. Its closeEvent clears the matching
 * QPointer, so the Win functions create a fresh instance next time. StatWin shows a line for
 * ShowMs, timed against statWinNow so that a later ShowText extends its stay, and then closes
 * itself.
 */
#include "keyboard/KeyboardWindows.h"

#include <QCloseEvent>
#include <QElapsedTimer>
#include <QGuiApplication>
#include <QKeyEvent>
#include <QScreen>

#include "keyboard/GrandPiano_Module.h"
#include "ui/SingleWindows.h"

namespace {
QPointer<StatWin> statWinInstance;
QPointer<PianoW> pianoWInstance;

qint64 statWinNow()
{
    if (StatWin::Clock)
        return StatWin::Clock();
    // Without a test clock, a steady timer started on first use supplies the milliseconds.
    static QElapsedTimer clock;
    if (!clock.isValid())
        clock.start();
    return clock.elapsed();
}
}

KeyPassingWindow::KeyPassingWindow(Qt::WindowFlags flags)
    : QWidget(nullptr, flags)
{
    // Closing discards the window; showing it leaves the keyboard where the user types.
    setAttribute(Qt::WA_DeleteOnClose);
    setAttribute(Qt::WA_ShowWithoutActivating);
}

void KeyPassingWindow::keyPressEvent(QKeyEvent* event)
{
    if (!event->text().isEmpty())
        GrandPiano_Module::PlayNoteON(event->text());
    // Ignored even after playing, so the press stays unaccepted and Qt may pass it on.
    event->ignore();
}

void KeyPassingWindow::changeEvent(QEvent* event)
{
    // Taking focus on activation lets key presses reach keyPressEvent.
    if (event->type() == QEvent::ActivationChange && isActiveWindow())
        setFocus();
    QWidget::changeEvent(event);
}

StatWin::StatWin()
    : KeyPassingWindow(Qt::Tool | Qt::CustomizeWindowHint | Qt::WindowTitleHint | Qt::WindowMinimizeButtonHint)
{
    setWindowTitle(QString());
    setFixedSize(275, 20);
    QPalette pal = palette();
    pal.setColor(QPalette::Window, QColor(0x01, 0x1F, 0x3F));
    setPalette(pal);
    setAutoFillBackground(true);

    timer1_ = new QTimer(this);
    timer1_->setSingleShot(true);
    timer1_->setInterval(ShowMs);
    connect(timer1_, &QTimer::timeout, this, &StatWin::Timer1_Action);

    stat_ = new QLabel(QStringLiteral("Label:"), this);
    stat_->setGeometry(15, 1, 240, 20);
    QFont f = stat_->font();
    f.setPixelSize(12);
    stat_->setFont(f);
    QPalette text = stat_->palette();
    text.setColor(QPalette::WindowText, QColor(0x00, 0xFF, 0xFF));
    stat_->setPalette(text);
    stat_->setTextInteractionFlags(Qt::NoTextInteraction);

    if (const QScreen* screen = QGuiApplication::primaryScreen())
        move(screen->availableGeometry().center() - rect().center());
    // The constructor shows the window and starts the one-second countdown at once.
    shownAt_ = statWinNow();
    timer1_->start();
    show();
}

void StatWin::ShowText(const QString& text)
{
    stat_->setText(text);
    shownAt_ = statWinNow();
    // Stopping and restarting gives the new text a full ShowMs.
    timer1_->stop();
    timer1_->start(ShowMs);
    show();
    raise();
}

void StatWin::Timer1_Action()
{
    // Example: text shown at 0 ms and the timeout seen at 700 ms gives left = 300, so the timer is
    // rearmed for 300 ms instead of closing.
    const qint64 left = ShowMs - (statWinNow() - shownAt_);
    if (left > 0) {
        timer1_->start(int(left));
        return;
    }
    close();
}

void StatWin::closeEvent(QCloseEvent* event)
{
    // Closed is gone: the next text opens a new pop-up, even before this one is deleted.
    if (statWinInstance == this)
        statWinInstance = nullptr;
    QWidget::closeEvent(event);
}

PianoW::PianoW()
    : KeyPassingWindow(Qt::Tool | Qt::WindowStaysOnTopHint | Qt::CustomizeWindowHint | Qt::WindowTitleHint
                       | Qt::WindowCloseButtonHint | Qt::WindowMinimizeButtonHint)
{
    setWindowTitle(QStringLiteral("V-Piano"));
    setFixedSize(895, 58);
    strip_ = new GrandPiano_Con(this);
    // The strip fills the window, which has the strip's fixed 895 x 58 size.
    strip_->setGeometry(0, 0, 895, 58);
    show();
}

void PianoW::closeEvent(QCloseEvent* event)
{
    if (pianoWInstance == this)
        pianoWInstance = nullptr;
    QWidget::closeEvent(event);
}

namespace Win {
::StatWin& StatWin() { return SingleWindows::get(statWinInstance); }
bool StatWinExists() { return !statWinInstance.isNull(); }
::PianoW& PianoW() { return SingleWindows::get(pianoWInstance); }
bool PianoWExists() { return !pianoWInstance.isNull(); }
void closePianoW()
{
    // close goes through closeEvent, which clears pianoWInstance; WA_DeleteOnClose then deletes
    // the window.
    if (pianoWInstance)
        pianoWInstance->close();
}
}
