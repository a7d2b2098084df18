#pragma once
#include <QByteArray>
#include <QList>
#include <QString>
#include <QStringList>
#include <functional>
#include <memory>

namespace MidiPort {

// A MIDI source or destination as a backend lists it. `name` stays the same from run to
// run (client name and port name, no numbers that the server hands out), so it can be
// saved and matched later; `id` is what the backend needs to find the port again now.
struct Endpoint {
    QByteArray name;
    QByteArray id;
    bool operator==(const Endpoint&) const = default;
};

// The two inputs of the layer.
enum InputSlot { SynthInput = 0, KeyboardInput = 1, InputSlots = 2 };

// What the layer needs of a MIDI service: one client with an output and two inputs.
// Every call comes from the GUI thread, and input handlers are called on the GUI thread,
// whatever thread the service delivers on.
class Backend {
public:
    using InputHandler = std::function<void(const QByteArray& bytes)>;

    virtual ~Backend() = default;
    virtual QString kind() const = 0;

    virtual QList<Endpoint> destinations() = 0;
    virtual QList<Endpoint> sources() = 0;

    // Opening replaces what the output or that input was connected to; false when the
    // endpoint can't be opened (it is gone, or the service refused).
    virtual bool openOutput(const Endpoint& destination) = 0;
    virtual void closeOutput() = 0;
    virtual bool outputOpen() const = 0;
    virtual bool openInput(InputSlot slot, const Endpoint& source, InputHandler handler) = 0;
    virtual void closeInput(InputSlot slot) = 0;
    // False once the input is known to be connected to nothing (its source went away);
    // a service that can't tell says true.
    virtual bool inputOpen(InputSlot) const { return true; }

    // Sends one whole message to the open output, at once.
    virtual void send(const QByteArray& message) = 0;
};

// Which service the layer uses. Auto: the ALSA sequencer, else JACK when a JACK server
// runs, else none.
enum class BackendChoice { Auto, Alsa, Jack, Loopback, None };

// Chooses the service for the next start of the layer. Without a call, the environment
// variable QFORGE_MIDI_BACKEND (alsa, jack, loopback, none) decides, else Auto.
void SelectBackend(BackendChoice choice);
BackendChoice SelectedBackend();

// Makes the chosen backend. Null when no MIDI service could be opened; the layer then
// runs without MIDI.
std::unique_ptr<Backend> CreateBackend();
// In plain words, why the last CreateBackend gave no backend.
QString NoBackendReason();
// Every reason NoBackendReason can give.
QStringList NoBackendReasons();

} // namespace MidiPort
