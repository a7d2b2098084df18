/*
 * Install registers widget factories for five main-window screens, then wires the sysex and file
 * views' signals to the editor's commands and to the sound and multi bars' labels. Every
 * connection uses the context object from Listeners::Renew, so Qt drops them when that object is
 * destroyed. The part helper looks up a screen's built component and yields null when the main
 * window or a component of the asked type is absent, so each handler just skips a missing bar. It
 * also hands MultiViews its owner, key-play and picker hooks, binds editor action 50 to the mixer
 * and tells QSnapShots whether the sound bank is visible.
 */
#include "app/Menu_Module.h"

#include "app/EditorActions.h"
#include "app/QMain.h"
#include "app/bars/mQMultiBarCon.h"
#include "app/bars/mQSoundBarCon.h"
#include "banks/BankRows.h"
#include "banks/PrgSel.h"
#include "sound/SndEdit.h"
#include "files/FileHooks.h"
#include "midi/SysexViews.h"
#include "model/Listeners.h"
#include "model/QSnapShots.h"
#include "multi/Chan_Mix.h"
#include "multi/MultiEditCon.h"
#include "multi/MultiInstCon.h"
#include "multi/MultiViews.h"

namespace Menu_Module {
namespace {

using Screen = QMain::Screen;

// Null when no main window exists, or when the screen's component is missing or is not a T
// (qobject_cast gives null then).
template <typename T>
T* part(Screen screen)
{
    if (!Win::QMainExists())
        return nullptr;
    return qobject_cast<T*>(Win::QMain().component(screen));
}

// Each factory builds a new T on the canvas it is given, only when the screen asks for it.
template <typename T>
void factory(Screen screen)
{
    QMain::setComponentFactory(screen, [](QWidget* canvas) { return new T(canvas); });
}

} // namespace

void Install()
{
    factory<MultiEditCon>(Screen::MultiEdit);
    factory<MultiInstCon>(Screen::MultiInst);
    factory<SndEdit>(Screen::InstE);
    factory<mQSoundBarCon>(Screen::mQSoundBar);
    factory<mQMultiBarCon>(Screen::mQMultiBar);

    QObject* ctx = Listeners::Renew("Menu_Module");
    SysexViews::Views* views = &SysexViews::views();
    using V = SysexViews::Views;
    // Actions from the sysex views and from the file hooks both reach the same EditorAction
    // dispatch.
    QObject::connect(views, &V::EditorAction, ctx, [](int n) { EditorAction(n); });
    QObject::connect(&FileHooks::views(), &FileHooks::Views::EditorAction, ctx, [](int n) { EditorAction(n); });

    QObject::connect(views, &V::SetSoundBarLabel, ctx, [](const QString& label) {
        if (auto* bar = part<mQSoundBarCon>(Screen::mQSoundBar))
            bar->CurSndN()->setText(label);
    });
    QObject::connect(views, &V::SetSoundBarName, ctx, [](const QByteArray& name) {
        if (auto* bar = part<mQSoundBarCon>(Screen::mQSoundBar))
            bar->CurSndT()->setText(QString::fromLatin1(name));
    });
    // The name is taken only while the bar shows this program's label. For example, row 0 program
    // 4 matches only "A005", so a name arriving for another program is ignored.
    QObject::connect(views, &V::SetSoundBarProgramName, ctx, [](int row, int program, const QByteArray& name) {
        auto* bar = part<mQSoundBarCon>(Screen::mQSoundBar);
        if (bar && bar->CurSndN()->text() == BankRows::soundLabel(row, program))
            bar->CurSndT()->setText(QString::fromLatin1(name));
    });
    QObject::connect(views, &V::SetMultiBarLabel, ctx, [](const QString& label) {
        if (auto* bar = part<mQMultiBarCon>(Screen::mQMultiBar))
            bar->CurMltN()->setText(label);
    });
    QObject::connect(views, &V::SetMultiBarName, ctx, [](const QByteArray& name) {
        if (auto* bar = part<mQMultiBarCon>(Screen::mQMultiBar))
            bar->CurMltT()->setText(QString::fromLatin1(name));
    });
    // The multi windows answer the protocol's multi hooks; the mixer is action 50.
    MultiViews::Install();
    // Win::QMain is looked up at each call, not now, so these hooks work only once the main window
    // exists.
    MultiViews::Owner = []() -> QWidget* { return &Win::QMain(); };
    MultiViews::PlayKey = [](QKeyEvent* event) { Win::QMain().playKey(event->text(), event->key()); };
    // "Select", a contextual click on an instrument row and a mixer strip's name label
    // open the sound picker for that instrument.
    MultiViews::ShowProgramPicker = [](int instrument) { Win::PrgSel().ShowMe(instrument); };
    // raise and activateWindow bring an already open mixer forward when it sits behind other
    // windows.
    EditorActions::set(50, [] {
        Chan_Mix& mixer = Win::Chan_Mix();
        mixer.show();
        mixer.raise();
        mixer.activateWindow();
    });
    QObject::connect(views, &V::SoundMapLoaded, ctx, [](const QByteArray& name) {
        if (auto* map = part<SndEdit>(Screen::InstE))
            map->SetName(name);
    });
    // False when there is no main window, no sound bank widget, or the widget is hidden.
    QSnapShots::SoundBankVisible = [] {
        const QWidget* bank = Win::QMainExists() ? Win::QMain().SoundBank() : nullptr;
        return bank && !bank->isHidden();
    };
}

} // namespace Menu_Module
