#pragma once
// The layer's connection to the MIDI service: the client, its output and two inputs, the
// endpoint lists, choosing ports, and putting bytes on the wire. Ports are saved and found
// again by name.
#include <QByteArray>
#include <QList>
#include <QString>
#include <functional>
#include <memory>
#include <optional>

#include "midi/port/Backend.h"
#include "midi/port/MidiInPorts.h"
#include "midi/port/OutputQueue.h"

namespace MidiSession {

inline std::unique_ptr<MidiPort::Backend> client;      // null when no MIDI service opened
inline std::unique_ptr<MidiPort::OutputQueue> outport; // every message leaves through it
inline std::unique_ptr<MidiInPortInClass> MidiOSXPortIN;
inline std::unique_ptr<MidiInPortKbdClass> MidiOSXPortKbd;

// The endpoints of the last listing, in step with Midi_Module's name lists.
inline QList<MidiPort::Endpoint> realDestinations;
inline QList<MidiPort::Endpoint> realSources;
inline std::optional<MidiPort::Endpoint> currentDest;
inline std::optional<MidiPort::Endpoint> currentSource;
inline std::optional<MidiPort::Endpoint> currentSourceKBD;

// Bytes per second the output queue releases; 0 lifts the pacing (tests on the loopback).
inline int OutputRate = MidiPort::WireRate;
void SetOutputRate(int bytesPerSecond);

// Shows the layer's modal messages; unset, a message box. Tests set it.
inline std::function<void(const QString&)> ShowMessage;

// Start: reads the settings file, opens the MIDI service, lists the ports and re-opens
// the saved ones by name. Without a MIDI service it says so and the editor runs on.
void Initialize_Midi_OSX();
// Stop: writes the settings file, lets every queued message go out (waiting as long as the
// wire needs for them) and closes everything.
void KillMidi_OSX();

void GetDeviceNamesOSX();
void MSBSetupDestinations();
void MSBSetupSources();

// Make the port numbered in Midi_Module's MIDI_OUT_NUMBER (MIDI_IN_NUMBER,
// MIDI_KBD_NUMBER) the current one; a negative number chooses none. False when that port
// could not be opened: the status line of the MIDI set-up window says so, the port that
// was open before is opened again, and the number names the port in use (-1 for none);
// the saved name stays that of the port before.
bool MIDI_OUT_OSX_ACTIVATE();
// The status line's text for a port that won't open: `what` is "MIDI OUT", "MIDI IN" or
// "MIDI controller", `name` the port's "client:port" name.
QString PortFailureText(const char* what, const QByteArray& name);
bool MIDI_IN_OSX_ACTIVATE();
bool MIDI_KBD_OSX_ACTIVATE();
void MIDI_OUT_OSX_DEACTIVATE();
void MIDI_IN_OSX_DEACTIVATE();
void MIDI_KBD_OSX_DEACTIVATE();

// True when an output is open, so a message sent now goes somewhere.
bool OutputReady();

// Lists the ports again and follows them by name: a connected port that is no longer
// listed is closed (its name is kept), a saved port that is listed again is opened again.
// True when either list changed.
bool FollowPorts();

// The MIDI service in use: "ALSA", "JACK" (or the test loopback's name), "none".
QString ServiceName();
// Why no MIDI service could be opened at the last start; empty while one is open.
inline QString NoClientReason;
// "Couldn't create a MIDI Client..." and the reason on a second line; empty with a client.
QString NoClientMessage();
// Shows that message once after a start that found no MIDI service; call it when the
// main window shows, so start-up is never held up by a box.
void TellNoClient();

// Queue a whole message for the output.
void MSBMidiActionOutSYX(const QByteArray& message);
void MSBMidiActionOutCC(int status, int data1, int data2);

} // namespace MidiSession
