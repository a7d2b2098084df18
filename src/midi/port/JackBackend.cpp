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

struct JackBackend::Calls {
    decltype(&jack_client_open) clientOpen = nullptr;
    decltype(&jack_client_close) clientClose = nullptr;
    decltype(&jack_get_client_name) clientNameOf = nullptr;
    decltype(&jack_activate) activate = nullptr;
    decltype(&jack_deactivate) deactivate = nullptr;
    decltype(&jack_set_process_callback) setProcess = nullptr;
    decltype(&jack_on_shutdown) onShutdown = nullptr;
    decltype(&jack_port_register) portRegister = nullptr;
    decltype(&jack_port_name) portName = nullptr;
    decltype(&jack_port_get_buffer) portBuffer = nullptr;
    decltype(&jack_port_disconnect) portDisconnect = nullptr;
    decltype(&jack_port_connected) portConnected = nullptr;
    decltype(&jack_get_ports) getPorts = nullptr;
    decltype(&jack_connect) connect = nullptr;
    decltype(&jack_free) free = nullptr;
    decltype(&jack_midi_get_event_count) eventCount = nullptr;
    decltype(&jack_midi_event_get) eventGet = nullptr;
    decltype(&jack_midi_clear_buffer) clearBuffer = nullptr;
    decltype(&jack_midi_event_reserve) eventReserve = nullptr;
    decltype(&jack_ringbuffer_create) ringCreate = nullptr;
    decltype(&jack_ringbuffer_free) ringFree = nullptr;
    decltype(&jack_ringbuffer_read_space) readSpace = nullptr;
    decltype(&jack_ringbuffer_write_space) writeSpace = nullptr;
    decltype(&jack_ringbuffer_read) read = nullptr;
    decltype(&jack_ringbuffer_write) write = nullptr;
    decltype(&jack_ringbuffer_peek) peek = nullptr;
    decltype(&jack_ringbuffer_read_advance) readAdvance = nullptr;

    bool find()
    {
        return FindJackCall(clientOpen, "jack_client_open") && FindJackCall(clientClose, "jack_client_close")
            && FindJackCall(clientNameOf, "jack_get_client_name") && FindJackCall(activate, "jack_activate")
            && FindJackCall(deactivate, "jack_deactivate") && FindJackCall(setProcess, "jack_set_process_callback")
            && FindJackCall(onShutdown, "jack_on_shutdown") && FindJackCall(portRegister, "jack_port_register")
            && FindJackCall(portName, "jack_port_name") && FindJackCall(portBuffer, "jack_port_get_buffer")
            && FindJackCall(portDisconnect, "jack_port_disconnect")
            && FindJackCall(portConnected, "jack_port_connected") && FindJackCall(getPorts, "jack_get_ports")
            && FindJackCall(connect, "jack_connect") && FindJackCall(free, "jack_free")
            && FindJackCall(eventCount, "jack_midi_get_event_count") && FindJackCall(eventGet, "jack_midi_event_get")
            && FindJackCall(clearBuffer, "jack_midi_clear_buffer") && FindJackCall(eventReserve, "jack_midi_event_reserve")
            && FindJackCall(ringCreate, "jack_ringbuffer_create") && FindJackCall(ringFree, "jack_ringbuffer_free")
            && FindJackCall(readSpace, "jack_ringbuffer_read_space") && FindJackCall(writeSpace, "jack_ringbuffer_write_space")
            && FindJackCall(read, "jack_ringbuffer_read") && FindJackCall(write, "jack_ringbuffer_write")
            && FindJackCall(peek, "jack_ringbuffer_peek") && FindJackCall(readAdvance, "jack_ringbuffer_read_advance");
    }
};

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
    graph_ = JackConnections::Open(RtMidiBackend::ClientName);
    return true;
}

JackBackend::~JackBackend()
{
    auto* c = static_cast<jack_client_t*>(client_);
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
