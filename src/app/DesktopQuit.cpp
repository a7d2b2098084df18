// A quit the desktop asks for: the session manager's save request and end, or a signal
// (logout without session management, `kill`, Ctrl+C in a terminal). The same save-and-close
// steps as the Quit command run, without the question.
#include <QGuiApplication>
#include <QSocketNotifier>
#ifndef QT_NO_SESSIONMANAGER
#include <QSessionManager>
#endif

#include <csignal>
#include <sys/socket.h>
#include <unistd.h>

#include "app/App_Module.h"

namespace App_Module {

namespace {

constexpr int Signals[] = {SIGTERM, SIGHUP, SIGINT};

int signalPipe[2] = {-1, -1};
struct sigaction previous[std::size(Signals)];
QSocketNotifier* notifier = nullptr;
QList<QMetaObject::Connection> connections;

// Signal context: only write a byte; the GUI thread does the work.
void onSignal(int number)
{
    const char byte = char(number);
    [[maybe_unused]] const auto written = ::write(signalPipe[1], &byte, 1);
}

void signalArrived()
{
    char byte = 0;
    [[maybe_unused]] const auto got = ::read(signalPipe[0], &byte, 1);
    // A quit under way ends the run itself once its steps are over.
    const bool underWay = QuitUnderWay;
    desktopQuit();
    if (!underWay)
        endRun();
}

} // namespace

void desktopQuit()
{
    if (ClosedDown)
        return;
    if (QuitUnderWay) {
        endAskedDuringQuit();
        return;
    }
    saveAndClose(false);
}

void installDesktopQuit()
{
    removeDesktopQuit();
    auto* app = qobject_cast<QGuiApplication*>(QCoreApplication::instance());
    if (!app)
        return;
#ifndef QT_NO_SESSIONMANAGER
    // Before ending a session the desktop asks for the data to be saved; the session may
    // still be cancelled, so MIDI stays open until the application really ends.
    connections << QObject::connect(app, &QGuiApplication::commitDataRequest, app, [](QSessionManager&) {
        if (!ClosedDown && !QuitUnderWay)
            saveFiles(false);
    });
#endif
    // Any end of the event loop that did not come through the Quit command.
    connections << QObject::connect(app, &QCoreApplication::aboutToQuit, app, [] { desktopQuit(); });

    if (::socketpair(AF_UNIX, SOCK_STREAM | SOCK_CLOEXEC | SOCK_NONBLOCK, 0, signalPipe) != 0)
        return;
    notifier = new QSocketNotifier(signalPipe[0], QSocketNotifier::Read, app);
    QObject::connect(notifier, &QSocketNotifier::activated, notifier, [] { signalArrived(); });
    struct sigaction action {};
    action.sa_handler = onSignal;
    sigemptyset(&action.sa_mask);
    action.sa_flags = SA_RESTART;
    for (size_t i = 0; i < std::size(Signals); ++i)
        sigaction(Signals[i], &action, &previous[i]);
}

void removeDesktopQuit()
{
    for (const auto& c : connections)
        QObject::disconnect(c);
    connections.clear();
    if (signalPipe[0] < 0)
        return;
    for (size_t i = 0; i < std::size(Signals); ++i)
        sigaction(Signals[i], &previous[i], nullptr);
    delete notifier;
    notifier = nullptr;
    ::close(signalPipe[0]);
    ::close(signalPipe[1]);
    signalPipe[0] = signalPipe[1] = -1;
}

} // namespace App_Module
