#pragma once
// What the "Write Sound" dialog does, kept apart from it so it runs without a screen: the
// dialog collects a bank, a program and a name and calls Write.
#include <QByteArray>
#include <QString>
#include <optional>

#include "midi/A_____Aq_Transfer.h"

namespace WriteSound {

// What the dialog offers when it opens.
struct Proposal {
    int bank = 0;
    int program = 0;
    QByteArray name; // as stored: 16 bytes, blanks included
};

// The current instrument's sound: in multi mode the program it plays (which becomes
// Cur_SBn/Cur_SPr) and that program's stored name; in sound mode Cur_SBn/Cur_SPr and
// `soundBarName`. Nothing when a drum map is being edited: drum maps are written by the
// drum map editor.
std::optional<Proposal> Propose(const QByteArray& soundBarName);
// The name of the sound being edited, read from its parameters.
QByteArray EditedName();

// Sound banks of the model (the microQ has no bank X).
int BankCount();
// Program row text of the destination list: "005  Name".
QString ProgramText(int bank, int program);

// Writes the edited sound of CUR_INS, named `typed` (fitted to 16 printable bytes), into
// bank/program of the synth and of the local bank. Refused, and nothing changed, for a
// bank the model lacks, a program outside 0-99, no current instrument or an edit buffer
// that holds a drum map; NoOutput, and nothing changed either, when no MIDI output would
// take it (the bank would show a sound the synth never got).
A_____Aq::Sent Write(const QString& typed, int bank, int program);

} // namespace WriteSound
