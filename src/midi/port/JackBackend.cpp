#include "midi/port/JackBackend.h"

#include "midi/port/InputRing.h"
#include "midi/port/JackCalls.h"
#include "midi/port/RtMidiBackend.h"

#include <QtDebug>

#include <jack/jack.h>
#include <jack/midiport.h>
#include <jack/ringbuffer.h>

namespace MidiPort {

namespace {

// Room for many seconds of output at the wire rate.
constexpr size_t RingSize = 1 << 16;
// How long opening a port waits for the server to carry the new connection.
constexpr int JackConnectionWaitMs = 2000;
// Port indices: the output, then the input slots.
constexpr int OutPort = 0;
constexpr const char* PortNames[] = {"outport", "inport", "kbdport"};

int InPort(InputSlot slot)
{
    return 1 + int(slot);
}

} // namespace

struct JackBackend::Calls : JackCalls {};

// What the process thread shares with the GUI thread. The output ring has one writer (the
// GUI thread) and one reader (the process thread); messages in it are [quint32 size][bytes].
// Received messages cross through the inputs' InputRings.
struct JackBackend::Realtime {
    const Calls* calls = nullptr;
    std::array<jack_port_t*, 3> ports{};
    jack_ringbuffer_t* out = nullptr;
    std::array<InputRing*, InputSlots> in{};
    std::atomic<bool> outConnected{false};
    std::atomic<bool> serverGone{false};

    static int Process(jack_nframes_t frames, void* data)
    {
        static_cast<Realtime*>(data)->process(frames);
        return 0;
    }
    static void Shutdown(void* data) { static_cast<Realtime*>(data)->serverGone = true; }

    void process(jack_nframes_t frames)
    {
        void* outBuffer = calls->portBuffer(ports[OutPort], frames);
        calls->clearBuffer(outBuffer);
        quint32 size = 0;
        while (calls->readSpace(out) >= sizeof size) {
            calls->peek(out, reinterpret_cast<char*>(&size), sizeof size);
            if (calls->readSpace(out) < sizeof size + size)
                break;
            jack_midi_data_t* event = outConnected ? calls->eventReserve(outBuffer, 0, size) : nullptr;
            if (!event && outConnected)
                break; // this cycle's buffer is full: the rest goes next cycle
            calls->readAdvance(out, sizeof size);
            if (event)
                calls->read(out, reinterpret_cast<char*>(event), size);
            else
                calls->readAdvance(out, size);
        }
        for (int slot = 0; slot < InputSlots; ++slot) {
            void* inBuffer = calls->portBuffer(ports[1 + slot], frames);
            const jack_nframes_t count = calls->eventCount(inBuffer);
            for (jack_nframes_t i = 0; i < count; ++i) {
                jack_midi_event_t event;
                if (calls->eventGet(&event, inBuffer, i) == 0)
                    in[slot]->push(event.buffer, event.size); // taken only while the input is open
            }
        }
    }
};

std::unique_ptr<JackBackend> JackBackend::Create()
{
    auto calls = std::make_unique<Calls>();
    if (!calls->find())
        return nullptr;
    jack_status_t status;
    jack_client_t* client = calls->clientOpen(RtMidiBackend::ClientName, JackNoStartServer, &status);
    if (!client)
        return nullptr;
    std::unique_ptr<JackBackend> backend(new JackBackend(std::move(calls), client));
    if (!backend->init())
        return nullptr; // the destructor closes what was opened
    return backend;
}

JackBackend::JackBackend(std::unique_ptr<Calls> calls, void* client)
    : calls_(std::move(calls)), client_(client), rt_(std::make_unique<Realtime>())
{
    rt_->calls = calls_.get();
}

bool JackBackend::init()
{
    auto* c = static_cast<jack_client_t*>(client_);
    rt_->out = calls_->ringCreate(RingSize);
    if (!rt_->out)
        return false;
    for (int slot = 0; slot < InputSlots; ++slot) {
        rings_[slot] = std::make_unique<InputRing>();
        rt_->in[slot] = rings_[slot].get();
    }
    for (int p = 0; p < 3; ++p) {
        rt_->ports[p] = calls_->portRegister(c, PortNames[p], JACK_DEFAULT_MIDI_TYPE,
                                             p == OutPort ? JackPortIsOutput : JackPortIsInput, 0);
        if (!rt_->ports[p]) {
            qWarning("MIDI: JACK refused the port %s", PortNames[p]);
            return false;
        }
    }
    calls_->setProcess(c, &Realtime::Process, rt_.get());
    calls_->onShutdown(c, &Realtime::Shutdown, rt_.get());
    if (calls_->activate(c) != 0) {
        qWarning("MIDI: JACK did not activate the client");
        return false;
    }
    active_ = true;
    // The graph is read through this same client: a second one would stand in every
    // patchbay as an empty "QForge-01".
    graph_ = JackConnections::Over(client_);
    return true;
}

JackBackend::~JackBackend()
{
    auto* c = static_cast<jack_client_t*>(client_);
    graph_.reset(); // it reads through this client
    if (active_)
        calls_->deactivate(c);
    calls_->clientClose(c); // the process thread is gone from here on
    if (rt_->out)
        calls_->ringFree(rt_->out);
}

QByteArray JackBackend::clientName() const
{
    return QByteArray(calls_->clientNameOf(static_cast<jack_client_t*>(client_)));
}

QList<Endpoint> JackBackend::list(unsigned long direction)
{
    QList<Endpoint> endpoints;
    if (rt_->serverGone)
        return endpoints;
    const char** names = calls_->getPorts(static_cast<jack_client_t*>(client_), nullptr, JACK_DEFAULT_MIDI_TYPE, direction);
    if (!names)
        return endpoints;
    const QByteArray own = clientName() + ':';
    for (int i = 0; names[i]; ++i) {
        const QByteArray name(names[i]);
        if (!name.startsWith(own))
            endpoints.append({name, name});
    }
    calls_->free(names);
    return endpoints;
}

QList<Endpoint> JackBackend::destinations()
{
    return list(JackPortIsInput);
}

QList<Endpoint> JackBackend::sources()
{
    return list(JackPortIsOutput);
}

void JackBackend::disconnect(int port)
{
    if (port == OutPort)
        rt_->outConnected = false;
    if (!rt_->serverGone)
        calls_->portDisconnect(static_cast<jack_client_t*>(client_), rt_->ports[port]);
}

bool JackBackend::connect(const QByteArray& from, const QByteArray& to, const QByteArray& peer, int port)
{
    if (rt_->serverGone || calls_->connect(static_cast<jack_client_t*>(client_), from.constData(), to.constData()) != 0)
        return false;
    // JACK carries a new connection only once the server has taken it into its graph; a
    // message sent before that is lost.
    const QByteArray ownPort(calls_->portName(rt_->ports[port]));
    if (graph_ && !graph_->waitConnected(peer, [&](const QByteArray& name) { return name == ownPort; }, JackConnectionWaitMs))
        qWarning("MIDI: JACK has not connected %s yet", peer.constData());
    if (port == OutPort)
        rt_->outConnected = true;
    return true;
}

bool JackBackend::openOutput(const Endpoint& destination)
{
    closeOutput();
    const QByteArray own(calls_->portName(rt_->ports[OutPort]));
    if (!connect(own, destination.id, destination.id, OutPort))
        return false;
    output_ = destination.id;
    return true;
}

void JackBackend::closeOutput()
{
    disconnect(OutPort);
    output_.clear();
}

bool JackBackend::outputOpen() const
{
    // A peer that leaves the graph takes the connection with it.
    return !output_.isEmpty() && !rt_->serverGone && calls_->portConnected(rt_->ports[OutPort]) > 0;
}

bool JackBackend::inputOpen(InputSlot slot) const
{
    return inputSet_[slot] && !rt_->serverGone && calls_->portConnected(rt_->ports[InPort(slot)]) > 0;
}

bool JackBackend::openInput(InputSlot slot, const Endpoint& source, InputHandler handler)
{
    closeInput(slot);
    if (!handler)
        return false;
    const int port = InPort(slot);
    rings_[slot]->setHandler(std::move(handler));
    const QByteArray own(calls_->portName(rt_->ports[port]));
    if (!connect(source.id, own, source.id, port)) {
        rings_[slot]->clearHandler();
        return false;
    }
    inputSet_[slot] = true;
    return true;
}

void JackBackend::closeInput(InputSlot slot)
{
    disconnect(InPort(slot));
    rings_[slot]->clearHandler(); // what came from the old source is dropped
    inputSet_[slot] = false;
}

void JackBackend::send(const QByteArray& message)
{
    if (!outputOpen() || message.isEmpty())
        return;
    const quint32 size = quint32(message.size());
    if (calls_->writeSpace(rt_->out) < sizeof size + size) {
        qWarning("MIDI: JACK output buffer full, a message of %u bytes is lost", unsigned(size));
        return;
    }
    calls_->write(rt_->out, reinterpret_cast<const char*>(&size), sizeof size);
    calls_->write(rt_->out, message.constData(), size);
}

} // namespace MidiPort
