#include "app/QMain.h"

#include <QCloseEvent>
#include <QKeyEvent>
#include <QMenuBar>
#include <QMessageBox>
#include <QPainter>

#include "app/App_Module.h"
#include "app/AppServices.h"
#include "app/EditorActions.h"
#include "app/ParamQueues.h"
#include "app/intr.h"
#include "app/pictures/Pictures.h"
#include "model/Public_Properties_Module.h"

using namespace Public_Properties_Module;

namespace {

const QColor Background(0x22, 0x23, 0x24);

class Canvas : public QWidget {
public:
    using QWidget::QWidget;

protected:
    void paintEvent(QPaintEvent*) override
    {
        QPainter p(this);
        p.fillRect(rect(), Background);
    }
};

QHash<QString, QMain::ComponentFactory>& factories()
{
    static QHash<QString, QMain::ComponentFactory> f;
    return f;
}

struct Parking {
    const char* name;
    QRect geometry;
};
// Where each screen component waits, hidden, until a screen shows it.
constexpr Parking Parked[] = {
    {"mQSoundBar", {277, -42, 20, 10}}, {"mQMultiBar", {324, -46, 20, 10}}, {"MultiBank", {163, -46, 20, 10}},
    {"MultiEdit", {52, -42, 20, 10}},   {"MultiInst", {0, -46, 20, 10}},    {"SoundBank", {106, -46, 20, 10}},
    {"InstE", {223, -42, 22, 10}},
};

QKeySequence shortcutOf(const char* text)
{
    QString s = QString::fromLatin1(text);
    s.replace(QStringLiteral("Cmd+"), QStringLiteral("Ctrl+"));
    return QKeySequence(s);
}

QMain* instance = nullptr;

} // namespace

void QMain::setComponentFactory(const QString& name, ComponentFactory factory)
{
    factories().insert(name, std::move(factory));
}

QMain::QMain(QWidget* parent) : QMainWindow(parent)
{
    // The opening steps may already reach the window through its accessor.
    if (!instance)
        instance = this;
    Layout();
    CreateControls();
    Event_Open();
}

QMain::~QMain()
{
    EditorActions::setChangedHook({});
    if (instance == this)
        instance = nullptr;
}

void QMain::Layout()
{
    buildMenus();
    setWindowTitle(QStringLiteral("QForge"));
    canvas_ = new Canvas(this);
    canvas_->setObjectName(QStringLiteral("canvas"));
    canvas_->setFocusPolicy(Qt::ClickFocus);
    setCentralWidget(canvas_);
    setMinimumSize(64, 64);
    resize(1017, 686 + menuBar()->sizeHint().height());
}

void QMain::CreateControls()
{
    auto timer = [this](int ms, void (QMain::*handler)()) {
        auto* t = new QTimer(this);
        t->setInterval(ms);
        connect(t, &QTimer::timeout, this, handler);
        return t;
    };
    mltParTmr_ = timer(5, &QMain::MltParTmr_Action);
    sndParTmr_ = timer(5, &QMain::SndParTmr_Action);
    glbParTmr_ = timer(5, &QMain::GlbParTmr_Action);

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
    statA_ = label("StatA", {637, 0, 269, 13}, QColor(0xEF, 0xEF, 0xEF));
    statB_ = label("StatB", {637, 14, 285, 13}, QColor(0xE6, 0xE6, 0xE6));
    statC_ = label("StatC", {637, 28, 199, 13}, QColor(0xF0, 0xF0, 0xF0));

    toolBar_ = new TooBarItemClass(canvas_, 10);
    toolBar_->setObjectName(QStringLiteral("ToolBarX"));
    toolBar_->setGeometry(4, 2, 630, 45);
    connect(toolBar_, &TooBarItemClass::Click, this, &QMain::ToolBarX_Click);

    keymbs_ = new KeyCodes(this);
    timerNote_ = timer(10, &QMain::TimerNote_Action);

    for (const Parking& park : Parked) {
        const QString name = QString::fromLatin1(park.name);
        const auto factory = factories().value(name);
        QWidget* w = factory ? factory(canvas_) : nullptr;
        if (!w)
            continue;
        w->setParent(canvas_);
        w->setObjectName(name);
        w->setGeometry(park.geometry);
        w->setFocusPolicy(Qt::NoFocus);
        w->hide();
        components_.insert(name, w);
    }
}

QAction* QMain::addItem(QMenu* menu, const char* name, const char* caption, const char* shortcut,
                        const char* icon, std::function<void()> handler, std::function<bool()> available)
{
    QAction* a = menu->addAction(QString::fromLatin1(caption));
    a->setObjectName(QString::fromLatin1(name));
    if (shortcut && *shortcut)
        a->setShortcut(shortcutOf(shortcut));
    if (icon)
        a->setIcon(QIcon(Pictures::get(QString::fromLatin1(icon))));
    if (handler)
        connect(a, &QAction::triggered, this, [handler = std::move(handler)] { handler(); });
    availability_.insert(a, available ? std::move(available) : [] { return false; });
    items_.insert(a->objectName().toLower(), a);
    return a;
}

void QMain::buildMenus()
{
    QMenuBar* bar = menuBar();
    auto menu = [&](QMenu* parent, const char* name, const char* caption) {
        QMenu* m = parent ? parent->addMenu(QString::fromLatin1(caption)) : bar->addMenu(QString::fromLatin1(caption));
        m->setObjectName(QString::fromLatin1(name));
        m->menuAction()->setObjectName(QString::fromLatin1(name));
        items_.insert(QString::fromLatin1(name).toLower(), m->menuAction());
        connect(m, &QMenu::aboutToShow, this, &QMain::refreshMenuStates);
        return m;
    };
    auto separator = [&](QMenu* m, const char* name) {
        QAction* a = m->addSeparator();
        a->setObjectName(QString::fromLatin1(name));
        items_.insert(QString::fromLatin1(name).toLower(), a);
    };
    // An item that performs a numbered editor action.
    auto act = [&](QMenu* m, const char* name, const char* caption, const char* shortcut, const char* icon,
                   int number) {
        return addItem(m, name, caption, shortcut, icon, [number] { EditorActions::perform(number); },
                       [number] { return EditorActions::has(number); });
    };
    // An item whose command comes from a service that may not be there yet.
    auto service = [&](QMenu* m, const char* name, const char* caption, const char* shortcut, const char* icon,
                       std::function<void()> AppServices::Services::*entry) {
        return addItem(m, name, caption, shortcut, icon,
                       [entry] {
                           if (const auto& f = AppServices::services().*entry)
                               f();
                       },
                       [entry] { return bool(AppServices::services().*entry); });
    };
    // An item that has no command.
    auto inert = [&](QMenu* m, const char* name, const char* caption, const char* shortcut) {
        return addItem(m, name, caption, shortcut, nullptr, {}, {});
    };
    auto always = [] { return true; };

    QMenu* file = menu(nullptr, "mnuFile", "&File");
    act(file, "FileLoadQData", "Load Q Data", "Cmd+O", "i_open.bmp", 109);
    act(file, "FileSaveQData", "Save Q Data", "Cmd+S", "i_save.bmp", 106);
    separator(file, "UntitledSeparator0");
    act(file, "LibrariansSoundLibrarian", "Sound Librarian", "Cmd+L", "i_Lib.bmp", 120);
    separator(file, "UntitledSeparator8");
    act(file, "FileLoadMultiArrangement", "Load Multi Arrangement", "Cmd+Shift+O", nullptr, 200);
    act(file, "FileSaveMultiArrangement", "Save Multi Arrangement", "Cmd+Shift+S", nullptr, 201);
    separator(file, "UntitledSeparator12");
    service(file, "FilePatchView", "Patch View", "Cmd+K", nullptr, &AppServices::Services::showPatchView);
    separator(file, "UntitledSeparator7");
    service(file, "FilePreloadFactory", "Preload Factory", "", "i_Q.bmp", &AppServices::Services::preloadFactory);
    separator(file, "UntitledSeparator");
    act(file, "FilePreferences", "Preferences", "", nullptr, 700);
    separator(file, "UntitledSeparator11");
    QAction* quit = addItem(file, "mnuEx", "Quit", "Cmd+Q", nullptr, [] { App_Module::requestQuit(); }, always);
    quit->setMenuRole(QAction::QuitRole);

    QMenu* edit = menu(nullptr, "EditMenu", "Edit");
    act(edit, "EditCopySound", "Copy Sound", "Cmd+C", "i_copy.bmp", 300);
    act(edit, "EditPasteSound", "Paste  Sound", "Cmd+V", "i_paste.bmp", 389);
    act(edit, "EditRenameSound", "Rename Sound", "Cmd+N", nullptr, 399);
    act(edit, "EditWriteSound", "Write Sound", "Cmd+W", "i_write.bmp", 102);
    separator(edit, "UntitledSeparator6");
    act(edit, "EditCopyMulti", "Copy Multi", "Cmd+Shift+C", "i_copy.bmp", 400);
    act(edit, "EditPasteMulti", "Paste Multi", "Cmd+Shift+V", "i_paste.bmp", 489);
    act(edit, "EditRenameMulti", "Rename Multi", "Cmd+Shift+N", nullptr, 499);
    act(edit, "EditWriteMulti", "Write Multi", "Cmd+Shift+W", "i_write.bmp", 103);

    QMenu* mode = menu(nullptr, "mnuMod", "&Mode");
    act(mode, "mnuMode0", "&SOUND", "F5", nullptr, 119);
    act(mode, "mnuMode1", "&MULTI", "F6", nullptr, 118);

    QMenu* midi = menu(nullptr, "mnuMi", "MIDI");
    act(midi, "MidiMidiSetup", "MIDI Setup", "F2", "i_ms.bmp", 101);
    separator(midi, "UntitledSeparator1");
    act(midi, "ReceiveAllData", "Receive All Data", "Cmd+R", "i_rec.bmp", 145);
    QMenu* receive = menu(midi, "MidiReceive", "Receive");
    act(receive, "ReceiveBankA", "Sound Bank A", "", nullptr, 140);
    act(receive, "ReceiveBankB", "Sound Bank B", "", nullptr, 141);
    act(receive, "ReceiveBankC", "Sound Bank C", "", nullptr, 142);
    act(receive, "ReceiveBankD", "Sound Bank X", "", nullptr, 143);
    separator(receive, "UntitledSeparator2");
    act(receive, "ReceiveDrumBankA", "Drum Bank A", "", nullptr, 180);
    act(receive, "ReceiveDrumBankX", "Drum Bank X", "", nullptr, 181);
    separator(receive, "UntitledSeparator5");
    act(receive, "ReceiveMultiBankA", "Multi Bank A", "", nullptr, 130);
    act(receive, "ReceiveMultiBankX", "Multi Bank X", "", nullptr, 131);
    act(midi, "MidiReceiveMultiArrangement", "Receive Multi Arrangement", "Cmd+Shift+R", nullptr, 110);
    separator(midi, "UntitledSeparator4");
    act(midi, "TransmitTransmitAll", "Transmit All Data", "Cmd+T", "i_send.bmp", 165);
    QMenu* transmit = menu(midi, "MidiTransmit", "Transmit");
    act(transmit, "TransmitBankA", "Sound Bank A", "", nullptr, 160);
    act(transmit, "TransmitBankB", "Sound Bank B", "", nullptr, 161);
    act(transmit, "TransmitBankC", "Sound Bank C", "", nullptr, 162);
    act(transmit, "TransmitBankX", "Sound Bank X", "", nullptr, 163);
    separator(transmit, "UntitledSeparator3");
    act(transmit, "TransmitDrumBankD", "Drum Bank D", "", nullptr, 170);
    act(transmit, "TransmitDrumBankX", "Drum Bank X", "", nullptr, 171);
    separator(transmit, "UntitledSeparator10");
    act(transmit, "TransmitMultiBankA", "Multi Bank A", "", nullptr, 150);
    act(transmit, "TransmitMultiBankX", "Multi Bank X", "", nullptr, 151);
    act(midi, "MidiTransmitMultiArrangement", "Transmit Multi Arrangement", "Cmd+Shift+T", nullptr, 122);
    separator(midi, "UntitledSeparator13");
    act(midi, "mnuGS", "&Global Settings", "Cmd+G", nullptr, 111);

    QMenu* tools = menu(nullptr, "mnuTools", "&Tools");
    act(tools, "mnuPiano", "&V-Piano", "Cmd+P", "i_piano.bmp", 114);
    inert(tools, "mnuJoy", "&CC Joystick", "");

    QMenu* generator = menu(nullptr, "Generator", "Generator");
    act(generator, "MnuGene", "Sound Genetics", "Cmd+G", nullptr, 117);
    inert(generator, "SoundGeneticsMorpher", "Morpher", "Cmd+Shift+G");

    QMenu* shots = menu(nullptr, "mnuShot", "&Snapshots");
    act(shots, "mnuASS", "&Add Snapshot", "F7", nullptr, 115);
    act(shots, "mnuVSS", "&View Snapshots", "F8", nullptr, 116);

    QMenu* model = menu(nullptr, "mnuml", "Mo&del");
    addItem(model, "mnuModel0", "MicroQ", "", nullptr, [this] { chooseModel(ModelMicroQ); }, always)
        ->setCheckable(true);
    addItem(model, "mnuModel1", "Q/QRack", "", nullptr, [this] { chooseModel(ModelQ); }, always)
        ->setCheckable(true);

    QMenu* help = menu(nullptr, "mnuh", "&Help");
    addItem(help, "HelpAbout", "About", "", nullptr, [] { Win::showAbout(); }, always);
    separator(help, "UntitledSeparator9");
    addItem(help, "HelpHelpContents", "Help Contents", "", nullptr, [] { App_Module::openHelp(); }, always);
    inert(help, "HelpKeyboardAssignment", "Keyboard Assignment", "");

    EditorActions::setChangedHook([this] { refreshMenuStates(); });
    refreshMenuStates();
}

QAction* QMain::item(const QString& name) const { return items_.value(name.toLower()); }

void QMain::refreshMenuStates()
{
    for (auto it = availability_.cbegin(); it != availability_.cend(); ++it)
        it.key()->setEnabled(it.value()());
}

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

void QMain::ToolBarX_Click(const QString& caption)
{
    static const std::pair<const char*, int> Table[] = {
        {"Multi", 118}, {"Sound", 119}, {"Open", 107},    {"Save", 104},    {"Receive", 110},
        {"Send", 122},  {"Write M", 103}, {"Write S", 102}, {"Global", 111}, {"Midi", 101},
    };
    for (const auto& [text, number] : Table) {
        if (caption.compare(QLatin1String(text), Qt::CaseInsensitive) == 0) {
            EditorActions::perform(number);
            return;
        }
    }
}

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

void QMain::MltParTmr_Action()
{
    if (!ParamQueues::applyOneMulti([this](const QString& text) { statA_->setText(text); }))
        mltParTmr_->stop();
}

void QMain::chooseModel(int model)
{
    App_Module::chooseModel(model, this);
    // The check marks keep showing the model the editor runs with.
    mnuModel0()->setChecked(Q_Synth == ModelMicroQ);
    mnuModel1()->setChecked(Q_Synth == ModelQ);
}

void QMain::keyPressEvent(QKeyEvent* event)
{
    if (const auto& play = AppServices::services().playNoteOn; play && !event->text().isEmpty()) {
        play(event->text());
        if (notes[qBound(0, KeyCodes::charCodeOf(event->key()), int(notes.size()) - 1)] == 1)
            timerNote_->start();
    }
    event->ignore();
}

void QMain::changeEvent(QEvent* event)
{
    if (event->type() == QEvent::ActivationChange) {
        if (isActiveWindow())
            canvas_->setFocus();
        else
            releaseAllNotes(); // key releases are not seen while another window has the keyboard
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
    if (!instance)
        instance = new ::QMain;
    return *instance;
}
bool QMainExists() { return instance != nullptr; }
void destroyQMain()
{
    delete instance;
    instance = nullptr;
}
}
