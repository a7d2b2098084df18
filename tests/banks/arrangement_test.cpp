// The multi arrangement receive and send in multi mode, through editor actions 110 and
// 122, against the simulated synth's edit buffers.
#include "TransfersFixture.h"

#include "controls/ButtonClass.h"

using namespace bankstest;

namespace {

class ArrangementTest : public TransfersTest {
protected:
    // The window is built in single mode first. Both the editor and the fake synth are then put in
    // multi mode, and the start-up traffic is cleared.
    void SetUp() override
    {
        TransfersTest::SetUp();
        window();
        QMODE = 1;
        synth->setMode(1);
        synth->clearLog();
    }

    static void fillArrangement()
    {
        // Every image gets a different pattern seed (1 for the multi, 10 plus the index for
        // instrument i, 40 for the drum map), so a misplaced image fails the byte comparisons.
        Q_Declar::eQ_MLT.Data = patternedImage(1);
        Q_Declar::eQ_MLT.SetName("Arrangement");
        for (int i = 0; i < Instruments; ++i) {
            Q_Declar::eQ_SND[size_t(i)].Data = patternedImage(unsigned(10 + i));
            Q_Declar::eQ_SND[size_t(i)].SetName(QByteArray("Inst ") + QByteArray::number(i));
            Q_Declar::eQ_SND[size_t(i)].Type = 0;
        }
        Q_Declar::eQ_DRM.Data = patternedImage(40);
        Q_Declar::eQ_DRM.Type = 1;
        // The editor shows them, as after a receive.
        for (int k = 0; k < 384; ++k) {
            Par_MLT[k] = quint8(Q_Declar::eQ_MLT.Data[k]);
            Par_drm[k] = quint8(Q_Declar::eQ_DRM.Data[k]);
            for (int i = 0; i < Instruments; ++i)
                Par_SND[i][k] = quint8(Q_Declar::eQ_SND[size_t(i)].Data[k]);
        }
    }

    static void pressClose(ReCMulti& w)
    {
        // Clicks at (10, 10) inside the close button.
        QTest::mouseClick(w.ButtonClass1(), Qt::LeftButton, Qt::NoModifier, QPoint(10, 10));
    }
};

TEST_F(ArrangementTest, ReceiveAsksForTheMultiEachInstrumentThenTheDrumMap)
{
    QStringList statuses;
    // The main window is the connection's context object, so the lambda is dropped when that
    // window is destroyed.
    QObject::connect(&ArrangementChain::instance(), &ArrangementChain::changed, Win::QMainExists() ? &Win::QMain() : nullptr,
                     [&statuses] { statuses << ArrangementChain::instance().Status(); });
    Menu_Module::EditorAction(110);
    ReCMulti* w = Win::ReCMultiOpen();
    ASSERT_NE(w, nullptr);
    EXPECT_EQ(w->windowTitle(), "Receive Multi");
    // The receive window closes itself once the chain ends.
    ASSERT_TRUE(waitFor([] { return !Win::ReCMultiOpen(); }));
    ASSERT_TRUE(session->settle());

    // Expected order: one multi request at location 0x20, then one sound request at 0x30 for each
    // instrument index, then the drum-map request.
    QList<QByteArray> expected{request(ModelQ, 1, 0x20, 0)};
    for (int i = 0; i < Instruments; ++i)
        expected << request(ModelQ, 0, 0x30, i);
    expected << hex("F03E0F0002201000F7");
    EXPECT_EQ(synth->log(), expected);
    EXPECT_FALSE(Q_Declar::Rec_Multi_ON);

    EXPECT_EQ(Q_Declar::eQ_MLT.Data, synth->multiEdit());
    for (int i = 0; i < Instruments; ++i)
        EXPECT_EQ(Q_Declar::eQ_SND[size_t(i)].Data, synth->soundEditQLayout(i)) << i;
    EXPECT_EQ(Q_Declar::eQ_DRM.Data, synth->drumEdit()); // an ordinary edit-buffer dump

    // 17 status texts: one for the multi and one for each of the 16 instruments. The drum-map dump
    // adds none.
    ASSERT_EQ(statuses.size(), 17);
    // Bytes 16 to 31 of the multi image hold the name shown after "Received: ".
    EXPECT_EQ(statuses[0], "Received: " + QString::fromLatin1(synth->multiEdit().mid(16, 16)));
    EXPECT_EQ(statuses[1], "Received Instrument 1");
    EXPECT_EQ(statuses[16], "Received Instrument 16");
}

TEST_F(ArrangementTest, ReceiveWithoutAnAnswerAsksAgainThenSaysSoAndClearsTheFlag)
{
    // With the manual clock, request timeouts expire only when ExpireTimeouts() is called, so each
    // retry step is exact.
    Transfers::SetManualClock(true);
    // The synth ignores the request for instrument index 5, shown to the user as "Instrument 6".
    synth->unanswered << request(ModelQ, 0, 0x30, 5);
    Menu_Module::EditorAction(110);
    ReCMulti* w = Win::ReCMultiOpen();
    ASSERT_NE(w, nullptr);
    ASSERT_TRUE(waitFor([w] { return w->Stat()->text() == "Received Instrument 5"; }));
    screenshot(*w, "receive_multi_mid_transfer");
    EXPECT_TRUE(Q_Declar::Rec_Multi_ON);
    // Each expiry asks again, as tries 2 and 3. After the third expiry the chain gives up and
    // clears the flag.
    for (int tries = 2; tries <= 3; ++tries) {
        ASSERT_TRUE(session->settle());
        ASSERT_TRUE(Transfers::ExpireTimeouts());
        EXPECT_EQ(w->Stat()->text(), QStringLiteral("Instrument 6: asking again (%1 of 3)").arg(tries));
    }
    ASSERT_TRUE(session->settle());
    ASSERT_TRUE(Transfers::ExpireTimeouts());
    EXPECT_EQ(w->Stat()->text(), "No answer from the synth for Instrument 6");
    EXPECT_FALSE(Q_Declar::Rec_Multi_ON);
    // 9 messages: the multi request, instruments 1 to 5, and three requests for instrument 6.
    EXPECT_EQ(synth->log().size(), 9);
    pressClose(*w);
    EXPECT_EQ(Win::ReCMultiOpen(), nullptr);

    // A fresh window starts from its first text.
    synth->unanswered = {request(ModelQ, 1, 0x20, 0)};
    Menu_Module::EditorAction(110);
    ASSERT_NE(Win::ReCMultiOpen(), nullptr);
    EXPECT_EQ(Win::ReCMultiOpen()->Stat()->text(), "No Midi Connection...");
    pressClose(*Win::ReCMultiOpen());
    EXPECT_FALSE(Q_Declar::Rec_Multi_ON);
}

TEST_F(ArrangementTest, IncompleteArrangementIsRefusedNamingWhatIsMissing)
{
    struct Case {
        int missing; // -1 the multi, else the instrument's index
        QString text;
    };
    const Case cases[] = {
        {-1, "Multi Arrangement not complete.\nMissing Multi Data."},
        {2, "Multi Arrangement not complete.\nMissing Instrument 3 Data."},
        {0, "Multi Arrangement not complete.\nMissing Instrument 1 Data."},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.missing);
        fillArrangement();
        if (c.missing < 0)
            Q_Declar::eQ_MLT.Data.chop(1);
        else
            Q_Declar::eQ_SND[size_t(c.missing)].Data.clear();
        Q_Declar::eQ_SND[9].Data.clear(); // later ones are not looked at
        told.clear();
        Menu_Module::EditorAction(122);
        EXPECT_EQ(told, QStringList{c.text});
        EXPECT_EQ(Win::ReCMultiOpen(), nullptr);
        ASSERT_TRUE(session->settle());
        // A refused send leaves the window closed and puts nothing on the wire.
        EXPECT_TRUE(synth->log().isEmpty());
    }
}

TEST_F(ArrangementTest, SendPutsOutEighteenMessagesOnePerTick)
{
    fillArrangement();
    QList<qint64> ticks;
    // The tap records the chain's tick at each send, then forwards the message, so the send still
    // reaches the synth.
    Q_Midi::SendTap = [&ticks](const QByteArray& m) {
        ticks << ArrangementChain::instance().TimerTag;
        Midi_Module::Send_sysex(m);
    };
    Menu_Module::EditorAction(122);
    ReCMulti* w = Win::ReCMultiOpen();
    ASSERT_NE(w, nullptr);
    ASSERT_TRUE(waitFor([w] { return w->Stat()->text().startsWith("Sending Instrument: 1 "); }));
    // Two spaces separate the instrument number from its name.
    EXPECT_EQ(w->Stat()->text(), "Sending Instrument: 1  Inst 0...");
    ASSERT_TRUE(waitFor([] { return !Win::ReCMultiOpen(); }));
    ASSERT_TRUE(session->settle());

    const QList<QByteArray> log = synth->log();
    // 18 messages: the multi, the 16 instruments, then the drum map, each on its own tick from 0
    // to 17.
    ASSERT_EQ(log.size(), 18);
    EXPECT_EQ(log[0].mid(4, 3), hex("112000"));
    for (int i = 0; i < Instruments; ++i)
        EXPECT_EQ(log[1 + i].mid(4, 3), QByteArray::fromHex("1030").append(char(i))) << i;
    EXPECT_EQ(log[17].mid(4, 3), hex("122000"));
    QList<qint64> oneEach;
    for (int t = 0; t < 18; ++t)
        oneEach << t;
    EXPECT_EQ(ticks, oneEach);
    EXPECT_EQ(synth->multiEdit(), Q_Declar::eQ_MLT.Data);
    for (int i = 0; i < Instruments; ++i)
        EXPECT_EQ(synth->soundEditQLayout(i), Q_Declar::eQ_SND[size_t(i)].Data) << i;
    EXPECT_EQ(synth->drumEdit(), Q_Declar::eQ_DRM.Data);
}

TEST_F(ArrangementTest, CloseStopsTheSend)
{
    fillArrangement();
    Menu_Module::EditorAction(122);
    ReCMulti* w = Win::ReCMultiOpen();
    ASSERT_NE(w, nullptr);
    // Waits until at least 3 messages have gone, so the close lands mid-send.
    ASSERT_TRUE(waitFor([this] { return synth->log().size() >= 3; }, 3000));
    pressClose(*w);
    EXPECT_EQ(Win::ReCMultiOpen(), nullptr);
    ASSERT_TRUE(session->settle());
    const qsizetype sent = synth->log().size();
    // Waits 500 ms and checks that nothing more arrives, proving the chain has stopped and not
    // just slowed down.
    pause(500);
    EXPECT_EQ(synth->log().size(), sent);
    EXPECT_FALSE(ArrangementChain::instance().Running());
}

} // namespace
