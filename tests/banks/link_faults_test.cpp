// Transfers over an imperfect link, through the app's own wiring and windows: a lost
// request is asked again, a synth that never answers is named, a link that loses one
// message in a hundred still brings every bank in, and sends with no MIDI output say so
// instead of closing as if the synth had everything.
#include <QCoreApplication>
#include <QElapsedTimer>
#include <QLabel>
#include <QProgressBar>
#include <QPushButton>
#include <QSignalSpy>
#include <QSlider>
#include <QTest>

#include "app/Menu_Module.h"
#include "banks/M_Rec.h"
#include "banks/M_Trn.h"
#include "banks/PhanSnd.h"
#include "banks/ReCMulti.h"
#include "banks/TransferDialogs.h"
#include "controls/ButtonClass.h"
#include "files/UserMessage.h"
#include "midi/A_____Aq_Transfer.h"
#include "midi/ArrangementChain.h"
#include "midi/ReceiveChain.h"
#include "midi/TransmitChain.h"
#include "midi/Transfers.h"
#include "midi/port/MidiSession.h"
#include "midi/port/Midi_Module.h"
#include "model/Actions.h"
#include "model/QLoadStr.h"
#include "model/Q_Declar.h"
#include "multi/ArrangeWindow.h"
#include "support/SynthWindowTest.h"
#include "support/WaitFor.h"

namespace linkfaults {

using namespace Public_Properties_Module;

// Builds the 9-byte request F0 3E 0F 00, kind, location, program, 00, F7. The tests use kind 0 for
// sounds, 1 for multis and 2 for drum maps, and locations 0x20 or 0x30 for edit buffers;
// dumpRequest(0, 0, 49) asks for A050.
QByteArray dumpRequest(int kind, int location, int program)
{
    QByteArray m = QByteArray::fromHex("F03E0F00");
    m.append(char(kind)).append(char(location)).append(char(program));
    return m.append(char(0)).append(char(0xF7));
}

// A 384-byte zeroed image carrying name at nameAt: 364 for sounds, 368 for drum maps and 16 for
// multis in these tests.
QByteArray namedImage(const QByteArray& name, int nameAt)
{
    QByteArray image(384, '\0');
    image.replace(nameAt, 16, name.leftJustified(16, ' '));
    return image;
}

// Drives the app's own windows and transfer chains against the loopback synth, with request
// time-outs run by hand.
class LinkFaultsTest : public SynthWindowTest {
protected:
    void SetUp() override
    {
        SynthWindowTest::SetUp();
        QLoadStr::LoadBankLetters();
        // Every bank slot starts as a "Mine" image, drum rows with Type 1 and the name at 368, so
        // a slot that later equals the synth's was really received.
        for (int b = 0; b < SoundRows; ++b)
            for (int p = 0; p < Programs; ++p) {
                mQ_SND& r = Q_SND[size_t(b)][size_t(p)];
                r.Data = namedImage("Mine", b >= DrumRowFirst ? 368 : 364);
                r.Type = b >= DrumRowFirst ? 1 : 0;
            }
        for (int b = 0; b < MultiRows; ++b)
            for (int p = 0; p < Programs; ++p)
                Q_MLT[size_t(b)][size_t(p)].Data = namedImage("Mine", 16);
        openSession();
        synthAnswers = true;
        // With the manual clock a request times out only when Transfers::ExpireTimeouts() is
        // called, so runUntil decides when, and time-out counts are exact.
        Transfers::SetManualClock(true);
        // Messages meant for the user are collected in told, and every question is answered yes.
        UserMessage::setTellHook([this](const QString& text) { told << text; });
        UserMessage::setAskHook([](const QString&) { return true; });
        showMain();
    }
    void TearDown() override
    {
        // The tell hook captures this fixture, so it is cleared before the fixture goes.
        UserMessage::setTellHook({});
        UserMessage::setAskHook({});
        TransferDialogs::Reset();
        SynthWindowTest::TearDown();
    }

    // Runs the events until `done`, letting a request's time-out run out whenever the link
    // is quiet and the request is still unanswered; the number of time-outs, -1 when
    // `done` never came.
    int runUntil(const std::function<bool()>& done, const std::function<void(int)>& afterTimeout = {})
    {
        int timeouts = 0;
        QElapsedTimer clock;
        clock.start();
        // The 60-second cap ends a run that never finishes, and the result is then -1.
        while (!done() && clock.elapsed() < 60000) {
            // Once settled every answer that was coming has arrived: a time-out still
            // counting belongs to a request that was lost.
            session->settle();
            if (done())
                break;
            // Called only once the link is settled and done() is still false, so each reported
            // time-out stands for one unanswered request. afterTimeout gets the running count, 1
            // for the first.
            if (Transfers::ExpireTimeouts()) {
                ++timeouts;
                if (afterTimeout)
                    afterTimeout(timeouts);
            } else {
                // Nothing ran out: queued events get up to 5 ms before the loop looks again.
                QCoreApplication::processEvents(QEventLoop::AllEvents, 5);
            }
        }
        return done() ? timeouts : -1;
    }

    M_Rec& startReceive(int action)
    {
        // The receive action opens an M_Rec window; its slider is set to 0 and PushButton1 starts
        // the receive.
        Menu_Module::EditorAction(action);
        M_Rec* d = Win::M_RecOpen();
        EXPECT_NE(d, nullptr);
        d->HScroll1()->setValue(0);
        QTest::mouseClick(d->PushButton1(), Qt::LeftButton);
        return *d;
    }

    M_Trn& startTransmit(const std::function<void()>& open, int interval = 0)
    {
        // open triggers the transmit action. The window must become active within a second before
        // its slider takes the interval and StartCom starts the send; an interval of 1 paces items
        // 10 ms apart below.
        open();
        M_Trn* d = Win::M_TrnOpen();
        EXPECT_NE(d, nullptr);
        EXPECT_TRUE(QTest::qWaitForWindowActive(d, 1000));
        d->HScroll1()->setValue(interval);
        QTest::mouseClick(d->StartCom(), Qt::LeftButton);
        return *d;
    }


    QStringList told;
};

TEST_F(LinkFaultsTest, LostRequestIsAskedAgainAndALateAnswerChangesNothing)
{
    // The synth drops the first request for A050, kind 0, bank A, program 49.
    const QByteArray a050 = dumpRequest(0, 0, 49);
    synth.dropFirst << a050;
    M_Rec& d = startReceive(140);
    QString retryStatus;
    // Receives bank A (action 140) until its window closes. At the one time-out the status is
    // recorded and the lost try's answer is delivered late.
    const int timeouts = runUntil([] { return !Win::M_RecOpen(); }, [&](int) {
        retryStatus = d.Stat()->text();
        // The answer to the first try turns up after all, behind the second one's.
        MidiPort::Loopback::Deliver(session->synth, synth.soundDump(0, 49));
    });
    EXPECT_EQ(timeouts, 1);
    EXPECT_EQ(retryStatus, "Sound A050: asking again (2 of 3)");

    // A050's request appears twice in a row; a repeat anywhere else would mean the late answer
    // moved the receive on.
    std::vector<QByteArray> expected;
    for (int p = 0; p < Programs; ++p) {
        expected.push_back(dumpRequest(0, 0, p));
        if (p == 49)
            expected.push_back(a050);
    }
    EXPECT_EQ(sentRaw(), expected); // 101 requests, nothing asked twice but A050
    for (int p = 0; p < Programs; ++p)
        ASSERT_EQ(Q_SND[0][size_t(p)].Data, synth.soundQLayout(0, p)) << p;
    EXPECT_FALSE(Receive_ON);
    EXPECT_FALSE(Transfers::Running());
}

TEST_F(LinkFaultsTest, SecondAnswerToTheLastRequestIsOnlyStored)
{
    // The last request is lost once and asked again; the answer to the first try turns up
    // after all, so the synth answers it twice and the receive ends with the first.
    struct Case {
        // what names the case, and action starts the receive. lastRequest is program 100's
        // request, dropped once, and lastDump is the synth's answer to it. stored checks the slot.
        const char* what;
        int action;
        QByteArray lastRequest;
        std::function<QByteArray()> lastDump;
        std::function<bool()> stored;
        std::function<bool()> followed; // what a dump the synth sends on its own does
    };
    const Case cases[] = {
        {"sound bank A", 140, dumpRequest(0, 0, 99), [this] { return synth.soundDump(0, 99); },
         [this] { return Q_SND[0][99].Data == synth.soundQLayout(0, 99); },
         [] { return Cur_SBn == 0 && Cur_SPr == 99; }},
        {"multi bank A", 130, dumpRequest(1, 0, 99), [this] { return synth.multiDump(0, 99); },
         [this] { return Q_MLT[0][99].Data == synth.multi(0, 99); },
         [this] { return Cur_MBn == 0 && Cur_MPr == 99 && Q_Declar::eQ_MLT.Data == synth.multi(0, 99); }},
    };
    const QByteArray edits = namedImage("Unsent Edits", 16);
    SysexViews::Views* v = &SysexViews::views();
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        // A current pick and unsent multi edits that a followed dump would overwrite; they must
        // survive the surplus answer.
        Cur_SBn = 1;
        Cur_SPr = 5;
        Cur_MBn = 1;
        Cur_MPr = 7;
        Q_Declar::eQ_MLT.Data = edits;
        for (int i = 0; i < 384; ++i)
            Par_MLT[i] = quint8(edits[i]);
        const auto multiBefore = Par_MLT;
        // Each case drops only its own last request.
        synth.dropFirst = {c.lastRequest};
        startReceive(c.action);
        // The spies are made after the receive starts, so they count only what the surplus answer
        // and the later dump do.
        QSignalSpy picks(v, &SysexViews::Views::SetGridPick);
        QSignalSpy soundBar(v, &SysexViews::Views::SetSoundBarLabel);
        QSignalSpy multiBar(v, &SysexViews::Views::SetMultiBarName);
        EXPECT_EQ(runUntil([] { return !Win::M_RecOpen(); },
                           [&](int) { MidiPort::Loopback::Deliver(session->synth, c.lastDump()); }),
                  1);
        ASSERT_TRUE(session->settle());
        const std::vector<QByteArray> out = sentRaw();
        // The last request went out twice and both answers came. The second is stored, but the
        // grid pick, both bars, the current numbers and the multi edits stay as they were.
        EXPECT_EQ(std::count(out.begin(), out.end(), c.lastRequest), 2);
        EXPECT_TRUE(c.stored());
        EXPECT_EQ(picks.count(), 0);
        EXPECT_EQ(soundBar.count(), 0);
        EXPECT_EQ(multiBar.count(), 0);
        EXPECT_EQ(std::tuple(Cur_SBn, Cur_SPr, Cur_MBn, Cur_MPr), std::tuple(1, 5, 1, 7));
        EXPECT_EQ(Q_Declar::eQ_MLT.Data, edits);
        EXPECT_EQ(Par_MLT, multiBefore);

        // Only the answers owed are held back: the same dump sent again acts as always.
        MidiPort::Loopback::Deliver(session->synth, c.lastDump());
        ASSERT_TRUE(session->settle());
        // Unasked, the same dump now moves the grid pick once and makes A100 current; for the
        // multi it also lands in the multi edit buffer.
        EXPECT_EQ(picks.count(), 1);
        EXPECT_TRUE(c.followed());
    }
}

TEST_F(LinkFaultsTest, AnswerOwedByAClosedReceiveIsHeldBackOnlyUntilAskedElseOrTimedOut)
{
    struct Case {
        const char* what;
        std::function<void()> meanwhile;
        bool heldBack;
    };
    const Case cases[] = {
        {"answer at once", [] {}, true},
        // The window runs out, though no request's time-out does.
        {"one time-out later", [] { EXPECT_FALSE(Transfers::ExpireTimeouts()); }, false},
        {"the sound edit buffer asked for", [] { Menu_Module::EditorAction(Actions::RequestEditBuffer); }, false},
    };
    // The synth never answers C001's request, so closing the window leaves that answer owed.
    synth.unanswered << dumpRequest(0, 2, 0);
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        Cur_SBn = 1;
        Cur_SPr = 5;
        M_Rec& d = startReceive(142);
        ASSERT_TRUE(session->settle());
        d.close(); // cancelled with the first request unanswered
        c.meanwhile();
        ASSERT_TRUE(session->settle());
        // Delivered after each meanwhile step, the owed answer is always stored. Only while still
        // held back does it leave the current sound at bank 1, program 5 instead of picking C001
        // (2, 0).
        MidiPort::Loopback::Deliver(session->synth, synth.soundDump(2, 0));
        ASSERT_TRUE(session->settle());
        EXPECT_EQ(Q_SND[2][0].Data, synth.soundQLayout(2, 0));
        EXPECT_EQ(std::pair(Cur_SBn, Cur_SPr), c.heldBack ? std::pair(1, 5) : std::pair(2, 0));
    }
}

TEST_F(LinkFaultsTest, ReceiveStoppedByTheOutputClosingSaysHowManyArrived)
{
    struct Case {
        const char* what;
        std::function<void()> start;
        std::function<QString()> status;
        QString closeAt; // the status after which the output closes
        int arrived;
        int total;
    };
    // All data asks for four banks of 100, so stopping at the 30th of bank B gives 100 + 30 = 130
    // of 400. The arrangement counts the multi and 16 instruments, 17, and stopping after
    // instrument 5 leaves 6.
    const Case cases[] = {
        {"sound bank A", [this] { startReceive(140); }, [] { return ReceiveChain::instance().Status(); },
         "Receiving Bank A Sound: 30", 30, 100},
        {"all data", [this] { startReceive(145); }, [] { return ReceiveChain::instance().Status(); },
         "Receiving Bank B Sound: 30", 130, 400},
        {"arrangement",
         [] {
             QMODE = 1;
             Menu_Module::EditorAction(Actions::RequestEditBuffer);
         },
         [] { return ArrangementChain::instance().Status(); }, "Received Instrument 5", 6, 17},
    };
    // The output number is kept so that each case can reopen the same output after closing it.
    const int synthOut = Midi_Module::MIDI_OUT_NUMBER;
    synth.setMode(1);
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        // The connections live on context, so they end with each case and cannot close the output
        // during the next one.
        QObject context;
        const auto closeThere = [&] {
            if (c.status() == c.closeAt)
                closeOutput();
        };
        QObject::connect(&ReceiveChain::instance(), &ReceiveChain::changed, &context, closeThere);
        QObject::connect(&ArrangementChain::instance(), &ArrangementChain::changed, &context, closeThere);
        c.start();
        ASSERT_TRUE(waitFor([] { return !Transfers::Running(); }));
        EXPECT_EQ(c.status(), QStringLiteral("Receive stopped: no MIDI output (%1 of %2 received)").arg(c.arrived).arg(c.total));
        // One request reached the synth per item received; none went out after the output closed.
        EXPECT_EQ(int(sentRaw().size()), c.arrived);
        // Nothing is left waiting to time out.
        EXPECT_FALSE(Transfers::ExpireTimeouts());
        EXPECT_TRUE(Win::M_RecOpen() || Win::ReCMultiOpen()); // stays with the news
        if (Win::M_RecOpen())
            Win::M_RecOpen()->close();
        if (Win::ReCMultiOpen())
            Win::ReCMultiOpen()->close();
        Midi_Module::MIDI_OUT_NUMBER = synthOut;
        ASSERT_TRUE(MidiSession::MIDI_OUT_OSX_ACTIVATE());
    }

    // On a slow link the request may still wait in the queue: the closing output throws it
    // away, and the receive stops at once rather than after a time-out.
    QMODE = 0;
    // A slow output keeps requests waiting in its queue.
    MidiSession::SetOutputRate(1000);
    ASSERT_TRUE(MidiSession::MIDI_OUT_OSX_ACTIVATE());
    // Choosing an output again closes it and opens one in the same step: the thrown-away
    // request goes out again at once, and the receive goes on.
    M_Rec& drums = startReceive(180);
    // Waits until at least three items are in and a request is still queued, then reopens the
    // output while it holds that request.
    ASSERT_TRUE(waitFor([] { return Midi_Module::OutputPending() > 0 && ReceiveChain::instance().Progress() >= 3; }));
    ASSERT_TRUE(MidiSession::MIDI_OUT_OSX_ACTIVATE());
    ASSERT_TRUE(waitFor([] { return !Transfers::Running(); }));
    EXPECT_EQ(Win::M_RecOpen(), nullptr) << drums.Stat()->text().toStdString(); // complete
    for (int p = 0; p < DrumPrograms; ++p)
        EXPECT_EQ(Q_SND[DrumRowFirst][size_t(p)].Data, synth.drum(0, p)) << p;
    // Forgets the drum-map requests, so the next count covers bank A alone.
    clearSent();

    M_Rec& d = startReceive(140);
    ASSERT_TRUE(waitFor([] { return Midi_Module::OutputPending() > 0 && ReceiveChain::instance().Progress() >= 3; }));
    // Closing outright, with no reopening, stops the receive at once with the count so far,
    // without a time-out running.
    closeOutput();
    ASSERT_TRUE(waitFor([&d] { return d.Stat()->text().startsWith("Receive stopped"); })) << d.Stat()->text().toStdString();
    const int arrived = int(sentRaw().size());
    EXPECT_LT(arrived, 100);
    EXPECT_EQ(d.Stat()->text(), QStringLiteral("Receive stopped: no MIDI output (%1 of 100 received)").arg(arrived));
    EXPECT_EQ(d.PBar()->value(), arrived);
    EXPECT_FALSE(Transfers::Running());
}

TEST_F(LinkFaultsTest, SilentSynthIsAskedThreeTimesThenNamed)
{
    struct Case {
        int action;
        QByteArray request;
        QString item;
        QString givenUp;
    };
    const Case cases[] = {
        {141, dumpRequest(0, 1, 0), "Sound B001", "No answer for Sound B001: 0 of 100 received"},
        {180, dumpRequest(2, 0, 0), "Drum Map D001", "No answer for Drum Map D001: 0 of 20 received"},
        {130, dumpRequest(1, 0, 0), "Multi A001", "No answer for Multi A001: 0 of 100 received"},
    };
    // The synth answers nothing, so each receive stays on its first item.
    synthAnswers = false;
    for (const Case& c : cases) {
        SCOPED_TRACE(c.action);
        M_Rec& d = startReceive(c.action);
        QStringList statuses;
        // Three time-outs per receive: the first two lead to a second and third try, and the third
        // gives up, naming the item with 0 received.
        EXPECT_EQ(runUntil([] { return !ReceiveChain::instance().Running(); },
                           [&](int) { statuses << d.Stat()->text(); }),
                  3);
        EXPECT_EQ(statuses, QStringList({c.item + ": asking again (2 of 3)", c.item + ": asking again (3 of 3)",
                                         c.givenUp}));
        // Only the first item's request, sent three times: the receive never moved on.
        EXPECT_EQ(sentRaw(), std::vector<QByteArray>(3, c.request));
        EXPECT_EQ(Win::M_RecOpen(), &d); // stays open to be started again
        d.close();
    }

    // The multi arrangement receive asks for the multi three times as well.
    QMODE = 1;
    Menu_Module::EditorAction(Actions::RequestEditBuffer);
    ReCMulti* w = Win::ReCMultiOpen();
    ASSERT_NE(w, nullptr);
    QStringList statuses;
    EXPECT_EQ(runUntil([] { return !Q_Declar::Rec_Multi_ON; }, [&](int) { statuses << w->Stat()->text(); }), 3);
    EXPECT_EQ(statuses, QStringList({"Multi: asking again (2 of 3)", "Multi: asking again (3 of 3)",
                                     "No answer from the synth for the Multi"}));
    // The multi edit buffer request, kind 1 at location 0x20, sent three times.
    EXPECT_EQ(sentRaw(), std::vector<QByteArray>(3, dumpRequest(1, 0x20, 0)));
}

TEST_F(LinkFaultsTest, ArrangementReceiveAsksAgainForALostInstrument)
{
    QMODE = 1;
    synth.setMode(1);
    // Drops the first request for instrument 6's sound edit buffer, kind 0 at location 0x30 with
    // index 5.
    synth.dropFirst << dumpRequest(0, 0x30, 5);
    Menu_Module::EditorAction(Actions::RequestEditBuffer);
    ASSERT_NE(Win::ReCMultiOpen(), nullptr);
    QString retryStatus;
    EXPECT_EQ(runUntil([] { return !Win::ReCMultiOpen(); },
                       [&](int) { retryStatus = ArrangementChain::instance().Status(); }),
              1);
    EXPECT_EQ(retryStatus, "Instrument 6: asking again (2 of 3)");
    const std::vector<QByteArray> out = sentRaw();
    // The multi, 16 instruments and the drum map make 18 requests; the retry makes 19.
    EXPECT_EQ(out.size(), 19u);
    EXPECT_EQ(std::count(out.begin(), out.end(), dumpRequest(0, 0x30, 5)), 2);
    EXPECT_EQ(Q_Declar::eQ_MLT.Data, synth.multiEdit());
    for (int i = 0; i < Instruments; ++i)
        EXPECT_EQ(Q_Declar::eQ_SND[size_t(i)].Data, synth.soundEditQLayout(i)) << i;
}

TEST_F(LinkFaultsTest, ArrangementReceiveClosesWithoutWaitingForTheDrumMap)
{
    const QByteArray drumRequest = dumpRequest(2, 0x20, 16);
    QMODE = 1;
    synth.setMode(1);
    // Runs once with the drum map answered and once with that request ignored.
    for (bool answered : {true, false}) {
        SCOPED_TRACE(answered);
        synth.unanswered.clear();
        if (!answered)
            synth.unanswered << drumRequest;
        Q_Declar::eQ_DRM.Data.clear();
        Cur_SBn = 1;
        Cur_SPr = 7;
        Menu_Module::EditorAction(Actions::RequestEditBuffer);
        ASSERT_NE(Win::ReCMultiOpen(), nullptr);
        // Closed as complete with the last request, nothing left to time out.
        EXPECT_EQ(runUntil([] { return !Win::ReCMultiOpen(); }), 0);
        session->settle();
        EXPECT_FALSE(Transfers::ExpireTimeouts());
        const std::vector<QByteArray> out = sentRaw();
        // Eighteen requests: the multi, 16 instruments, then the drum map last.
        ASSERT_EQ(out.size(), 18u);
        EXPECT_EQ(out.back(), drumRequest);
        for (int i = 0; i < Instruments; ++i)
            EXPECT_EQ(Q_Declar::eQ_SND[size_t(i)].Data, synth.soundEditQLayout(i)) << i;
        // The answer is stored as the drum-map edit buffer and does nothing else.
        EXPECT_EQ(Q_Declar::eQ_DRM.Data, answered ? synth.drumEdit() : QByteArray());
        EXPECT_EQ(Win::ReCMultiOpen(), nullptr);
        // The drum-map answer leaves the current sound at bank 1, program 7.
        EXPECT_EQ(Cur_SBn, 1);
        EXPECT_EQ(Cur_SPr, 7);
        EXPECT_FALSE(Q_Declar::Rec_Multi_ON);
        EXPECT_FALSE(Transfers::Running());
    }
}

TEST_F(LinkFaultsTest, ReceiveAllDataCompletesOverALinkLosingOneMessageInAHundred)
{
    // One message in every hundred is dropped on the link.
    loseEvery = 100;
    startReceive(145);
    // Each lost message costs one time-out and a retry; the receive ends when its window closes.
    const int timeouts = runUntil([] { return !Win::M_RecOpen(); });
    EXPECT_GE(timeouts, 4); // about 800 messages each way and back
    for (int b = 0; b < 4; ++b)
        for (int p = 0; p < Programs; ++p)
            ASSERT_EQ(Q_SND[size_t(b)][size_t(p)].Data, synth.soundQLayout(b, p)) << b << " " << p;
    EXPECT_FALSE(Transfers::Running());
}

TEST_F(LinkFaultsTest, TransmitsWithoutOutputSayNotSentAndStayOpen)
{
    // The output is closed before any window opens.
    closeOutput();
    struct Case {
        const char* what;
        std::function<void()> open;
    };
    const Case cases[] = {
        {"sound bank A", [] { Menu_Module::EditorAction(160); }},
        {"multi bank A", [] { Menu_Module::EditorAction(150); }},
        {"all data", [] { Menu_Module::EditorAction(165); }},
        {"offline bank dump", [] { Win::PhanSnd().DumpBankProgram(1, 0); }},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        // Each send fails at its first item: the progress bar stays at 0 and the button offers
        // Cancel.
        M_Trn& d = startTransmit(c.open);
        ASSERT_TRUE(waitFor([&d] { return d.Stat()->text().startsWith("Not sent"); })) << d.Stat()->text().toStdString();
        EXPECT_EQ(d.Stat()->text(), "Not sent: no MIDI output");
        EXPECT_EQ(d.PBar()->value(), 0);
        EXPECT_EQ(d.StartCom1()->text(), "Cancel");
        EXPECT_FALSE(Transfers::Running());
        // After 20 ms the window is still open, and it goes only when Cancel is pressed.
        QTest::qWait(20);
        EXPECT_EQ(Win::M_TrnOpen(), &d);
        QTest::mouseClick(d.StartCom1(), Qt::LeftButton); // Cancel
        EXPECT_EQ(Win::M_TrnOpen(), nullptr);
    }

    // A receive cannot ask either, and says so at once.
    M_Rec& r = startReceive(140);
    // The receive reports at once: no request went out and nothing waits to time out.
    EXPECT_EQ(r.Stat()->text(), "Receive stopped: no MIDI output (0 of 100 received)");
    EXPECT_FALSE(Transfers::ExpireTimeouts());
    EXPECT_TRUE(sentRaw().empty());
}

TEST_F(LinkFaultsTest, OutputLostMidBankCountsWhatWent)
{
    // Bank B (action 161), one item every 10 ms.
    M_Trn& d = startTransmit([] { Menu_Module::EditorAction(161); }, 1); // 10 ms apart
    // At least ten dumps reach the synth before the output closes.
    ASSERT_TRUE(waitFor([this] { return session->sentToSynth().size() >= 10; }));
    closeOutput();
    ASSERT_TRUE(waitFor([&d] { return d.Stat()->text().startsWith("Not sent"); }));
    // went counts what actually reached the synth; the status and the progress bar must both show
    // that number.
    const int went = int(session->sentToSynth().size());
    EXPECT_EQ(d.Stat()->text(), QStringLiteral("Not sent: no MIDI output (%1 of 100 sent)").arg(went));
    EXPECT_EQ(d.PBar()->value(), went);
    EXPECT_EQ(Win::M_TrnOpen(), &d);
    EXPECT_FALSE(Transfers::Running());
}

TEST_F(LinkFaultsTest, OutputClosedWithDumpsQueuedStopsTheSendCountingWhatWent)
{
    // Paced at the wire rate, 10 ms apart: the next item is nearly always waiting in the
    // queue when the output closes, and is thrown away with it.
    const int synthOut = Midi_Module::MIDI_OUT_NUMBER;
    MidiSession::SetOutputRate(MidiPort::WireRate);
    M_Trn& d = startTransmit([] { Menu_Module::EditorAction(161); }, 1);
    ASSERT_TRUE(waitFor([] { return Midi_Module::OutputPending() > 0 && TransmitChain::instance().Progress() >= 3; }));
    closeOutput();
    ASSERT_TRUE(waitFor([&d] { return d.Stat()->text().startsWith("Not sent"); })) << d.Stat()->text().toStdString();
    // Lets everything already on its way arrive before counting.
    session->settle();
    const int went = int(session->sentToSynth().size());
    EXPECT_LT(went, 100);
    EXPECT_EQ(d.Stat()->text(), QStringLiteral("Not sent: no MIDI output (%1 of 100 sent)").arg(went));
    EXPECT_EQ(d.PBar()->value(), went);
    EXPECT_EQ(d.StartCom1()->text(), "Cancel");
    EXPECT_FALSE(Transfers::Running());
    QTest::qWait(50);
    // Still open after 50 ms, until Cancel is clicked.
    EXPECT_EQ(Win::M_TrnOpen(), &d);
    QTest::mouseClick(d.StartCom1(), Qt::LeftButton); // Cancel

    // The arrangement send on a link slower than its ticks: dumps pile up in the queue.
    MidiSession::SetOutputRate(1000);
    // The output is reopened with the number saved at the start.
    Midi_Module::MIDI_OUT_NUMBER = synthOut;
    ASSERT_TRUE(MidiSession::MIDI_OUT_OSX_ACTIVATE());
    clearSent();
    QMODE = 1;
    // An arrangement edit made of a named multi and 16 named sounds of Type 0.
    Q_Declar::eQ_MLT.Data = namedImage("Arrangement", 16);
    for (int i = 0; i < Instruments; ++i) {
        Q_Declar::eQ_SND[size_t(i)].Data = namedImage("Inst", 364);
        Q_Declar::eQ_SND[size_t(i)].Type = 0;
    }
    Menu_Module::EditorAction(Actions::SendEditBuffer);
    ReCMulti* w = Win::ReCMultiOpen();
    ASSERT_NE(w, nullptr);
    // Closes once two items reached the synth and more wait in the queue.
    ASSERT_TRUE(waitFor([this] { return Midi_Module::OutputPending() > 0 && session->sentToSynth().size() >= 2; }));
    closeOutput();
    session->settle();
    const int arranged = int(session->sentToSynth().size());
    // The total of 17 counts the multi and the 16 instrument sounds.
    EXPECT_EQ(w->Stat()->text(), QStringLiteral("Not sent: no MIDI output (%1 of 17 sent)").arg(arranged));
    EXPECT_FALSE(Transfers::Running());
    EXPECT_EQ(Win::ReCMultiOpen(), w);
}

TEST_F(LinkFaultsTest, ArrangementSendAndWriteWithoutOutputSayNotSent)
{
    QMODE = 1;
    Q_Declar::eQ_MLT.Data = namedImage("Arrangement", 16);
    for (int i = 0; i < Instruments; ++i) {
        Q_Declar::eQ_SND[size_t(i)].Data = namedImage("Inst", 364);
        Q_Declar::eQ_SND[size_t(i)].Type = 0;
    }
    // The output is closed before either window acts.
    closeOutput();

    // "Transmit Multi Arrangement": the window stays with the news.
    Menu_Module::EditorAction(Actions::SendEditBuffer);
    ReCMulti* w = Win::ReCMultiOpen();
    ASSERT_NE(w, nullptr);
    ASSERT_TRUE(waitFor([w] { return w->Stat()->text().startsWith("Not sent"); }));
    EXPECT_EQ(w->Stat()->text(), "Not sent: no MIDI output");
    EXPECT_FALSE(Transfers::Running());
    QTest::qWait(450); // two more ticks: nothing more is tried
    EXPECT_EQ(Win::ReCMultiOpen(), w);
    EXPECT_EQ(w->Stat()->text(), "Not sent: no MIDI output");
    QTest::mouseClick(w->ButtonClass1(), Qt::LeftButton, Qt::NoModifier, QPoint(10, 10));

    // Write Arrangement: told, the window stays, the banks are untouched.
    const QByteArray multiBefore = Q_MLT[0][0].Data;
    Menu_Module::EditorAction(Actions::WriteMultiArrangement);
    Writemlt* a = Win::WritemltOpen();
    ASSERT_NE(a, nullptr);
    // Row 0 is ticked along with the multi.
    a->Cbox(0)->setChecked(true);
    QTest::mouseClick(a->PushButton2(), Qt::LeftButton);
    // The write is refused before the banks change: one message, the window stays, Q_MLT[0][0] is
    // unchanged and nothing was sent.
    EXPECT_EQ(told, QStringList{"Not sent: no MIDI output"});
    EXPECT_EQ(Win::WritemltOpen(), a);
    EXPECT_TRUE(a->isVisible());
    EXPECT_EQ(Q_MLT[0][0].Data, multiBefore);
    EXPECT_TRUE(sentRaw().empty());
}

} // namespace linkfaults
