#pragma once
// Applies the single-parameter changes the synth sends. The dispatcher queues each
// message; the main window's timers drain the queues through the routing hooks below,
// with sending switched off so nothing is echoed back.
#include <QByteArray>
#include <QString>
#include <functional>

namespace ParamQueues {

// The routing of a change: (parameter or index, value). Unset hooks drop the change.
struct Routing {
    std::function<void(int, int)> soundParameter;  // sound change, editor numbering
    std::function<void(int, int)> multiParameter;  // multi data index 0-383
    std::function<void(int, int)> globalParameter; // the Q's global numbering
    std::function<void(int, int)> globalParaMicro; // the microQ's global numbering
};
inline Routing routing;

// Status-line text of a message: "(len) B0 B1 ... " with "..." past 10 bytes.
QString displayExcl(const QByteArray& message);

// Every queued sound or global change, oldest first. `status` gets each message's text.
void drainSound(const std::function<void(const QString&)>& status);
void drainGlobal(const std::function<void(const QString&)>& status);
// One queued multi change; false when the queue was empty.
bool applyOneMulti(const std::function<void(const QString&)>& status);

} // namespace ParamQueues
