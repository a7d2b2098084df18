#pragma once
// What the Load Multi and Write Arrangement windows do with an arrangement, without
// widgets: the rows the user chose, the duplicate-destination question, the memory
// writes and the edit-buffer sends. The question is asked through an injected asker.
#include <QString>
#include <array>
#include <functional>

#include "model/Records.h"

namespace Arrange {

constexpr int RowCount = 16;

struct Row {
    mQ_SND sound;       // what the row writes (Type 1 at a drum-map bank)
    int bank = 0;       // 0-3 sound banks, 4-5 drum-map banks
    int program = 0;    // 0-99, 0-19 in a drum-map bank
    bool usable = false; // a sound and a known place: the row may be ticked
    bool ticked = false;
    QString name;       // the new name as typed
};

struct Plan {
    std::array<Row, RowCount> rows;
    bool multiTicked = false;
    QString multiName;
    int multiBank = -1;    // destination of the multi; -1: none chosen
    int multiProgram = -1;
    // The Load window's multi from the file; the Write window writes the editor's multi.
    bool fromFile = false;
    mQ_MLT fileMulti;
    // Filled by Write and SendToBuffers: the messages meant for the synth, and how many
    // of them the MIDI output took.
    int toSend = 0;
    int sent = 0;
};

// Answers Library_Module's question box: 1 OK, 2 NO, 0 Cancel.
using Asker = std::function<int(const QString& text)>;
// The editor's question box.
int askQuestionBox(const QString& text);

// Whether the running model has this bank and program.
bool placeKnown(int bank, int program);
// A place's record, made to carry the kind its bank holds.
mQ_SND recordFor(const QByteArray& image, int bank);

// "The same destination for Inst. n and Inst. m" + line break + "Continue?"
QString clashQuestion(int first, int second);

// NotSent: no MIDI output took the messages (A_____Aq::NotSentText(plan.sent,
// plan.toSend) says so); with no output at all nothing changed.
enum class Outcome { Done, Declined, NoDestination, NotSent };
inline const QString NoDestinationText = QStringLiteral("Choose the multi's destination program.");

// Asks about every pair of ticked rows with one destination (each pair twice); false at
// the first answer other than OK.
bool destinationsConfirmed(const Plan& plan, const Asker& ask);

// Writes the ticked multi (its new name, the ticked rows' places) and then the ticked
// rows' sounds into memory, in row order. Nothing changes unless it returns Done (or
// NotSent after some went).
Outcome Write(Plan& plan, const Asker& ask);
// The same into the edit buffers (the file's multi only); the plan's multi and records
// keep what was sent.
Outcome SendToBuffers(Plan& plan, const Asker& ask);

} // namespace Arrange
