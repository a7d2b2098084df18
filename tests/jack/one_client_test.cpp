// The editor on JACK is one client, "QForge", holding its three ports: listing the ports
// and reading the connection graph (opening a port waits until the server carries the
// connection) go through that client, not through a second, empty one.
#include <gtest/gtest.h>

#include <QStringList>
#include <QTemporaryDir>

#include "JackPeer.h"
#include "midi/port/JackCalls.h"
#include "midi/port/Midi_Module.h"
#include "midi/port/MidiSession.h"

namespace {

TEST(JackClient, TheEditorIsOneClientInTheGraph)
{
#ifndef QFORGE_JACK_PEER
    GTEST_SKIP() << "built without JACK";
#else
    if (qEnvironmentVariableIsEmpty("QFORGE_JACK_RUNNING"))
        GTEST_SKIP() << "no JACK server running (scripts/test starts one)";
    QTemporaryDir data;
    qputenv("QFORGE_DATA_DIR", data.path().toUtf8());
    const QString name = QStringLiteral("qforge-client-peer-%1").arg(QCoreApplication::applicationPid());
    Peer peer;
    ASSERT_TRUE(peer.start(name, MidiPort::WireRate)) << "the peer did not come up";

    MidiPort::SelectBackend(MidiPort::BackendChoice::Jack);
    Midi_Module::MIDI_OUT_STRING = (name + ":in").toUtf8();
    Midi_Module::MIDI_IN_STRING = (name + ":out").toUtf8();
    Midi_Module::MIDI_KBD_STRING.clear();
    MidiSession::Initialize_Midi_OSX();
    ASSERT_EQ(MidiSession::ServiceName(), "JACK");
    EXPECT_TRUE(MidiSession::OutputReady());
    EXPECT_TRUE(MidiSession::client->inputOpen(MidiPort::SynthInput));
    EXPECT_GE(Midi_Module::MIDIPORT_OUT_COUNT, 1);

    // A client of the test's own looks at the graph.
    MidiPort::JackCalls jack;
    ASSERT_TRUE(jack.find()) << "libjack calls not found";
    decltype(&jack_get_uuid_for_client_name) uuidOf = nullptr;
    ASSERT_TRUE(MidiPort::FindJackCall(uuidOf, "jack_get_uuid_for_client_name"));
    jack_status_t status;
    jack_client_t* probe = jack.clientOpen("qforge-client-probe", JackNoStartServer, &status);
    ASSERT_TRUE(probe);
    QStringList clients;
    for (const char* client : {"QForge", "QForge-01", "QForge-02", "QForge-03"}) {
        if (char* uuid = uuidOf(probe, client)) {
            clients << QString::fromLatin1(client);
            jack.free(uuid);
        }
    }
    EXPECT_EQ(clients.join(QLatin1Char(' ')).toStdString(), "QForge");
    QStringList ports;
    if (const char** names = jack.getPorts(probe, "^QForge", nullptr, 0)) {
        for (int i = 0; names[i]; ++i)
            ports << QString::fromUtf8(names[i]);
        jack.free(names);
    }
    ports.sort();
    EXPECT_EQ(ports.join(QLatin1Char(' ')).toStdString(), "QForge:inport QForge:kbdport QForge:outport");
    jack.clientClose(probe);

    MidiSession::KillMidi_OSX();
    MidiPort::SelectBackend(MidiPort::BackendChoice::Auto);
    qunsetenv("QFORGE_DATA_DIR");
#endif
}

} // namespace
