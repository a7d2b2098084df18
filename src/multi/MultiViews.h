#pragma once
// What the multi windows need from outside their folder, and the hooks through which the
// SysEx layer reaches them. The application sets the seams at start-up; unset, they do
// nothing (the program picker's openers are then disabled or ignored).
#include <functional>

class QKeyEvent;
class QWidget;

namespace MultiViews {

// The window the tool windows stand over (the main window).
inline std::function<QWidget*()> Owner;
// A key typed in a multi window: the computer-keyboard note path (notes and note-offs).
inline std::function<void(QKeyEvent*)> PlayKey;
// The program picker for an instrument (PrgSel.ShowMe).
inline std::function<void(int instrument)> ShowProgramPicker;

// Answers the SysEx layer's multi hooks (rows, knobs, strip, timer, mixer, zones) and
// closes the zone windows and the mixer when asked to.
void Install();

void Reset(); // the seams above (tests)

} // namespace MultiViews
