#include "midi/port/RtMidiBackend.h"

#include <QRegularExpression>
#include <QtDebug>


namespace MidiPort {

namespace {

// Errors after construction reach us here instead of being thrown from RtMidi calls.
void ReportError(RtMidiError::Type type, const std::string& text, void* failed)
{
    if (failed && type != RtMidiError::WARNING && type != RtMidiError::DEBUG_WARNING)
        *static_cast<bool*>(failed) = true;
    qWarning("MIDI: %s", text.c_str());
}

// How long opening a JACK port waits for the server to carry the new connection.
constexpr int ConnectionWaitMs = 2000;

constexpr const char* OutPortName = "outport";
constexpr const char* InPortName = "inport";

bool IsOwnPort(const QByteArray& name)
{
    static const QRegularExpression own(
        QStringLiteral("^%1(-\\d+)?:").arg(QRegularExpression::escape(RtMidiBackend::ClientName)));
    return own.match(QString::fromUtf8(name)).hasMatch();
}

} // namespace

struct RtMidiBackend::Input {
    std::unique_ptr<RtMidiIn> port;
    // Received bytes cross to the GUI thread here; closing the port empties it.
    InputRing ring;
    bool failed = false;
    bool callbackSet = false;
};

RtMidiBackend::RtMidiBackend(RtMidi::Api api) : api_(api) {}

RtMidiBackend::~RtMidiBackend()
{
    closeOutput();
    for (int slot = 0; slot < InputSlots; ++slot)
        closeInput(InputSlot(slot));
}

std::unique_ptr<RtMidiBackend> RtMidiBackend::CreateAlsa()
{
    std::unique_ptr<RtMidiBackend> backend(new RtMidiBackend(RtMidi::LINUX_ALSA));
    try {
        backend->out_ = std::make_unique<RtMidiOut>(RtMidi::LINUX_ALSA, ClientName);
        for (auto& input : backend->inputs_) {
            input = std::make_unique<Input>();
            input->port = std::make_unique<RtMidiIn>(RtMidi::LINUX_ALSA, ClientName);
        }
    } catch (const RtMidiError& error) {
        qWarning("MIDI: ALSA sequencer: %s", error.what());
        return nullptr;
    }
    backend->out_->setErrorCallback(ReportError, nullptr);
    for (auto& input : backend->inputs_)
        input->port->setErrorCallback(ReportError, &input->failed);
    return backend;
}

std::unique_ptr<RtMidiBackend> RtMidiBackend::CreateJack()
{
    std::unique_ptr<RtMidiBackend> backend(new RtMidiBackend(RtMidi::UNIX_JACK));
    try {
        backend->out_ = std::make_unique<RtMidiOut>(RtMidi::UNIX_JACK, ClientName);
        for (auto& input : backend->inputs_) {
            input = std::make_unique<Input>();
            input->port = std::make_unique<RtMidiIn>(RtMidi::UNIX_JACK, ClientName);
        }
    } catch (const RtMidiError& error) {
        qWarning("MIDI: JACK: %s", error.what());
        return nullptr;
    }
    // RtMidi connects to JACK lazily and only warns when no server runs: ask for the
    // ports once and take a warning as "no server".
    bool noServer = false;
    backend->out_->setErrorCallback(
        [](RtMidiError::Type type, const std::string&, void* flag) {
            if (type == RtMidiError::WARNING)
                *static_cast<bool*>(flag) = true;
        },
        &noServer);
    backend->out_->getPortCount();
    if (noServer) {
        qWarning("MIDI: no JACK server is running");
        return nullptr;
    }
    backend->out_->setErrorCallback(ReportError, nullptr);
    for (auto& input : backend->inputs_)
        input->port->setErrorCallback(ReportError, &input->failed);
    backend->jackGraph_ = JackConnections::Open(ClientName);
    return backend;
}

void RtMidiBackend::waitConnected(const QByteArray& port, const char* ownPort)
{
    // JACK carries a new connection only from the cycle after the server has taken it
    // into its graph, which can take several cycles when the server is late; a message
    // sent before that is lost.
    if (!jackGraph_)
        return;
    const QByteArray suffix = QByteArray(":") + ownPort;
    const auto ours = [&](const QByteArray& name) { return IsOwnPort(name) && name.endsWith(suffix); };
    if (!jackGraph_->waitConnected(port, ours, ConnectionWaitMs))
        qWarning("MIDI: JACK has not connected %s yet", port.constData());
}

QString RtMidiBackend::kind() const
{
    return api_ == RtMidi::UNIX_JACK ? QStringLiteral("JACK") : QStringLiteral("ALSA");
}

QByteArray RtMidiBackend::StableName(const std::string& portName)
{
    QByteArray name = QByteArray::fromStdString(portName);
    static const QRegularExpression numbers(QStringLiteral(" \\d+:\\d+$"));
    const QRegularExpressionMatch match = numbers.match(QString::fromUtf8(name));
    if (match.hasMatch())
        name.chop(match.capturedLength(0));
    return name;
}

template <typename Port>
QList<Endpoint> RtMidiBackend::list(Port& port)
{
    QList<Endpoint> endpoints;
    const unsigned count = port.getPortCount();
    for (unsigned i = 0; i < count; ++i) {
        const std::string full = port.getPortName(i);
        if (full.empty())
            continue; // gone while we listed
        const QByteArray name = StableName(full);
        if (!IsOwnPort(name))
            endpoints.append({name, QByteArray::fromStdString(full)});
    }
    return endpoints;
}

template <typename Port>
int RtMidiBackend::find(Port& port, const Endpoint& endpoint)
{
    // Numbers shift when ports come and go, so look the port up again by its full name.
    const unsigned count = port.getPortCount();
    for (unsigned i = 0; i < count; ++i)
        if (QByteArray::fromStdString(port.getPortName(i)) == endpoint.id)
            return int(i);
    return -1;
}

QList<Endpoint> RtMidiBackend::destinations()
{
    return list(*out_);
}

QList<Endpoint> RtMidiBackend::sources()
{
    return list(*inputs_[SynthInput]->port);
}

bool RtMidiBackend::openOutput(const Endpoint& destination)
{
    closeOutput();
    const int index = find(*out_, destination);
    if (index < 0)
        return false;
    out_->openPort(unsigned(index), OutPortName);
    if (!out_->isPortOpen())
        return false;
    waitConnected(destination.id, OutPortName);
    return true;
}

void RtMidiBackend::closeOutput()
{
    if (out_ && out_->isPortOpen())
        out_->closePort();
}

bool RtMidiBackend::outputOpen() const
{
    return out_ && out_->isPortOpen();
}

void RtMidiBackend::Received(double, std::vector<unsigned char>* message, void* data)
{
    // RtMidi's own thread, on JACK the real-time one: only copy the bytes into the ring,
    // which wakes the GUI thread; nothing here allocates, locks or waits.
    static_cast<Input*>(data)->ring.push(message->data(), message->size());
}

bool RtMidiBackend::openInput(InputSlot slot, const Endpoint& source, InputHandler handler)
{
    closeInput(slot);
    Input& input = *inputs_[slot];
    const int index = find(*input.port, source);
    if (index < 0 || !handler)
        return false;
    input.ring.setHandler(std::move(handler));
    input.failed = false;
    input.port->setCallback(&RtMidiBackend::Received, &input);
    input.callbackSet = true;
    // SysEx always; the controller port also relays clock and active sensing when its
    // filter lets them through, so it takes everything.
    if (slot == SynthInput)
        input.port->ignoreTypes(false, true, true);
    else
        input.port->ignoreTypes(false, false, false);
    input.port->openPort(unsigned(index), InPortName);
    if (input.failed || !input.port->isPortOpen()) {
        closeInput(slot);
        return false;
    }
    waitConnected(source.id, InPortName);
    return true;
}

void RtMidiBackend::closeInput(InputSlot slot)
{
    Input* input = inputs_[slot].get();
    if (!input)
        return;
    if (input->port->isPortOpen())
        input->port->closePort();
    if (input->callbackSet)
        input->port->cancelCallback();
    input->callbackSet = false;
    // Whatever is still waiting came from the port just closed.
    input->ring.clearHandler();
}

void RtMidiBackend::send(const QByteArray& message)
{
    if (outputOpen())
        out_->sendMessage(reinterpret_cast<const unsigned char*>(message.constData()), size_t(message.size()));
}

} // namespace MidiPort
