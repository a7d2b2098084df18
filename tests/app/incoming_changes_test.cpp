// Parameter changes from the synth through the app's real path: the simulated synth
// sends over the loopback MIDI layer, the dispatcher queues, the main window's timers
// apply through the queue's decoder and the routing of the edited sound.
#include <QElapsedTimer>
#include <QTest>
#include <QThread>

#include "AppFixture.h"
#include "global/Global_Module.h"
#include "midi/port/LoopbackBackend.h"
#include "midi/qmidi.h"
#include "sound/Q_Sound.h"
#include "support/FakeSynth.h"
#include "support/LoopbackSession.h"
#include "support/ViewHooks.h"

namespace {

class IncomingChanges : public AppTest, public ::testing::WithParamInterface<int> {
protected:
    void SetUp() override
    {
        AppTest::SetUp();
        Q_Synth = GetParam();
        QHEAD = QByteArray("\xF0\x3E", 2) + char(Q_Synth);
        synth = std::make_unique<FakeSynth>(Q_Synth);
        session = std::make_unique<LoopbackSession>(QStringLiteral("Synth"),
                                                    [this](const QByteArray& m) { return synth->receive(m); });
        App_Module::wireSubsystems();
        // The views of the edited sound are reached through the routing's entry.
        onlyListener(&SysexViews::Views::SoundParameter, [this](int p, int v) {
            shown << std::pair{p, v};
            Q_Sound::Sound_Parameter(p, v);
        });
        Win::QMain(); // its opening talks to the synth; that is not under test here
        drained();
        MidiPort::Loopback::ClearReceived(QStringLiteral("Synth"));
    }
    void TearDown() override
    {
        session.reset();
        for (auto& row : Par_SND)
            row.fill(0);
        Par_MLT.fill(0);
        Par_GLB.fill(0);
        AppTest::TearDown();
    }
    bool drained()
    {
        QElapsedTimer clock;
        clock.start();
        while (clock.elapsed() < 10000) {
            session->settle();
            QCoreApplication::processEvents(QEventLoop::AllEvents, 10);
            const QMain& w = Win::QMain();
            if (SndParCol.empty() && MltParCol.empty() && GlbParCol.empty() && !w.SndParTmr()->isActive()
                && !w.MltParTmr()->isActive() && !w.GlbParTmr()->isActive())
                return true;
        }
        return false;
    }
    std::unique_ptr<FakeSynth> synth;
    std::unique_ptr<LoopbackSession> session;
    QList<std::pair<int, int>> shown;
};

TEST_P(IncomingChanges, ASoundChangeLandsOnTheInstrumentItNames)
{
    // The synth numbers parameters above 244 one lower on the microQ.
    const bool micro = GetParam() == FakeSynth::ModelMicroQ;
    const int native = 299, number = micro ? 300 : 299;
    struct Case {
        int mode, current, byte6;
        int row;   // the Par_SND row that changes, -1 none
        bool show; // the views of the edited sound show it
    };
    const Case cases[] = {
        {0, 0, 0, 0, true},     // sound mode: the one sound
        {0, 0, 5, -1, false},   // sound mode knows no instrument 5
        {1, 3, 3, 3, true},     // multi mode, the instrument being edited
        {1, 3, 9, 9, false},    // another instrument: stored in its row, not shown
        {1, 0, 15, 15, false},  // the last one
        {1, 3, 16, -1, false},  // no such instrument
        {1, 3, 0x7F, -1, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(QStringLiteral("mode %1, CUR_INS %2, byte 6 %3").arg(c.mode).arg(c.current).arg(c.byte6).toStdString());
        QMODE = c.mode;
        CUR_INS = c.current;
        for (auto& row : Par_SND)
            row[number] = 1;
        shown.clear();
        const int value = 40 + c.byte6 % 64;
        const QByteArray m = FakeSynth::withByte(synth->soundParameterChange(0, native, value), 6, c.byte6);
        MidiPort::Loopback::Deliver(QStringLiteral("Synth"), m);
        ASSERT_TRUE(drained());
        for (int r = 0; r < Instruments; ++r)
            EXPECT_EQ(Par_SND[r][number], r == c.row ? value : 1) << "row " << r;
        using Shown = QList<std::pair<int, int>>;
        EXPECT_EQ(shown, (c.show ? Shown{{number, value}} : Shown{}));
        EXPECT_EQ(Win::QMain().StatA()->text(), qmidi::Display_Excl(m));
    }
    // A number past the sound is refused whole.
    QMODE = 0;
    CUR_INS = 0;
    const QByteArray past = FakeSynth::withByte(synth->soundParameterChange(0, 0, 9), 7, 3); // 384
    MidiPort::Loopback::Deliver(QStringLiteral("Synth"), past);
    ASSERT_TRUE(drained());
    EXPECT_TRUE(shown.isEmpty());
    // Nothing that came from the synth went back to it.
    ASSERT_TRUE(session->settle());
    for (const QByteArray& sent : MidiPort::Loopback::Received(QStringLiteral("Synth")))
        ADD_FAILURE() << "sent " << sent.toHex(' ').toStdString();
    EXPECT_FALSE(GONOT);
}

TEST_P(IncomingChanges, MultiAndGlobalChangesGoThroughTheirDecoders)
{
    Global_Module::Global_ON = false;
    MidiPort::Loopback::Deliver(QStringLiteral("Synth"), synth->multiParameterChange(300, 5));
    const int channel = GetParam() == FakeSynth::ModelMicroQ ? 24 : 36;
    MidiPort::Loopback::Deliver(QStringLiteral("Synth"), synth->globalParameterChange(channel, 7));
    ASSERT_TRUE(drained());
    EXPECT_EQ(Par_MLT[300], 5);
    EXPECT_EQ(Par_GLB[channel], 7);
    EXPECT_EQ(Midi_CH, 6);
    ASSERT_TRUE(session->settle());
    EXPECT_TRUE(MidiPort::Loopback::Received(QStringLiteral("Synth")).isEmpty());
}

TEST_P(IncomingChanges, ARunningQueueTimerIsNotRestartedByTheNextChange)
{
    QTimer* t = Win::QMain().SndParTmr();
    t->setTimerType(Qt::PreciseTimer); // a coarse one may move its end by 5 %
    t->setInterval(1000);
    emit SysexViews::views().StartParameterTimer(0x20);
    QThread::msleep(60);
    emit SysexViews::views().StartParameterTimer(0x20); // a steady stream must not hold the queue back
    EXPECT_TRUE(t->isActive());
    EXPECT_LE(t->remainingTime(), 950);
    t->stop();
    t->setInterval(5);
    t->setTimerType(Qt::CoarseTimer);
}

INSTANTIATE_TEST_SUITE_P(Models, IncomingChanges, ::testing::Values(FakeSynth::ModelQ, FakeSynth::ModelMicroQ),
                         [](const auto& info) { return info.param == FakeSynth::ModelQ ? "Q" : "microQ"; });

} // namespace
