#include "midi/port/JackBackend.h"

#include "midi/port/JackCalls.h"
#include "midi/port/RtMidiBackend.h"

#include <QSocketNotifier>
#include <QtDebug>

#include <fcntl.h>
#include <jack/jack.h>
#include <jack/midiport.h>
#include <jack/ringbuffer.h>
#include <unistd.h>

namespace MidiPort {

namespace {

// Room for a few seconds of MIDI at the wire rate in each direction.
constexpr size_t RingSize = 1 << 16;
// How long opening a port waits for the server to carry the new connection.
constexpr int ConnectionWaitMs = 2000;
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

// What the process thread shares with the GUI thread. Each ring has one writer and one
// reader; messages in it are [quint32 size][bytes].
struct JackBackend::Realtime {
    const Calls* calls = nullptr;
    std::array<jack_port_t*, 3> ports{};
    jack_ringbuffer_t* out = nullptr;
    std::array<jack_ringbuffer_t*, InputSlots> in{};
    std::array<std::atomic<bool>, 3> connected{}; // the GUI thread's view of each port
    std::atomic<bool> wakePending{false};
    std::atomic<bool> serverGone{false};
    std::atomic<int> dropped{0};
    int wakeRead = -1;
    int wakeWrite = -1;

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
            jack_midi_data_t* event = connected[OutPort] ? calls->eventReserve(outBuffer, 0, size) : nullptr;
            if (!event && connected[OutPort])
                break; // this cycle's buffer is full: the rest goes next cycle
            calls->readAdvance(out, sizeof size);
            if (event)
                calls->read(out, reinterpret_cast<char*>(event), size);
            else
                calls->readAdvance(out, size);
        }
        bool received = false;
        for (int slot = 0; slot < InputSlots; ++slot) {
            void* inBuffer = calls->portBuffer(ports[1 + slot], frames);
            const jack_nframes_t count = calls->eventCount(inBuffer);
            for (jack_nframes_t i = 0; i < count; ++i) {
                jack_midi_event_t event;
                if (calls->eventGet(&event, inBuffer, i) != 0 || !connected[1 + slot])
                    continue;
                const quint32 length = quint32(event.size);
                if (calls->writeSpace(in[slot]) < sizeof length + length) {
                    ++dropped;
                    continue;
                }
                calls->write(in[slot], reinterpret_cast<const char*>(&length), sizeof length);
                calls->write(in[slot], reinterpret_cast<const char*>(event.buffer), length);
                received = true;
            }
        }
        if (received && !wakePending.exchange(true)) {
            const char byte = 1;
            [[maybe_unused]] const ssize_t written = ::write(wakeWrite, &byte, 1);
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
    int fds[2];
    if (::pipe2(fds, O_NONBLOCK | O_CLOEXEC) != 0)
        return false;
    rt_->wakeRead = fds[0];
    rt_->wakeWrite = fds[1];
    rt_->out = calls_->ringCreate(RingSize);
    for (auto& ring : rt_->in)
        ring = calls_->ringCreate(RingSize);
    if (!rt_->out || !rt_->in[0] || !rt_->in[1])
        return false;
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
    wake_ = std::make_unique<QSocketNotifier>(rt_->wakeRead, QSocketNotifier::Read);
    QObject::connect(wake_.get(), &QSocketNotifier::activated, wake_.get(), [this] { readInputs(); });
    graph_ = JackConnections::Open(RtMidiBackend::ClientName);
    return true;
}

JackBackend::~JackBackend()
{
    auto* c = static_cast<jack_client_t*>(client_);
    wake_.reset();
    if (active_)
        calls_->deactivate(c);
    calls_->clientClose(c); // the process thread is gone from here on
    if (rt_->out)
        calls_->ringFree(rt_->out);
    for (auto* ring : rt_->in)
        if (ring)
            calls_->ringFree(ring);
    if (rt_->wakeRead >= 0)
        ::close(rt_->wakeRead);
    if (rt_->wakeWrite >= 0)
        ::close(rt_->wakeWrite);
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
    rt_->connected[port] = false;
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
    if (graph_ && !graph_->waitConnected(peer, [&](const QByteArray& name) { return name == ownPort; }, ConnectionWaitMs))
        qWarning("MIDI: JACK has not connected %s yet", peer.constData());
    rt_->connected[port] = true;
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
    return handlers_[slot] && !rt_->serverGone && calls_->portConnected(rt_->ports[InPort(slot)]) > 0;
}

bool JackBackend::openInput(InputSlot slot, const Endpoint& source, InputHandler handler)
{
    closeInput(slot);
    if (!handler)
        return false;
    const int port = InPort(slot);
    const QByteArray own(calls_->portName(rt_->ports[port]));
    if (!connect(source.id, own, source.id, port))
        return false;
    handlers_[slot] = std::move(handler);
    return true;
}

void JackBackend::closeInput(InputSlot slot)
{
    disconnect(InPort(slot));
    handlers_[slot] = nullptr;
    readInputs(); // what came from the old source is dropped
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

void JackBackend::readInputs()
{
    // Cleared before reading, so bytes arriving meanwhile wake us again.
    rt_->wakePending = false;
    char bytes[64];
    while (::read(rt_->wakeRead, bytes, sizeof bytes) > 0) {
    }
    for (int slot = 0; slot < InputSlots; ++slot) {
        jack_ringbuffer_t* ring = rt_->in[slot];
        quint32 size = 0;
        while (calls_->readSpace(ring) >= sizeof size) {
            calls_->peek(ring, reinterpret_cast<char*>(&size), sizeof size);
            if (calls_->readSpace(ring) < sizeof size + size)
                break;
            calls_->readAdvance(ring, sizeof size);
            QByteArray message(qsizetype(size), Qt::Uninitialized);
            calls_->read(ring, message.data(), size);
            // A handler may close or reopen this input: take a copy.
            const InputHandler handler = handlers_[slot];
            if (handler)
                handler(message);
        }
    }
    if (const int lost = rt_->dropped.exchange(0))
        qWarning("MIDI: %d incoming JACK messages lost, the input buffer was full", lost);
}

} // namespace MidiPort
