/*
 * Exercises the parameter queues SndParCol, MltParCol and GlbParCol: SysEx messages are pushed,
 * drained by the main window's timers or by ParamQueues directly, decoded according to Q_Synth,
 * and handed to the SysexViews listeners. The fixture replaces those listeners with recorders that
 * log each applied change as "kind parameter=value", so the tests compare order and decoding.
 * Sound changes drain completely in one tick, multi changes one per tick, and faulty items are
 * consumed without stopping the rest.
 */
#include <QSignalSpy>
#include <QTest>

#include "AppFixture.h"
#include "midi/ParamQueues.h"
#include "support/ViewHooks.h"

namespace {

// Each value is cast to char so bytes above 127 such as 0xF0 keep their bit pattern.
QByteArray bytes(std::initializer_list<int> list)
{
    QByteArray b;
    for (int v : list)
        b += char(v);
    return b;
}

class QueuesTest : public AppTest {
protected:
    void SetUp() override
    {
        AppTest::SetUp();
        // Model 15 matches the 0x0F in the third byte of the messages the tests build.
        Q_Synth = 15;
        auto record = [this](const char* kind) {
            return [this, kind](int p, int v) {
                // GONOT must be set while a decoded change is applied; the tests check it is clear
                // again afterwards.
                EXPECT_TRUE(GONOT) << "nothing may be echoed back";
                applied << QStringLiteral("%1 %2=%3").arg(QLatin1String(kind)).arg(p).arg(v);
            };
        };
        // The decoders reach the routing through the SysEx layer's hooks.
        onlyListener(&SysexViews::Views::SoundParameter, record("snd"));
        onlyListener(&SysexViews::Views::GlobalParameter, record("glb"));
    }
    QStringList applied;
};

TEST_F(QueuesTest, ThousandSoundChangesAreAppliedInOneTickInOrder)
{
    QMain& w = Win::QMain();
    // The parameter spans two bytes as high*128+low: for i = 999, 999 % 384 = 231 gives 1 and 103
    // (0x67), and the value 999 % 128 = 103, so the last message ends 1 67 67 F7 in the status.
    for (int i = 0; i < 1000; ++i)
        SndParCol.push_back(bytes({0xF0, 0x3E, 0x0F, 0x00, 0x20, 0x00, (i % 384) / 128, (i % 384) % 128, i % 128, 0xF7}));
    w.SndParTmr()->setSingleShot(true);
    w.SndParTmr()->start();
    QTRY_VERIFY(SndParCol.empty());
    ASSERT_EQ(applied.size(), 1000);
    for (int i = 0; i < 1000; ++i)
        ASSERT_EQ(applied[i], QStringLiteral("snd %1=%2").arg(i % 384).arg(i % 128));
    EXPECT_FALSE(GONOT);
    EXPECT_FALSE(w.SndParTmr()->isActive());
    // The status shows the byte count in parentheses and each byte in hex without leading zeros.
    EXPECT_EQ(w.StatA()->text(), QStringLiteral("(10) F0 3E F 0 20 0 1 67 67 F7 "));
}

TEST_F(QueuesTest, MultiChangesGoOnePerTickAndTheTimerStopsWhenEmpty)
{
    QMain& w = Win::QMain();
    for (int v : {1, 2, 3})
        MltParCol.push_back(bytes({0xF0, 0x3E, 0x0F, 0x00, 0x21, 0x01, 0x10, v, 0xF7}));
    w.MltParTmr()->start();
    // Started and stopped at once so no tick fires on its own; each tick below is run by calling
    // MltParTmr_Action directly.
    w.MltParTmr()->stop(); // drive the ticks by hand
    for (int tick = 1; tick <= 3; ++tick) {
        w.MltParTmr()->start();
        w.MltParTmr_Action();
        // Bytes 0x01 0x10 decode to 1*128+16 = 144, so each tick writes its value to Par_MLT[144]
        // and removes one message.
        EXPECT_EQ(Par_MLT[144], tick);
        EXPECT_EQ(MltParCol.size(), size_t(3 - tick));
        // The timer stays active even after the tick that empties the queue; it stops only on the
        // next tick, which finds the queue empty.
        EXPECT_TRUE(w.MltParTmr()->isActive());
    }
    w.MltParTmr_Action();
    EXPECT_FALSE(w.MltParTmr()->isActive());
}

TEST_F(QueuesTest, DecodingFollowsTheModel)
{
    struct Case {
        int model;
        QByteArray message;
        std::deque<QByteArray>* queue;
        const char* expected;
    };
    // On model 16 the raw number 1*128+122 = 250 is expected as 251 while 244 and 245 pass
    // unchanged; the byte after 0x24 (0 or 5) does not change the global result, and a message
    // whose model byte differs from Q_Synth is dropped.
    const Case cases[] = {
        {15, bytes({0xF0, 0x3E, 0x0F, 0x00, 0x20, 0x00, 0x01, 0x48, 0x40, 0xF7}), &SndParCol, "snd 200=64"},
        {16, bytes({0xF0, 0x3E, 0x10, 0x00, 0x20, 0x00, 0x01, 0x7A, 0x05, 0xF7}), &SndParCol, "snd 251=5"},
        {16, bytes({0xF0, 0x3E, 0x10, 0x00, 0x20, 0x00, 0x01, 0x74, 0x05, 0xF7}), &SndParCol, "snd 244=5"},
        {15, bytes({0xF0, 0x3E, 0x0F, 0x00, 0x20, 0x00, 0x01, 0x75, 0x05, 0xF7}), &SndParCol, "snd 245=5"},
        {15, bytes({0xF0, 0x3E, 0x0F, 0x7F, 0x24, 0x00, 0x25, 0x03, 0xF7}), &GlbParCol, "glb 37=3"},
        {15, bytes({0xF0, 0x3E, 0x0F, 0x7F, 0x24, 0x05, 0x25, 0x03, 0xF7}), &GlbParCol, "glb 37=3"},
        {16, bytes({0xF0, 0x3E, 0x10, 0x7F, 0x24, 0x00, 0x25, 0x03, 0xF7}), &GlbParCol, "glb 37=3"},
        {16, bytes({0xF0, 0x3E, 0x0F, 0x7F, 0x24, 0x00, 0x25, 0x03, 0xF7}), &GlbParCol, nullptr}, // other model
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.message.toHex(' ').toStdString());
        applied.clear();
        Q_Synth = c.model;
        c.queue->push_back(c.message);
        // Both queues are drained each time so a message reaches only its own queue's listener;
        // the status text is ignored.
        const auto ignore = [](const QString&) {};
        ParamQueues::drainSound(ignore);
        ParamQueues::drainGlobal(ignore);
        EXPECT_EQ(applied, c.expected ? QStringList{QString::fromLatin1(c.expected)} : QStringList{});
    }
}

TEST_F(QueuesTest, BadItemsNeitherBlockTheQueueNorLeaveSendingOff)
{
    int calls = 0;
    onlyListener(&SysexViews::Views::SoundParameter, [&](int p, int) {
        ++calls;
        if (p == 2)
            throw std::runtime_error("cannot apply");
    });
    // The listener replaces the recorder, so only the call count is checked here.
    SndParCol.push_back(bytes({0xF0, 0x3E, 0x0F, 0x00, 0x20, 0x00, 0x00, 0x01, 0x01, 0xF7}));
    SndParCol.push_back(bytes({0xF0, 0x3E, 0x0F, 0x00, 0x20, 0x00, 0x00, 0x02, 0x01, 0xF7})); // throws
    SndParCol.push_back(bytes({0xF0, 0x3E, 0x0F, 0x00, 0x20, 0x00}));                         // cut short
    SndParCol.push_back(bytes({0xF0, 0x3E, 0x0F, 0x00, 0x20, 0x00, 0x7F, 0x7F, 0x01, 0xF7})); // 16383
    SndParCol.push_back(bytes({0xF0, 0x3E, 0x0F, 0x00, 0x20, 0x00, 0x00, 0x03, 0x01, 0xF7}));
    MltParCol.push_back(bytes({0xF0, 0x3E, 0x0F, 0x00, 0x21, 0x7F, 0x7F, 0x01, 0xF7})); // past the multi
    QStringList status;
    ParamQueues::drainSound([&](const QString& t) { status << t; });
    // Parameters 1, 2 and 3 reach the listener, the throw at 2 not stopping 3; the cut short
    // message and the one decoding to 127*128+127 = 16383 are dropped before it, yet all five
    // items give a status line.
    EXPECT_EQ(calls, 3);
    EXPECT_EQ(status.size(), 5);
    EXPECT_TRUE(SndParCol.empty());
    EXPECT_FALSE(GONOT);
    // The multi item lies past the multi's parameters, yet applyOneMulti still returns true and
    // removes it.
    EXPECT_TRUE(ParamQueues::applyOneMulti([](const QString&) {}));
    EXPECT_TRUE(MltParCol.empty());
}

} // namespace
