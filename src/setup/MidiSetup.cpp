/*
 * Wires the MIDI set-up window to three notifiers, shows it on demand and tears it down. Install
 * registers its handlers under the "MidiSetup" listener context, and Reset destroys the window and
 * then drops that context.
 */
#include "setup/MidiSetup.h"
#include "model/Listeners.h"

#include "global/Global_Module.h"
#include "midi/port/Midi_Module.h"
#include "midi/SysexViews.h"
#include "setup/MIDI_IO.h"

#include <QLabel>

namespace MidiSetup {

namespace {
void ShowStatus(const QString& text)
{
    Win::MIDI_IO().Stat()->setText(text);
}
} // namespace

void Install()
{
    // Renew gives the context object for these connections; Qt disconnects a connection when its
    // context object is destroyed.
    QObject* ctx = Listeners::Renew("MidiSetup");
    QObject::connect(&Midi_Module::Notifier(), &Midi_Module::PortSignals::ShowStatus, ctx, ShowStatus);
    QObject::connect(&SysexViews::views(), &SysexViews::Views::MidiSetupStatus, ctx, ShowStatus);
    QObject::connect(&Global_Module::Notifier(), &Global_Module::GlobalSignals::ShowWarnings, ctx,
                     [](const Global_Module::WarningRows& rows) { Win::MIDI_IO().ShowWarnings(rows); });
}

void Open()
{
    MIDI_IO& w = Win::MIDI_IO();
    w.show();
    w.raise();
    w.activateWindow();
}

void Reset()
{
    // The window goes first, so no handler below can reach a half-destroyed one.
    Win::destroyMIDI_IO();
    Listeners::Drop("MidiSetup");
    RunAction = {};
}

} // namespace MidiSetup
