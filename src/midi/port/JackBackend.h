#pragma once
#include "midi/port/Backend.h"
#include "midi/port/InputRing.h"
#include "midi/port/JackConnections.h"

#include <array>
#include <atomic>
#include <memory>

namespace MidiPort {

// JACK through libjack itself: one client, "QForge", holding the output and both inputs
// as its ports, so the server wakes one client per cycle instead of one per port. The
// process callback only moves bytes between the ports and lock-free rings (out: a JACK
// ring the GUI thread fills; in: each input's InputRing, which wakes the GUI thread).
//
// libjack is already in the process (RtMidi brings it), so its calls are looked up there.
class JackBackend : public Backend {
public:
    // Null when libjack isn't loaded or no JACK server runs.
    static std::unique_ptr<JackBackend> Create();
    ~JackBackend() override;

    QString kind() const override { return QStringLiteral("JACK"); }
    QList<Endpoint> destinations() override;
    QList<Endpoint> sources() override;
    bool openOutput(const Endpoint& destination) override;
    void closeOutput() override;
    bool outputOpen() const override;
    bool openInput(InputSlot slot, const Endpoint& source, InputHandler handler) override;
    void closeInput(InputSlot slot) override;
    bool inputOpen(InputSlot slot) const override;
    void send(const QByteArray& message) override;

    // The client's own name ("QForge", or "QForge-01" when that is taken).
    QByteArray clientName() const;

    struct Calls;
    struct Realtime;

private:
    JackBackend(std::unique_ptr<Calls> calls, void* client);
    bool init();
    QList<Endpoint> list(unsigned long direction);
    void disconnect(int port);
    bool connect(const QByteArray& from, const QByteArray& to, const QByteArray& peer, int port);

    std::unique_ptr<Calls> calls_;
    void* client_;
    std::unique_ptr<Realtime> rt_;
    std::array<std::unique_ptr<InputRing>, InputSlots> rings_;
    std::array<bool, InputSlots> inputSet_{};
    QByteArray output_; // the destination the output is connected to
    std::unique_ptr<JackConnections> graph_;
    bool active_ = false;
};

} // namespace MidiPort
