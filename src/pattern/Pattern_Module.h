#pragma once
// The edited pattern (Par_PAT): routing of one value to the store, the editor and the
// synth, the pattern messages, and the editor's display rule as a pure function.
#include <QByteArray>
#include <QString>
#include <array>
#include <functional>

#include "model/RecordLayout.h"

namespace Pattern_Module {

// The image's layout is PatternRecord (model/RecordLayout.h).
constexpr int MaxStoredLength = 31;
constexpr int LineParameterFirst = 16; // " CONT VALUE 1"
constexpr int LineParameterLast = 28;  // " TRANSPOSE"

// How a step field's value becomes the text of its cell.
enum class StepText { Centred, Number, NoteLength, None, NoteName };

// One titled row of the step grid: the field of each step it shows and how.
struct StepRow {
    int row;
    const char* title;
    int field;
    StepText text;
};

// The step grid's titled rows, top to bottom; field 7 has no row.
inline constexpr std::array<StepRow, 15> StepRows{{
    {2, "Cutoff", 0, StepText::Centred},
    {4, "Velocity", 1, StepText::Number},
    {6, "Ctr Val 1", 2, StepText::Centred},
    {8, "Ctr Val 2", 3, StepText::Centred},
    {10, "Step Len", 4, StepText::NoteLength},
    {12, "Note Len", 5, StepText::NoteLength},
    {14, "Hold", 6, StepText::None},
    {16, "Note 1", 8, StepText::NoteName},
    {18, "Note 2", 9, StepText::NoteName},
    {20, "Note 3", 10, StepText::NoteName},
    {22, "Note 4", 11, StepText::NoteName},
    {24, "Note 5", 12, StepText::NoteName},
    {26, "Note 6", 13, StepText::NoteName},
    {28, "Note 7", 14, StepText::NoteName},
    {30, "Note 8", 15, StepText::NoteName},
}};

// The row of a step field, or nullptr for a field without one.
const StepRow* rowOfField(int field);

// What the editor shows for one pattern value.
struct Display {
    enum Kind {
        Nothing,
        Cell,        // step grid cell (row, col) gets text
        CurrentCell, // step grid's current cell moves to (row, col); no text
        Length,      // length label gets text; the length bar moves to value unless it is -1
        LineRow,     // the line-parameter list selects row value (-1: no row)
    };
    Kind kind = Nothing;
    int row = -1;
    int col = -1;
    QString text;
    int value = -1;
    bool operator==(const Display&) const = default;
};

// Display of pattern parameter p with value v; gonot tells whether the value came from
// the synth (then the header controls follow it).
Display DisplayOf(int p, int v, bool gonot);

// The editor's side of the routing; unset members do nothing.
struct View {
    std::function<void(const Display&)> show;
    std::function<bool()> autoDump;        // "Auto Dump" ticked
    std::function<void()> stopDumpTimer;   // cancel a pending whole-pattern dump
    std::function<void()> startDumpTimer;  // send the whole pattern 1000 ms from now
};
inline View view;
void ResetState(); // drops the editor's hooks

// Stores v as pattern parameter p, shows it and, unless GONOT is set, sends it (or
// schedules a whole-pattern dump when "Auto Dump" is ticked). p outside 0-535 is ignored.
void Pattern_Parameter(int p, int v);

// Par_PAT as a 536-byte pattern image.
QByteArray Collect_PAT();
// Sends Par_PAT to the synth's pattern edit buffer.
void Send_Current_Pattern();
// Sends a 536-byte pattern image to the synth's pattern edit buffer.
void Send_Bfr_Pat2(const QByteArray& image);

} // namespace Pattern_Module
