/*
 * Puts the MIDI layer on the in-process loopback for the lifetime of a session object. The
 * constructor points QFORGE_DATA_DIR at the temporary folder, selects the loopback backend with no
 * output pacing, routes the layer's modal messages and SysEx into the public lists, attaches the
 * synth peer and opens its ports by name. The destructor shuts MIDI down and undoes each step,
 * restoring the previous variable or unsetting it if none was set.
 */
#include "support/LoopbackSession.h"

#include "midi/port/Midi_Module.h"
#include "midi/port/MidiSession.h"

#include <QCoreApplication>
#include <QElapsedTimer>

namespace {

// Chooses the port listed under `name` and activates it.
int IndexOf(const QByteArray& name, const auto& names, int count)
{
    // Names are read one place up, so entry i+1 matches port index i: a name at names[3] gives 2,
    // and an absent name gives -1.
    for (int i = 0; i < count; ++i)
        if (names[i + 1] == name)
            return i;
    return -1;
}

} // namespace

LoopbackSession::LoopbackSession(const QString& synthName, MidiPort::Loopback::Responder responder)
    : synth(synthName), savedDataDir_(qgetenv("QFORGE_DATA_DIR")), hadDataDir_(qEnvironmentVariableIsSet("QFORGE_DATA_DIR"))
{
    using namespace Midi_Module;
    qputenv("QFORGE_DATA_DIR", dataDir.path().toUtf8());
    MidiPort::SelectBackend(MidiPort::BackendChoice::Loopback);
    MidiSession::SetOutputRate(0);
    MidiSession::ShowMessage = [this](const QString& text) { messages.append(text); };
    SysexReceiver = [this](const QByteArray& message) { received.append(message); };
    midimex.reset();
    MidiPort::Loopback::DetachAll();
    MidiPort::Loopback::Attach(synth, std::move(responder));

    MIDI_IN_STRING = MidiPort::Loopback::SourceName(synth);
    MIDI_OUT_STRING = MidiPort::Loopback::DestinationName(synth);
    MIDI_KBD_STRING.clear();
    MidiSession::Initialize_Midi_OSX();
}

LoopbackSession::~LoopbackSession()
{
    MidiSession::KillMidi_OSX();
    MidiPort::Loopback::DetachAll();
    // MIDI is killed and peers detached before the callbacks, which capture this, are cleared, so
    // none of them runs on a destroyed session.
    Midi_Module::SysexReceiver = nullptr;
    MidiSession::ShowMessage = nullptr;
    MidiSession::SetOutputRate(MidiPort::WireRate);
    Midi_Module::midimex.reset();
    if (hadDataDir_)
        qputenv("QFORGE_DATA_DIR", savedDataDir_);
    else
        qunsetenv("QFORGE_DATA_DIR");
}

void LoopbackSession::connectKeyboard(const QString& peer)
{
    using namespace Midi_Module;
    MidiPort::Loopback::Attach(peer);
    // The names are reread after Attach so the lookup can find the new peer.
    MidiSession::GetDeviceNamesOSX();
    MIDI_KBD_NUMBER = IndexOf(MidiPort::Loopback::SourceName(peer), MIDIPORT_IN_NAME, MIDIPORT_IN_COUNT);
    MidiSession::MIDI_KBD_OSX_ACTIVATE();
}

bool LoopbackSession::settle(int timeoutMs)
{
    QElapsedTimer clock;
    clock.start();
    auto busy = [] {
        return MidiPort::Loopback::PendingDeliveries() > 0
            || (MidiSession::outport && MidiSession::outport->pending() > 0);
    };
    // Events are processed at least once even when nothing is pending; the result is true only if
    // the layer is idle when the loop ends.
    do {
        QCoreApplication::processEvents(QEventLoop::AllEvents, 10);
    } while (busy() && clock.elapsed() < timeoutMs);
    return !busy();
}

QList<QByteArray> LoopbackSession::sentToSynth() const
{
    return MidiPort::Loopback::Received(synth);
}
