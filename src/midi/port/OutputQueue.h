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
// dump may have written, and nothing overtakes them: a note pushed after a program change
// plays the new sound. Order within each kind is kept.
//
// The short lane is bounded, so a controller relayed faster than the wire cannot delay a
// note-off by seconds: a repeated value of one controller (or pitch bend, pressure) replaces
// the one still waiting unless a note lies between them, a clock or active-sensing byte
// already waiting is not queued twice, and at the bound a new message pushes out the
// oldest controller value or clock tick; notes are never pushed out, and note-offs (and
// all-notes-off) are taken beyond the bound.
// SysEx, program changes and bank selects are never dropped.
// A drum edit-buffer dump still waiting at the tail is replaced by a newer one, so a knob
// drag on the drum map never queues seconds of stale maps.
class OutputQueue : public QObject {
public:
    using Sink = std::function<void(const QByteArray& message)>;

    explicit OutputQueue(Sink sink, int bytesPerSecond = WireRate, QObject* parent = nullptr);

    // 0 or less: no pacing, every message goes out as it is pushed.
    void setRate(int bytesPerSecond);
    int rate() const { return rate_; }

    void push(const QByteArray& message);
    // Throws away what waits; the number of messages that will now never go out.
    qsizetype clear();
    qsizetype pending() const { return fast_.size() + ordered_.size(); }
    // Bytes still queued, and how long the wire needs for them at the rate (0 unpaced).
    qint64 pendingBytes() const;
    qint64 pendingMs() const;
    // Short messages dropped or merged because the short lane was full or repeated.
    qint64 dropped() const { return dropped_; }

    // Short messages waiting at once before older controller values make room; only
    // note-offs go beyond it.
    static constexpr qsizetype ShortBound = 256;

    // Sends what is left, pacing by sleeping, for at most timeoutMs; returns true when
    // nothing is left. For shutting down, when no event loop will run the timer.
    bool drain(int timeoutMs);

    // True for a short message allowed to overtake queued SysEx.
    static bool MayOvertake(const QByteArray& message);

private:
    struct Entry {
        QByteArray message;
        quint64 seq; // push order
    };
    void release();
    qint64 waitNs() const;
    bool mayLeaveFast() const;
    bool coalesce(const QByteArray& message);
    bool evictOldest();

    Sink sink_;
    int rate_;
    std::deque<Entry> fast_;
    std::deque<Entry> ordered_;
    std::deque<quint64> selects_; // push order of the program changes and bank selects waiting
    quint64 seq_ = 0;
    qint64 dropped_ = 0;
    QTimer timer_;
    QElapsedTimer clock_;
    qint64 wireFreeNs_ = 0; // when the wire has carried everything sent so far
};

} // namespace MidiPort
