// The incoming parameter changes end to end: the simulated synth sends them over the
// loopback MIDI layer, the dispatcher queues them, the main window's timers apply them.
#include <QElapsedTimer>
#include <QTest>

#include "AppFixture.h"
#include "midi/port/LoopbackBackend.h"
#include "midi/qmidi.h"
#include "support/ViewHooks.h"

namespace {

class SynthQueuesTest : public AppSynthTest {
protected:
    // Runs the event loop until the queues are empty and their timers have stopped.
    bool drained(int timeoutMs = 20000)
    {
        QElapsedTimer clock;
        clock.start();
        while (clock.elapsed() < timeoutMs) {
            session->settle();
            QCoreApplication::processEvents(QEventLoop::AllEvents, 10);
            QMain& w = Win::QMain();
            if (SndParCol.empty() && MltParCol.empty() && GlbParCol.empty() && !w.SndParTmr()->isActive()
                && !w.MltParTmr()->isActive() && !w.GlbParTmr()->isActive() && session->settle())
                return true;
        }
        return false;
    }
};

TEST_F(SynthQueuesTest, AThousandChangesFromTheSynthAreAppliedInOrderWithoutEcho)
{
    QList<std::pair<int, int>> applied;
    onlyListener(&SysexViews::Views::SoundParameter, [&](int p, int v) {
        EXPECT_TRUE(GONOT);
        applied << std::pair{p, v};
    });
    synth.clearLog();
    MidiPort::Loopback::ClearReceived(QStringLiteral("Synth"));

    QList<std::pair<int, int>> expected;
    QByteArray burst;
    for (int i = 0; i < 1000; ++i) {
        const int number = (i * 7) % 363 + 1, value = (i * 13) % 128;
        expected << std::pair{number, value};
        burst += synth.soundParameterChange(0, number, value);
        if (i % 50 == 49) { // the synth's bytes arrive in bursts of fifty messages
            MidiPort::Loopback::Deliver(QStringLiteral("Synth"), burst);
            burst.clear();
        }
    }
    // A few multi changes ride along, one per tick.
    for (int k = 0; k < 20; ++k)
        MidiPort::Loopback::Deliver(QStringLiteral("Synth"), synth.multiParameterChange(1, k));

    ASSERT_TRUE(drained());
    EXPECT_EQ(applied, expected);
    EXPECT_EQ(Par_MLT[1], 19);
    const QByteArray last = synth.multiParameterChange(1, 19);
    EXPECT_EQ(Win::QMain().StatA()->text(), qmidi::Display_Excl(last));
    EXPECT_FALSE(GONOT);
    // Applying what the synth sent tells the synth nothing back.
    for (const QByteArray& m : MidiPort::Loopback::Received(QStringLiteral("Synth")))
        EXPECT_FALSE(m.size() > 4 && quint8(m[4]) == 0x20) << m.toHex(' ').toStdString();
}

TEST_F(SynthQueuesTest, MessageBeforeTheSplashStepCreatesTheMainWindowOnce)
{
    ASSERT_FALSE(Win::QMainExists());
    MidiPort::Loopback::Deliver(QStringLiteral("Synth"), synth.globalParameterChange(5, 1));
    ASSERT_TRUE(drained());
    ASSERT_TRUE(Win::QMainExists());
    EXPECT_FALSE(Win::QMain().isVisible());
    // Its opening told the synth the stored mode and asked for the synth's own.
    const auto received = MidiPort::Loopback::Received(QStringLiteral("Synth"));
    ASSERT_GE(received.size(), 2);
    EXPECT_EQ(received[0].toHex(' '), "f0 3e 0f 00 17 00 f7");
    EXPECT_EQ(received[1].toHex(' '), "f0 3e 0f 00 07 f7");
}

} // namespace
