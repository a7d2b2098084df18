#pragma once
// Putting one record into the synth (edit buffers and memory writes), the save
// wrappers for user files and the genetics window's program drag.
#include <QByteArray>
#include <QString>

#include "model/A_____Aq.h"

namespace A_____Aq {

// What became of a send: it went to the MIDI output; the record was refused (wrong kind or
// length, a place out of range: nothing stored or sent); or no MIDI output took it.
enum class Sent { Yes, Refused, NoOutput };

// What a transfer shows when the output took nothing: "Not sent: no MIDI output", with
// "(n of m sent)" added when some went.
QString NotSentText(int sent = 0, int total = 0);

// A command that keeps a program in the editor's bank even when no MIDI output took its
// write (paste, a single-program file loaded, rename) says so on the main status line:
// "Not sent: no MIDI output (the synth did not get A005)", a multi named "multi A005".
QString NotWrittenText(const QString& place);
// Shows NotWrittenText on the main status line when `result` is NoOutput; sound store row
// 0-5 (drum maps in 4-5) or multi bank 0-1, program 0-99.
void SayIfSoundNotWritten(Sent result, int row, int program);
void SayIfMultiNotWritten(Sent result, int bank, int program);
// Shows NotSentText on the main status line when `result` is NoOutput: an edit-buffer send
// (Send, a paste into what is being edited) that the synth did not get.
void SayIfBufferNotSent(Sent result);

// Sends a sound to the edit buffer (sound mode) or to instrument ins (multi mode).
Sent Send_Bfr_Snd(const mQ_SND& record, int ins);
Sent Send_Bfr_Mlt(const mQ_MLT& record);
// Loads the drum map into the editor, then sends it to the drum-map edit buffer.
Sent Send_Bfr_Drm(const mQ_SND& record);
// Memory writes: store in the bank, send, and with refresh update the views. Without an
// output the bank still takes the record (it is the editor's copy) and the result says
// NoOutput, so a command that promised the synth can tell the user.
Sent Send_Wrt_Snd(const mQ_SND& record, int bank, int program, bool refresh);
Sent Send_Wrt_Mlt(const mQ_MLT& record, int bank, int program, bool refresh);
Sent Send_Wrt_Drm(const mQ_SND& record, int bank, int program, bool refresh);

// Writes a user file atomically: Save_File puts one 00 byte before the contents,
// Save_File_0 writes the contents alone. False when the file could not be written.
bool Save_File(const QString& path, const QByteArray& contents);
bool Save_File_0(const QString& path, const QByteArray& contents);

// Copies a sound into drag_Prg for a drag between the genetics lists.
bool DragProgram(const mQ_SND& record);

} // namespace A_____Aq
