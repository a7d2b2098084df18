/*
 * Shows the frameless, translucent splash window and, on its first opening in a run, drives the
 * rest of start-up. A 300 ms timer ticks Timer3_Action, which counts steps in g3_; runStep loads
 * data at step 2, creates the main window at step 3, and at step 9 stops, shows the main window
 * and closes itself. Later openings, marked by Q_Declar::AboutScreen, show the OK button instead
 * and close half a second after losing focus. The window deletes itself on close, which nulls the
 * pointer that Win::intr and Win::intrExists read.
 */
#include "app/intr.h"

#include <QGuiApplication>
#include <QPainter>
#include <QPointer>
#include <QScreen>
#include <QTimer>

#include "app/App_Module.h"
#include "app/AppServices.h"
#include "app/QMain.h"
#include "midi/port/MidiSession.h"
#include "ui/pictures/Pictures.h"
#include "model/Public_Properties_Module.h"
#include "model/Q_Declar.h"
#include "ui/SingleWindows.h"

using namespace Public_Properties_Module;

namespace {
// Null whenever no splash or About window exists, since the window deletes itself on close and
// QPointer then clears.
QPointer<intr> current;

// Makes a passive text label: vertical centring is always added to the alignment, the background
// stays see-through over the splash picture, and the text cannot be selected.
QLabel* makeLabel(QWidget* parent, QRect r, int pixelSize, bool bold, bool underline, QColor colour,
                  Qt::Alignment align, const QString& text)
{
    auto* l = new QLabel(text, parent);
    l->setGeometry(r);
    QFont f = l->font();
    f.setPixelSize(pixelSize);
    f.setBold(bold);
    f.setUnderline(underline);
    l->setFont(f);
    QPalette pal = l->palette();
    pal.setColor(QPalette::WindowText, colour);
    l->setPalette(pal);
    l->setAlignment(align | Qt::AlignVCenter);
    l->setAttribute(Qt::WA_TranslucentBackground);
    l->setTextInteractionFlags(Qt::NoTextInteraction);
    return l;
}
}

intr::intr(QWidget* parent) : QWidget(parent)
{
    setWindowFlags(Qt::Window | Qt::FramelessWindowHint);
    setAttribute(Qt::WA_TranslucentBackground);
    setAttribute(Qt::WA_DeleteOnClose);
    setFixedSize(483, 310);
    setWindowTitle(QString());

    timer3_ = new QTimer(this);
    timer3_->setInterval(300);
    connect(timer3_, &QTimer::timeout, this, &intr::Timer3_Action);
    label5_ = makeLabel(this, {76, 249, 287, 15}, 13, true, false, QColor(0xFF, 0x80, 0x00), Qt::AlignLeft,
                        QStringLiteral("Free editor and librarian for Linux"));
    labver_ = makeLabel(this, {33, 177, 430, 17}, 12, false, false, QColor(0x00, 0xFF, 0x00), Qt::AlignLeft,
                        QString());
    buttonC_ = new ButtonClassSilver(QStringLiteral("OK"), this);
    buttonC_->setGeometry(395, 268, 60, 22);
    buttonC_->offsetL = 20;
    buttonC_->offsetT = 15;
    buttonC_->hide();
    connect(buttonC_, &ButtonClassSilver::Click, this, &QWidget::close);
    label51_ = makeLabel(this, {143, 275, 211, 15}, 13, true, true, QColor(0x80, 0x80, 0xFF), Qt::AlignHCenter,
                         QStringLiteral("Help: README.md"));
    timer1_ = new QTimer(this);
    timer1_->setInterval(500);
    timer1_->setSingleShot(true);
    connect(timer1_, &QTimer::timeout, this, &QWidget::close);

    // Centred on the primary screen's usable area; with no screen the window keeps its default
    // place.
    if (const QScreen* screen = QGuiApplication::primaryScreen())
        move(screen->availableGeometry().center() - rect().center());
    Event_Open();
}

QString intr::versionLine()
{
    return QStringLiteral("Software Version ") + QStringLiteral(QFORGE_VERSION) + QStringLiteral("   Model Mode ")
        + SYNTH_TYPE;
}

void intr::Event_Open()
{
    labver_->setText(versionLine());
    if (Q_Declar::AboutScreen) {
        buttonC_->show();
        aboutS_ = true;
    } else {
        timer3_->start();
        // Set on the first opening so that every later window in the run takes the About branch.
        Q_Declar::AboutScreen = true;
    }
    pic_ = Pictures::get(QStringLiteral("mQSplash.bmp")).toImage();
}

void intr::paintEvent(QPaintEvent*)
{
    QPainter p(this);
    // Clearing with Source mode first makes the whole window transparent, so the areas the picture
    // leaves uncovered or translucent show the desktop rather than old pixels.
    p.setCompositionMode(QPainter::CompositionMode_Source);
    p.fillRect(rect(), Qt::transparent);
    p.setCompositionMode(QPainter::CompositionMode_SourceOver);
    p.drawImage(0, 0, pic_);
}

void intr::changeEvent(QEvent* event)
{
    // Only the About window closes on losing focus; the isActive test keeps repeated focus changes
    // from restarting the 500 ms countdown.
    if (event->type() == QEvent::ActivationChange && !isActiveWindow() && aboutS_ && !timer1_->isActive())
        timer1_->start();
    QWidget::changeEvent(event);
}

void intr::Timer3_Action()
{
    // Counted before the step runs, so the first tick is step 1 and a failure report names the
    // step that threw.
    ++g3_;
    try {
        runStep();
    } catch (const std::exception& e) {
        // Stopping the timer first ends the sequence, so no later step runs on top of a failed
        // one.
        timer3_->stop();
        App_Module::reportStartupFailure(QStringLiteral("start-up step %1").arg(g3_), QString::fromLocal8Bit(e.what()));
    } catch (...) {
        timer3_->stop();
        App_Module::reportStartupFailure(QStringLiteral("start-up step %1").arg(g3_), QStringLiteral("unknown error"));
    }
}

void intr::runStep()
{
    switch (g3_) {
    case 2:
        if (const auto& load = AppServices::services().loadEditorData)
            load();
        if (const auto& load = AppServices::services().loadOfflineSounds)
            load();
        if (const auto& load = AppServices::services().loadOfflineMultis)
            load();
        break;
    case 3:
        Win::QMain();
        break;
    case 9: {
        timer3_->stop();
        hide();
        ::QMain& main = Win::QMain();
        main.show();
        main.raise();
        main.activateWindow();
        // Without a MIDI service the user hears why only now: no box holds up start-up.
        QTimer::singleShot(0, &main, [] { MidiSession::TellNoClient(); });
        for (int i = 128; i <= 255; ++i)
            SP_LSB[i] = 1;
        for (int i = 256; i <= 383; ++i)
            SP_LSB[i] = 2;
        close();
        break;
    }
    default:
        break;
    }
}

namespace Win {
::intr& intr()
{
    return SingleWindows::get(current);
}
bool intrExists() { return !current.isNull(); }
void showAbout()
{
    ::intr& w = intr();
    w.show();
    w.raise();
    w.activateWindow();
}
}
