// The receiving side of the MIDI service's thread (on JACK, the real-time process thread):
// it must not allocate, lock or wait. This binary counts, on the pushing thread only,
// every allocation (operator new and malloc, outside sanitizer builds) and every pthread
// mutex lock, and checks that a GUI thread stuck in a handler never holds it up.
#include <gtest/gtest.h>

#include <QCoreApplication>
#include <QElapsedTimer>

#include <atomic>
#include <cstdlib>
#include <dlfcn.h>
#include <new>
#include <pthread.h>
#include <mutex>
#include <thread>
#include <vector>

#include "midi/port/InputRing.h"

namespace {
thread_local bool counting = false;
std::atomic<int> allocations{0};
std::atomic<int> locks{0};

[[maybe_unused]] void* counted(std::size_t size)
{
    if (counting)
        ++allocations;
    if (void* p = std::malloc(size ? size : 1))
        return p;
    throw std::bad_alloc();
}
} // namespace

// A sanitizer brings its own allocator: there allocations are not counted (the locks and
// the stuck-GUI case still are).
#if defined(__has_feature)
#if __has_feature(address_sanitizer) || __has_feature(thread_sanitizer) || __has_feature(memory_sanitizer)
#define QFORGE_SANITIZED 1
#endif
#endif
#if defined(__SANITIZE_ADDRESS__) || defined(__SANITIZE_THREAD__) || defined(QFORGE_SANITIZED)
#define QFORGE_COUNT_MALLOC 0
#else
#define QFORGE_COUNT_MALLOC 1
#endif

#if QFORGE_COUNT_MALLOC
void* operator new(std::size_t size) { return counted(size); }
void* operator new[](std::size_t size) { return counted(size); }
void* operator new(std::size_t size, const std::nothrow_t&) noexcept
{
    if (counting)
        ++allocations;
    return std::malloc(size ? size : 1);
}
void* operator new[](std::size_t size, const std::nothrow_t& tag) noexcept { return operator new(size, tag); }
void operator delete(void* p) noexcept { std::free(p); }
void operator delete[](void* p) noexcept { std::free(p); }
void operator delete(void* p, std::size_t) noexcept { std::free(p); }
void operator delete[](void* p, std::size_t) noexcept { std::free(p); }
#endif


namespace {
using MutexLock = int (*)(pthread_mutex_t*);
MutexLock realLock = nullptr;
bool resolving = false;
} // namespace

extern "C" {
int pthread_mutex_lock(pthread_mutex_t* mutex)
{
    if (!realLock) { // first call, at start-up on one thread
        if (resolving)
            return 0;
        resolving = true;
        realLock = reinterpret_cast<MutexLock>(dlsym(RTLD_NEXT, "pthread_mutex_lock"));
        resolving = false;
    }
    if (counting)
        ++locks;
    return realLock(mutex);
}

#if QFORGE_COUNT_MALLOC
// Qt's containers allocate with malloc, not operator new.
void* __libc_malloc(std::size_t);
void* __libc_calloc(std::size_t, std::size_t);
void* __libc_realloc(void*, std::size_t);
void* malloc(std::size_t size)
{
    if (counting)
        ++allocations;
    return __libc_malloc(size);
}
void* calloc(std::size_t n, std::size_t size)
{
    if (counting)
        ++allocations;
    return __libc_calloc(n, size);
}
void* realloc(void* p, std::size_t size)
{
    if (counting)
        ++allocations;
    return __libc_realloc(p, size);
}
#endif
}

namespace {

using MidiPort::InputRing;

// Messages as a MIDI service hands them over: short ones, real-time bytes, whole dumps.
std::vector<std::vector<unsigned char>> Messages(int count)
{
    std::vector<std::vector<unsigned char>> list;
    for (int i = 0; i < count; ++i) {
        switch (i % 4) {
        case 0: list.push_back({0x90, static_cast<unsigned char>(i % 128), 100}); break;
        case 1: list.push_back({0xF8}); break;
        case 2: list.push_back({0xB0, 7, static_cast<unsigned char>(i % 128)}); break;
        default: {
            std::vector<unsigned char> dump(410, static_cast<unsigned char>(i % 128));
            dump.front() = 0xF0;
            dump.back() = 0xF7;
            list.push_back(dump);
        }
        }
    }
    return list;
}

QByteArray Bytes(const std::vector<unsigned char>& m)
{
    return QByteArray(reinterpret_cast<const char*>(m.data()), qsizetype(m.size()));
}

bool WaitFor(const std::function<bool()>& done, int timeoutMs = 5000)
{
    QElapsedTimer clock;
    clock.start();
    while (!done() && clock.elapsed() < timeoutMs)
        QCoreApplication::processEvents(QEventLoop::AllEvents, 5);
    return done();
}

TEST(InputRing, TheServiceThreadAllocatesNothingAndTakesNoLock)
{
    InputRing ring;
    QList<QByteArray> received;
    ring.setHandler([&](const QByteArray& m) { received.append(m); });
    const auto messages = Messages(2000);
    int pushAllocations = -1, pushLocks = -1, accepted = 0;
    int probeAllocations = 0, probeLocks = 0;
    std::thread service([&] {
        // The counters see what a handover through a copied message and a mutex would do.
        std::mutex mutex;
        counting = true;
        {
            const QByteArray copy(reinterpret_cast<const char*>(messages[3].data()), 410);
            std::lock_guard lock(mutex);
        }
        counting = false;
        probeAllocations = allocations;
        probeLocks = locks;

        allocations = 0;
        locks = 0;
        counting = true;
        for (const auto& m : messages)
            accepted += ring.push(m.data(), m.size());
        counting = false;
        pushAllocations = allocations;
        pushLocks = locks;
    });
    service.join(); // the ring holds them all: the GUI thread takes them afterwards
    EXPECT_EQ(accepted, int(messages.size()));
    ASSERT_TRUE(WaitFor([&] { return received.size() == qsizetype(messages.size()); }));
    if (QFORGE_COUNT_MALLOC) {
        ASSERT_GT(probeAllocations, 0);
    }
    ASSERT_GT(probeLocks, 0);
    EXPECT_EQ(pushAllocations, 0);
    EXPECT_EQ(pushLocks, 0);
    EXPECT_EQ(ring.lost(), 0u);
    for (size_t i = 0; i < messages.size(); ++i)
        ASSERT_EQ(received[qsizetype(i)], Bytes(messages[i])) << "message " << i;
}

TEST(InputRing, AGuiThreadStuckInAHandlerNeverHoldsUpTheService)
{
    InputRing ring;
    std::atomic<bool> serviceDone{false};
    bool doneWhileStuck = false;
    std::atomic<int> handled{0};
    ring.setHandler([&](const QByteArray&) {
        if (handled++ > 0)
            return;
        // The first message keeps the GUI thread busy until the service has pushed the rest.
        QElapsedTimer clock;
        clock.start();
        while (!serviceDone && clock.elapsed() < 5000)
            std::this_thread::yield();
        doneWhileStuck = serviceDone;
    });
    const auto messages = Messages(400);
    std::thread service([&] {
        ring.push(messages[0].data(), messages[0].size());
        // Wait until the GUI thread is inside the handler.
        while (handled == 0)
            std::this_thread::yield();
        for (size_t i = 1; i < messages.size(); ++i)
            ring.push(messages[i].data(), messages[i].size());
        serviceDone = true;
    });
    EXPECT_TRUE(WaitFor([&] { return handled == int(messages.size()); }));
    service.join();
    EXPECT_TRUE(doneWhileStuck);
}

TEST(InputRing, AFullRingDropsWholeMessagesAndClosingForgetsTheRest)
{
    InputRing ring(512);
    QList<QByteArray> received;
    ring.setHandler([&](const QByteArray& m) { received.append(m); });
    const auto messages = Messages(8); // the first dump fits, the second does not
    int accepted = 0;
    for (const auto& m : messages)
        accepted += ring.push(m.data(), m.size());
    EXPECT_EQ(accepted, 7);
    EXPECT_EQ(ring.lost(), 1u);
    ring.drain();
    ASSERT_EQ(received.size(), accepted);
    for (const QByteArray& m : received)
        EXPECT_TRUE(m.size() < 4 || (quint8(m.front()) == 0xF0 && quint8(m.back()) == 0xF7)) << "no cut message";

    // Messages waiting when the port closes are not handed to the next handler.
    received.clear();
    ring.push(messages[0].data(), messages[0].size());
    ring.clearHandler();
    EXPECT_FALSE(ring.push(messages[0].data(), messages[0].size())) << "closed: nothing taken";
    ring.setHandler([&](const QByteArray& m) { received.append(m); });
    ring.drain();
    EXPECT_TRUE(received.isEmpty());
}

} // namespace
