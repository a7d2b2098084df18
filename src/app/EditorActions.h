#pragma once
// The numbered editor actions that menu items and tool bar buttons perform. Each
// subsystem registers the actions it provides; a number nobody provides does nothing,
// and the items bound to it stay disabled.
#include <functional>

namespace EditorActions {

using Handler = std::function<void()>;

void set(int number, Handler handler);
bool has(int number);
// Performs the action; an unregistered number does nothing.
void perform(int number);
// Tells the main window to refresh its items when registrations change.
void setChangedHook(std::function<void()> hook);
// Drops every registration (tests).
void clear();

} // namespace EditorActions
