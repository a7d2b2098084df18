#pragma once
#include "midi/port/Backend.h"

#include <QByteArray>
#include <QList>
#include <QString>
#include <array>
#include <functional>

namespace MidiPort {

// In-process peers for tests: each peer offers a destination "<name>:in" and a source
// "<name>:out". What the app sends to a peer's destination is recorded and handed to the
// peer's responder; the replies, and whatever Deliver() sends, reach the app's inputs that
// listen to the peer's source later, from the event loop, as a real service would.
namespace Loopback {

using Responder = std::function<QList<QByteArray>(const QByteArray& message)>;

void Attach(const QString& name, Responder responder = {});
// Unplugs the peer: connections to it are closed.
void Detach(const QString& name);
// The peer stays listed but its ports won't open, as a device another program holds.
void Refuse(const QString& name, bool refuse = true);
void DetachAll();

QByteArray DestinationName(const QString& name);
QByteArray SourceName(const QString& name);

// The peer sends these bytes as one delivery; they may hold part of a message or several.
void Deliver(const QString& name, const QByteArray& bytes);

// Every message the peer has received, oldest first.
QList<QByteArray> Received(const QString& name);
void ClearReceived(const QString& name);

// Deliveries posted to the event loop and not yet handed to an input.
int PendingDeliveries();

} // namespace Loopback

class LoopbackBackend : public Backend {
public:
    LoopbackBackend();
    ~LoopbackBackend() override;

    QString kind() const override { return QStringLiteral("Loopback"); }
    QList<Endpoint> destinations() override;
    QList<Endpoint> sources() override;
    bool openOutput(const Endpoint& destination) override;
    void closeOutput() override;
    bool outputOpen() const override { return !output_.isEmpty(); }
    bool openInput(InputSlot slot, const Endpoint& source, InputHandler handler) override;
    void closeInput(InputSlot slot) override;
    bool inputOpen(InputSlot slot) const override { return !inputs_[slot].peer.isEmpty(); }
    void send(const QByteArray& message) override;

    // Hands bytes from a peer to the inputs listening to it (queued on the event loop).
    void deliverFrom(const QString& peer, const QByteArray& bytes);
    // A detached peer takes its connections with it, as an unplugged device does.
    void peerGone(const QString& peer);

private:
    struct Input {
        QString peer;
        InputHandler handler;
        quint64 generation = 0;
    };
    QString output_;
    std::array<Input, InputSlots> inputs_;
};

} // namespace MidiPort
