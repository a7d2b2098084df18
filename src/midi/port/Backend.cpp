/*
 * Picks and builds the MIDI backend. A choice made through SelectBackend wins; otherwise the
 * QFORGE_MIDI_BACKEND environment value decides, and otherwise Auto does. CreateBackend leaves in
 * the file-level failure text why it returned null, and NoBackendReason returns that text until
 * the next CreateBackend. NoBackendReasons builds its list from the same constants, so it matches
 * the texts CreateBackend can set, word for word.
 */
#include "midi/port/Backend.h"

#include "midi/port/JackBackend.h"
#include "midi/port/LoopbackBackend.h"
#include "midi/port/RtMidiBackend.h"

#include <optional>

namespace MidiPort {

namespace {
// Once SelectBackend has set it, the environment is no longer read.
std::optional<BackendChoice> chosen;
QString failure;

const char* const NoAlsa = "No ALSA sequencer (/dev/snd/seq) could be opened";
const char* const NoJack = "no JACK server is running";
const char* const NoJackAlone = "No JACK server is running.";
const char* const SwitchedOff = "MIDI is switched off (QFORGE_MIDI_BACKEND=none).";

// The Auto message joins both constants: "...could be opened and no JACK server is running."
QString backendNoService() { return QString::fromLatin1(NoAlsa) + QStringLiteral(" and ") + QString::fromLatin1(NoJack) + QLatin1Char('.'); }

template <typename Made>
std::unique_ptr<Backend> Checked(Made made, const QString& reason)
{
    // On success the failure text is cleared; otherwise it takes the given reason. The pointer
    // itself passes through to the caller unchanged.
    failure = made ? QString() : reason;
    return made;
}
}

void SelectBackend(BackendChoice choice)
{
    chosen = choice;
}

BackendChoice SelectedBackend()
{
    if (chosen)
        return *chosen;
    // The value is trimmed and lowercased, so " JACK " selects Jack. Any other value, including an
    // unset variable, gives Auto.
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
        return Checked(RtMidiBackend::CreateAlsa(), QString::fromLatin1(NoAlsa) + QLatin1Char('.'));
    case BackendChoice::Jack:
        return Checked(JackBackend::Create(), QString::fromLatin1(NoJackAlone));
    case BackendChoice::Loopback:
        failure.clear();
        return std::make_unique<LoopbackBackend>();
    case BackendChoice::None:
        failure = QString::fromLatin1(SwitchedOff);
        return nullptr;
    case BackendChoice::Auto:
        break;
    }
    // RtMidi doesn't fall back from ALSA by itself: it throws, and JACK is tried here.
    if (auto alsa = RtMidiBackend::CreateAlsa()) {
        failure.clear();
        return alsa;
    }
    // This is reached only when ALSA gave nothing, so a JACK failure here reports both services.
    return Checked(JackBackend::Create(), backendNoService());
}

QString NoBackendReason()
{
    return failure;
}

QStringList NoBackendReasons()
{
    return {QString::fromLatin1(NoAlsa) + QLatin1Char('.'), QString::fromLatin1(NoJackAlone), QString::fromLatin1(SwitchedOff),
            backendNoService()};
}

} // namespace MidiPort
