#pragma once
// Where the main window's menu entries and tool bar buttons send their action numbers.
// Normally the dispatcher; a test may put a recorder in between.
#include <QtGlobal>
#include <functional>

namespace MenuCommands {

// When set, receives the numbers instead of the dispatcher (tests).
inline std::function<void(qint64)> performHook;
// When set, answers instead of the dispatcher whether a number can run (tests).
inline std::function<bool(qint64)> availableHook;

void perform(qint64 n);
bool available(qint64 n);

} // namespace MenuCommands
