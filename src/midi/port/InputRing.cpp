/*
 * Carries messages through a single-producer, single-consumer byte ring. On the service's thread,
 * push writes a 4-byte length and then the bytes at head, publishes head and signals an eventfd.
 * The QSocketNotifier watching that fd runs drain on the GUI thread, which reads the records from
 * tail and hands each one to the handler. head and tail are 64-bit running counters that are
 * masked into the buffer only when copying, so head - tail is the number of bytes in use.
 * accepting_ gates push; setHandler and clearHandler drop unread records by moving tail up to
 * head.
 */
#include "midi/port/InputRing.h"

#include <QSocketNotifier>
#include <QtDebug>

#include <algorithm>
#include <cstring>
#include <sys/eventfd.h>
#include <unistd.h>

namespace MidiPort {

namespace {

constexpr std::size_t HeaderSize = sizeof(std::uint32_t);

// Returns the smallest power of two that is at least n, and never less than 64. For example, 1000
// gives 1024 (mask 1023), and the default 1 << 20 stays as it is.
std::size_t PowerOfTwo(std::size_t n)
{
    std::size_t p = 64;
    while (p < n)
        p <<= 1;
    return p;
}

} // namespace

InputRing::InputRing(std::size_t capacity, QObject* parent)
    : QObject(parent)
    , mask_(PowerOfTwo(capacity) - 1)
{
    buffer_.reset(new unsigned char[mask_ + 1]);
    // The wake-up is a non-blocking counter the GUI thread's event loop watches.
    wakeFd_ = eventfd(0, EFD_NONBLOCK | EFD_CLOEXEC);
    if (wakeFd_ >= 0) {
        notifier_ = new QSocketNotifier(wakeFd_, QSocketNotifier::Read, this);
        connect(notifier_, &QSocketNotifier::activated, this, [this] { drain(); });
    } else {
        qWarning("MIDI: no wake-up for received messages");
    }
}

InputRing::~InputRing()
{
    accepting_ = false;
    delete notifier_;
    if (wakeFd_ >= 0)
        ::close(wakeFd_);
}

void InputRing::setHandler(Handler handler)
{
    accepting_ = false;
    discard();
    handler_ = std::move(handler);
    accepting_ = bool(handler_);
}

void InputRing::clearHandler()
{
    accepting_ = false;
    handler_ = nullptr;
    discard();
}

void InputRing::copyIn(std::uint64_t at, const unsigned char* data, std::size_t size) noexcept
{
    const std::size_t start = std::size_t(at) & mask_;
    // A copy that runs past the end of the buffer wraps to its start. With 1024 bytes, writing 10
    // at counter 1020 puts 4 bytes at 1020..1023 and 6 at 0..5. When nothing wraps, the second
    // memcpy copies zero bytes.
    const std::size_t first = std::min(size, mask_ + 1 - start);
    std::memcpy(buffer_.get() + start, data, first);
    std::memcpy(buffer_.get(), data + first, size - first);
}

void InputRing::copyOut(std::uint64_t at, unsigned char* data, std::size_t size) const noexcept
{
    const std::size_t start = std::size_t(at) & mask_;
    const std::size_t first = std::min(size, mask_ + 1 - start);
    std::memcpy(data, buffer_.get() + start, first);
    std::memcpy(data + first, buffer_.get(), size - first);
}

bool InputRing::push(const unsigned char* data, std::size_t size) noexcept
{
    // An empty message is refused without being counted as lost.
    if (size == 0 || !accepting_.load(std::memory_order_acquire))
        return false;
    const std::uint64_t head = head_.load(std::memory_order_relaxed);
    const std::uint64_t tail = tail_.load(std::memory_order_acquire);
    const std::size_t free = mask_ + 1 - std::size_t(head - tail);
    // A record needs 4 + size bytes. With 64 bytes and 60 in use, only 4 are free, so even a
    // 1-byte message is dropped and counted. The upper bound keeps the length within the 32-bit
    // header.
    if (size > 0xFFFFFFFFu || HeaderSize + size > free) {
        lost_.fetch_add(1, std::memory_order_relaxed);
        wake(); // the GUI side reports the loss
        return false;
    }
    const auto length = std::uint32_t(size);
    copyIn(head, reinterpret_cast<const unsigned char*>(&length), HeaderSize);
    copyIn(head + HeaderSize, data, size);
    // head is stored only after both copies, so a drain that sees the new head also sees the bytes
    // behind it.
    head_.store(head + HeaderSize + size);
    wake();
    return true;
}

void InputRing::wake() noexcept
{
    // One write per batch: later messages ride on the wake-up already on its way.
    if (wakeFd_ < 0 || wakePending_.exchange(true))
        return;
    const std::uint64_t one = 1;
    // The eventfd counter grows by one; drain's read brings it back to zero.
    [[maybe_unused]] const auto written = ::write(wakeFd_, &one, sizeof one);
}

void InputRing::drain()
{
    if (wakeFd_ >= 0) {
        std::uint64_t count = 0;
        // Reading empties the eventfd so the notifier stops firing; the count itself is not used.
        [[maybe_unused]] const auto got = ::read(wakeFd_, &count, sizeof count);
    }
    // Cleared before reading the head: a message published after this point wakes us again.
    wakePending_.store(false);
    const std::uint64_t lost = lost_.load(std::memory_order_relaxed);
    // Only the losses since the last report are printed. If lost is 7 and 4 were reported before,
    // the warning says 3.
    if (lost != lostReported_) {
        qWarning("MIDI: %llu received messages were lost: the editor fell behind",
                 static_cast<unsigned long long>(lost - lostReported_));
        lostReported_ = lost;
    }
    for (;;) {
        // Read afresh each time: a handler may have closed the input and emptied the ring.
        std::uint64_t tail = tail_.load(std::memory_order_relaxed);
        if (tail == head_.load())
            break;
        std::uint32_t length = 0;
        copyOut(tail, reinterpret_cast<unsigned char*>(&length), HeaderSize);
        scratch_.resize(qsizetype(length));
        copyOut(tail + HeaderSize, reinterpret_cast<unsigned char*>(scratch_.data()), length);
        tail += HeaderSize + length;
        // tail is released before the handler runs, so push can reuse that room while the handler
        // works.
        tail_.store(tail, std::memory_order_release);
        if (handler_) {
            // A handler may close this input; the message it was given stays valid.
            const QByteArray message = scratch_;
            // The handler is copied, so it keeps running even if the call replaces handler_
            // through setHandler or clearHandler.
            const Handler handler = handler_;
            handler(message);
        }
    }
}

void InputRing::discard()
{
    // Drops every unread record without reading it.
    tail_.store(head_.load(), std::memory_order_release);
}

} // namespace MidiPort
