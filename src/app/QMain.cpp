/*
 * Builds and runs the single main window. The constructor registers the window as the shared
 * instance, installs the menu bar and a painted canvas, then creates the timers, the status
 * labels, the tool bar and the screen components that registered factories provide, and runs the
 * opening steps that set the model check marks and send the synth its mode. Three parameter timers
 * hand queued parameter changes to ParamQueues and show each report on StatA, while a note timer
 * releases computer-keyboard notes whose keys have gone up. Win::QMain creates the window on first
 * use, and a close request is refused unless appQuitting is set.
 */
#include "app/QMain.h"

#include <QApplication>
#include <QCloseEvent>
#include <QKeyEvent>
#include <QMenuBar>
#include <QMessageBox>
#include <QPainter>

#include "app/App_Module.h"
#include "app/AppServices.h"
#include "app/EditorActions.h"
#include "ui/ScreenComponents.h"
#include "midi/ParamQueues.h"
#include "app/intr.h"
#include "app/menus/Menu_QMain.h"
#include "ui/pictures/Pictures.h"
#include "model/Public_Properties_Module.h"

using namespace Public_Properties_Module;

namespace {

// The same colour as the tool bar's background, so the top strip and the canvas show as one
// surface.
const QColor Background(0x22, 0x23, 0x24);

class MainCanvas : public QWidget {
public:
    using QWidget::QWidget;

protected:
    void paintEvent(QPaintEvent*) override
    {
        QPainter p(this);
        p.fillRect(rect(), Background);
    }
};

// A function-local static is constructed on its first call, so a factory can be registered before
// the window exists, whatever order the registrations run in.
std::array<QMain::ComponentFactory, ScreenComponents::ScreenCount>& factories()
{
    static std::array<QMain::ComponentFactory, ScreenComponents::ScreenCount> f;
    return f;
}

struct Parking {
    QMain::Screen screen;
    QRect geometry;
};
// Where each screen component waits, hidden, until a screen shows it.
constexpr Parking Parked[] = {
    {QMain::Screen::mQSoundBar, {277, -42, 20, 10}}, {QMain::Screen::mQMultiBar, {324, -46, 20, 10}},
    {QMain::Screen::MultiBank, {163, -46, 20, 10}},  {QMain::Screen::MultiEdit, {52, -42, 20, 10}},
    {QMain::Screen::MultiInst, {0, -46, 20, 10}},    {QMain::Screen::SoundBank, {106, -46, 20, 10}},
    {QMain::Screen::InstE, {223, -42, 22, 10}},
};

QMain* instance = nullptr;

} // namespace

// Only registrations made before the window is built take effect, because CreateControls reads the
// table once. The screen must be below ScreenCount, since the array index is unchecked.
void QMain::setComponentFactory(Screen screen, ComponentFactory factory)
{
    factories()[int(screen)] = std::move(factory);
}

QMain::QMain(QWidget* parent) : QMainWindow(parent)
{
    // The opening steps may already reach the window through its accessor.
    if (!instance)
        instance = this;
    // The lookup goes through the instance each time, so it yields null before the window exists
    // and after it is destroyed.
    ScreenComponents::Lookup = [](Screen screen) { return instance ? instance->component(screen) : nullptr; };
    Layout();
    CreateControls();
    AddMenuHandlers();
    Event_Open();
}

// Emptying the hook means EditorActions keeps no callable that reaches into a window being
// destroyed. The instance is cleared only if it is this window, so destroying a second window
// leaves the registered one in place.
QMain::~QMain()
{
    EditorActions::setChangedHook({});
    if (instance == this)
        instance = nullptr;
}

void QMain::Layout()
{
    menuBar_ = &Win::Menu_QMain();
    setMenuBar(menuBar_);
    setWindowTitle(QStringLiteral("QForge"));
    canvas_ = new MainCanvas(this);
    canvas_->setObjectName(QStringLiteral("canvas"));
    canvas_->setFocusPolicy(Qt::ClickFocus);
    setCentralWidget(canvas_);
    setMinimumSize(64, 64);
    // The menu bar's height is added so that the content area under it stays about 1017 by 686
    // pixels.
    resize(1017, 686 + menuBar()->sizeHint().height());
}

void QMain::CreateControls()
{
    // Each timer is created stopped and belongs to the window. Nothing runs until some code starts
    // it.
    auto timer = [this](int ms, void (QMain::*handler)()) {
        auto* t = new QTimer(this);
        t->setInterval(ms);
        connect(t, &QTimer::timeout, this, handler);
        return t;
    };
    mltParTmr_ = timer(5, &QMain::MltParTmr_Action);
    sndParTmr_ = timer(5, &QMain::SndParTmr_Action);
    glbParTmr_ = timer(5, &QMain::GlbParTmr_Action);

    // Each label starts with "---" as its text. A translucent background lets the canvas fill show
    // through, and the label takes no focus or text selection.
    auto label = [this](const char* name, QRect r, QColor colour) {
        auto* l = new QLabel(QStringLiteral("---"), canvas_);
        l->setObjectName(QString::fromLatin1(name));
        l->setGeometry(r);
        QFont f = l->font();
        f.setPixelSize(11);
        l->setFont(f);
        QPalette pal = l->palette();
        pal.setColor(QPalette::WindowText, colour);
        l->setPalette(pal);
        l->setAttribute(Qt::WA_TranslucentBackground);
        l->setTextInteractionFlags(Qt::NoTextInteraction);
        l->setFocusPolicy(Qt::NoFocus);
        return l;
    };
    // Wider than the lines below it, up to the window's edge: the texts of what the synth did
    // not get and of the messages it sent must show whole.
    statA_ = label("StatA", {637, 0, 376, 13}, QColor(0xEF, 0xEF, 0xEF));
    statB_ = label("StatB", {637, 14, 285, 13}, QColor(0xE6, 0xE6, 0xE6));
    statC_ = label("StatC", {637, 28, 199, 13}, QColor(0xF0, 0xF0, 0xF0));

    // A bar of ten buttons. Its Click signal carries the caption of the clicked button to
    // ToolBarX_Click.
    toolBar_ = new TooBarItemClass(canvas_, 10);
    toolBar_->setObjectName(QStringLiteral("ToolBarX"));
    toolBar_->setGeometry(4, 2, 630, 45);
    connect(toolBar_, &TooBarItemClass::Click, this, &QMain::ToolBarX_Click);

    keymbs_ = new KeyCodes(this);
    timerNote_ = timer(10, &QMain::TimerNote_Action);
    // Key releases are not seen while another application has the keyboard; moving
    // between this application's own windows keeps the notes (the sweep sees every key).
    connect(qApp, &QGuiApplication::applicationStateChanged, this, [this](Qt::ApplicationState state) {
        if (state != Qt::ApplicationActive)
            releaseAllNotes();
    });

    // A screen with no factory, or whose factory returns null, keeps a null slot, so its accessor
    // returns null. Each built widget is reparented to the canvas whatever parent the factory gave
    // it, then parked and hidden.
    for (const Parking& park : Parked) {
        const auto& factory = factories()[int(park.screen)];
        QWidget* w = factory ? factory(canvas_) : nullptr;
        if (!w)
            continue;
        w->setParent(canvas_);
        w->setObjectName(ScreenComponents::screenName(park.screen));
        w->setGeometry(park.geometry);
        w->setFocusPolicy(Qt::NoFocus);
        w->hide();
        components_[int(park.screen)] = w;
    }
}

// The two check marks mirror Q_Synth. Each service is optional and skipped when unset. The device
// number is masked to seven bits because SysEx data bytes cannot have the top bit set.
void QMain::Event_Open()
{
    mnuModel0()->setChecked(Q_Synth == ModelMicroQ);
    mnuModel1()->setChecked(Q_Synth == ModelQ);
    NoInI = 1;
    const auto& s = AppServices::services();
    if (s.changeMode)
        s.changeMode(QMODE);
    if (s.sendSysex)
        s.sendSysex(QHEAD + char(Dev_Num & 0x7F) + char(0x07) + char(0xF7));
}

// Only codes from 'b' to 'z' are checked. Any key still down keeps the sweep running, and each
// note whose key is up and whose entry is 1 gets a note-off. The timer stops on the first tick
// that finds no key down.
void QMain::TimerNote_Action()
{
    bool held = false;
    const auto& release = AppServices::services().playNoteOff;
    for (int code = 'b'; code <= 'z'; ++code) {
        if (keymbs_->isDown(code))
            held = true;
        else if (notes[code] == 1 && release)
            release(code);
    }
    if (!held)
        timerNote_->stop();
}

// The key state is cleared first. Then every entry of the note table, not only the letters swept
// above, is released, and the sweep is stopped.
void QMain::releaseAllNotes()
{
    keymbs_->clear();
    if (const auto& release = AppServices::services().playNoteOff) {
        for (int code = 0; code < int(notes.size()); ++code)
            if (notes[code] == 1)
                release(code);
    }
    timerNote_->stop();
}

// The timer is stopped before the whole queue is drained in one call, so a restart made during the
// drain is not cancelled afterwards.
void QMain::SndParTmr_Action()
{
    sndParTmr_->stop();
    ParamQueues::drainSound([this](const QString& text) { statA_->setText(text); });
}

void QMain::GlbParTmr_Action()
{
    glbParTmr_->stop();
    ParamQueues::drainGlobal([this](const QString& text) { statA_->setText(text); });
}

// One multi change is applied per tick. The timer stops once applyOneMulti returns false.
void QMain::MltParTmr_Action()
{
    if (!ParamQueues::applyOneMulti([this](const QString& text) { statA_->setText(text); }))
        mltParTmr_->stop();
}

// The model change itself is left to App_Module, which gets this window as its parent.
void QMain::chooseModel(int model)
{
    App_Module::chooseModel(model, this);
    // The check marks keep showing the model the editor runs with.
    mnuModel0()->setChecked(Q_Synth == ModelMicroQ);
    mnuModel1()->setChecked(Q_Synth == ModelQ);
}

// Nothing plays without a note-on service or with empty text. The key's code is clamped into the
// note table, so a code of -1 reads entry 0 rather than memory outside the table.
void QMain::playKey(const QString& text, int qtKey)
{
    if (const auto& play = AppServices::services().playNoteOn; play && !text.isEmpty()) {
        play(text);
        // A note that now sounds is released by the sweep once its key is up.
        if (notes[qBound(0, KeyCodes::charCodeOf(qtKey), int(notes.size()) - 1)] == 1 && !timerNote_->isActive())
            timerNote_->start();
    }
}

// The event is marked ignored after playing, so Qt still passes it on as unhandled.
void QMain::keyPressEvent(QKeyEvent* event)
{
    playKey(event->text(), event->key());
    event->ignore();
}

// Giving the canvas focus on activation lets typed keys reach the window's key handling without a
// click first.
void QMain::changeEvent(QEvent* event)
{
    if (event->type() == QEvent::ActivationChange) {
        if (isActiveWindow())
            canvas_->setFocus();
    }
    QMainWindow::changeEvent(event);
}

void QMain::closeEvent(QCloseEvent* event)
{
    if (appQuitting)
        event->accept();
    else
        event->ignore();
}

namespace Win {
::QMain& QMain()
{
    // On first use the window is created without a parent.
    if (!instance)
        instance = new ::QMain;
    return *instance;
}
bool QMainExists() { return instance != nullptr; }
// Deleting a null instance does nothing. The destructor already clears the instance, and resetting
// it here again changes nothing.
void destroyQMain()
{
    delete instance;
    instance = nullptr;
}
}
