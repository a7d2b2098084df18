/*
 * Each PatternTimer runs either on its own QTimer or, in manual mode, on a due time against one
 * shared clock. PatternClockState holds the mode, that clock and every live timer. The constructor
 * registers each timer and the destructor removes it, so advance never reaches a deleted timer.
 */
#include "pattern/PatternTimer.h"

#include <algorithm>
#include <vector>

struct PatternClockState {
    bool manual = false;
    qint64 now = 0;
    std::vector<PatternTimer*> live; // in creation order, so equal times fire in that order

    static PatternClockState& get()
    {
        static PatternClockState s;
        return s;
    }
    static qint64& due(PatternTimer* t) { return t->due_; }
};

PatternTimer::PatternTimer(int intervalMs, QObject* parent)
    : QObject(parent)
    , interval_(intervalMs)
{
    timer_.setInterval(intervalMs);
    connect(&timer_, &QTimer::timeout, this, &PatternTimer::timeout);
    PatternClockState::get().live.push_back(this);
}

PatternTimer::~PatternTimer()
{
    auto& live = PatternClockState::get().live;
    std::erase(live, this);
}

void PatternTimer::start()
{
    auto& c = PatternClockState::get();
    // In manual mode only the due time is set; the QTimer stays idle.
    if (c.manual)
        due_ = c.now + interval_;
    else
        timer_.start();
}

void PatternTimer::stop()
{
    due_ = -1;
    timer_.stop();
}

bool PatternTimer::isActive() const { return PatternClockState::get().manual ? due_ >= 0 : timer_.isActive(); }

namespace PatternClock {

void setManual(bool manual)
{
    auto& c = PatternClockState::get();
    if (c.manual == manual)
        return;
    // A running timer keeps running on the other clock, a full period from now.
    std::vector<PatternTimer*> running;
    for (PatternTimer* t : c.live)
        if (t->isActive())
            running.push_back(t);
    for (PatternTimer* t : running)
        t->stop();
    c.manual = manual;
    for (PatternTimer* t : running)
        t->start();
}

void advance(int ms)
{
    auto& c = PatternClockState::get();
    const qint64 end = c.now + ms;
    for (;;) {
        // A handler may stop, start or delete timers: look again after each firing.
        PatternTimer* next = nullptr;
        for (PatternTimer* t : c.live) {
            const qint64 due = PatternClockState::due(t);
            // The strict < keeps the earliest-made of timers due at the same time.
            if (due >= 0 && due <= end && (!next || due < PatternClockState::due(next)))
                next = t;
        }
        if (!next)
            break;
        c.now = PatternClockState::due(next);
        // The due time moves before emitting, so a handler's stop or start wins. max(1, ...) keeps
        // an interval of 0 from firing forever at one instant. For example, with due 1000 and
        // interval 1000, advance(2500) from 0 fires at 1000 and 2000, leaving due 3000 and now
        // 2500.
        PatternClockState::due(next) += std::max(1, next->interval());
        emit next->timeout();
    }
    c.now = end;
}

void ResetState()
{
    setManual(false);
    PatternClockState::get().now = 0;
}

} // namespace PatternClock
