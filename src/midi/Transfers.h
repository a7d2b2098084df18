#pragma once
// What the three transfer chains (bank receive, bank transmit, multi arrangement) share:
// the transfer kinds of the editor actions, the pacing by the output queue, and the
// hooks through which the receive handlers reach the chains.
#include <QObject>
#include <functional>

namespace Transfers {

// The transfer kind (Receive_TYPE) of a receive or transmit action, 0 for any other
// number: 1-4 sound banks A, B, C, X; 5, 6 drum-map banks D, E; 7, 8 multi banks A, X;
// 11 all data.
int KindOfAction(qint64 action);
bool IsReceiveAction(qint64 action);
// False for a bank the model lacks (the microQ has no sound bank X, drum bank E or
// multi bank X).
bool KindExists(int kind);

// How long a request may go unanswered, counted from when it left the output queue.
inline int TimeoutMs = 3000;

// True while a bank receive, a bank transmit (its pauses included) or a multi
// arrangement transfer runs.
bool Running();

// Connects the receive handlers' and the dispatcher's hooks to the chains.
void Install();
// Stops every chain and clears its state (tests).
void Reset();

} // namespace Transfers

// Calls back once what was sent has left the output queue: at once when nothing waits
// (or nothing was queued), else when the queue reports it drained.
class LeaveWatch : public QObject {
public:
    explicit LeaveWatch(std::function<void()> onLeft, QObject* parent = nullptr);

    void send(const std::function<void()>& sender);
    void cancel() { waiting_ = false; }
    bool waiting() const { return waiting_; }

private:
    void check();

    std::function<void()> onLeft_;
    bool waiting_ = false;
};
