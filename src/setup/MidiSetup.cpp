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
    Midi_Module::ShowStatus = ShowStatus;
    QObject::connect(&SysexViews::views(), &SysexViews::Views::MidiSetupStatus, Listeners::Renew("MidiSetup"),
                     ShowStatus);
    Global_Module::ShowWarnings = [](const Global_Module::WarningRows& rows) { Win::MIDI_IO().ShowWarnings(rows); };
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
    Win::destroyMIDI_IO();
    Midi_Module::ShowStatus = {};
    Listeners::Drop("MidiSetup");
    Global_Module::ShowWarnings = {};
    RunAction = {};
}

} // namespace MidiSetup
