/*
 * Keeps the test peers in one static map keyed by name, and lets the most recently constructed
 * LoopbackBackend act as the app's side of them. send records a message at the output peer and
 * passes its responder's replies to deliverFrom. deliverFrom posts each delivery to the event loop
 * on a long-lived QObject, stamped with the input's generation. The Loopback functions change the
 * map and reach the backend through the `active` pointer; Detach also closes the backend's
 * connections to that peer. A delivery counts in `pending` from posting until it runs.
 */
#include "midi/port/LoopbackBackend.h"

#include <QCoreApplication>
#include <QMetaObject>
#include <QObject>
#include <map>

namespace MidiPort {

namespace {

struct Peer {
    Loopback::Responder responder;
    QList<QByteArray> received;
    // Set by Refuse: the peer stays listed, but peerOf returns no name for it, so its ports won't
    // open.
    bool refusing = false;
};

std::map<QString, Peer>& peers()
{
    static std::map<QString, Peer> all;
    return all;
}

// The backend that Deliver and Detach reach; each constructor sets it, so a second backend
// replaces the first, and only the destructor of the one it names clears it.
LoopbackBackend* active = nullptr;
int pending = 0;
// Source of Input::generation; each openInput takes a new value, so a delivery posted before a
// reopen no longer matches.
quint64 generations = 0;

// Lives as long as the application, on the GUI thread: the context of queued deliveries.
QObject* deliveryContext()
{
    static QObject* context = [] {
        auto* object = new QObject(QCoreApplication::instance());
        return object;
    }();
    return context;
}

// The peer an endpoint belongs to, when its port can be opened now.
QString peerOf(const QByteArray& endpointName, const char* suffix)
{
    if (!endpointName.endsWith(suffix))
        return {};
    // For example "synth:in" with suffix ":in" gives "synth".
    const QString name = QString::fromUtf8(endpointName.chopped(qstrlen(suffix)));
    const auto it = peers().find(name);
    return it != peers().end() && !it->second.refusing ? name : QString();
}

} // namespace

namespace Loopback {

void Attach(const QString& name, Responder responder)
{
    // Attaching a name that exists replaces the peer, which empties its received list and clears
    // its refusal.
    peers()[name] = Peer{std::move(responder), {}};
}

void Detach(const QString& name)
{
    peers().erase(name);
    if (active)
        active->peerGone(name);
}

void Refuse(const QString& name, bool refuse)
{
    const auto it = peers().find(name);
    if (it != peers().end())
        it->second.refusing = refuse;
}

void DetachAll()
{
    peers().clear();
}

QByteArray DestinationName(const QString& name)
{
    return name.toUtf8() + ":in";
}

QByteArray SourceName(const QString& name)
{
    return name.toUtf8() + ":out";
}

void Deliver(const QString& name, const QByteArray& bytes)
{
    if (active)
        active->deliverFrom(name, bytes);
}

QList<QByteArray> Received(const QString& name)
{
    const auto it = peers().find(name);
    return it == peers().end() ? QList<QByteArray>() : it->second.received;
}

void ClearReceived(const QString& name)
{
    const auto it = peers().find(name);
    if (it != peers().end())
        it->second.received.clear();
}

int PendingDeliveries()
{
    return pending;
}

} // namespace Loopback

LoopbackBackend::LoopbackBackend()
{
    active = this;
}

LoopbackBackend::~LoopbackBackend()
{
    if (active == this)
        active = nullptr;
}

QList<Endpoint> LoopbackBackend::destinations()
{
    QList<Endpoint> list;
    for (const auto& [name, peer] : peers())
        list.append({Loopback::DestinationName(name), Loopback::DestinationName(name)});
    return list;
}

QList<Endpoint> LoopbackBackend::sources()
{
    QList<Endpoint> list;
    for (const auto& [name, peer] : peers())
        list.append({Loopback::SourceName(name), Loopback::SourceName(name)});
    return list;
}

bool LoopbackBackend::openOutput(const Endpoint& destination)
{
    output_ = peerOf(destination.id, ":in");
    return !output_.isEmpty();
}

void LoopbackBackend::closeOutput()
{
    output_.clear();
}

bool LoopbackBackend::openInput(InputSlot slot, const Endpoint& source, InputHandler handler)
{
    Input& input = inputs_[slot];
    // The slot is overwritten even when the peer can't be opened, so a failed open leaves the slot
    // closed, with a fresh generation.
    input = Input{peerOf(source.id, ":out"), std::move(handler), ++generations};
    return !input.peer.isEmpty();
}

void LoopbackBackend::closeInput(InputSlot slot)
{
    inputs_[slot] = Input{};
}

void LoopbackBackend::send(const QByteArray& message)
{
    const auto it = peers().find(output_);
    if (it == peers().end())
        return;
    it->second.received.append(message);
    if (!it->second.responder)
        return;
    // Copied: a responder that detaches the peer clears output_ through peerGone, and the replies
    // still go out under this peer's name.
    const QString peer = output_;
    for (const QByteArray& reply : it->second.responder(message))
        deliverFrom(peer, reply);
}

void LoopbackBackend::peerGone(const QString& peer)
{
    if (output_ == peer)
        output_.clear();
    for (Input& input : inputs_)
        if (input.peer == peer)
            input = Input{};
}

void LoopbackBackend::deliverFrom(const QString& peer, const QByteArray& bytes)
{
    for (int slot = 0; slot < InputSlots; ++slot) {
        const Input& input = inputs_[slot];
        // Bytes for a peer that no open input listens to are dropped, not kept for later.
        if (input.peer != peer || !input.handler)
            continue;
        ++pending;
        const quint64 generation = input.generation;
        QMetaObject::invokeMethod(
            deliveryContext(),
            [slot, generation, bytes] {
                --pending;
                // The input may have been closed or reopened since: then the bytes are lost,
                // as on a cable that was pulled.
                if (!active || active->inputs_[slot].generation != generation)
                    return;
                // Copied before it runs, so a handler that closes or reopens its own input doesn't
                // destroy the function being called.
                const InputHandler handler = active->inputs_[slot].handler;
                handler(bytes);
            },
            Qt::QueuedConnection);
    }
}

} // namespace MidiPort
