/*
 * Places the virtual keyboard strip by PF_NEWPIANO: 0 puts it in the main window's canvas, 1 uses
 * the PianoW window, and any other value does nothing. Install routes the keyboard module's
 * signals to the main window's status labels, the status window and the note timer. It also
 * registers ShowKeyboard for the virtual keyboard action. Every connection uses the context object
 * from Listeners::Renew.
 */
#include "app/KeyboardWiring.h"

#include "app/EditorActions.h"
#include "app/QMain.h"
#include "keyboard/GrandPiano_Con.h"
#include "keyboard/GrandPiano_Module.h"
#include "keyboard/KeyboardWindows.h"
#include "model/Actions.h"
#include "model/Listeners.h"
#include "model/Public_Properties_Module.h"
#include "ui/ToolWindowKeys.h"

using namespace Public_Properties_Module;

namespace KeyboardWiring {

namespace {

GrandPiano_Con* embeddedStrip()
{
    // Null when there is no main window or when its GrandPiano holder does not hold a
    // GrandPiano_Con.
    return Win::QMainExists() ? qobject_cast<GrandPiano_Con*>(Win::QMain().GrandPiano.data()) : nullptr;
}

void refreshStrip()
{
    if (PF_NEWPIANO == 0) {
        if (GrandPiano_Con* strip = embeddedStrip())
            strip->Initialize();
    } else if (PF_NEWPIANO == 1) {
        Win::PianoW().GrandPiano()->Initialize();
    }
}

} // namespace

void ShowKeyboard()
{
    if (PF_NEWPIANO == 1) {
        if (GrandPiano_Con* strip = embeddedStrip()) {
            // The main window's pointer is cleared before the delete, so it never refers to the
            // destroyed strip.
            Win::QMain().GrandPiano = nullptr;
            delete strip;
        }
        PianoW& w = Win::PianoW();
        w.GrandPiano()->Initialize();
        w.show();
        w.raise();
        w.activateWindow();
    } else if (PF_NEWPIANO == 0) {
        // The separate window is closed first, so the strip is never shown in both places.
        Win::closePianoW();
        QMain& main = Win::QMain();
        if (GrandPiano_Con* strip = embeddedStrip()) {
            // A strip that already exists is toggled between shown and hidden instead of being
            // rebuilt.
            strip->setVisible(!strip->isVisible());
            return;
        }
        auto* strip = new GrandPiano_Con(main.canvas());
        main.GrandPiano = strip;
        strip->move(10, 625);
        strip->Initialize();
        strip->show();
    }
}

void Install()
{
    QObject* ctx = Listeners::Renew("KeyboardWiring");
    auto& n = GrandPiano_Module::Notifier();
    QObject::connect(&n, &GrandPiano_Module::KeyboardSignals::statusText, ctx, [](const QString& text) {
        if (Win::QMainExists())
            Win::QMain().StatC()->setText(text);
    });
    QObject::connect(&n, &GrandPiano_Module::KeyboardSignals::channelText, ctx, [](const QString& text) {
        if (Win::QMainExists())
            Win::QMain().StatA()->setText(text);
    });
    QObject::connect(&n, &GrandPiano_Module::KeyboardSignals::popupText, ctx,
                     [](const QString& text) { Win::StatWin().ShowText(text); });
    QObject::connect(&n, &GrandPiano_Module::KeyboardSignals::refreshStrip, ctx, &refreshStrip);
    // A note from any window is released by the main window's sweep.
    QObject::connect(&n, &GrandPiano_Module::KeyboardSignals::noteStarted, ctx, [] {
        QTimer* t = Win::QMain().TimerNote();
        // A timer that is already running is left alone, so one sweep serves the notes started
        // from every window.
        if (!t->isActive())
            t->start();
    });
    // Keys typed in the tool windows, whichever control has the focus.
    QObject::connect(&ToolWindowKeys::Notifier(), &ToolWindowKeys::KeySignals::typed, ctx,
                     [](const QString& text, int qtKey) {
                         if (Win::QMainExists())
                             Win::QMain().playKey(text, qtKey);
                     });
    EditorActions::set(Actions::VirtualKeyboard, &ShowKeyboard);
}

} // namespace KeyboardWiring
