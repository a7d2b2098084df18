#include "app/Menu_Module.h"

#include "app/EditorActions.h"
#include "app/QMain.h"
#include "app/bars/mQMultiBarCon.h"
#include "app/bars/mQSoundBarCon.h"
#include "sound/SndEdit.h"
#include "files/FileHooks.h"
#include "midi/SysexViews.h"
#include "model/QSnapShots.h"
#include "multi/Chan_Mix.h"
#include "multi/MultiEditCon.h"
#include "multi/MultiInstCon.h"
#include "multi/MultiViews.h"

namespace Menu_Module {
namespace {

template <typename T>
T* part(const char* name)
{
    if (!Win::QMainExists())
        return nullptr;
    return qobject_cast<T*>(Win::QMain().component(QLatin1String(name)));
}

template <typename T>
void factory(const char* name)
{
    QMain::setComponentFactory(QLatin1String(name), [](QWidget* canvas) { return new T(canvas); });
}

// The bars hide and show through their own operations; other names go on to whoever
// answered them before.
void chainBarViews()
{
    SysexViews::HideView = [previous = SysexViews::HideView](const QString& name) {
        if (auto* bar = part<mQBarCon>(name.toLatin1().constData()))
            bar->HideMe();
        else if (previous)
            previous(name);
    };
    SysexViews::RestoreView = [previous = SysexViews::RestoreView](const QString& name) {
        if (auto* bar = part<mQBarCon>(name.toLatin1().constData()))
            bar->RestoreME();
        else if (previous)
            previous(name);
    };
}

} // namespace

void Install()
{
    factory<MultiEditCon>("MultiEdit");
    factory<MultiInstCon>("MultiInst");
    factory<SndEdit>("InstE");
    factory<mQSoundBarCon>("mQSoundBar");
    factory<mQMultiBarCon>("mQMultiBar");

    SysexViews::EditorAction = [](int n) { EditorAction(n); };
    FileHooks::EditorAction = [](int n) { EditorAction(n); };
    chainBarViews();

    SysexViews::SetSoundBarLabel = [](const QString& label) {
        if (auto* bar = part<mQSoundBarCon>("mQSoundBar"))
            bar->CurSndN()->setText(label);
    };
    SysexViews::SetSoundBarName = [](const QByteArray& name) {
        if (auto* bar = part<mQSoundBarCon>("mQSoundBar"))
            bar->CurSndT()->setText(QString::fromLatin1(name));
    };
    SysexViews::SetMultiBarLabel = [](const QString& label) {
        if (auto* bar = part<mQMultiBarCon>("mQMultiBar"))
            bar->CurMltN()->setText(label);
    };
    SysexViews::SetMultiBarName = [](const QByteArray& name) {
        if (auto* bar = part<mQMultiBarCon>("mQMultiBar"))
            bar->CurMltT()->setText(QString::fromLatin1(name));
    };
    // The multi windows answer the protocol's multi hooks; the mixer is action 50.
    MultiViews::Install();
    MultiViews::Owner = []() -> QWidget* { return &Win::QMain(); };
    MultiViews::PlayKey = [](QKeyEvent* event) { Win::QMain().playKey(event->text(), event->key()); };
    EditorActions::set(50, [] {
        Chan_Mix& mixer = Win::Chan_Mix();
        mixer.show();
        mixer.raise();
        mixer.activateWindow();
    });
    SysexViews::SoundMapLoaded = [](const QByteArray& name) {
        if (auto* map = part<SndEdit>("InstE"))
            map->SetName(name);
    };
    QSnapShots::SoundBankVisible = [] {
        const QWidget* bank = Win::QMainExists() ? Win::QMain().SoundBank() : nullptr;
        return bank && !bank->isHidden();
    };
}

} // namespace Menu_Module
