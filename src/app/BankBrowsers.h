#pragma once
// Plugs the main window's two bank browsers into the rest of the editor: their screen
// factories, their commands, the protocol's grid hooks and the file module's refresh hooks.
#include "banks/BankBrowsers.h"

namespace BankBrowsers {

// Registers the "SoundBank" and "MultiBank" components and sets the hooks (the commands
// only where none is set). Call before the main window is created.
void Install();

// Puts the browsers' commands back to the editor's commands (tests).
void ResetCommands();

} // namespace BankBrowsers
