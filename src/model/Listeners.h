#pragma once
// Module-wide listeners (the routing, the screen wiring: code that connects to a
// producer's signals without being a window) connect with a context from here. Renewing
// an installer's context deletes the old one, so installing again replaces its
// connections instead of adding to them; ResetState drops every installer's connections.
#include <QMetaMethod>
#include <QObject>

// The base of a producer's notifier (one QObject per producer, whose signals are its
// notifications).
class Producer : public QObject {
public:
    // Whether anyone listens to a signal (some fall back to a default without a listener).
    template <typename Signal>
    bool connected(Signal signal) const
    {
        return isSignalConnected(QMetaMethod::fromSignal(signal));
    }
};

namespace Listeners {

// A fresh context for the named installer's connections (the previous one is deleted).
QObject* Renew(const char* installer);
// Deletes the named installer's context (a module's own reset).
void Drop(const char* installer);
// Deletes every installer's context (EditorState::ResetAll).
void ResetState();

} // namespace Listeners
