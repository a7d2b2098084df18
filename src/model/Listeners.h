#pragma once
// Module-wide listeners (the routing, the screen wiring: code that connects to a
// producer's signals without being a window) connect with a context from here. Renewing
// an installer's context deletes the old one, so installing again replaces its
// connections instead of adding to them; ResetState drops every installer's connections.
#include <QObject>

namespace Listeners {

// A fresh context for the named installer's connections (the previous one is deleted).
QObject* Renew(const char* installer);
// Deletes the named installer's context (a module's own reset).
void Drop(const char* installer);
// Deletes every installer's context (EditorState::ResetAll).
void ResetState();

} // namespace Listeners
