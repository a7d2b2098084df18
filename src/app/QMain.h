#pragma once
// The main window: one instance for the whole run, created hidden on first use. Its top
// strip holds the tool bar and three status lines; the screens below are components that
// their subsystems build (registered with setComponentFactory), parked until a screen
// switch shows them.
#include <QHash>
#include <QLabel>
#include <QMainWindow>
#include <QPointer>
#include <QTimer>
#include <array>
#include <functional>

#include "app/KeyCodes.h"
#include "app/TooBarItemClass.h"
#include "app/menus/NamedMenuBar.h"
#include "ui/ScreenComponents.h"

class QAction;
class Menu_QMain;

class QMain : public QMainWindow {
    Q_OBJECT
public:
    explicit QMain(QWidget* parent = nullptr);
    ~QMain() override;

    // Controls.
    QTimer* MltParTmr() const { return mltParTmr_; }
    QTimer* SndParTmr() const { return sndParTmr_; }
    QTimer* GlbParTmr() const { return glbParTmr_; }
    QTimer* TimerNote() const { return timerNote_; }
    QLabel* StatA() const { return statA_; }
    QLabel* StatB() const { return statB_; }
    QLabel* StatC() const { return statC_; }
    TooBarItemClass* ToolBarX() const { return toolBar_; }
    KeyCodes* keymbs() const { return keymbs_; }
    // The widget the controls and screen components sit on (content coordinates).
    QWidget* canvas() const { return canvas_; }

    // Screen components; null until their subsystem provides them.
    using Screen = ScreenComponents::Screen;
    QWidget* mQSoundBar() const { return component(Screen::mQSoundBar); }
    QWidget* mQMultiBar() const { return component(Screen::mQMultiBar); }
    QWidget* MultiBank() const { return component(Screen::MultiBank); }
    QWidget* MultiEdit() const { return component(Screen::MultiEdit); }
    QWidget* MultiInst() const { return component(Screen::MultiInst); }
    QWidget* SoundBank() const { return component(Screen::SoundBank); }
    QWidget* InstE() const { return component(Screen::InstE); }
    QWidget* component(Screen screen) const { return components_[int(screen)]; }

    using ComponentFactory = std::function<QWidget*(QWidget* canvas)>;
    // A subsystem that provides a screen component registers how to build it; the window
    // builds it (hidden, parked) when it is created.
    static void setComponentFactory(Screen screen, ComponentFactory factory);

    // The on-screen keyboard embedded by the V-Piano command, or null.
    QPointer<QWidget> GrandPiano;

    // The installed main menu bar.
    Menu_QMain* menuBarQMain() const { return menuBar_; }
    // A menu item by name (case-insensitive), menus and separators included; null if none.
    QAction* item(const QString& name) const;
    QAction* mnuModel0() const { return item(QStringLiteral("mnuModel0")); }
    QAction* mnuModel1() const { return item(QStringLiteral("mnuModel1")); }
    QAction* mnuEx() const { return item(QStringLiteral("mnuEx")); }
    // Enables each menu item and tool bar button whose command can run now.
    void refreshMenuStates();

    // The menu handlers, by the name of the entry each serves.
    MenuHandlers menuHandlers();
    // The editor action of a tool bar caption (letter case ignored), 0 for none.
    static int toolBarAction(const QString& caption);

    // Handlers.
    void ToolBarX_Click(const QString& caption);
    void TimerNote_Action();
    void SndParTmr_Action();
    void GlbParTmr_Action();
    void MltParTmr_Action();
    void chooseModel(int model);
    // Releases every sounding computer-keyboard note (focus lost, quit).
    void releaseAllNotes();
    // A key typed in any window (main, editor or tool window): the computer-keyboard note input plays it, and a note
    // that starts is released by the note sweep when its key goes up.
    void playKey(const QString& text, int qtKey);

    // Closing is refused unless the application is quitting.
    static inline bool appQuitting = false;

protected:
    void keyPressEvent(QKeyEvent* event) override;
    void changeEvent(QEvent* event) override;
    void closeEvent(QCloseEvent* event) override;

private:
    void Layout();
    void CreateControls();
    void AddMenuHandlers();
    void Event_Open();

    QWidget* canvas_ = nullptr;
    QTimer* mltParTmr_ = nullptr;
    QTimer* sndParTmr_ = nullptr;
    QTimer* glbParTmr_ = nullptr;
    QTimer* timerNote_ = nullptr;
    QLabel* statA_ = nullptr;
    QLabel* statB_ = nullptr;
    QLabel* statC_ = nullptr;
    TooBarItemClass* toolBar_ = nullptr;
    KeyCodes* keymbs_ = nullptr;
    std::array<QWidget*, ScreenComponents::ScreenCount> components_{};
    Menu_QMain* menuBar_ = nullptr;
};

namespace Win {
// The main window, created (hidden, its opening steps run) on first use.
::QMain& QMain();
bool QMainExists();
// Ends the main window (quit, tests).
void destroyQMain();
}
