/*
 * Wraps a JACK client, opened here or borrowed, to ask the server's graph whether a port is
 * connected to a peer the caller accepts. Open and Over both look up the JACK entry points through
 * Calls first and return null if that fails. Only Open's instance owns its client and closes it.
 * connected makes one query per call, and waitConnected polls it about every millisecond until it
 * holds or the time runs out.
 */
#include "midi/port/JackConnections.h"

#include "midi/port/JackCalls.h"

#include <QElapsedTimer>
#include <QThread>

#include <jack/jack.h>

namespace MidiPort {

struct JackConnections::Calls : JackCalls {};

JackConnections::JackConnections(const Calls& calls, void* client, bool owned)
    : calls_(std::make_unique<Calls>(calls)), client_(client), owned_(owned)
{
}

std::unique_ptr<JackConnections> JackConnections::Open(const char* clientName)
{
    Calls calls;
    if (!calls.find())
        return nullptr;
    // Never activated: it has no ports and no process cycle, it only reads the graph.
    jack_status_t status;
    jack_client_t* client = calls.clientOpen(clientName, JackNoStartServer, &status);
    if (!client)
        return nullptr;
    return std::unique_ptr<JackConnections>(new JackConnections(calls, client, true));
}

std::unique_ptr<JackConnections> JackConnections::Over(void* client)
{
    Calls calls;
    if (!client || !calls.find())
        return nullptr;
    return std::unique_ptr<JackConnections>(new JackConnections(calls, client, false));
}

JackConnections::~JackConnections()
{
    if (owned_)
        calls_->clientClose(static_cast<jack_client_t*>(client_));
}

bool JackConnections::connected(const QByteArray& port, const PortTest& peer) const
{
    auto* client = static_cast<jack_client_t*>(client_);
    jack_port_t* found = calls_->portByName(client, port.constData());
    if (!found)
        return false;
    // A null list means the port has no connections; otherwise the list ends with a null entry and
    // is released with calls_->free after the scan.
    const char** names = calls_->allConnections(client, found);
    if (!names)
        return false;
    bool result = false;
    for (int i = 0; names[i] && !result; ++i)
        result = peer(QByteArray(names[i]));
    calls_->free(names);
    return result;
}

bool JackConnections::waitConnected(const QByteArray& port, const PortTest& peer, int timeoutMs) const
{
    QElapsedTimer waited;
    waited.start();
    while (!connected(port, peer)) {
        // Checked only after a failed test, so a timeout of 0 still makes one check before it
        // returns false.
        if (waited.elapsed() >= timeoutMs)
            return false;
        QThread::msleep(1);
    }
    return true;
}

} // namespace MidiPort
