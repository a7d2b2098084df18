#pragma once
// The pattern windows' repeating timers. Each belongs to its window (a child QObject) and
// dies with it, so a closed window's pending send never happens. Tests switch every such
// timer onto a manual clock that only advance() moves, so nothing waits on wall-clock time.
#include <QObject>
#include <QTimer>

class PatternTimer : public QObject {
    Q_OBJECT
public:
    PatternTimer(int intervalMs, QObject* parent);
    ~PatternTimer() override;

    // (Re)starts counting a full period from now.
    void start();
    void stop();
    bool isActive() const;
    int interval() const { return interval_; }

signals:
    void timeout();

private:
    friend struct PatternClockState;
    int interval_;
    QTimer timer_;
    qint64 due_ = -1; // on the manual clock: when it fires next, -1 when stopped
};

namespace PatternClock {
// Runs every pattern timer on the manual clock from now on (tests), or on real time.
void setManual(bool manual);
// Moves the manual clock on by ms, firing each timer whose time comes, in time order.
void advance(int ms);
// Real time again, clock at 0.
void ResetState();
} // namespace PatternClock
