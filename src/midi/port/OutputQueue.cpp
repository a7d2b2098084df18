#include "midi/port/OutputQueue.h"

#include <QThread>
#include <QtDebug>

#include <algorithm>

namespace MidiPort {

OutputQueue::OutputQueue(Sink sink, int bytesPerSecond, QObject* parent)
    : QObject(parent), sink_(std::move(sink)), rate_(bytesPerSecond)
{
    timer_.setSingleShot(true);
    timer_.setTimerType(Qt::PreciseTimer);
    connect(&timer_, &QTimer::timeout, this, [this] { release(); });
    clock_.start();
}

void OutputQueue::setRate(int bytesPerSecond)
{
    rate_ = bytesPerSecond;
    release();
}

namespace {

quint8 Status(const QByteArray& m) { return quint8(m[0]); }
quint8 Kind(const QByteArray& m) { return Status(m) & 0xF0; }

// A whole drum map sent to the synth's drum edit buffer (F0 3E model device 12 20 00 ...).
// Each edit of a drum map sends all of it, so only the newest of a run still waiting
// matters: it replaces the one queued before it.
bool IsDrumEditDump(const QByteArray& m)
{
    return m.size() == 393 && quint8(m[0]) == 0xF0 && quint8(m[1]) == 0x3E && quint8(m[4]) == 0x12
        && quint8(m[5]) == 0x20 && quint8(m[6]) == 0x00;
}

bool IsSelect(const QByteArray& m)
{
    if (Kind(m) == 0xC0)
        return true; // program change
    return Kind(m) == 0xB0 && m.size() > 1 && (m[1] == 0 || m[1] == 32); // bank select
}

bool IsNote(const QByteArray& m) { return Kind(m) == 0x80 || Kind(m) == 0x90; }

// What must reach the synth even when the short lane is full: every way a note ends, and
// the transport and reset messages.
bool MustLeave(const QByteArray& m)
{
    const quint8 s = Status(m);
    if (Kind(m) == 0x80 || (Kind(m) == 0x90 && m.size() > 2 && m[2] == 0))
        return true;
    if (Kind(m) == 0xB0 && m.size() > 1 && quint8(m[1]) >= 120)
        return true; // channel mode: all sound off, reset, all notes off ...
    return s == 0xFA || s == 0xFB || s == 0xFC || s == 0xFF;
}

// Messages whose newer value makes a waiting older one of the same kind pointless:
// controllers (not data entry, parameter numbers or channel mode, whose order means
// something), key and channel pressure, pitch bend.
bool IsLatestValue(const QByteArray& m)
{
    switch (Kind(m)) {
    case 0xB0: {
        const int cc = m.size() > 1 ? quint8(m[1]) : 0;
        return !(cc == 6 || cc == 38 || (cc >= 96 && cc <= 101) || cc >= 120);
    }
    case 0xA0:
    case 0xD0:
    case 0xE0:
        return true;
    default:
        return false;
    }
}

bool SameValueSlot(const QByteArray& a, const QByteArray& b)
{
    if (Status(a) != Status(b))
        return false;
    return (Kind(a) == 0xB0 || Kind(a) == 0xA0) ? a.size() > 1 && b.size() > 1 && a[1] == b[1] : true;
}

} // namespace

bool OutputQueue::MayOvertake(const QByteArray& message)
{
    if (message.isEmpty())
        return false;
    const quint8 status = Status(message);
    if (status == 0xF0 || status < 0x80)
        return false;
    return !IsSelect(message);
}

bool OutputQueue::coalesce(const QByteArray& message)
{
    const quint8 s = Status(message);
    if (s == 0xF8 || s == 0xFE) {
        // A clock tick or active sensing already waiting stands for this one.
        for (const Entry& e : fast_)
            if (Status(e.message) == s)
                return true;
        return false;
    }
    if (!IsLatestValue(message))
        return false;
    const quint8 channel = s & 0x0F;
    for (auto it = fast_.rbegin(); it != fast_.rend(); ++it) {
        if (!selects_.empty() && selects_.back() > it->seq)
            return false; // never carry a value to before a program change
        const QByteArray& waiting = it->message;
        if (Status(waiting) >= 0xF0 || (Status(waiting) & 0x0F) != channel)
            continue;
        if (SameValueSlot(waiting, message)) {
            it->message = message;
            return true;
        }
        if (IsNote(waiting) || !IsLatestValue(waiting))
            return false; // the older value still applies to what lies between
    }
    return false;
}

bool OutputQueue::evictOldest()
{
    // The lane is full: the oldest controller value or clock tick makes room; notes stay.
    for (auto it = fast_.begin(); it != fast_.end(); ++it) {
        if (MustLeave(it->message) || IsNote(it->message))
            continue;
        fast_.erase(it);
        if (dropped_++ == 0)
            qWarning("MIDI: the output is behind; older controller and clock messages are dropped");
        return true;
    }
    return false;
}

void OutputQueue::push(const QByteArray& message)
{
    if (message.isEmpty())
        return;
    const quint64 seq = ++seq_;
    if (!MayOvertake(message)) {
        if (IsDrumEditDump(message) && !ordered_.empty() && IsDrumEditDump(ordered_.back().message)
            && ordered_.back().message.left(4) == message.left(4)) {
            ordered_.back().message = message;
            release();
            return;
        }
        if (IsSelect(message))
            selects_.push_back(seq);
        ordered_.push_back({message, seq});
    } else if (coalesce(message)) {
        ++dropped_;
    } else if (fast_.size() >= ShortBound && !MustLeave(message) && !evictOldest()) {
        ++dropped_;
    } else {
        fast_.push_back({message, seq});
    }
    release();
}

qsizetype OutputQueue::clear()
{
    const qsizetype dropped = pending();
    fast_.clear();
    ordered_.clear();
    selects_.clear();
    timer_.stop();
    return dropped;
}

qint64 OutputQueue::pendingBytes() const
{
    qint64 bytes = 0;
    for (const Entry& e : fast_)
        bytes += e.message.size();
    for (const Entry& e : ordered_)
        bytes += e.message.size();
    return bytes;
}

qint64 OutputQueue::pendingMs() const
{
    if (rate_ <= 0)
        return 0;
    return (waitNs() + 999'999) / 1'000'000 + pendingBytes() * 1000 / rate_;
}

qint64 OutputQueue::waitNs() const
{
    return std::max<qint64>(0, wireFreeNs_ - clock_.nsecsElapsed());
}

bool OutputQueue::mayLeaveFast() const
{
    // A short message never passes a program change or bank select pushed before it.
    return !fast_.empty() && (selects_.empty() || selects_.front() > fast_.front().seq);
}

void OutputQueue::release()
{
    while (pending() > 0) {
        if (rate_ > 0 && waitNs() > 0)
            break;
        auto& lane = mayLeaveFast() ? fast_ : ordered_;
        const Entry entry = std::move(lane.front());
        lane.pop_front();
        if (!selects_.empty() && selects_.front() == entry.seq)
            selects_.pop_front();
        if (rate_ > 0) {
            const qint64 now = clock_.nsecsElapsed();
            wireFreeNs_ = std::max(wireFreeNs_, now) + entry.message.size() * 1'000'000'000LL / rate_;
        }
        sink_(entry.message);
    }
    if (pending() > 0) {
        const int ms = int((waitNs() + 999'999) / 1'000'000);
        timer_.start(std::max(ms, 1));
    } else {
        timer_.stop();
    }
}

bool OutputQueue::drain(int timeoutMs)
{
    QElapsedTimer waited;
    waited.start();
    while (pending() > 0) {
        const qint64 wait = rate_ > 0 ? waitNs() : 0;
        if (waited.nsecsElapsed() + wait > qint64(timeoutMs) * 1'000'000)
            break;
        if (wait > 0)
            QThread::usleep(std::max<qint64>(1, wait / 1000));
        release();
    }
    timer_.stop();
    return pending() == 0;
}

} // namespace MidiPort
