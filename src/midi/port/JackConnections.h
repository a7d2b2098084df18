#pragma once
#include <QByteArray>
#include <functional>
#include <memory>

namespace MidiPort {

// Reads the connections of the JACK graph the server runs now. A connection that
// jack_connect has just made is carried from the next process cycle on; a message sent
// before that goes nowhere. Opening a port waits here until the connection is live.
//
// RtMidi brings libjack into the process, so the few calls needed are looked up there
// rather than linked: without JACK this is simply unavailable.
class JackConnections {
public:
    // Reads through a client of its own. Null when libjack isn't loaded or no JACK server
    // runs.
    static std::unique_ptr<JackConnections> Open(const char* clientName);
    // Reads through `client` (a jack_client_t that the caller keeps open for as long as
    // this lives), so the application stays one client in the graph. Null without libjack.
    static std::unique_ptr<JackConnections> Over(void* client);
    ~JackConnections();

    using PortTest = std::function<bool(const QByteArray& portName)>;

    // True once `port` (a full JACK port name) is connected to a port that `peer` accepts.
    bool connected(const QByteArray& port, const PortTest& peer) const;
    // Waits for that, for at most timeoutMs; false when it didn't come.
    bool waitConnected(const QByteArray& port, const PortTest& peer, int timeoutMs) const;

private:
    struct Calls;
    JackConnections(const Calls& calls, void* client, bool owned);
    std::unique_ptr<Calls> calls_;
    void* client_;
    bool owned_; // closed here
};

} // namespace MidiPort
