#pragma once
// The face of the MIDI port layer toward the rest of the editor: sending, the SysEx
// assembler of the synth's input, the settings file, and the layer's global state (port
// lists, chosen ports, the MIDI set-up window's flags).
#include <QByteArray>
#include <QList>
#include <QObject>
#include <QString>
#include <functional>

#include "midi/port/MidiParser.h"
#include "model/Bounds.h"

namespace Midi_Module {

// Port lists, filled by each listing. Entry i + 1 holds the name of port i; entry 0 is
// not used. Every listed port is kept, however many there are.
inline int MIDIPORT_IN_COUNT = 0;
inline QList<QByteArray> MIDIPORT_IN_NAME{QByteArray()};
inline int MIDIPORT_OUT_COUNT = 0;
inline QList<QByteArray> MIDIPORT_OUT_NAME{QByteArray()};

// Chosen ports: 0-based index into the lists, -1 for none, and the names they are saved
// and found again by.
inline int MIDI_IN_NUMBER = 0;
inline int MIDI_OUT_NUMBER = 0;
inline int MIDI_KBD_NUMBER = 0;
inline QByteArray MIDI_IN_STRING;
inline QByteArray MIDI_OUT_STRING;
inline QByteArray MIDI_KBD_STRING;

// Flags of the MIDI set-up window, kept in the settings file. Only the MC_ ones act:
// they filter the controller keyboard's thru.
inline bool MI_ClockOn = false;
inline bool MI_Update = false;
inline bool VF_SysexOn = false;
inline bool VF_CCOn = false;
inline bool VF_ClockOn = false;
inline bool VF_NoteOn = false;
inline bool VF_PRGOn = false;
inline bool VFO_CCOn = false;
inline bool VFO_ClockOn = false;
inline bool VFO_NoteOn = false;
inline bool VFO_SysexOn = false;
inline bool MC_CCOn = false;
inline bool MC_PrgOn = false;
inline bool MC_ClockOn = false;
inline bool MC_NoteOn = false; // kept in the file; notes pass the thru regardless
inline bool MC_SysexOn = false;
inline bool VFO_MidiINOn = false;
inline bool VF_Update = false;
// Not kept in the file.
inline bool MC_Enabled = false;
inline bool SYSEXEDIT = false;
// The controller port's CC mapping switch. Its tables are never filled, so switching it
// on changes no message; it lasts for the run only.
inline bool CCMapActive = false;
inline int Win_MIDI_IO = 0;

// The SysEx assembler of the synth's input.
inline MidiPort::MidiParser midimex;

// Called on the GUI thread with every complete SysEx message from the synth, after it has
// been stored in Public_Properties_Module::minm.
inline std::function<void(const QByteArray&)> SysexReceiver;

// What the layer tells its views; the MIDI set-up window connects while it exists.
class PortSignals : public QObject {
    Q_OBJECT
signals:
    // A text for the MIDI set-up window's status label.
    void ShowStatus(const QString& text);
};
PortSignals& Notifier();

// Sends one complete SysEx message (F0, data bytes, F7) to the chosen output through the
// paced queue. False, and nothing sent, when no output is open or the message is not a
// well-formed SysEx message (a stray status byte inside would garble the wire).
bool Send_sysex(const QByteArray& message);

// Sends a short message with as many bytes as its status byte calls for (a program
// change is two bytes, a note three); data bytes the message doesn't use are ignored.
// False, and nothing sent, when no output is open or a byte is out of range.
bool Send_CC(int status, int data1 = 0, int data2 = 0);

// Messages waiting in the output queue; 0 when none or no output. When the last one
// leaves, MidiPort::OutputWatch says so.
qsizetype OutputPending();

// All notes off on the sixteen channels.
void Set_Silence();

// Sends the universal identity request, after showing "Not Connected", or, while a port
// that failed to open is still named in the status line, that failure again: a poll must
// not hide why nothing can answer.
void POLL();

// The port that last failed to open, for the status line. `slot` names which list it came
// from ("MIDI OUT", "MIDI IN", "MIDI controller"). Reporting shows `text` at once.
void ReportPortFailure(const QString& slot, const QString& text);
// The failure text still standing; empty when none.
QString PortFailure();
// Forgets the failure: a reply or a new choice has replaced it. With a slot, only a
// failure of that slot is forgotten (the port it named has opened since).
void ClearPortFailure(const QString& slot = {});

// Feeds bytes from the synth's input to the assembler.
void SysexFilter(const QByteArray& bytes);

// "R" reads the MIDI settings file into the globals above, "W" writes them; any other
// mode does nothing. False when the file could not be written (the previous file is
// kept); error then names the file and gives the system's reason.
bool ReadWriteMidi(const QString& mode, QString* error = nullptr);
QString SettingsFilePath();

// Port lists empty, no ports chosen, the set-up window's flags off, the assembler empty.
void ResetState();

} // namespace Midi_Module
