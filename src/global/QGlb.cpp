/*
 * The window holds the GlobalClass page, an answer line and a Close button. The constructor
 * connects Notifier's display and DumpApplied signals and sets Global_ON. Each WindowActivate asks
 * the synth for its global dump and starts a single-shot timer. DumpApplied stops the timer and
 * hides the line; if the timer runs out first, the line shows NoAnswerText. Event_Close runs at
 * most once, from either closeEvent or the destructor, and undoes the connections and Global_ON.
 * Page edits and menu picks go to Global_Module, renumbered on the microQ.
 */
#include "global/QGlb.h"

#include <QCloseEvent>
#include <QLabel>
#include <QPointer>
#include <QPushButton>

#include "global/GlobalClass.h"
#include "global/GlobalTexts.h"
#include "global/Global_Module.h"
#include "midi/qmidi.h"
#include "model/Public_Properties_Module.h"
#include "ui/Migration_Module.h"

using namespace Public_Properties_Module;

namespace {

// WA_DeleteOnClose deletes the window on close and the QPointer then reads null, so Open builds a
// fresh window the next time.
QPointer<QGlb> GlbWindow;

} // namespace

QString QGlb::NoAnswerText()
{
    return QStringLiteral("No answer from the synth: check the MIDI ports and the Device ID.");
}

QGlb::QGlb(QWidget* parent)
    : QWidget(parent, Qt::Dialog | Qt::CustomizeWindowHint | Qt::WindowTitleHint | Qt::WindowCloseButtonHint)
{
    setAttribute(Qt::WA_DeleteOnClose);
    setWindowTitle(QStringLiteral("Global Settings"));
    setFixedSize(655, 342);
    QPalette pal = palette();
    pal.setColor(QPalette::Window, GlobalClass::Background());
    setPalette(pal);
    setAutoFillBackground(true);

    page_ = new GlobalClass(this);
    // The page takes the top 307 pixels; the answer line and Close share the strip below it (y 312
    // to 334).
    page_->setGeometry(0, 0, 655, 307);
    page_->Open();
    connect(page_, &GlobalClass::ValueChanged, this, &QGlb::GlobParChange);
    connect(page_, &GlobalClass::ShowMenu, this, &QGlb::GlobalC_ShowMenu);

    answer_ = new QLabel(this);
    answer_->setGeometry(10, 312, 520, 22);
    answer_->hide();

    close_ = new QPushButton(QStringLiteral("Close"), this);
    close_->setGeometry(545, 312, 80, 22);
    connect(close_, &QPushButton::clicked, this, &QWidget::close);

    noAnswer_.setSingleShot(true);
    connect(&noAnswer_, &QTimer::timeout, this, [this] { answer_->setText(NoAnswerText()); answer_->show(); });

    // Event_Open: the routing shows what it stores on this page from now on.
    Global_Module::GlobalSignals* globals = &Global_Module::Notifier();
    connect(globals, &Global_Module::GlobalSignals::Global_ParRQ, page_, &GlobalClass::Global_ParRQ);
    connect(globals, &Global_Module::GlobalSignals::Global_ParMQ, page_, &GlobalClass::Global_ParMQ);
    connect(globals, &Global_Module::GlobalSignals::DumpApplied, this, &QGlb::dumpApplied);
    Global_Module::Global_ON = true;
}

QGlb::~QGlb()
{
    Event_Close();
}

void QGlb::Event_Close()
{
    // closeEvent and then the destructor both reach here; the flag makes the second call a no-op.
    if (closed_)
        return;
    closed_ = true;
    noAnswer_.stop();
    Global_Module::Global_ON = false;
    QObject::disconnect(&Global_Module::Notifier(), nullptr, page_, nullptr);
    QObject::disconnect(&Global_Module::Notifier(), nullptr, this, nullptr);
}

void QGlb::Event_Activate()
{
    qmidi::Dump_reqest(4, 0, 0);
    noAnswer_.start(NoAnswerMs);
    setFocus();
}

void QGlb::dumpApplied()
{
    noAnswer_.stop();
    answer_->hide();
}

bool QGlb::event(QEvent* e)
{
    // Activations after the close request no dump and start no timer.
    if (e->type() == QEvent::WindowActivate && !closed_)
        Event_Activate();
    return QWidget::event(e);
}

void QGlb::closeEvent(QCloseEvent* e)
{
    Event_Close();
    QWidget::closeEvent(e);
}

void QGlb::GlobParChange(int index, int value)
{
    if (Q_Synth == ModelQ) {
        Global_Module::Global_Parameter(index, value);
    } else if (Q_Synth == ModelMicroQ) {
        const int number = GlobalTexts::MicroNumberOfBox(index);
        // A box the microQ has no number for, such as 27, is dropped.
        if (number >= 0)
            Global_Module::Global_ParaMicro(number, value);
    }
}

void QGlb::GlobalC_ShowMenu(int index)
{
    // Cleared first so a box without a menu leaves no stale index. It is set before the popup
    // because C_Menu reads it; a dismissed popup or a choice out of range sends nothing.
    CMenuIndex = 0;
    const QStringList entries = GlobalTexts::MenuEntries(Q_Synth, index);
    if (entries.isEmpty())
        return;
    CMenuIndex = index;
    const int chosen = Migration_Module::PopMeMenu(entries);
    if (chosen < 0 || chosen >= entries.size())
        return;
    C_Menu(entries[chosen]);
}

void QGlb::C_Menu(const QString& text)
{
    if (text.isEmpty() || !text[0].isDigit())
        return;
    // Only the first character is read, which is enough because every menu list has at most ten
    // entries.
    GlobParChange(int(CMenuIndex), text[0].digitValue());
}

namespace GlobalSettings {

void Open()
{
    if (!GlbWindow) {
        GlbWindow = new QGlb();
        // Modal for the user, without a nested event loop: the action returns at once.
        GlbWindow->setWindowModality(Qt::ApplicationModal);
    }
    GlbWindow->show();
    GlbWindow->raise();
    GlbWindow->activateWindow();
}

void Reset()
{
    // The destructor runs Event_Close, so Global_ON is cleared and the connections are dropped.
    if (GlbWindow)
        delete GlbWindow.data();
}

} // namespace GlobalSettings

QGlb* Win::QGlbOpen()
{
    return GlbWindow.data();
}
