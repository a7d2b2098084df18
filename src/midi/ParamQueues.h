#pragma once
// Applies the single-parameter changes the synth sends. The dispatcher queues each
// message; the main window's timers drain the queues through the protocol's decoders
// (Q_Midi::Apply*ParChange), with sending switched off so nothing is echoed back.
#include <QString>
#include <functional>

namespace ParamQueues {

// Every queued sound or global change, oldest first. `status` gets each message's text.
void drainSound(const std::function<void(const QString&)>& status);
void drainGlobal(const std::function<void(const QString&)>& status);
// One queued multi change; false when the queue was empty.
bool applyOneMulti(const std::function<void(const QString&)>& status);

} // namespace ParamQueues
