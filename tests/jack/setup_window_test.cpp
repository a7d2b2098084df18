// The "Midi Setup" window on JACK: the simulated synth, its own JACK client, is listed by
// its port names; choosing them connects, and the synth's identity reply shows.
#include <gtest/gtest.h>

#include <QCryptographicHash>
#include <QLabel>
#include <QTemporaryDir>
#include <QTest>
#include <QTreeWidget>

#include "JackPeer.h"
#include "midi/port/Midi_Module.h"
#include "midi/Q_Midi.h"
#include "midi/port/MidiSession.h"
#include "model/Public_Properties_Module.h"
#include "setup/MIDI_IO.h"
#include "setup/MidiSetup.h"

using namespace Midi_Module;

namespace {

int RowOf(const QTreeWidget* list, const QString& name)
{
    for (int i = 0; i < list->topLevelItemCount(); ++i)
        if (list->topLevelItem(i)->text(1) == name)
            return i;
    return -1;
}

void Pick(QTreeWidget* list, int row)
{
    // Other JACK clients may fill the list past its visible rows.
    list->scrollToItem(list->topLevelItem(row));
    const QRect r = list->visualItemRect(list->topLevelItem(row));
    QTest::mouseClick(list->viewport(), Qt::LeftButton, Qt::NoModifier, r.center());
}

TEST(JackSetupWindow, ThePeersPortsAreListedByNameAndAChoiceBringsItsAnswer)
{
#ifndef QFORGE_JACK_PEER
    GTEST_SKIP() << "built without JACK";
#else
    if (qEnvironmentVariableIsEmpty("QFORGE_JACK_RUNNING"))
        GTEST_SKIP() << "no JACK server running (scripts/test starts one)";
    using namespace Public_Properties_Module;
    QTemporaryDir data;
    qputenv("QFORGE_DATA_DIR", data.path().toUtf8());
    const QString name = QStringLiteral("qforge-setup-peer-%1").arg(QCoreApplication::applicationPid());
    Peer peer;
    ASSERT_TRUE(peer.start(name, MidiPort::WireRate)) << "the peer did not come up";

    Q_Synth = ModelQ;
    Dev_Num = 0;
    MidiPort::SelectBackend(MidiPort::BackendChoice::Jack);
    MIDI_IN_STRING.clear();
    MIDI_OUT_STRING.clear();
    MIDI_KBD_STRING.clear();
    MidiSession::Initialize_Midi_OSX();
    SysexReceiver = [](const QByteArray& m) { Q_Midi::MidiExclRec(m); };
    MidiSetup::Install();
    MidiSetup::Open();
    MIDI_IO& w = Win::MIDI_IO();
    ASSERT_TRUE(QTest::qWaitForWindowActive(&w));
    EXPECT_EQ(w.Captions(1)->text(), "Midi System: JACK");

    const int in = RowOf(w.cbi(), name + ":out");
    ASSERT_GE(in, 0);
    ASSERT_GE(RowOf(w.Cbo(0), name + ":in"), 0);
    EXPECT_EQ(w.cbi()->topLevelItem(in)->text(0), QString::number(in + 1));
    // The lists are rebuilt whenever the JACK graph changes (other clients come and go on a
    // busy machine), so a click can land on a list being refilled: pick until it is taken.
    const auto pickPort = [](QTreeWidget* list, const QString& port, const QByteArray& chosen) {
        return QTest::qWaitFor([&] {
            if (chosen == port.toUtf8())
                return true;
            const int row = RowOf(list, port);
            if (row >= 0)
                Pick(list, row);
            return chosen == port.toUtf8();
        }, 5000);
    };
    EXPECT_TRUE(pickPort(w.Cbo(0), name + ":in", MIDI_OUT_STRING));
    EXPECT_TRUE(pickPort(w.cbi(), name + ":out", MIDI_IN_STRING));
    QTRY_COMPARE_WITH_TIMEOUT(w.Stat()->text(), QStringLiteral("-Q- Rom Software Version Q / 2.22"), 5000);

    const QByteArray request = QByteArray::fromHex("F07E7F0601F7");
    const QByteArray seen = "RX 6 " + QCryptographicHash::hash(request, QCryptographicHash::Sha1).toHex();
    ASSERT_TRUE(peer.waitForLines(3, 5000));
    EXPECT_EQ(peer.lines.mid(1), QList<QByteArray>({seen, seen})) << "one request per choice";

    // The synth goes away and comes back under the same name while the window is open:
    // the lists follow by themselves and both ports are connected again.
    peer.process.closeWriteChannel();
    ASSERT_TRUE(peer.process.waitForFinished(60000));
    QTRY_VERIFY_WITH_TIMEOUT(RowOf(w.Cbo(0), name + ":in") < 0, 3000);
    EXPECT_FALSE(MidiSession::OutputReady());
    Peer back;
    ASSERT_TRUE(back.start(name, MidiPort::WireRate));
    QTRY_VERIFY_WITH_TIMEOUT(MidiSession::OutputReady(), 3000);
    QTRY_VERIFY_WITH_TIMEOUT(MidiSession::client->inputOpen(MidiPort::SynthInput), 3000);
    w.Gtt_Action(nullptr); // "Poll -Q-"
    EXPECT_EQ(w.Stat()->text(), "Not Connected");
    QTRY_COMPARE_WITH_TIMEOUT(w.Stat()->text(), QStringLiteral("-Q- Rom Software Version Q / 2.22"), 5000);
    ASSERT_TRUE(back.waitForLines(2, 5000));
    EXPECT_EQ(back.lines[1], seen);

    MidiSetup::Reset();
    MidiSession::KillMidi_OSX();
    SysexReceiver = nullptr;
    MidiPort::SelectBackend(MidiPort::BackendChoice::Auto);
    qunsetenv("QFORGE_DATA_DIR");
#endif
}

} // namespace
