// Bank transfers over JACK at the true wire rate, the simulated synth a separate JACK
// client: a sound bank read from it and one written to it, every byte checked. Needs the
// JACK server that scripts/test starts; skipped without it.
#include <gtest/gtest.h>

#include <QCryptographicHash>
#include <QTemporaryDir>

#include "JackPeer.h"
#include "midi/Midi_Module.h"
#include "midi/Q_Midi.h"
#include "midi/ReceiveChain.h"
#include "midi/SysexMessages.h"
#include "midi/SysexViews.h"
#include "midi/TransmitChain.h"
#include "midi/Transfers.h"
#include "midi/port/JackConnections.h"
#include "midi/port/Midi_OSX_Module.h"
#include "model/Public_Properties_Module.h"
#include "support/FakeSynth.h"

using namespace Public_Properties_Module;

namespace {

bool waitFor(const std::function<bool()>& done, int timeoutMs)
{
    QElapsedTimer clock;
    clock.start();
    while (!done() && clock.elapsed() < timeoutMs)
        QCoreApplication::processEvents(QEventLoop::AllEvents, 10);
    return done();
}

TEST(JackTransfers, SoundBankEachWayAtTheWireRate)
{
#ifndef QFORGE_JACK_PEER
    GTEST_SKIP() << "built without JACK";
#else
    if (qEnvironmentVariableIsEmpty("QFORGE_JACK_RUNNING"))
        GTEST_SKIP() << "no JACK server running (scripts/test starts one)";

    QTemporaryDir data;
    qputenv("QFORGE_DATA_DIR", data.path().toUtf8());
    const QString name = QStringLiteral("qforge-xfer-%1").arg(QCoreApplication::applicationPid());
    Peer peer;
    ASSERT_TRUE(peer.start(name, MidiPort::WireRate, ModelQ)) << "the peer did not come up";

    Q_Synth = ModelQ;
    Dev_Num = 0;
    const char* letters[] = {"A", "B", "C", "X", "D", "E"};
    for (int i = 0; i < 6; ++i)
        BankSName[i] = QString::fromLatin1(letters[i]);
    SysexViews::Reset();
    Transfers::Install();
    Midi_Module::SysexReceiver = [](const QByteArray&) { Q_Midi::MidiExclRec(); };
    QStringList shown;
    Midi_OSX_Module::ShowMessage = [&](const QString& text) { shown.append(text); };
    MidiPort::SelectBackend(MidiPort::BackendChoice::Jack);
    Midi_OSX_Module::SetOutputRate(MidiPort::WireRate);
    Midi_Module::MIDI_OUT_STRING = (name + ":in").toUtf8();
    Midi_Module::MIDI_IN_STRING = (name + ":out").toUtf8();
    Midi_Module::MIDI_KBD_STRING.clear();
    Midi_OSX_Module::Initialize_Midi_OSX();
    ASSERT_TRUE(shown.isEmpty()) << shown.join(", ").toStdString();
    ASSERT_TRUE(Midi_OSX_Module::OutputReady());
    ASSERT_TRUE(MidiPort::JackConnections::Open("qforge-xfer-graph")) << "libjack calls not found";

    // Receive sound bank B: 100 requests, each answered by a dump of 126 ms on the wire.
    const FakeSynth twin(ModelQ);
    Receive_TYPE = 2;
    ReceiveChain& rec = ReceiveChain::instance();
    rec.HScroll1_Change(0);
    rec.StartCom_Click();
    ASSERT_TRUE(waitFor([&rec] { return !rec.Running(); }, 60000)) << rec.Status().toStdString();
    EXPECT_EQ(rec.Progress(), 100) << rec.Status().toStdString();
    for (int p = 0; p < Programs; ++p)
        ASSERT_EQ(Q_SND[1][size_t(p)].Data, twin.soundQLayout(1, p)) << "program " << p;
    rec.Close();

    // Transmit sound bank A back to back (slider 0): the peer hears every write, whole.
    for (int p = 0; p < Programs; ++p) {
        QByteArray image = twin.soundQLayout(2, p);
        image[0] = char(p); // unlike anything the synth holds
        Q_SND[0][size_t(p)].Data = image;
        Q_SND[0][size_t(p)].Type = 0;
    }
    ASSERT_TRUE(peer.waitForLines(1 + Programs, 5000)); // READY and the requests
    const qsizetype before = 1 + Programs;
    TransmitChain& trn = TransmitChain::instance();
    trn.ShowMe(1);
    trn.HScroll1_Change(0);
    bool ended = false;
    QObject::connect(&trn, &TransmitChain::closeRequested, &trn, [&ended] { ended = true; });
    trn.StartCom_Action();
    ASSERT_TRUE(waitFor([&ended] { return ended; }, 60000)) << trn.Status().toStdString();
    ASSERT_TRUE(peer.waitForLines(int(before) + Programs, 5000));
    for (int p = 0; p < Programs; ++p) {
        const QByteArray m = Sysex::dump(ModelQ, 0, Sysex::SoundDump, 0, p, Q_SND[0][size_t(p)].Data);
        const QByteArray expected = "RX " + QByteArray::number(m.size()) + ' '
            + QCryptographicHash::hash(m, QCryptographicHash::Sha1).toHex();
        ASSERT_EQ(peer.lines.value(before + p), expected) << "write " << p;
    }
    trn.Close();

    Midi_OSX_Module::KillMidi_OSX();
    Midi_Module::SysexReceiver = nullptr;
    Midi_OSX_Module::ShowMessage = nullptr;
    SysexViews::Reset();
    MidiPort::SelectBackend(MidiPort::BackendChoice::Auto);
    qunsetenv("QFORGE_DATA_DIR");
#endif
}

} // namespace
