/*
 * Drives the MIDI port layer end to end through a loopback session, whose peer ports record what
 * the editor sends and can deliver bytes back to it, with settle() waiting for the traffic to
 * finish. The tests cover SysEx and short messages leaving whole and checked, and incoming bytes
 * being reassembled. They also cover running with no output port or no MIDI service, reopening
 * saved port names at start-up, dropping queued output when the port changes, and containing
 * exceptions thrown by receive handlers.
 */
#include <gtest/gtest.h>

#include "midi/port/Midi_Module.h"
#include "midi/port/MidiSession.h"
#include "model/Public_Properties_Module.h"
#include "support/LoopbackSession.h"
#include "support/PeerResponders.h"
#include "support/Hex.h"

using namespace Midi_Module;
namespace Loopback = MidiPort::Loopback;

namespace {

TEST(MidiLayer, SysexGoesOutWholeAndRepliesComeBackAssembled)
{
    LoopbackSession session(QStringLiteral("Synth"), PeerResponders::Identity);
    ASSERT_TRUE(MidiSession::OutputReady());
    QString status;
    QObject listener;
    QObject::connect(&Notifier(), &PortSignals::ShowStatus, &listener, [&status](const QString& text) { status = text; });

    // POLL sends the identity request; settle() waits until the reply has come back, and the
    // ASSERT stops the test if it never does.
    POLL();
    ASSERT_TRUE(session.settle());
    EXPECT_EQ(status, "Not Connected");
    EXPECT_EQ(session.sentToSynth(), QList<QByteArray>{Hex("F07E7F0601F7")});
    EXPECT_EQ(session.received, QList<QByteArray>{PeerResponders::IdentityReply()});
    // The identity reply handed to the receiver is also kept in minm.
    EXPECT_EQ(Public_Properties_Module::minm, PeerResponders::IdentityReply());

    // A dump split across deliveries, with clock bytes in it, arrives as one message.
    QByteArray dump = Hex("F03E0F0010000000") + QByteArray(384, 0x15) + Hex("00F7");
    Loopback::Deliver(session.synth, dump.left(100) + Hex("F8"));
    Loopback::Deliver(session.synth, dump.mid(100, 200));
    Loopback::Deliver(session.synth, Hex("F8") + dump.mid(300));
    ASSERT_TRUE(session.settle());
    // Two messages: the earlier identity reply and the reassembled dump.
    ASSERT_EQ(session.received.size(), 2);
    EXPECT_EQ(session.received[1], dump);

    const QByteArray parameter = Hex("F03E0F0020000102037F05F7");
    EXPECT_TRUE(Send_sysex(parameter));
    EXPECT_EQ(session.sentToSynth().last(), parameter) << "sent unchanged as one message";
}

TEST(MidiLayer, ShortMessagesHaveTheirRealLength)
{
    LoopbackSession session;
    // C3 is a program change, two bytes long, so the trailing 5 is not sent; D0 and F8 likewise go
    // out as two bytes and one byte.
    EXPECT_TRUE(Send_CC(0xC3, 5, 5));
    EXPECT_TRUE(Send_CC(0x94, 0x3C, 0x64));
    EXPECT_TRUE(Send_CC(0xD0, 0x40));
    EXPECT_TRUE(Send_CC(0xF8));
    EXPECT_EQ(session.sentToSynth(), (QList<QByteArray>{Hex("C305"), Hex("943C64"), Hex("D040"), Hex("F8")}));

    Loopback::ClearReceived(session.synth);
    // Set_Silence sends controller 7B with value 00 once on each of the 16 channels, B0 through
    // BF.
    Set_Silence();
    QList<QByteArray> silence;
    for (int channel = 0; channel < 16; ++channel)
        silence.append(QByteArray(1, char(0xB0 + channel)) + Hex("7B00"));
    EXPECT_EQ(session.sentToSynth(), silence);

    // Nothing that would garble the wire is sent.
    Loopback::ClearReceived(session.synth);
    // Each rejected call breaks a different rule: a status needs its high bit, F0 is not a short
    // message, data bytes stay below 80, a status must fit in one byte, and SysEx must start with
    // F0 and hold no high-bit byte between its ends.
    EXPECT_FALSE(Send_CC(0x3C, 1, 2)) << "data byte as status";
    EXPECT_FALSE(Send_CC(0xF0, 1, 2));
    EXPECT_FALSE(Send_CC(0x90, 0x3C, 0x80)) << "data byte out of range";
    EXPECT_FALSE(Send_CC(0x190));
    EXPECT_FALSE(Send_sysex(Hex("7E7F0601F7"))) << "no F0";
    EXPECT_FALSE(Send_sysex(Hex("F03E90F7"))) << "status byte inside";
    EXPECT_TRUE(session.sentToSynth().isEmpty());
}

TEST(MidiLayer, WithoutAnOutputNothingIsSentAndTheCallerGoesOn)
{
    LoopbackSession session;
    // -1 selects no output; activating that clears the stored output name.
    MIDI_OUT_NUMBER = -1;
    MidiSession::MIDI_OUT_OSX_ACTIVATE();
    EXPECT_FALSE(MidiSession::OutputReady());
    EXPECT_TRUE(MIDI_OUT_STRING.isEmpty());
    EXPECT_FALSE(Send_sysex(Hex("F07E7F0601F7")));
    EXPECT_FALSE(Send_CC(0x90, 60, 100));
    EXPECT_TRUE(session.sentToSynth().isEmpty());
    EXPECT_TRUE(session.messages.isEmpty());
}

TEST(MidiLayer, WithoutAMidiServiceTheUserIsToldAndSendingFails)
{
    // The data folder points at an empty temporary directory and the backend is switched off, so
    // start-up finds no MIDI service.
    QTemporaryDir data;
    qputenv("QFORGE_DATA_DIR", data.path().toUtf8());
    QStringList shown;
    MidiSession::ShowMessage = [&](const QString& text) { shown.append(text); };
    MidiPort::SelectBackend(MidiPort::BackendChoice::None);
    MIDI_OUT_STRING = "Synth:in";

    MidiSession::Initialize_Midi_OSX();
    EXPECT_TRUE(shown.isEmpty()) << "no box holds up start-up";
    EXPECT_EQ(MidiSession::ServiceName(), "none");
    // Called twice, yet the message is shown only once.
    MidiSession::TellNoClient(); // the main window shows
    MidiSession::TellNoClient();
    EXPECT_EQ(shown, QStringList{"Couldn't create a MIDI Client...\nMIDI is switched off (QFORGE_MIDI_BACKEND=none)."});
    EXPECT_EQ(MIDIPORT_OUT_COUNT, 0);
    EXPECT_EQ(MIDIPORT_IN_COUNT, 0);
    EXPECT_EQ(MIDI_OUT_NUMBER, -1);
    EXPECT_FALSE(Send_sysex(Hex("F07E7F0601F7")));
    MidiSession::KillMidi_OSX();
    EXPECT_EQ(MIDI_OUT_STRING, "Synth:in") << "the saved name is kept for the next start";

    // The hook captures this test's local list by reference, so it is cleared before the list goes
    // out of scope.
    MidiSession::ShowMessage = nullptr;
    qunsetenv("QFORGE_DATA_DIR");
}

TEST(MidiLayer, StartReopensSavedPortsByName)
{
    LoopbackSession session(QStringLiteral("Alpha"));
    Loopback::Attach(QStringLiteral("Beta"));
    // Matching ignores case, so two ports fit the saved name; only the later one echoes, which
    // shows at the end which peer was chosen.
    Loopback::Attach(QStringLiteral("beta"), PeerResponders::Echo); // same name but for case, listed later
    Loopback::Attach(QStringLiteral("Keys"));

    // What an earlier run saved: names in other letter case, one port that is gone.
    MidiSession::KillMidi_OSX();
    MIDI_OUT_STRING = "BETA:IN";
    MIDI_IN_STRING = "beta:out";
    MIDI_KBD_STRING = "Gone:out";
    // The names are saved, then cleared, so the start-up that follows can only have them from what
    // was saved.
    ASSERT_TRUE(ReadWriteMidi("W"));
    MIDI_OUT_STRING = MIDI_IN_STRING = MIDI_KBD_STRING = "";
    MidiSession::Initialize_Midi_OSX();

    ASSERT_EQ(MIDIPORT_OUT_COUNT, 4);
    // The name lists are indexed from 1, hence the port number plus one; Alpha, Beta, beta and
    // Keys give four outputs.
    EXPECT_EQ(MIDIPORT_OUT_NAME[MIDI_OUT_NUMBER + 1], "beta:in") << "the last of equal names wins";
    EXPECT_EQ(MIDIPORT_IN_NAME[MIDI_IN_NUMBER + 1], "beta:out");
    EXPECT_EQ(MIDI_OUT_STRING, "beta:in") << "activation stores the listed name";
    EXPECT_EQ(MIDI_KBD_NUMBER, -1);
    EXPECT_EQ(MIDI_KBD_STRING, "Gone:out") << "a missing port keeps its saved name";

    EXPECT_TRUE(Send_sysex(Hex("F00102F7")));
    ASSERT_TRUE(session.settle());
    EXPECT_EQ(session.received, QList<QByteArray>{Hex("F00102F7")}) << "echoed by the chosen peer";
}

TEST(MidiLayer, ChangingTheOutputDropsWhatWasQueuedForTheOldOne)
{
    LoopbackSession session;
    Loopback::Attach(QStringLiteral("Other"));
    MidiSession::GetDeviceNamesOSX();
    // At the wire rate a 392-byte dump takes long enough that the second and third are still
    // queued when the count is checked.
    MidiSession::SetOutputRate(MidiPort::WireRate);
    const QByteArray dump = Hex("F0") + QByteArray(390, 0x01) + Hex("F7");
    for (int i = 0; i < 3; ++i)
        Send_sysex(dump);
    EXPECT_EQ(session.sentToSynth().size(), 1);

    for (int i = 0; i < MIDIPORT_OUT_COUNT; ++i)
        if (MIDIPORT_OUT_NAME[i + 1] == "Other:in")
            MIDI_OUT_NUMBER = i;
    MidiSession::MIDI_OUT_OSX_ACTIVATE();
    ASSERT_EQ(MIDI_OUT_STRING, "Other:in");
    // Switching the port empties the queue, and after 300 ms the new port has received none of the
    // old dumps.
    EXPECT_EQ(MidiSession::outport->pending(), 0);
    session.settle(300);
    EXPECT_TRUE(Loopback::Received(QStringLiteral("Other")).isEmpty());
}

} // namespace

namespace {

TEST(MidiLayer, AHandlerThatThrowsCostsOnlyItsOwnMessage)
{
    LoopbackSession session;
    QList<QByteArray> handled;
    SysexReceiver = [&](const QByteArray& message) {
        if (message == Hex("F07E01F7"))
            throw std::runtime_error("bad message");
        handled.append(message);
    };
    // The throwing message and the next one arrive in one delivery, then another delivery.
    Loopback::Deliver(session.synth, Hex("F07E01F7F07E02F7"));
    Loopback::Deliver(session.synth, Hex("F07E03F7"));
    ASSERT_TRUE(session.settle());
    EXPECT_EQ(handled, (QList<QByteArray>{Hex("F07E02F7"), Hex("F07E03F7")}));

    // The controller keyboard's relay is contained the same way.
    session.connectKeyboard(QStringLiteral("Keys"));
    MC_SysexOn = true;
    int relayed = 0;
    MidiSession::MidiOSXPortKbd->VmidiMes.onShort = [&](const QByteArray&) {
        if (relayed++ == 0)
            throw std::logic_error("relay failed");
    };
    // A note-on and a note-off in one delivery: the relay throws on the first, and the second is
    // still relayed, so the count reaches 2.
    Loopback::Deliver(QStringLiteral("Keys"), Hex("903C64803C00"));
    ASSERT_TRUE(session.settle());
    // Turned back off so later tests start without it.
    MC_SysexOn = false;
    EXPECT_EQ(relayed, 2);
}

} // namespace
