#include "midi/port/OutputQueue.h"

#include <QThread>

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

bool OutputQueue::MayOvertake(const QByteArray& message)
{
    if (message.isEmpty())
        return false;
    const quint8 status = quint8(message[0]);
    if (status == 0xF0 || status < 0x80)
        return false;
    if ((status & 0xF0) == 0xC0)
        return false; // program change
    if ((status & 0xF0) == 0xB0 && message.size() > 1 && (message[1] == 0 || message[1] == 32))
        return false; // bank select
    return true;
}

void OutputQueue::push(const QByteArray& message)
{
    if (message.isEmpty())
        return;
    (MayOvertake(message) ? fast_ : ordered_).push_back(message);
    release();
}

void OutputQueue::clear()
{
    fast_.clear();
    ordered_.clear();
    timer_.stop();
}

qint64 OutputQueue::waitNs() const
{
    return std::max<qint64>(0, wireFreeNs_ - clock_.nsecsElapsed());
}

void OutputQueue::release()
{
    while (pending() > 0) {
        if (rate_ > 0 && waitNs() > 0)
            break;
        auto& lane = fast_.empty() ? ordered_ : fast_;
        const QByteArray message = std::move(lane.front());
        lane.pop_front();
        if (rate_ > 0) {
            const qint64 now = clock_.nsecsElapsed();
            wireFreeNs_ = std::max(wireFreeNs_, now) + message.size() * 1'000'000'000LL / rate_;
        }
        sink_(message);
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
