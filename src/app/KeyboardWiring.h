#pragma once
// Connects the virtual keyboard to the main window: the computer-keyboard notes' status
// texts, pop-up, strip refresh and release sweep, and the keyboard command (action 114)
// that puts the strip in the V-Piano window or in the main window.
namespace KeyboardWiring {

// Safe to run again: earlier connections are dropped first (the one reset drops them too).
void Install();
// The keyboard command.
void ShowKeyboard();

} // namespace KeyboardWiring
