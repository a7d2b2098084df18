#pragma once
#include <QByteArray>
#include <QElapsedTimer>
#include <QObject>
#include <QTimer>
#include <deque>
#include <functional>

namespace MidiPort {

// MIDI's wire rate: 31,250 baud, 10 bits a byte.
constexpr int WireRate = 3125;

// Every outgoing message waits here and is released whole, no faster than the rate in
// bytes per second, so neither a MIDI server's buffer nor the synth's own input buffer
// overflows in a burst. A message goes out at once when the wire is free.
//
// Short messages overtake queued SysEx, so a note is not held behind a bank of dumps;
// program changes and bank selects keep their place, because they choose what an earlier
// dump may have written. Order within each kind is kept.
class OutputQueue : public QObject {
public:
    using Sink = std::function<void(const QByteArray& message)>;

    explicit OutputQueue(Sink sink, int bytesPerSecond = WireRate, QObject* parent = nullptr);

    // 0 or less: no pacing, every message goes out as it is pushed.
    void setRate(int bytesPerSecond);
    int rate() const { return rate_; }

    void push(const QByteArray& message);
    void clear();
    qsizetype pending() const { return fast_.size() + ordered_.size(); }

    // Sends what is left, pacing by sleeping, for at most timeoutMs; returns true when
    // nothing is left. For shutting down, when no event loop will run the timer.
    bool drain(int timeoutMs);

    // True for a short message allowed to overtake queued SysEx.
    static bool MayOvertake(const QByteArray& message);

private:
    void release();
    qint64 waitNs() const;

    Sink sink_;
    int rate_;
    std::deque<QByteArray> fast_;
    std::deque<QByteArray> ordered_;
    QTimer timer_;
    QElapsedTimer clock_;
    qint64 wireFreeNs_ = 0; // when the wire has carried everything sent so far
};

} // namespace MidiPort
