/*
 * Holds the fixed layout of the global settings page. Each row gives a caption, its slot and
 * rectangle, a value box index and rectangle, and the box's Min and Max. Rows picks the microQ
 * table or the Q table, which is derived from it at compile time. PressRule and WheelRefused
 * classify boxes by index for GlobalClass's mouse and wheel handlers: menu, toggle, drag or
 * nothing, and whether the wheel is refused.
 */
#include "global/GlobalLayout.h"

#include <array>

namespace GlobalLayout {
namespace {

// Rows compares its model argument with this value. Any other model gets the Q table.
constexpr int GlModelMicroQ = 16;

// Columns at 10/117, 220/330, 440/550; a row every 20 pixels. List boxes end at their last
// entry and Midi Channel at 16 (0 is OMNI), so no edit sends a value without meaning.
constexpr std::array<Row, 45> GlMicroRows{{
    {"Midi Channel", 36, {10, 4, 85, 15}, 36, {117, 5, 90, 15}, 0, 16},
    {"Device ID", 37, {10, 23, 85, 15}, 37, {117, 25, 30, 15}, 0, 100},
    {"Local Control", 38, {10, 43, 85, 14}, 38, {117, 45, 30, 15}, 0, 1},
    {"Master Tuning", 12, {10, 63, 85, 15}, 12, {117, 65, 90, 15}, 0, 100},
    {"Transpose", 13, {10, 83, 85, 15}, 13, {117, 85, 30, 15}, 0, 100},
    {"Tune Mode", 71, {10, 103, 85, 15}, 68, {117, 105, 90, 15}, 0, 5},
    {"HMT Depth", 0, {10, 123, 85, 15}, 69, {117, 125, 90, 15}, 0, 100},
    {"HMT MIDI Export", 70, {10, 143, 90, 14}, 70, {130, 145, 33, 15}, 0, 1},
    {"Control Send", 14, {10, 163, 85, 15}, 14, {117, 165, 90, 15}, 0, 3},
    {"Controller Receive", 15, {10, 183, 90, 14}, 15, {130, 185, 33, 15}, 0, 1},
    {"Prg Change Rx", 17, {10, 203, 85, 15}, 21, {117, 205, 90, 15}, 0, 2},
    {"Prg Change Tx", 16, {10, 223, 85, 15}, 46, {117, 225, 90, 15}, 0, 2},
    {"-Q- Mode", 20, {10, 243, 85, 15}, 33, {117, 245, 90, 15}, 0, 100},
    {"Multi Number", 21, {10, 263, 85, 15}, 34, {117, 265, 90, 15}, 0, 100},
    {"Multi Bank", 22, {10, 283, 85, 15}, 35, {117, 285, 90, 15}, 0, 100},
    {"Input Gain", 44, {220, 3, 85, 15}, 44, {330, 5, 30, 15}, 0, 4},
    {"Clock", 31, {220, 23, 85, 15}, 31, {330, 25, 90, 15}, 0, 3},
    {"Arp Send", 27, {220, 43, 70, 14}, 27, {330, 45, 30, 15}, 0, 1},
    {"LCD Timeout", 39, {220, 61, 85, 15}, 39, {330, 65, 90, 15}, 0, 100},
    {"LCD Contrast", 40, {220, 83, 85, 15}, 40, {330, 85, 30, 15}, 0, 100},
    {"On Vel Curve", 41, {220, 103, 85, 15}, 41, {330, 105, 90, 15}, 0, 8},
    {"Rel Vel Curv", 42, {220, 123, 85, 15}, 42, {330, 125, 90, 15}, 0, 9},
    {"Pressure Curve", 43, {220, 143, 85, 15}, 43, {330, 145, 90, 15}, 0, 8},
    {"Control W", 3, {220, 163, 85, 15}, 23, {330, 165, 30, 15}, 0, 100},
    {"Control X", 2, {220, 183, 85, 15}, 24, {330, 185, 30, 15}, 0, 100},
    {"Control Y", 1, {220, 203, 85, 15}, 25, {330, 205, 30, 15}, 0, 100},
    {"Control Z", 75, {220, 223, 85, 15}, 26, {330, 225, 30, 15}, 0, 100},
    {"Pattern Number", 23, {220, 243, 85, 15}, 47, {330, 245, 90, 15}, 0, 100},
    {"Pattern Bank", 24, {220, 263, 85, 15}, 48, {330, 265, 90, 15}, 0, 100},
    {"Instrument No.", 25, {220, 283, 85, 15}, 32, {330, 285, 90, 15}, 0, 100},
    {"FootSw 1 Mode", 65, {440, 3, 85, 15}, 64, {550, 5, 90, 15}, 0, 4},
    {"FootSw 1 Control", 66, {440, 23, 85, 15}, 65, {550, 25, 90, 15}, 0, 6},
    {"Pedal 1 Offset", 4, {440, 43, 85, 15}, 4, {550, 45, 30, 15}, 0, 100},
    {"Pedal 1 Gain", 5, {440, 63, 85, 15}, 5, {550, 65, 30, 15}, 0, 100},
    {"Pedal 1 Curve", 6, {440, 83, 85, 15}, 6, {550, 85, 30, 15}, 0, 100},
    {"Pedal 1 Control", 7, {440, 103, 85, 15}, 7, {550, 105, 90, 15}, 0, 7},
    {"FootSw 2 Mode", 67, {440, 123, 85, 15}, 66, {550, 125, 90, 15}, 0, 4},
    {"FootSw 2 Contrl", 68, {440, 143, 85, 15}, 67, {550, 145, 90, 15}, 0, 6},
    {"Pedal 2 Offset", 8, {440, 163, 85, 15}, 8, {550, 165, 30, 15}, 0, 100},
    {"Pedal 2 Gain", 9, {440, 183, 85, 15}, 9, {550, 185, 30, 15}, 0, 100},
    {"Pedal 2 Curve", 10, {440, 203, 85, 15}, 10, {550, 205, 30, 15}, 0, 100},
    {"Pedal 2 Control", 11, {440, 223, 85, 15}, 11, {550, 225, 90, 15}, 0, 7},
    {"Mix In To", 19, {440, 243, 85, 15}, 71, {550, 245, 90, 15}, 0, 7},
    {"Mix Level", 18, {440, 263, 85, 15}, 72, {550, 265, 30, 15}, 0, 100},
    {"FX2 (glb) Link", 73, {440, 283, 85, 15}, 73, {550, 285, 90, 15}, 0, 4},
}};

// The Q's page: the same rows without the last, and its own routing list for Mix In To.
constexpr std::array<Row, 44> glQRows()
{
    // The loop copies the first 44 microQ rows, so the Q page drops "FX2 (glb) Link" (box 73).
    std::array<Row, 44> rows{};
    for (size_t i = 0; i < rows.size(); ++i) {
        rows[i] = GlMicroRows[i];
        // Box 71 (Mix In To) allows 0 to 8 on the Q, against 0 to 7 on the microQ.
        if (rows[i].box == 71)
            rows[i].max = 8;
    }
    return rows;
}
// Built at compile time, so Rows can hand out a span over a static table.
constexpr std::array<Row, 44> GlQRows = glQRows();

} // namespace

std::span<const Row> Rows(int model)
{
    // The returned span refers to a static array, so it stays valid for the whole program run.
    if (model == GlModelMicroQ)
        return GlMicroRows;
    return GlQRows;
}

Press PressRule(int box)
{
    switch (box) {
    // Boxes 32 to 35 (Instrument No., -Q- Mode, Multi Number, Multi Bank) neither drag nor open a
    // menu. Together with WheelRefused, the mouse never edits them and they only show values.
    case 32: case 33: case 34: case 35:
        return Press::Nothing;
    case 7: case 11: case 14: case 21: case 31: case 41: case 42: case 43: case 46: case 64: case 66: case 68: case 71:
        return Press::Menu;
    // Every toggle box has a 0 to 1 range in the tables, matching the 0/1 flip in mousePressEvent.
    case 15: case 27: case 38: case 70:
        return Press::Toggle;
    // Any box not listed drags, including indices that neither table uses.
    default:
        return Press::Drag;
    }
}

bool WheelRefused(int box)
{
    // The same range that PressRule maps to Nothing, so these boxes refuse the wheel as well.
    return box >= 32 && box <= 35;
}

} // namespace GlobalLayout
