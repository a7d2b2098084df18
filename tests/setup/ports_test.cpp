// Choosing the synth's ports in the "Midi Setup" window as a new user does, and the lists
// following devices that come and go while the window is open.
#include "SetupFixture.h"

#include <QAction>
#include <QMenu>

#include "app/TooBarItemClass.h"


namespace setupports {
using namespace setuptest;
using namespace Midi_Module;

namespace {

class PortsTest : public SetupTest {};

TEST_F(PortsTest, NewUserPicksInputAndOutputAndSeesTheSynthAnswer)
{
    struct Case {
        int model;
        QString version;
    };
    for (const Case& c : {Case{ModelQ, "-Q- Rom Software Version Q / 2.22"},
                          Case{ModelMicroQ, "-Q- Rom Software Version  / 2.22"}}) {
        SCOPED_TRACE(c.model);
        start(c.model, true);
        // The MIDI menu's entry (F2), enabled now that the window is registered.
        QAction* entry = Win::QMain().item(QStringLiteral("MidiMidiSetup"));
        emit Win::QMain().item(QStringLiteral("mnuMi"))->menu()->aboutToShow();
        ASSERT_TRUE(entry->isEnabled());
        EXPECT_EQ(entry->shortcut(), QKeySequence(Qt::Key_F2));
        EXPECT_TRUE(Win::QMain().ToolBarX()->ItemEnabled(9)) << "the tool bar's \"Midi\"";
        entry->trigger();
        MIDI_IO& w = Win::MIDI_IO();
        ASSERT_TRUE(QTest::qWaitForWindowActive(&w));
        settle();
        EXPECT_EQ(w.windowTitle(), "Midi Setup");
        EXPECT_EQ(w.TabPanel1()->currentIndex(), 0);
        EXPECT_EQ(rows(w.cbi()), QStringList{"1 Synth:out"});
        EXPECT_EQ(rows(w.cbk()), QStringList{"1 Synth:out"});
        EXPECT_EQ(rows(w.Cbo(0)), QStringList{"1 Synth:in"});
        EXPECT_EQ(selected(w.cbi()), -1) << "nothing chosen yet, nothing invented";
        EXPECT_EQ(selected(w.Cbo(0)), -1);
        EXPECT_EQ(MIDI_IN_NUMBER, -1);
        EXPECT_EQ(MIDI_OUT_NUMBER, -1);
        EXPECT_EQ(w.Stat()->text(), "Not Connected");
        EXPECT_EQ(w.Captions(1)->text(), "Midi System: Loopback");

        pick(w.Cbo(0), 0);
        EXPECT_EQ(received(), QList<QByteArray>{IdentityRequest});
        EXPECT_EQ(w.Stat()->text(), "Not Connected") << "the answer has no input to come in on yet";
        pick(w.cbi(), 0);
        EXPECT_EQ(received(), QList<QByteArray>{IdentityRequest});
        EXPECT_EQ(w.Stat()->text(), c.version);
        EXPECT_EQ(selected(w.cbi()), 0);
        EXPECT_EQ(selected(w.Cbo(0)), 0);

        // Quit and start again: both ports are open by name.
        MidiSession::KillMidi_OSX();
        MIDI_IN_STRING.clear();
        MIDI_OUT_STRING.clear();
        MidiSession::Initialize_Midi_OSX();
        EXPECT_EQ(connected(MidiSession::currentSource), "Synth:out");
        EXPECT_EQ(connected(MidiSession::currentDest), "Synth:in");
        EXPECT_EQ(MIDI_IN_NUMBER, 0);
        EXPECT_EQ(MIDI_OUT_NUMBER, 0);
    }
}

TEST_F(PortsTest, EveryActivationPollsOnceAndTheFillConnectsNothing)
{
    start(ModelQ, false);
    MIDI_IO& w = open();
    EXPECT_EQ(received(), QList<QByteArray>{IdentityRequest});
    EXPECT_EQ(w.Stat()->text(), "-Q- Rom Software Version Q / 2.22");

    QWidget other;
    other.show();
    other.activateWindow();
    ASSERT_TRUE(QTest::qWaitForWindowActive(&other));
    EXPECT_EQ(polls(), 0);
    w.activateWindow();
    ASSERT_TRUE(QTest::qWaitForWindowActive(&w));
    EXPECT_EQ(received(), QList<QByteArray>{IdentityRequest}) << "back to the front: one more request";

    // A quiet synth leaves "Not Connected" in view.
    Loopback::Attach(QStringLiteral("Synth")); // same name, no answers
    MidiSession::FollowPorts();
    w.Gtt_Action(nullptr);
    settle();
    EXPECT_EQ(w.Stat()->text(), "Not Connected");
}

// Peers attached and detached while the window is open. Rows are named by the peers'
// port names; numbers are what the layer holds afterwards.
struct PlugCase {
    const char* what;
    std::function<void()> before; // before the window opens
    std::function<void()> plug;   // while it is open
    QStringList inputs;
    int input, output, controller;
    QByteArray in, out, kbd; // connected ports, "-" for none
    int polls;               // identity requests after the opening one
};

class PortFollowing : public PortsTest, public ::testing::WithParamInterface<PlugCase> {};

TEST_P(PortFollowing, ListsSelectionsNumbersAndConnectionsFollowThePorts)
{
    const PlugCase& c = GetParam();
    start(ModelQ, false);
    if (c.before)
        c.before();
    MIDI_IO& w = open();
    EXPECT_EQ(polls(), 1);
    c.plug();
    w.FollowPorts();
    EXPECT_EQ(rows(w.cbi()), c.inputs) << c.what;
    EXPECT_EQ(rows(w.cbk()), c.inputs) << c.what;
    EXPECT_EQ(selected(w.cbi()), c.input) << c.what;
    EXPECT_EQ(selected(w.Cbo(0)), c.output) << c.what;
    EXPECT_EQ(selected(w.cbk()), c.controller) << c.what;
    EXPECT_EQ(w.MCEnable()->isChecked(), c.controller >= 0) << c.what;
    EXPECT_EQ(MC_Enabled, c.controller >= 0) << c.what;
    EXPECT_EQ(MIDI_IN_NUMBER, c.input) << c.what;
    EXPECT_EQ(MIDI_OUT_NUMBER, c.output) << c.what;
    EXPECT_EQ(connected(MidiSession::currentSource), c.in) << c.what;
    EXPECT_EQ(connected(MidiSession::currentDest), c.out) << c.what;
    EXPECT_EQ(connected(MidiSession::currentSourceKBD), c.kbd) << c.what;
    EXPECT_EQ(MidiSession::OutputReady(), c.out != "-") << c.what;
    EXPECT_EQ(MidiSession::client->inputOpen(MidiPort::SynthInput), c.in != "-") << c.what;
    EXPECT_EQ(polls(), c.polls) << c.what;
}

void attach(const char* name) { Loopback::Attach(QString::fromLatin1(name)); }
void detach(const char* name) { Loopback::Detach(QString::fromLatin1(name)); }
void keyboard(const char* name)
{
    attach(name);
    MidiSession::GetDeviceNamesOSX();
    for (int i = 0; i < MIDIPORT_IN_COUNT; ++i)
        if (MIDIPORT_IN_NAME[i + 1] == Loopback::SourceName(QString::fromLatin1(name)))
            MIDI_KBD_NUMBER = i;
    MidiSession::MIDI_KBD_OSX_ACTIVATE();
}

INSTANTIATE_TEST_SUITE_P(
    Plugging, PortFollowing,
    ::testing::Values(
        PlugCase{"nothing changes", {}, [] {}, {"1 Synth:out"}, 0, 0, -1, "Synth:out", "Synth:in", "-", 0},
        PlugCase{"the synth unplugged: no selection, names kept",
                 {}, [] { detach("Synth"); }, {}, -1, -1, -1, "-", "-", "-", 0},
        PlugCase{"unplugged and plugged in again: opened again by name",
                 {}, [] { detach("Synth"); MidiSession::FollowPorts(); attach("Synth"); },
                 {"1 Synth:out"}, 0, 0, -1, "Synth:out", "Synth:in", "-", 0},
        PlugCase{"unplugged and back between two listings: opened again",
                 {}, [] { detach("Synth"); attach("Synth"); },
                 {"1 Synth:out"}, 0, 0, -1, "Synth:out", "Synth:in", "-", 0},
        PlugCase{"a port inserted before it: the selection moves with the name",
                 {}, [] { attach("Alpha"); }, {"1 Alpha:out", "2 Synth:out"}, 1, 1, -1, "Synth:out", "Synth:in", "-", 0},
        PlugCase{"the controller keyboard unplugged and back",
                 [] { keyboard("Keys"); }, [] { detach("Keys"); MidiSession::FollowPorts(); attach("Keys"); },
                 {"1 Keys:out", "2 Synth:out"}, 1, 1, 0, "Synth:out", "Synth:in", "Keys:out", 0},
        PlugCase{"stale numbers are found again by name",
                 [] { MIDI_IN_NUMBER = 7; MIDI_OUT_NUMBER = -1; MIDI_KBD_NUMBER = 3; }, [] {},
                 {"1 Synth:out"}, 0, 0, -1, "Synth:out", "Synth:in", "-", 0},
        PlugCase{"no ports at all", {}, [] { Loopback::DetachAll(); }, {}, -1, -1, -1, "-", "-", "-", 0}));

TEST_F(PortsTest, ControllerSwitchShowsTheTruthAndARefusedRowGoesBack)
{
    start(ModelQ, false);
    attach("Keys");
    MIDI_IO& w = open(); // rows: Keys, Synth; the synth is the input (row 1)
    ASSERT_EQ(rows(w.cbk()), QStringList({"1 Keys:out", "2 Synth:out"}));
    EXPECT_FALSE(w.MCEnable()->isChecked());
    EXPECT_EQ(polls(), 1);

    // The switch without a row stays off.
    w.MCEnable()->click();
    EXPECT_FALSE(w.MCEnable()->isChecked());
    EXPECT_EQ(connected(MidiSession::currentSourceKBD), "-");

    // The input's row is refused; the row before comes back.
    pick(w.cbk(), 1);
    EXPECT_EQ(selected(w.cbk()), -1);
    pick(w.cbk(), 0);
    EXPECT_EQ(selected(w.cbk()), 0);
    EXPECT_EQ(connected(MidiSession::currentSourceKBD), "-") << "a pick with the switch off connects nothing";
    w.MCEnable()->click();
    EXPECT_TRUE(w.MCEnable()->isChecked());
    EXPECT_EQ(connected(MidiSession::currentSourceKBD), "Keys:out");
    EXPECT_EQ(MIDI_KBD_STRING, "Keys:out");
    pick(w.cbk(), 1);
    EXPECT_EQ(selected(w.cbk()), 0) << "refused while connected too";
    EXPECT_EQ(polls(), 0) << "the controller port is no reason to poll";

    // Choosing the controller's port as input turns the controller off first.
    pick(w.cbi(), 0);
    EXPECT_FALSE(w.MCEnable()->isChecked());
    EXPECT_EQ(selected(w.cbk()), -1);
    EXPECT_EQ(connected(MidiSession::currentSourceKBD), "-");
    EXPECT_EQ(connected(MidiSession::currentSource), "Keys:out");
    EXPECT_TRUE(MIDI_KBD_STRING.isEmpty()) << "the settings file keeps no controller";
    EXPECT_EQ(polls(), 1);

    // Connected again, then switched off: the port is forgotten.
    pick(w.cbi(), 1);
    pick(w.cbk(), 0);
    w.MCEnable()->click();
    ASSERT_EQ(connected(MidiSession::currentSourceKBD), "Keys:out");
    w.MCEnable()->click();
    EXPECT_FALSE(w.MCEnable()->isChecked());
    EXPECT_EQ(selected(w.cbk()), -1);
    EXPECT_EQ(connected(MidiSession::currentSourceKBD), "-");
    EXPECT_EQ(MIDI_KBD_NUMBER, -1);
    EXPECT_TRUE(MIDI_KBD_STRING.isEmpty());
}

TEST_F(PortsTest, TheStatusLineShowsEveryAnswerOfOurMakerAndNoOtherMakers)
{
    start(ModelMicroQ, false);
    synth = std::make_unique<FakeSynth>(ModelQ); // a Q on the cable, the microQ chosen
    MIDI_IO& w = open();
    EXPECT_EQ(w.Stat()->text(), "Synth answers as Q, editor set to microQ");

    const auto answer = [&](const QByteArray& reply) {
        Loopback::Attach(QStringLiteral("Synth"), [reply](const QByteArray& m) {
            return m == IdentityRequest ? QList<QByteArray>{reply} : QList<QByteArray>{};
        });
        w.Gtt_Action(nullptr);
        settle();
        return w.Stat()->text();
    };
    const QByteArray reply = FakeSynth(ModelQ).identityReply();
    // A family code that names neither model may still be our synth answering.
    EXPECT_EQ(answer(FakeSynth::withByte(reply, 7, 0x11)), "-Q- Rom Software Version  / 2.22");
    // Another maker's device answering the request is no synth of ours.
    EXPECT_EQ(answer(FakeSynth::withByte(reply, 6, 0x41)), "Not Connected");
}

// A port that won't open (another program holds it) is named in the status line, and each
// list keeps showing the port really in use, which still reaches the synth.
TEST_F(PortsTest, APortThatWontOpenSaysSoAndThePortInUseStaysSelected)
{
    start(ModelQ, false);
    attach("Busy"); // listed first
    Loopback::Refuse(QStringLiteral("Busy"));
    MIDI_IO& w = open();
    ASSERT_EQ(rows(w.Cbo(0)), QStringList({"1 Busy:in", "2 Synth:in"}));
    received();

    pick(w.Cbo(0), 0);
    EXPECT_EQ(w.Stat()->text(), "Couldn't open MIDI OUT port \"Busy:in\"");
    EXPECT_EQ(selected(w.Cbo(0)), 1);
    EXPECT_EQ(MIDI_OUT_NUMBER, 1);
    EXPECT_EQ(connected(MidiSession::currentDest), "Synth:in");
    EXPECT_EQ(MIDI_OUT_STRING, "Synth:in");

    pick(w.cbi(), 0);
    EXPECT_EQ(w.Stat()->text(), "Couldn't open MIDI IN port \"Busy:out\"");
    EXPECT_EQ(selected(w.cbi()), 1);
    EXPECT_EQ(MIDI_IN_NUMBER, 1);
    EXPECT_EQ(connected(MidiSession::currentSource), "Synth:out");
    EXPECT_EQ(polls(), 0) << "a poll would hide the failure behind \"Not Connected\"";

    pick(w.cbk(), 0);
    w.MCEnable()->click();
    EXPECT_EQ(w.Stat()->text(), "Couldn't open MIDI controller port \"Busy:out\"");
    EXPECT_FALSE(w.MCEnable()->isChecked());
    EXPECT_FALSE(MC_Enabled);
    EXPECT_EQ(connected(MidiSession::currentSourceKBD), "-");

    // Nothing moves behind the window's back, and the ports in use reach the synth.
    w.FollowPorts();
    EXPECT_EQ(selected(w.Cbo(0)), 1);
    EXPECT_EQ(selected(w.cbi()), 1);
    w.Gtt_Action(nullptr);
    settle();
    EXPECT_EQ(w.Stat()->text(), "-Q- Rom Software Version Q / 2.22");
    // The answer has replaced the failure: a synth gone quiet leaves "Not Connected".
    Loopback::Attach(QStringLiteral("Synth"));
    MidiSession::FollowPorts();
    w.Gtt_Action(nullptr);
    settle();
    EXPECT_EQ(w.Stat()->text(), "Not Connected");

    // With no port open before, nothing is selected; once the port is free it opens.
    start(ModelQ, true);
    attach("Busy");
    Loopback::Refuse(QStringLiteral("Busy"));
    MIDI_IO& fresh = open();
    pick(fresh.Cbo(0), 0);
    EXPECT_EQ(fresh.Stat()->text(), "Couldn't open MIDI OUT port \"Busy:in\"");
    EXPECT_EQ(selected(fresh.Cbo(0)), -1);
    EXPECT_EQ(MIDI_OUT_NUMBER, -1);
    EXPECT_FALSE(MidiSession::OutputReady());
    Loopback::Refuse(QStringLiteral("Busy"), false);
    pick(fresh.Cbo(0), 0);
    EXPECT_EQ(selected(fresh.Cbo(0)), 0);
    EXPECT_EQ(connected(MidiSession::currentDest), "Busy:in");
    EXPECT_EQ(fresh.Stat()->text(), "Not Connected");
}

// A saved port that won't open again at start-up, or on "Reset Midi", stays named in the
// status line through the window's polls until a new choice (or a reply) replaces it.
TEST_F(PortsTest, ASavedPortThatWontReopenStaysNamedThroughThePolls)
{
    start(ModelQ, false);
    attach("Busy"); // listed before the synth
    Loopback::Refuse(QStringLiteral("Busy"));
    // Saved last run: the input on the port now held elsewhere, the output on the synth.
    MIDI_IN_STRING = "Busy:out";
    MidiSession::KillMidi_OSX();
    MidiSession::Initialize_Midi_OSX();
    ASSERT_EQ(connected(MidiSession::currentSource), "-");
    const QString failure = QStringLiteral("Couldn't open MIDI IN port \"Busy:out\"");

    MIDI_IO& w = open();
    EXPECT_EQ(polls(), 1) << "the synth is asked all the same";
    EXPECT_EQ(w.Stat()->text(), failure);
    w.Gtt_Action(nullptr);
    settle();
    EXPECT_EQ(w.Stat()->text(), failure);

    w.ResBut_Action(nullptr); // "Reset Midi"
    settle();
    EXPECT_EQ(polls(), 2) << "the button's and the reset's";
    EXPECT_EQ(w.Stat()->text(), failure);

    pick(w.cbi(), 1); // the synth's port
    EXPECT_EQ(connected(MidiSession::currentSource), "Synth:out");
    settle();
    EXPECT_EQ(w.Stat()->text(), "-Q- Rom Software Version Q / 2.22");
}

TEST_F(PortsTest, EveryPortIsListed)
{
    start(ModelQ, false);
    for (int i = 0; i < 70; ++i)
        Loopback::Attach(QStringLiteral("Port%1").arg(i, 2, 10, QLatin1Char('0')));
    MIDI_IO& w = open();
    EXPECT_EQ(w.cbi()->topLevelItemCount(), 71);
    EXPECT_EQ(w.Cbo(0)->topLevelItem(70)->text(1), "Synth:in");
    EXPECT_EQ(selected(w.Cbo(0)), 70);
}

TEST_F(PortsTest, ListsFollowPluggingByThemselvesWhileShown)
{
    start(ModelQ, false);
    MIDI_IO& w = open();
    received();
    attach("Alpha");
    QTRY_COMPARE_WITH_TIMEOUT(rows(w.Cbo(0)), QStringList({"1 Alpha:in", "2 Synth:in"}), 1500);
    EXPECT_EQ(selected(w.Cbo(0)), 1);
    EXPECT_EQ(polls(), 0);
    w.close();
    EXPECT_FALSE(Win::MIDI_IOExists());
}

} // namespace
} // namespace setupports
