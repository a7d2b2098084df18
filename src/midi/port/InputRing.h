#pragma once
// Carries received MIDI messages from the MIDI service's thread to the GUI thread. On JACK
// that thread is the real-time process thread: a late cycle there is how JACK loses MIDI,
// so the service's side allocates nothing, takes no lock and never waits. Its memory is
// reserved once, up front; a message that does not fit is dropped whole and counted.
#include <QByteArray>
#include <QObject>

#include <atomic>
#include <cstddef>
#include <cstdint>
#include <functional>
#include <memory>

class QSocketNotifier;

namespace MidiPort {

class InputRing : public QObject {
public:
    using Handler = std::function<void(const QByteArray& bytes)>;

    // capacity: bytes reserved, rounded up to a power of two.
    explicit InputRing(std::size_t capacity = std::size_t(1) << 20, QObject* parent = nullptr);
    ~InputRing() override;

    // GUI thread. Messages are taken only while a handler is set; setting one forgets
    // whatever an earlier port left behind.
    void setHandler(Handler handler);
    void clearHandler();

    // The service's thread: copies one message in. False when it was dropped (no handler,
    // or the ring is full).
    bool push(const unsigned char* data, std::size_t size) noexcept;

    // GUI thread: hands every waiting message to the handler, in order. Called by the
    // wake-up; tests may call it directly.
    void drain();

    std::uint64_t lost() const { return lost_.load(std::memory_order_relaxed); }

private:
    void copyIn(std::uint64_t at, const unsigned char* data, std::size_t size) noexcept;
    void copyOut(std::uint64_t at, unsigned char* data, std::size_t size) const noexcept;
    void wake() noexcept;
    void discard();

    std::unique_ptr<unsigned char[]> buffer_;
    std::size_t mask_;
    std::atomic<std::uint64_t> head_{0}; // written by the service's thread
    std::atomic<std::uint64_t> tail_{0}; // written by the GUI thread
    std::atomic<bool> accepting_{false};
    std::atomic<bool> wakePending_{false};
    std::atomic<std::uint64_t> lost_{0};
    std::uint64_t lostReported_ = 0;
    int wakeFd_ = -1;
    QSocketNotifier* notifier_ = nullptr;
    Handler handler_;
    QByteArray scratch_;

    static_assert(std::atomic<std::uint64_t>::is_always_lock_free);
    static_assert(std::atomic<bool>::is_always_lock_free);
};

} // namespace MidiPort
