#include "midi/port/Backend.h"

#include "midi/port/LoopbackBackend.h"
#include "midi/port/RtMidiBackend.h"

#include <optional>

namespace MidiPort {

namespace {
std::optional<BackendChoice> chosen;
}

void SelectBackend(BackendChoice choice)
{
    chosen = choice;
}

BackendChoice SelectedBackend()
{
    if (chosen)
        return *chosen;
    const QByteArray env = qgetenv("QFORGE_MIDI_BACKEND").trimmed().toLower();
    if (env == "alsa")
        return BackendChoice::Alsa;
    if (env == "jack")
        return BackendChoice::Jack;
    if (env == "loopback")
        return BackendChoice::Loopback;
    if (env == "none")
        return BackendChoice::None;
    return BackendChoice::Auto;
}

std::unique_ptr<Backend> CreateBackend()
{
    switch (SelectedBackend()) {
    case BackendChoice::Alsa:
        return RtMidiBackend::CreateAlsa();
    case BackendChoice::Jack:
        return RtMidiBackend::CreateJack();
    case BackendChoice::Loopback:
        return std::make_unique<LoopbackBackend>();
    case BackendChoice::None:
        return nullptr;
    case BackendChoice::Auto:
        break;
    }
    // RtMidi doesn't fall back from ALSA by itself: it throws, and JACK is tried here.
    if (auto alsa = RtMidiBackend::CreateAlsa())
        return alsa;
    return RtMidiBackend::CreateJack();
}

} // namespace MidiPort
