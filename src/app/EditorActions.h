#pragma once
// The numbered editor actions whose windows come with later subsystems. Such a window
// registers what it does for its action number when it exists; Menu_Module::EditorAction
// hands those numbers here. Callers never perform through the registry themselves.
#include <QObject>
#include <functional>

namespace EditorActions {

using Handler = std::function<void()>;

void set(int number, Handler handler);
bool has(int number);
// Performs the action; an unregistered number does nothing.
void perform(int number);
// Told whenever registrations change, so items and buttons can enable themselves. The
// main window's hook is the one set here; others add listeners below.
void setChangedHook(std::function<void()> hook);
// A listener that lives as long as owner (null: for the whole run).
void addChangedListener(QObject* owner, std::function<void()> listener);
// Drops every registration (tests).
void clear();

} // namespace EditorActions
