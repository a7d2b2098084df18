// The editor's MIDI layer on JACK against the simulated synth running as its own JACK
// client: a bank of 100 sound dumps written to the synth and read back, every byte checked,
// in order. Needs the JACK server that scripts/test starts; skipped without it.
#include <gtest/gtest.h>

#include <QCoreApplication>
#include <QCryptographicHash>
#include <QElapsedTimer>
#include <QList>
#include <QProcess>
#include <QTemporaryDir>

#include "JackPeer.h"
#include "midi/port/Midi_Module.h"
#include "midi/port/JackConnections.h"
#include "midi/port/MidiSession.h"
#include "model/Public_Properties_Module.h"

using namespace Midi_Module;

namespace {

// Both ends send at MIDI's wire rate, as the editor and the synth do.
constexpr int TestRate = MidiPort::WireRate;
constexpr int Programs = 100;

QByteArray SoundImage(int program)
{
    QByteArray image(384, 0);
    quint32 seed = 0x9E3779B9u * quint32(program + 1);
    for (char& byte : image) {
        seed = seed * 1664525u + 1013904223u;
        byte = char((seed >> 24) & 0x7F);
    }
    return image;
}

QByteArray Framed(QByteArray body)
{
    return QByteArray(1, char(0xF0)) + body + QByteArray(1, char(0xF7));
}

// Sound memory write to bank A: F0 3E 0F 00 10 00 pp <384 bytes> 00 F7 (393 bytes).
QByteArray SoundWrite(int program)
{
    return Framed(QByteArray::fromHex("3E0F001000") + QByteArray(1, char(program)) + SoundImage(program)
                  + QByteArray(1, 0));
}

QByteArray SoundRequest(int program)
{
    return Framed(QByteArray::fromHex("3E0F000000") + QByteArray(1, char(program)) + QByteArray(1, 0));
}

TEST(JackEndToEnd, BankOfDumpsBothWaysIntactAndInOrder)
{
#ifndef QFORGE_JACK_PEER
    GTEST_SKIP() << "built without JACK";
#else
    if (qEnvironmentVariableIsEmpty("QFORGE_JACK_RUNNING"))
        GTEST_SKIP() << "no JACK server running (scripts/test starts one)";

    QTemporaryDir data;
    qputenv("QFORGE_DATA_DIR", data.path().toUtf8());
    const QString name = QStringLiteral("qforge-peer-%1").arg(QCoreApplication::applicationPid());
    Peer peer;
    ASSERT_TRUE(peer.start(name, TestRate)) << "the peer did not come up";

    QStringList shown;
    MidiSession::ShowMessage = [&](const QString& text) { shown.append(text); };
    MidiPort::SelectBackend(MidiPort::BackendChoice::Jack);
    MidiSession::SetOutputRate(TestRate);
    QList<QByteArray> received;
    SysexReceiver = [&](const QByteArray& message) { received.append(message); };
    MIDI_OUT_STRING = (name + ":in").toUtf8();
    MIDI_IN_STRING = (name + ":out").toUtf8();
    MIDI_KBD_STRING.clear();
    MidiSession::Initialize_Midi_OSX();
    ASSERT_TRUE(shown.isEmpty()) << shown.join(", ").toStdString();
    ASSERT_TRUE(MidiSession::OutputReady()) << "output " << MIDI_OUT_STRING.constData() << " not found";
    ASSERT_TRUE(MidiSession::currentSource) << "input " << MIDI_IN_STRING.constData() << " not found";

    // No pause after opening: opening waits until JACK carries the connections, which
    // needs the graph reader (it silently does without one).
    ASSERT_TRUE(MidiPort::JackConnections::Open("qforge-graph-check")) << "libjack calls not found";
    // Each dump is written and at once asked back, so both directions run together.
    QList<QByteArray> sent;
    for (int p = 0; p < Programs; ++p) {
        sent.append(SoundWrite(p));
        sent.append(SoundRequest(p));
        ASSERT_TRUE(Send_sysex(sent[sent.size() - 2]));
        ASSERT_TRUE(Send_sysex(sent.last()));
    }
    constexpr int TimeoutMs = 60000; // about 13 s at the wire rate
    QElapsedTimer clock;
    clock.start();
    while (received.size() < Programs && clock.elapsed() < TimeoutMs)
        QCoreApplication::processEvents(QEventLoop::AllEvents, 10);
    ASSERT_TRUE(peer.waitForLines(1 + sent.size(), 5000)) << "the peer got " << peer.lines.size() - 1 << " of "
                                                          << sent.size();
    for (int i = 0; i < sent.size(); ++i) {
        const QByteArray expected = "RX " + QByteArray::number(sent[i].size()) + ' '
            + QCryptographicHash::hash(sent[i], QCryptographicHash::Sha1).toHex();
        ASSERT_EQ(peer.lines[1 + i], expected) << "message " << i;
    }

    ASSERT_EQ(received.size(), Programs);
    for (int p = 0; p < Programs; ++p) {
        const QByteArray& dump = received[p];
        ASSERT_EQ(dump.size(), 393) << "dump " << p;
        EXPECT_EQ(dump.left(7), SoundWrite(p).left(7)) << "dump " << p;
        EXPECT_EQ(dump.mid(7, 384), SoundImage(p)) << "dump " << p;
    }
    EXPECT_EQ(Public_Properties_Module::minm, received.last());

    MidiSession::KillMidi_OSX();
    SysexReceiver = nullptr;
    MidiSession::ShowMessage = nullptr;
    MidiSession::SetOutputRate(MidiPort::WireRate);
    MidiPort::SelectBackend(MidiPort::BackendChoice::Auto);
    qunsetenv("QFORGE_DATA_DIR");
#endif
}

} // namespace
