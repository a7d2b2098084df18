#include "setup/PortChoice.h"

#include "midi/port/Midi_Module.h"
#include "midi/port/MidiSession.h"

using namespace Midi_Module;

namespace PortChoice {

namespace {

int Row(int number, int count)
{
    return number >= 0 && number < count ? number : -1;
}

bool ControllerConnected()
{
    return MidiSession::currentSourceKBD.has_value() && Row(MIDI_KBD_NUMBER, MIDIPORT_IN_COUNT) >= 0;
}

void ControllerOff()
{
    // A negative number closes the input and clears the saved name: the port is forgotten.
    MIDI_KBD_NUMBER = -1;
    MidiSession::MIDI_KBD_OSX_ACTIVATE();
    MC_Enabled = false;
}

} // namespace

Lists Current()
{
    Lists lists;
    lists.inputs = MIDIPORT_IN_NAME.mid(1, MIDIPORT_IN_COUNT);
    lists.outputs = MIDIPORT_OUT_NAME.mid(1, MIDIPORT_OUT_COUNT);
    lists.input = Row(MIDI_IN_NUMBER, MIDIPORT_IN_COUNT);
    lists.output = Row(MIDI_OUT_NUMBER, MIDIPORT_OUT_COUNT);
    lists.controllerOn = ControllerConnected();
    lists.controller = lists.controllerOn ? MIDI_KBD_NUMBER : -1;
    return lists;
}

bool Relist()
{
    const bool changed = MidiSession::FollowPorts();
    MC_Enabled = ControllerConnected();
    return changed;
}

void ChooseInput(int row)
{
    if (Row(row, MIDIPORT_IN_COUNT) < 0)
        return;
    // The controller input must not stay on the source that now feeds the editor.
    if (ControllerConnected() && MIDI_KBD_NUMBER == row)
        ControllerOff();
    MIDI_IN_NUMBER = row;
    // A new choice replaces a failure still named in the status line; a port that won't
    // open leaves its own failure there, not "Not Connected".
    ClearPortFailure();
    if (MidiSession::MIDI_IN_OSX_ACTIVATE())
        POLL();
}

void ChooseOutput(int row)
{
    if (Row(row, MIDIPORT_OUT_COUNT) < 0)
        return;
    MIDI_OUT_NUMBER = row;
    ClearPortFailure();
    if (MidiSession::MIDI_OUT_OSX_ACTIVATE())
        POLL();
}

bool ChooseController(int row, bool enabled)
{
    if (Row(row, MIDIPORT_IN_COUNT) < 0 || row == Row(MIDI_IN_NUMBER, MIDIPORT_IN_COUNT))
        return false;
    if (!enabled)
        return true;
    MIDI_KBD_NUMBER = row;
    const bool opened = MidiSession::MIDI_KBD_OSX_ACTIVATE();
    MC_Enabled = ControllerConnected();
    return opened;
}

void SetControllerEnabled(bool on, int row)
{
    if (!on) {
        ControllerOff();
        return;
    }
    ChooseController(row, true);
    MC_Enabled = ControllerConnected();
}

} // namespace PortChoice
