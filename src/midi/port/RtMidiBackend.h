#pragma once
#include "midi/port/Backend.h"
#include "midi/port/InputRing.h"
#include "midi/port/JackConnections.h"

#include <QObject>
#include <QPointer>
#include <array>
#include <memory>

#include <rtmidi/RtMidi.h>

namespace MidiPort {

// RtMidi on the ALSA sequencer or on JACK. Each RtMidi object is one connection, so the
// backend holds one output and one input object per input slot.
class RtMidiBackend : public Backend {
public:
    // Null when the service can't be opened: ALSA's sequencer is missing, or no JACK
    // server runs.
    static std::unique_ptr<RtMidiBackend> CreateAlsa();
    static std::unique_ptr<RtMidiBackend> CreateJack();

    ~RtMidiBackend() override;

    QString kind() const override;
    QList<Endpoint> destinations() override;
    QList<Endpoint> sources() override;
    bool openOutput(const Endpoint& destination) override;
    void closeOutput() override;
    bool outputOpen() const override;
    bool openInput(InputSlot slot, const Endpoint& source, InputHandler handler) override;
    void closeInput(InputSlot slot) override;
    void send(const QByteArray& message) override;

    // The name our own ports are listed under; they are left out of the lists.
    static constexpr const char* ClientName = "QForge";

    // "client:port" without the numbers ALSA adds ("Synth:Synth MIDI 1 24:0").
    static QByteArray StableName(const std::string& portName);

private:
    struct Input;
    explicit RtMidiBackend(RtMidi::Api api);
    template <typename Port>
    QList<Endpoint> list(Port& port);
    template <typename Port>
    int find(Port& port, const Endpoint& endpoint);
    static void Received(double, std::vector<unsigned char>* message, void* input);
    void waitConnected(const QByteArray& port, const char* ownPort);

    RtMidi::Api api_;
    std::unique_ptr<RtMidiOut> out_;
    std::array<std::unique_ptr<Input>, InputSlots> inputs_;
    std::unique_ptr<JackConnections> jackGraph_; // JACK only
};

} // namespace MidiPort
