#pragma once
// The global settings page as data: every row's caption and value box with its place and
// range, and what a press on a box does. The page walks this once when it opens.
#include <span>

namespace GlobalLayout {

struct Rect {
    int left, top, width, height;
};

struct Row {
    const char* caption;
    int slot; // the caption's own index (only drawing reads it)
    Rect captionRect;
    int box;  // the value box's index: the setting's Q number
    Rect boxRect;
    int min, max;
};

// The rows of a model's page: 44, and on the microQ one more ("FX2 (glb) Link"). Ranges
// are those of the model: list boxes end at their last entry, switches at 1.
std::span<const Row> Rows(int model);

// What a press on a box does.
enum class Press { Nothing, Menu, Toggle, Drag };
Press PressRule(int box);

// Boxes that neither a press nor the wheel edits (the synth sets them).
bool WheelRefused(int box);

} // namespace GlobalLayout
