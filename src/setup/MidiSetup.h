#pragma once
// The "Midi Setup" window's place in the editor: what it answers for other subsystems
// (the status line, the settings rows) and the command that shows it.
#include <QtGlobal>
#include <functional>

namespace MidiSetup {

// Editor actions the window raises ("Preferences" is 700); the application sets it.
inline std::function<void(qint64 action)> RunAction;

// Connects the window to the port layer's status line, the identity reply and the global
// routing's settings rows. Each of them reaches the window through its accessor, which
// builds it hidden when there is none.
void Install();
// Shows the window and brings it to the front (editor action 101).
void Open();
// No window, no hooks (tests, restart).
void Reset();

} // namespace MidiSetup
