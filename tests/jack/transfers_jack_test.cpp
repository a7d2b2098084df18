// Bank transfers over JACK at the true wire rate, the simulated synth a separate JACK
// client: a sound bank read from it and one written to it, every byte checked. Needs the
// JACK server that scripts/test starts; skipped without it.
#include <gtest/gtest.h>

#include <QCryptographicHash>
#include <QFile>
#include <QTemporaryDir>

#include "JackPeer.h"
#include "midi/port/Midi_Module.h"
#include "midi/Q_Midi.h"
#include "midi/ReceiveChain.h"
#include "midi/SysexMessages.h"
#include "midi/SysexViews.h"
#include "midi/TransmitChain.h"
#include "midi/Transfers.h"
#include "midi/port/JackConnections.h"
#include "midi/port/MidiSession.h"
#include "model/Public_Properties_Module.h"
#include "support/FakeSynth.h"
#include "support/TestImages.h"
#include "support/WaitFor.h"

using namespace Public_Properties_Module;

namespace {


QByteArray rxLine(const QByteArray& m)
{
    return "RX " + QByteArray::number(m.size()) + ' ' + QCryptographicHash::hash(m, QCryptographicHash::Sha1).toHex();
}

// The editor's protocol and chains on the JACK layer, talking to the peer `name`.
QString openEditor(const QString& name, int model, int rate)
{
    Q_Synth = model;
    Dev_Num = 0;
    const char* letters[] = {"A", "B", "C", "X", "D", "E"};
    for (int i = 0; i < 6; ++i)
        BankSName[i] = QString::fromLatin1(letters[i]);
    SysexViews::Reset();
    Transfers::Install();
    // A loaded machine can starve the server and the peer for seconds; this suite checks
    // what arrives, not how soon, so a request waits far longer than on a synth.
    Transfers::TimeoutMs = 20000;
    Midi_Module::SysexReceiver = [](const QByteArray& m) { Q_Midi::MidiExclRec(m); };
    QStringList shown;
    MidiSession::ShowMessage = [&](const QString& text) { shown.append(text); };
    MidiPort::SelectBackend(MidiPort::BackendChoice::Jack);
    MidiSession::SetOutputRate(rate);
    Midi_Module::MIDI_OUT_STRING = (name + ":in").toUtf8();
    Midi_Module::MIDI_IN_STRING = (name + ":out").toUtf8();
    Midi_Module::MIDI_KBD_STRING.clear();
    // The layer would take the ports saved by the last session over the ones named here.
    QFile::remove(Midi_Module::SettingsFilePath());
    MidiSession::Initialize_Midi_OSX();
    MidiSession::ShowMessage = nullptr;
    if (!shown.isEmpty())
        return shown.join(", ");
    if (!MidiSession::OutputReady())
        return QStringLiteral("no output");
    if (!MidiPort::JackConnections::Open("qforge-xfer-graph"))
        return QStringLiteral("libjack calls not found");
    return {};
}

void closeEditor()
{
    Transfers::Reset();
    Transfers::TimeoutMs = 3000;
    MidiSession::KillMidi_OSX();
    Midi_Module::SysexReceiver = nullptr;
    MidiSession::SetOutputRate(MidiPort::WireRate);
    SysexViews::Reset();
    MidiPort::SelectBackend(MidiPort::BackendChoice::Auto);
}

// Runs a receive of `kind` to its end; the status when it did not end as received.
QString receive(int kind, int timeoutMs)
{
    ReceiveChain& rec = ReceiveChain::instance();
    Receive_TYPE = kind;
    rec.HScroll1_Change(0);
    bool done = false;
    QObject conn;
    QObject::connect(&rec, &ReceiveChain::closeRequested, &conn, [&done] { done = true; });
    rec.StartCom_Click();
    if (!waitFor([&done, &rec] { return done || !rec.Running(); }, timeoutMs) || !done)
        return rec.Status().isEmpty() ? QStringLiteral("stalled") : rec.Status();
    rec.Close();
    return {};
}

// Runs a transmit of `kind` back to back to its end; false when it did not end.
bool transmit(int kind, int timeoutMs)
{
    TransmitChain& trn = TransmitChain::instance();
    trn.ShowMe(kind);
    trn.HScroll1_Change(0);
    bool done = false;
    QObject conn;
    QObject::connect(&trn, &TransmitChain::closeRequested, &conn, [&done] { done = true; });
    trn.StartCom_Action();
    const bool ended = waitFor([&done] { return done; }, timeoutMs);
    trn.Close();
    return ended;
}

bool jackRunning()
{
    return !qEnvironmentVariableIsEmpty("QFORGE_JACK_RUNNING");
}

TEST(JackTransfers, SoundBankEachWayAtTheWireRate)
{
#ifndef QFORGE_JACK_PEER
    GTEST_SKIP() << "built without JACK";
#else
    if (!jackRunning())
        GTEST_SKIP() << "no JACK server running (scripts/test starts one)";
    QTemporaryDir data;
    qputenv("QFORGE_DATA_DIR", data.path().toUtf8());
    const QString name = QStringLiteral("qforge-xfer-%1").arg(QCoreApplication::applicationPid());
    Peer peer;
    ASSERT_TRUE(peer.start(name, MidiPort::WireRate, ModelQ)) << "the peer did not come up";
    const QString failed = openEditor(name, ModelQ, MidiPort::WireRate);
    ASSERT_TRUE(failed.isEmpty()) << failed.toStdString();

    // Receive sound bank B: 100 requests, each answered by a dump of 126 ms on the wire.
    const FakeSynth twin(ModelQ);
    const QString status = receive(2, 60000);
    ASSERT_TRUE(status.isEmpty()) << status.toStdString();
    for (int p = 0; p < Programs; ++p)
        ASSERT_EQ(Q_SND[1][size_t(p)].Data, twin.soundQLayout(1, p)) << "program " << p;

    // Transmit sound bank A back to back (slider 0): the peer hears every write, whole.
    for (int p = 0; p < Programs; ++p) {
        QByteArray image = twin.soundQLayout(2, p);
        image[0] = char(p); // unlike anything the synth holds
        Q_SND[0][size_t(p)].Data = image;
        Q_SND[0][size_t(p)].Type = 0;
    }
    ASSERT_TRUE(peer.waitForLines(1 + Programs, 5000)); // READY and the requests
    const qsizetype before = 1 + Programs;
    ASSERT_TRUE(transmit(1, 60000));
    ASSERT_TRUE(peer.waitForLines(int(before) + Programs, 5000));
    for (int p = 0; p < Programs; ++p) {
        const QByteArray m = Sysex::dump(ModelQ, 0, Sysex::SoundDump, 0, p, Q_SND[0][size_t(p)].Data);
        ASSERT_EQ(peer.lines.value(before + p), rxLine(m)) << "write " << p;
    }
    closeEditor();
    qunsetenv("QFORGE_DATA_DIR");
#endif
}

// The memory write the synth hears for one stored item: bank row 0-5 (Q_SND) or, for
// multis, 6 + multi row.
QByteArray writeOf(int model, int row, int p)
{
    if (row >= 6)
        return Sysex::dump(model, 0, Sysex::MultiDump, row - 6, p, Q_MLT[size_t(row - 6)][size_t(p)].Data);
    const QByteArray& data = Q_SND[size_t(row)][size_t(p)].Data;
    if (row >= DrumRowFirst)
        return Sysex::dump(model, 0, Sysex::DrumDump, row - DrumRowFirst, p, data);
    return Sysex::dump(model, 0, Sysex::SoundDump, row, p, model == ModelMicroQ ? Q_Midi::PackQMicro(data) : data);
}

// Every transfer kind both ways over JACK with the layer's rate raised (still paced) and
// the all-data pause shortened: not one item lost or changed. Receives, each a round trip
// of JACK cycles per item, are one drum-map and one multi bank (and the microQ's sound
// layout); the Q's sound banks are received at the true wire rate above.
TEST(JackTransfers, EveryKindAtARaisedRate)
{
#ifndef QFORGE_JACK_PEER
    GTEST_SKIP() << "built without JACK";
#else
    if (!jackRunning())
        GTEST_SKIP() << "no JACK server running (scripts/test starts one)";
    constexpr int Rate = MidiPort::WireRate * 16;
    QTemporaryDir data;
    qputenv("QFORGE_DATA_DIR", data.path().toUtf8());
    TransmitChain::AllDataPauseMs = 100;
    struct Case {
        int model;
        QList<int> receiveKinds;
        QList<QList<int>> transmits; // kind, then the store rows it sends in order
    };
    const Case cases[] = {
        {ModelQ, {5, 7}, {{1, 0}, {2, 1}, {3, 2}, {4, 3}, {5, 4}, {6, 5}, {7, 6}, {8, 7}, {11, 6, 0, 1, 2, 4, 3, 7}}},
        {ModelMicroQ, {1, 5, 7}, {{1, 0}, {2, 1}, {3, 2}, {5, 4}, {7, 6}, {11, 6, 0, 1, 2, 4}}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.model);
        const QString name = QStringLiteral("qforge-table-%1-%2").arg(QCoreApplication::applicationPid()).arg(c.model);
        Peer peer;
        ASSERT_TRUE(peer.start(name, Rate, c.model)) << "the peer did not come up";
        const QString failed = openEditor(name, c.model, Rate);
        ASSERT_TRUE(failed.isEmpty()) << failed.toStdString();
        FakeSynth twin(c.model);
        int heard = 1; // READY
        for (int kind : c.receiveKinds) {
            SCOPED_TRACE(kind);
            const QString status = receive(kind, 30000);
            ASSERT_TRUE(status.isEmpty()) << status.toStdString();
            const int items = kind == 5 ? DrumPrograms : Programs;
            for (int p = 0; p < items; ++p) {
                if (kind == 1)
                    ASSERT_EQ(Q_SND[0][size_t(p)].Data, twin.soundQLayout(0, p)) << p;
                else if (kind == 5)
                    ASSERT_EQ(Q_SND[4][size_t(p)].Data, twin.drum(0, p)) << p;
                else
                    ASSERT_EQ(Q_MLT[0][size_t(p)].Data, twin.multi(0, p)) << p;
            }
            heard += items;
        }
        for (int b = 0; b < SoundRows; ++b)
            for (int p = 0; p < Programs; ++p) {
                Q_SND[size_t(b)][size_t(p)].Data = patternedImage(unsigned(b * 100 + p), c.model == ModelMicroQ && b < 4);
                Q_SND[size_t(b)][size_t(p)].Type = b >= DrumRowFirst ? 1 : 0;
            }
        for (int b = 0; b < MultiRows; ++b)
            for (int p = 0; p < Programs; ++p)
                Q_MLT[size_t(b)][size_t(p)].Data = patternedImage(unsigned(900 + b * 100 + p), false);
        for (const QList<int>& t : c.transmits) {
            SCOPED_TRACE(t.first());
            ASSERT_TRUE(transmit(t.first(), 30000));
            QList<QByteArray> expected;
            for (int row : t.mid(1)) {
                const int items = row >= DrumRowFirst && row < 6 ? DrumPrograms : Programs;
                for (int p = 0; p < items; ++p)
                    expected << rxLine(writeOf(c.model, row, p));
            }
            ASSERT_TRUE(peer.waitForLines(heard + int(expected.size()), 5000));
            ASSERT_EQ(peer.lines.mid(heard, expected.size()), expected);
            heard += int(expected.size());
        }
        closeEditor();
    }
    TransmitChain::AllDataPauseMs = 5000;
    qunsetenv("QFORGE_DATA_DIR");
#endif
}

} // namespace
