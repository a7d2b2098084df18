#pragma once
// The SysEx protocol as the editor speaks it: the incoming dispatcher, the mode change,
// the edit-buffer and bank dump handlers and the microQ sound layout.
#include <QByteArray>
#include <QString>
#include <functional>

class mQ_SND;
class mQ_MLT;

namespace Q_Midi {

// Handles one complete message from the synth. Anything that is not a well-formed message
// of the chosen model (or an identity reply) is only shown.
void MidiExclRec(const QByteArray& message);

// Switches the editor's mode; tellSynth=false for a mode the synth itself reported.
void ChangeMode(int m, bool tellSynth = true);
void CleanAfterMode(int m);

// Bank dumps (location 00-03 / 00-01), called by the dispatcher after its checks. A late
// answer (to a request of a bank receive that has just ended) is only stored: it moves no
// receive on, leaves the bars alone and does not replace the multi edit buffer.
void Sound_RECEIVE(const QByteArray& message, bool lateAnswer = false);
void Drum_RECEIVE(const QByteArray& message, bool lateAnswer = false);
void Multi_RECEIVE(const QByteArray& message, bool lateAnswer = false);
void Pattern_RECEIVE(const QByteArray& message);

// Edit-buffer dumps, from the synth or built by the editor to load a stored record.
// They read only the data (and the instrument byte), but need all of it.
void Sound_Dump(const QByteArray& message);
// An instrument's sound (0-15, the dump's program byte) into that instrument's row.
void Sound_Dump(const QByteArray& message, int instrument);
void Drum_Dump(const QByteArray& message);
void Multi_Dump(const QByteArray& message);
// Multi mode: the stored program an instrument (0-15) was just given (sound banks 0-3,
// drum-map banks 4-5) into its edit buffer, loaded as the synth's dump of it would be, with
// nothing sent (the synth loads the program itself when the multi names it). A slot without
// a complete image of the bank's kind leaves the buffer as it is.
void LoadPickedProgram(int instrument, int bank, int program);
void Pattern_Dump(const QByteArray& message);

QByteArray PackQMicro(const QByteArray& image);
QByteArray UnpackQMicro(const QByteArray& window);

// Bank letter, program + 1 as "000", two blanks, the name of Q_SND(bank, program).
QString SoundFormat(int bank, int program);
// The same label with a given name (bank rows 0-5).
QString ProgramLabel(int bank, int program, const QByteArray& name);

// The edit-buffer dumps of the running model and device for a record; empty when the
// record is of the wrong kind or its image is not 384 bytes.
QByteArray SoundBufferMessage(const mQ_SND& record, int instrument);
QByteArray MultiBufferMessage(const mQ_MLT& record);
QByteArray DrumBufferMessage(const mQ_SND& record);

// The one decoder of each incoming queue: applies one queued parameter change (the main
// window's timers call these for each item) with sending off. A sound change goes to the
// row of the instrument byte 6 names in multi mode (0-15; the views show it only for
// CUR_INS) and needs byte 6 = 0 in sound mode. Returns false when the message is refused.
bool ApplySoundParChange(const QByteArray& message);
bool ApplyMultiParChange(const QByteArray& message);
bool ApplyGlobalParChange(const QByteArray& message);

// Sends a sound parameter change of CUR_INS unless GONOT is set (editor numbering).
void SendSoundParameter(int number, int value);

// Every message to the synth leaves here. While SendTap is set, messages go to it
// instead of the MIDI layer (tests and tools). False when the message went nowhere: no
// MIDI output is open (none chosen, opening failed, the port is gone), or it is empty or
// malformed.
bool Send(const QByteArray& message);
inline std::function<void(const QByteArray&)> SendTap;
// True when a message sent now has somewhere to go.
bool OutputReady();

} // namespace Q_Midi
