#include "midi/port/MidiSession.h"

#include "midi/port/Midi_Module.h"
#include "midi/port/MidiBytes.h"
#include "midi/port/OutputWatch.h"

#include <QApplication>
#include <QMessageBox>
#include <QtDebug>

#include <climits>

using namespace Midi_Module;

namespace MidiSession {

namespace {

bool noClientTold = true;

// Beyond the time the wire needs for what is queued, MIDI waits this long at stop before
// it gives up on a stalled output.
constexpr int StopGraceMs = 1000;

void Say(const QString& text)
{
    if (ShowMessage)
        ShowMessage(text);
    else if (qobject_cast<QApplication*>(QCoreApplication::instance()))
        QMessageBox::warning(nullptr, QString(), text);
    else
        qWarning("%s", qPrintable(text));
}

bool SameName(const QByteArray& a, const QByteArray& b)
{
    return !a.isEmpty() && QString::fromUtf8(a).compare(QString::fromUtf8(b), Qt::CaseInsensitive) == 0;
}

int ListInto(const QList<MidiPort::Endpoint>& listed, QList<MidiPort::Endpoint>& endpoints, QList<QByteArray>& names)
{
    endpoints = listed;
    names.resize(1);
    for (const MidiPort::Endpoint& endpoint : listed)
        names.append(endpoint.name);
    return int(listed.size());
}

// Matches a saved name against a fresh list: letter case ignored, the last match wins.
template <typename Names>
int Match(const QByteArray& saved, const Names& names, int count)
{
    int found = -1;
    for (int i = 0; i < count; ++i)
        if (SameName(saved, names[i + 1]))
            found = i;
    return found;
}

void Send(const QByteArray& message)
{
    if (client)
        client->send(message);
    if (outport && outport->pending() == 0)
        emit MidiPort::OutputWatch::instance().drained();
}

} // namespace

void SetOutputRate(int bytesPerSecond)
{
    OutputRate = bytesPerSecond;
    if (outport)
        outport->setRate(bytesPerSecond);
}

void Initialize_Midi_OSX()
{
    ReadWriteMidi(QStringLiteral("R"));
    ClearPortFailure(); // a fresh start: only what fails now is named

    MIDI_OUT_OSX_DEACTIVATE();
    MIDI_IN_OSX_DEACTIVATE();
    MIDI_KBD_OSX_DEACTIVATE();
    MidiOSXPortIN = std::make_unique<MidiInPortInClass>();
    MidiOSXPortKbd = std::make_unique<MidiInPortKbdClass>();
    client = MidiPort::CreateBackend();
    // Said once the main window shows (TellNoClient): a box here would hold up start-up.
    NoClientReason = client ? QString() : MidiPort::NoBackendReason();
    noClientTold = client != nullptr;
    outport = std::make_unique<MidiPort::OutputQueue>(Send, OutputRate);
    currentDest.reset();
    currentSource.reset();
    currentSourceKBD.reset();

    GetDeviceNamesOSX();

    if (MIDI_OUT_NUMBER >= 0)
        MIDI_OUT_OSX_ACTIVATE();
    if (MIDI_IN_NUMBER >= 0)
        MIDI_IN_OSX_ACTIVATE();
    if (MIDI_KBD_NUMBER >= 0)
        MIDI_KBD_OSX_ACTIVATE();
}

void KillMidi_OSX()
{
    ReadWriteMidi(QStringLiteral("W"));
    // Everything queued leaves before the ports close; the quit dialog has shown it leave,
    // or the user has stopped it there.
    if (outport && !outport->drain(int(std::min<qint64>(outport->pendingMs() + StopGraceMs, INT_MAX))))
        qWarning("MIDI: the output stalled; %d queued messages not sent at stop", int(outport->pending()));
    MIDI_OUT_OSX_DEACTIVATE();
    MIDI_IN_OSX_DEACTIVATE();
    MIDI_KBD_OSX_DEACTIVATE();
    client.reset();
    outport.reset();
    NoClientReason.clear();
    noClientTold = true;
}

void GetDeviceNamesOSX()
{
    MSBSetupDestinations();
    MSBSetupSources();
    // Numbers are positions, which shift as devices come and go: find the ports again by
    // the names they were chosen under.
    MIDI_IN_NUMBER = Match(MIDI_IN_STRING, MIDIPORT_IN_NAME, MIDIPORT_IN_COUNT);
    MIDI_KBD_NUMBER = Match(MIDI_KBD_STRING, MIDIPORT_IN_NAME, MIDIPORT_IN_COUNT);
    MIDI_OUT_NUMBER = Match(MIDI_OUT_STRING, MIDIPORT_OUT_NAME, MIDIPORT_OUT_COUNT);
}

void MSBSetupDestinations()
{
    const QList<MidiPort::Endpoint> listed = client ? client->destinations() : QList<MidiPort::Endpoint>();
    MIDIPORT_OUT_COUNT = ListInto(listed, realDestinations, MIDIPORT_OUT_NAME);
}

void MSBSetupSources()
{
    const QList<MidiPort::Endpoint> listed = client ? client->sources() : QList<MidiPort::Endpoint>();
    MIDIPORT_IN_COUNT = ListInto(listed, realSources, MIDIPORT_IN_NAME);
}

void MIDI_OUT_OSX_DEACTIVATE()
{
    // Messages still queued were meant for this output, not for the next one chosen.
    const qsizetype dropped = outport ? outport->clear() : 0;
    if (client)
        client->closeOutput();
    if (dropped > 0)
        emit MidiPort::OutputWatch::instance().discarded(int(dropped));
}

void MIDI_IN_OSX_DEACTIVATE()
{
    if (client)
        client->closeInput(MidiPort::SynthInput);
}

void MIDI_KBD_OSX_DEACTIVATE()
{
    if (client)
        client->closeInput(MidiPort::KeyboardInput);
}

QString PortFailureText(const char* what, const QByteArray& name)
{
    return QStringLiteral("Couldn't open %1 port \"%2\"").arg(QLatin1String(what), QString::fromUtf8(name));
}

namespace {

int PositionIn(const QList<MidiPort::Endpoint>& listed, const std::optional<MidiPort::Endpoint>& endpoint)
{
    if (endpoint)
        for (int i = 0; i < listed.size(); ++i)
            if (listed[i].id == endpoint->id)
                return i;
    return -1;
}

// Opens port `number` of the last listing as `current`. A port that won't open (held by
// another program, gone since the listing) is named in the set-up window's status line,
// and the port open before is opened again, so the number, the current endpoint and what
// the window selects all name the port really in use.
template <typename Open>
bool OpenPort(int& number, const QList<MidiPort::Endpoint>& listed, const QList<QByteArray>& names,
              std::optional<MidiPort::Endpoint>& current, QByteArray& savedName, const char* what, Open open)
{
    const std::optional<MidiPort::Endpoint> before = current;
    if (number < 0) {
        current.reset();
        savedName.clear();
        return true;
    }
    if (!client || number >= listed.size())
        return false;
    current = listed[number];
    if (open(*current)) {
        savedName = names[number + 1];
        ClearPortFailure(QLatin1String(what));
        return true;
    }
    const MidiPort::Endpoint failed = *current;
    ReportPortFailure(QLatin1String(what), PortFailureText(what, failed.name));
    current.reset();
    number = -1;
    const int back = PositionIn(listed, before);
    if (back >= 0 && listed[back].id != failed.id && open(listed[back])) {
        current = listed[back];
        number = back;
    }
    return false;
}

bool ActivateInput(MidiPort::InputSlot slot, int& number, std::optional<MidiPort::Endpoint>& current,
                   QByteArray& savedName, const char* what, const MidiPort::Backend::InputHandler& handler)
{
    return OpenPort(number, realSources, MIDIPORT_IN_NAME, current, savedName, what,
                    [slot, &handler](const MidiPort::Endpoint& source) { return client->openInput(slot, source, handler); });
}

} // namespace

bool MIDI_OUT_OSX_ACTIVATE()
{
    MIDI_OUT_OSX_DEACTIVATE();
    return OpenPort(MIDI_OUT_NUMBER, realDestinations, MIDIPORT_OUT_NAME, currentDest, MIDI_OUT_STRING, "MIDI OUT",
                    [](const MidiPort::Endpoint& destination) { return client->openOutput(destination); });
}

bool MIDI_IN_OSX_ACTIVATE()
{
    MIDI_IN_OSX_DEACTIVATE();
    return ActivateInput(MidiPort::SynthInput, MIDI_IN_NUMBER, currentSource, MIDI_IN_STRING, "MIDI IN",
                         [](const QByteArray& bytes) {
                             if (MidiOSXPortIN)
                                 MidiOSXPortIN->Event_Read(bytes);
                         });
}

bool MIDI_KBD_OSX_ACTIVATE()
{
    MIDI_KBD_OSX_DEACTIVATE();
    return ActivateInput(MidiPort::KeyboardInput, MIDI_KBD_NUMBER, currentSourceKBD, MIDI_KBD_STRING,
                         "MIDI controller", [](const QByteArray& bytes) {
                             if (MidiOSXPortKbd)
                                 MidiOSXPortKbd->Event_Read(bytes);
                         });
}

bool OutputReady()
{
    return client && outport && client->outputOpen();
}

void MSBMidiActionOutSYX(const QByteArray& message)
{
    if (OutputReady())
        outport->push(message);
}

void MSBMidiActionOutCC(int status, int data1, int data2)
{
    const int length = MidiPort::ShortMessageLength(quint8(status));
    if (length == 0 || !OutputReady())
        return;
    QByteArray message(1, char(status));
    if (length > 1)
        message.append(char(data1));
    if (length > 2)
        message.append(char(data2));
    outport->push(message);
}

} // namespace MidiSession

namespace MidiSession {

namespace {

// Closes a connection whose port is no longer listed, and opens one again whose saved port
// is back (or was replugged under the same name).
template <typename Activate, typename Deactivate>
void Follow(int number, const QList<MidiPort::Endpoint>& listed, std::optional<MidiPort::Endpoint>& current,
            bool live, Activate activate, Deactivate deactivate)
{
    if (number < 0) {
        if (current) {
            deactivate();
            current.reset();
        }
        return;
    }
    if (!current || current->id != listed[number].id || !live)
        activate();
}

} // namespace

bool FollowPorts()
{
    const QList<QByteArray> inBefore = MIDIPORT_IN_NAME.mid(0, MIDIPORT_IN_COUNT + 1);
    const QList<QByteArray> outBefore = MIDIPORT_OUT_NAME.mid(0, MIDIPORT_OUT_COUNT + 1);
    GetDeviceNamesOSX();
    if (client) {
        Follow(MIDI_OUT_NUMBER, realDestinations, currentDest, client->outputOpen(), MIDI_OUT_OSX_ACTIVATE,
               MIDI_OUT_OSX_DEACTIVATE);
        Follow(MIDI_IN_NUMBER, realSources, currentSource, client->inputOpen(MidiPort::SynthInput),
               MIDI_IN_OSX_ACTIVATE, MIDI_IN_OSX_DEACTIVATE);
        Follow(MIDI_KBD_NUMBER, realSources, currentSourceKBD, client->inputOpen(MidiPort::KeyboardInput),
               MIDI_KBD_OSX_ACTIVATE, MIDI_KBD_OSX_DEACTIVATE);
    }
    return MIDIPORT_IN_NAME.mid(0, MIDIPORT_IN_COUNT + 1) != inBefore
        || MIDIPORT_OUT_NAME.mid(0, MIDIPORT_OUT_COUNT + 1) != outBefore;
}

QString ServiceName()
{
    return client ? client->kind() : QStringLiteral("none");
}

QString NoClientMessage()
{
    if (client || NoClientReason.isEmpty())
        return {};
    return QStringLiteral("Couldn't create a MIDI Client...\n") + NoClientReason;
}

void TellNoClient()
{
    if (noClientTold)
        return;
    noClientTold = true;
    const QString text = NoClientMessage();
    if (!text.isEmpty())
        Say(text);
}

} // namespace MidiSession
