#pragma once
// What the three transfer chains (bank receive, bank transmit, multi arrangement) share:
// the transfer kinds of the editor actions, the pacing by the output queue, the request
// time-out with its retries, and the hooks through which the receive handlers reach the
// chains.
#include <QObject>
#include <QTimer>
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

// How long a request may go unanswered, counted from when it left the output queue, and
// how often a chain sends it in all before it gives up: MIDI links lose a message now and
// then, and one lost message must not end a long transfer.
inline int TimeoutMs = 3000;
inline constexpr int Tries = 3;

// Tests: with the manual clock on, request time-outs run out only when ExpireTimeouts()
// is called, never on their own.
void SetManualClock(bool manual);
// Runs out every time-out that is counting now; true when a request's was among them.
bool ExpireTimeouts();

// True while a bank receive, a bank transmit (its pauses included) or a multi
// arrangement transfer runs.
bool Running();

// Connects the receive handlers' and the dispatcher's hooks to the chains.
void Install();
// Stops every chain and clears its state (tests).
void Reset();

} // namespace Transfers

// The time-out of a chain's pending request (Transfers::TimeoutMs, or the manual clock).
class RequestTimeout : public QObject {
public:
    explicit RequestTimeout(std::function<void()> onTimeout, QObject* parent = nullptr);
    ~RequestTimeout() override;
    void start();
    void stop();
    bool counting() const { return counting_; }
    void expire(); // runs out now
    // A time-out no request waits on: ExpireTimeouts runs it out without reporting it.
    void setReported(bool reported) { reported_ = reported; }
    bool reported() const { return reported_; }

private:
    std::function<void()> onTimeout_;
    QTimer timer_;
    bool counting_ = false;
    bool reported_ = true;
};

// Calls back once what was sent has left the output queue: at once when nothing waits
// (or nothing was queued), else when the queue reports it drained. When the output closes
// with it still waiting it never goes: onDropped is called instead, or, without one,
// onLeft (a request's time-out then asks again).
class LeaveWatch : public QObject {
public:
    explicit LeaveWatch(std::function<void()> onLeft, std::function<void()> onDropped = {},
                        QObject* parent = nullptr);

    void send(const std::function<void()>& sender);
    void cancel() { waiting_ = false; }
    bool waiting() const { return waiting_; }

private:
    void check();

    void dropped();

    std::function<void()> onLeft_;
    std::function<void()> onDropped_;
    bool waiting_ = false;
};
