#pragma once
// Runs the event loop until done() holds or the time is up; false on time-out. For tests
// that wait on real timers or a paced link (prefer a manual clock where a window has one).
#include <QCoreApplication>
#include <QElapsedTimer>
#include <functional>

inline bool waitFor(const std::function<bool()>& done, int timeoutMs = 20000)
{
    QElapsedTimer clock;
    clock.start();
    while (!done() && clock.elapsed() < timeoutMs)
        QCoreApplication::processEvents(QEventLoop::AllEvents, 5);
    return done();
}
