// Bank receive and transmit end to end over the loopback: the dialog opened through its
// editor action and started by a click, the exact messages, the stores against the
// synth's memory, the grids, and the faults (no answer, stray dumps, Stop, Cancel).
#include "TransfersFixture.h"

using namespace bankstest;

namespace {

class TransferTest : public TransfersTest {};

struct Bank {
    int kind; // 0 sound, 1 multi, 2 drum map (the request's kind byte)
    // The bank's number within its kind: 0 to 3 for sounds, 0 or 1 for drum maps and multis.
    int location;
};

// Drum-map banks hold DrumPrograms items; sound and multi banks hold Programs each.
int itemsOf(const Bank& b) { return b.kind == 2 ? DrumPrograms : Programs; }

// The stores hold what the synth holds, bank by bank.
void expectStoresEqualSynth(FakeSynth& synth, const QList<Bank>& banks)
{
    // ASSERT inside this void helper returns only from the helper at the first mismatch, so the
    // calling test goes on and reports that failure under the trace.
    for (const Bank& b : banks)
        for (int p = 0; p < itemsOf(b); ++p) {
            SCOPED_TRACE(QStringLiteral("kind %1 bank %2 program %3").arg(b.kind).arg(b.location).arg(p).toStdString());
            // Sound stores are compared with soundQLayout. Drum maps share Q_SND, starting at row
            // DrumRowFirst, and multis live in Q_MLT.
            if (b.kind == 0)
                ASSERT_EQ(Q_SND[size_t(b.location)][size_t(p)].Data, synth.soundQLayout(b.location, p));
            else if (b.kind == 2)
                ASSERT_EQ(Q_SND[size_t(b.location + DrumRowFirst)][size_t(p)].Data, synth.drum(b.location, p));
            else
                ASSERT_EQ(Q_MLT[size_t(b.location)][size_t(p)].Data, synth.multi(b.location, p));
        }
}

struct ReceiveCase {
    int model;
    int action;
    // The model, the editor action number that opens the receive dialog, and the banks that action
    // fetches.
    QList<Bank> banks; // in the order they are requested
};

TEST_F(TransferTest, ReceiveFetchesEveryKindItemByItemIntoStoresAndGrids)
{
    // Actions 144 and 180 both fetch drum bank 0. On ModelQ, 145 fetches the four sound banks; on
    // ModelMicroQ it fetches three sound banks and then drum bank 0.
    const ReceiveCase cases[] = {
        {ModelQ, 140, {{0, 0}}},
        {ModelQ, 141, {{0, 1}}},
        {ModelQ, 142, {{0, 2}}},
        {ModelQ, 143, {{0, 3}}},
        {ModelQ, 144, {{2, 0}}},
        {ModelQ, 180, {{2, 0}}},
        {ModelQ, 181, {{2, 1}}},
        {ModelQ, 130, {{1, 0}}},
        {ModelQ, 131, {{1, 1}}},
        {ModelQ, 145, {{0, 0}, {0, 1}, {0, 2}, {0, 3}}},
        {ModelMicroQ, 140, {{0, 0}}},
        {ModelMicroQ, 141, {{0, 1}}},
        {ModelMicroQ, 142, {{0, 2}}},
        {ModelMicroQ, 180, {{2, 0}}},
        {ModelMicroQ, 130, {{1, 0}}},
        {ModelMicroQ, 145, {{0, 0}, {0, 1}, {0, 2}, {2, 0}}},
    };
    for (const ReceiveCase& c : cases) {
        SCOPED_TRACE(QStringLiteral("model %1 action %2").arg(c.model).arg(c.action).toStdString());
        start(c.model);
        window();
        // Clears the log so it holds only this transfer's requests, which are compared one for one
        // below.
        synth->clearLog();
        M_Rec& d = openReceive(c.action);
        EXPECT_EQ(d.windowTitle(), "Receive");
        click(d.PushButton1());
        // The dialog closes itself once the last bank is in, and that marks the transfer complete.
        ASSERT_TRUE(waitFor([] { return !Win::M_RecOpen(); }));
        // Lets any dumps still in flight be delivered before the stores are compared.
        ASSERT_TRUE(session->settle());

        QList<QByteArray> expected;
        for (const Bank& b : c.banks)
            for (int p = 0; p < itemsOf(b); ++p)
                expected << request(c.model, b.kind, b.location, p);
        EXPECT_EQ(synth->log(), expected);
        expectStoresEqualSynth(*synth, c.banks);
        // Once the transfer ends, the receive flags are reset to their idle values.
        EXPECT_EQ(Receive_TYPE, 0);
        EXPECT_FALSE(Receive_ON);

        // The grids show the received names.
        for (const Bank& b : c.banks) {
            // Only the last item is checked, because it is filled last and so proves that the grid
            // was refreshed through to the end of the bank.
            const int last = itemsOf(b) - 1;
            if (b.kind == 1) {
                // A multi's name is bytes 16 to 31 of its data.
                EXPECT_EQ(multiBank().MlGrid(b.location)->Cell.at(last, 2),
                          QString::fromLatin1(synth->multi(b.location, last).mid(16, 16)));
            } else {
                const int row = b.kind == 2 ? b.location + DrumRowFirst : b.location;
                EXPECT_EQ(soundBank().PrGrid(row)->Cell.at(last, 2),
                          QString::fromLatin1(Q_SND[size_t(row)][size_t(last)].Name()));
                // The fake synth's names contain "FAKE", so this shows the grid is displaying
                // received data and not the names the store held before.
                EXPECT_TRUE(soundBank().PrGrid(row)->Cell.at(last, 2).contains("FAKE"));
            }
        }
    }
}

TEST_F(TransferTest, ReceiveFirstRequestAtOnceThenOneIntervalAfterEachDump)
{
    window();
    synth->clearLog();
    TimeIntS = 25;
    M_Rec& d = openReceive(141);
    // The slider shows TimeIntS directly, and the panel shows it times ten: 25 reads as "250 mS".
    // The chain period of 251 is one more than that.
    EXPECT_EQ(d.HScroll1()->value(), 25);
    EXPECT_EQ(d.SSPanel1()->text(), "250 mS");
    EXPECT_EQ(ReceiveChain::instance().Period(), 251);
    d.HScroll1()->setValue(0);
    // Moving the slider writes its value back to TimeIntS, so the zero interval also holds for the
    // run below.
    EXPECT_EQ(TimeIntS, 0);
    EXPECT_EQ(d.SSPanel1()->text(), "0 mS");

    // Item 2 goes unanswered, so the chain stalls after three requests (items 0, 1 and 2), with
    // two dumps received.
    synth->unanswered << request(ModelQ, 0, 1, 2);
    click(d.PushButton1());
    EXPECT_EQ(synth->log().value(0), hex("F03E0F0000010000F7")); // sent at once, before any event
    ASSERT_TRUE(waitFor([this] { return synth->log().size() == 3; }));
    EXPECT_EQ(synth->log().value(1), hex("F03E0F0000010100F7"));
    // The status and the bar count the two dumps received, out of the bank's 100 items.
    EXPECT_EQ(d.Stat()->text(), "Receiving Bank B Sound: 2");
    EXPECT_EQ(d.PBar()->value(), 2);
    EXPECT_EQ(d.PBar()->maximum(), 100);
    screenshot(d, "receive_dialog_mid_transfer");
}

TEST_F(TransferTest, MultiBankXReadsXInItsTexts)
{
    window();
    QStringList statuses;
    M_Rec& d = openReceive(131);
    // Records only changes of status. value() on an empty list gives an empty string, so the first
    // status is always added.
    QObject::connect(&ReceiveChain::instance(), &ReceiveChain::changed, &d, [&statuses] {
        if (statuses.value(statuses.size() - 1) != ReceiveChain::instance().Status())
            statuses << ReceiveChain::instance().Status();
    });
    click(d.PushButton1());
    ASSERT_TRUE(waitFor([] { return !Win::M_RecOpen(); }));
    EXPECT_EQ(statuses.value(0), "Requesting Multi Bank ");
    // After the request status, the next five changes are items 1 to 5, so index 5 reads "Multi:
    // 5".
    EXPECT_EQ(statuses.value(5), "Receiving Bank X Multi: 5");
    EXPECT_EQ(statuses.value(statuses.size() - 1), "Bank X Received");
}

TEST_F(TransferTest, UnansweredRequestIsAskedAgainThenNamedAndWhatArrivedIsKept)
{
    window();
    synth->clearLog();
    // With the manual clock, time-outs fire only when ExpireTimeouts is called, so each retry can
    // be checked in turn.
    Transfers::SetManualClock(true);
    const QByteArray b041 = request(ModelQ, 0, 1, 41);
    synth->unanswered << b041;
    const QByteArray before42 = Q_SND[1][42].Data;
    M_Rec& d = openReceive(141);
    click(d.PushButton1());
    ASSERT_TRUE(waitFor([this, &b041] { return synth->log().contains(b041); }));
    ASSERT_TRUE(session->settle());
    // Each time-out sends the request again, twice; the third gives up.
    for (int tries = 2; tries <= 3; ++tries) {
        ASSERT_TRUE(Transfers::ExpireTimeouts());
        // The label is one-based, so item 41 of bank 1 reads "B042".
        EXPECT_EQ(d.Stat()->text(), QStringLiteral("Sound B042: asking again (%1 of 3)").arg(tries));
        ASSERT_TRUE(session->settle());
    }
    ASSERT_TRUE(Transfers::ExpireTimeouts());
    // Items 0 to 40 arrived, which is 41 items.
    EXPECT_EQ(d.Stat()->text(), "No answer for Sound B042: 41 of 100 received");
    // The log holds 44 requests: 41 answered ones plus three tries for item 41.
    EXPECT_EQ(synth->log().size(), 44);
    EXPECT_EQ(synth->log().count(b041), 3);
    // Returns false because no time-out is left pending once the chain has given up.
    EXPECT_FALSE(Transfers::ExpireTimeouts());
    EXPECT_FALSE(Receive_ON);
    EXPECT_FALSE(Transfers::Running());
    // After giving up, the dialog stays open so that it can be started again.
    EXPECT_EQ(Win::M_RecOpen(), &d);

    for (int p = 0; p <= 40; ++p)
        ASSERT_EQ(Q_SND[1][size_t(p)].Data, synth->soundQLayout(1, p)) << p;
    // Items after the missing one keep their old store data and their old grid names, padded to 16
    // characters.
    EXPECT_EQ(Q_SND[1][42].Data, before42);
    // A sound's name is bytes 364 to 379 of soundQLayout.
    EXPECT_EQ(soundBank().PrGrid(1)->Cell.at(40, 2), QString::fromLatin1(synth->soundQLayout(1, 40).mid(364, 16)));
    EXPECT_EQ(soundBank().PrGrid(1)->Cell.at(42, 2), QString::fromLatin1(soundName(1, 42)).leftJustified(16));

    // Start begins the bank again from item 0.
    synth->unanswered.clear();
    synth->clearLog();
    click(d.PushButton1());
    ASSERT_TRUE(waitFor([] { return !Win::M_RecOpen(); }));
    ASSERT_TRUE(session->settle());
    EXPECT_EQ(synth->log().size(), 100);
    EXPECT_EQ(synth->log().value(0), request(ModelQ, 0, 1, 0));
    expectStoresEqualSynth(*synth, {{0, 1}});
}

TEST_F(TransferTest, OnTheRealClockARequestIsTriedThreeTimesThenGivenUp)
{
    window();
    synth->clearLog();
    // Three waits of 300 ms keep the real-clock run under the 5000 ms wait.
    Transfers::TimeoutMs = 300;
    synth->unanswered << request(ModelQ, 0, 1, 0);
    M_Rec& d = openReceive(141);
    QElapsedTimer clock;
    clock.start();
    click(d.PushButton1());
    ASSERT_TRUE(waitFor([&d] { return d.Stat()->text().startsWith("No answer"); }, 5000));
    // Three waits take about 900 ms. The lower bound is only 600 ms because a coarse timer may
    // fire early.
    EXPECT_GT(clock.elapsed(), 2 * Transfers::TimeoutMs); // three waits (a coarse timer may be early)
    // Each of the three tries sends item 0's request once.
    EXPECT_EQ(synth->log().size(), 3);
}

TEST_F(TransferTest, StrayDumpsAreStoredButNeitherMoveNorEndTheChain)
{
    window();
    synth->clearLog();
    // Before answering item 10 the synth also sends program 99 of the same bank and
    // program 5 of bank A: neither was asked for.
    synth->sendBefore << std::pair{request(ModelQ, 0, 1, 10), synth->soundDump(1, 99)}
                      << std::pair{request(ModelQ, 0, 1, 10), synth->soundDump(0, 5)};
    M_Rec& d = openReceive(141);
    click(d.PushButton1());
    ASSERT_TRUE(waitFor([] { return !Win::M_RecOpen(); }));
    ASSERT_TRUE(session->settle());
    QList<QByteArray> expected;
    for (int p = 0; p < Programs; ++p)
        expected << request(ModelQ, 0, 1, p);
    // The strays do not advance the chain: the log is still exactly one request per item, and item
    // 99 is asked for in its own turn.
    EXPECT_EQ(synth->log(), expected);
    expectStoresEqualSynth(*synth, {{0, 1}});
    EXPECT_EQ(Q_SND[0][5].Data, synth->soundQLayout(0, 5)); // stored all the same
}

TEST_F(TransferTest, CancelMidBankSendsNothingMoreAndKeepsTheItems)
{
    window();
    synth->clearLog();
    synth->unanswered << request(ModelQ, 2, 0, 7);
    M_Rec& d = openReceive(180);
    click(d.PushButton1());
    // Item 7 goes unanswered, so the chain waits after eight requests (items 0 to 7).
    ASSERT_TRUE(waitFor([this] { return synth->log().size() == 8; }));
    // PushButton2 cancels: the dialog closes and the receive flags are reset straight away.
    click(d.PushButton2());
    EXPECT_EQ(Win::M_RecOpen(), nullptr);
    EXPECT_EQ(Receive_TYPE, 0);
    EXPECT_FALSE(Receive_ON);
    synth->unanswered.clear();
    // The answers are re-enabled and time is allowed to pass, to show that no retry or later
    // request is sent after the cancel.
    pause(100);
    EXPECT_EQ(synth->log().size(), 8);
    // Row 4 of Q_SND holds drum bank 0; items 0 to 6 arrived before the cancel and are kept.
    for (int p = 0; p < 7; ++p)
        EXPECT_EQ(Q_SND[4][size_t(p)].Data, synth->drum(0, p));
}

struct TransmitCase {
    int model;
    int action;
    QList<Bank> banks; // in the order they are sent
};

TEST_F(TransferTest, TransmitWritesEveryKindIntoTheSynthsMemory)
{
    // Shortens the pause that the all-data action 165 makes between its banks.
    TransmitChain::AllDataPauseMs = 10;
    // Action 165 sends in the order multi A, sounds A to C, drum bank 0, then sound D and multi B
    // on ModelQ only.
    const TransmitCase cases[] = {
        {ModelQ, 160, {{0, 0}}},
        {ModelQ, 161, {{0, 1}}},
        {ModelQ, 162, {{0, 2}}},
        {ModelQ, 163, {{0, 3}}},
        {ModelQ, 164, {{2, 0}}},
        {ModelQ, 170, {{2, 0}}},
        {ModelQ, 171, {{2, 1}}},
        {ModelQ, 150, {{1, 0}}},
        {ModelQ, 151, {{1, 1}}},
        {ModelQ, 165, {{1, 0}, {0, 0}, {0, 1}, {0, 2}, {2, 0}, {0, 3}, {1, 1}}},
        {ModelMicroQ, 160, {{0, 0}}},
        {ModelMicroQ, 161, {{0, 1}}},
        {ModelMicroQ, 162, {{0, 2}}},
        {ModelMicroQ, 170, {{2, 0}}},
        {ModelMicroQ, 150, {{1, 0}}},
        {ModelMicroQ, 165, {{1, 0}, {0, 0}, {0, 1}, {0, 2}, {2, 0}}},
    };
    for (const TransmitCase& c : cases) {
        SCOPED_TRACE(QStringLiteral("model %1 action %2").arg(c.model).arg(c.action).toStdString());
        start(c.model);
        // Patterned stores make each item distinct, so a misplaced write would show up when the
        // memory is compared.
        fillPatterned();
        TimeIntTS = TimeIntTM = 0;
        window();
        synth->clearLog();
        M_Trn& d = openTransmit(c.action);
        EXPECT_EQ(d.windowTitle(), "Transmit");
        EXPECT_EQ(d.HScroll1()->value(), 30); // a setting of 0 reads as 300 ms
        d.HScroll1()->setValue(0);
        click(d.StartCom());
        ASSERT_TRUE(waitFor([] { return !Win::M_TrnOpen(); })) << d.Stat()->text().toStdString();
        ASSERT_TRUE(session->settle());

        // The memory writes, in order: id, bank, program.
        QList<QByteArray> heads, expected;
        for (const QByteArray& m : synth->log())
            heads << m.mid(4, 3);
        // Indexed by Bank::kind: sounds use 0x10, multis 0x11 and drum maps 0x12.
        const char ids[] = {0x10, 0x11, 0x12};
        for (const Bank& b : c.banks)
            for (int p = 0; p < itemsOf(b); ++p)
                expected << QByteArray(1, ids[b.kind]).append(char(b.location)).append(char(p));
        EXPECT_EQ(heads, expected);

        for (const Bank& b : c.banks)
            for (int p = 0; p < itemsOf(b); ++p) {
                SCOPED_TRACE(p);
                if (b.kind == 0)
                    ASSERT_EQ(synth->soundQLayout(b.location, p), Q_SND[size_t(b.location)][size_t(p)].Data);
                else if (b.kind == 2)
                    ASSERT_EQ(synth->drum(b.location, p), Q_SND[size_t(b.location + DrumRowFirst)][size_t(p)].Data);
                else
                    ASSERT_EQ(synth->multi(b.location, p), Q_MLT[size_t(b.location)][size_t(p)].Data);
            }
        EXPECT_EQ(Receive_TYPE, 0);
    }
}

TEST_F(TransferTest, BanksTheModelLacksCannotBeTransferred)
{
    start(ModelMicroQ);
    window();
    // ModelMicroQ lacks sound bank D (143 and 163), drum bank B (181 and 171) and multi bank B
    // (131 and 151). Invoking these actions anyway opens no dialog.
    for (int n : {143, 163, 181, 171, 131, 151}) {
        SCOPED_TRACE(n);
        EXPECT_FALSE(Menu_Module::ActionAvailable(n));
        Menu_Module::EditorAction(n);
        EXPECT_EQ(Win::M_RecOpen(), nullptr);
        EXPECT_EQ(Win::M_TrnOpen(), nullptr);
    }
    for (int n : {130, 140, 141, 142, 144, 145, 180, 150, 160, 161, 162, 164, 165, 170, 110, 122})
        EXPECT_TRUE(Menu_Module::ActionAvailable(n)) << n;
    start(ModelQ);
    for (int n : {143, 163, 181, 171, 131, 151})
        EXPECT_TRUE(Menu_Module::ActionAvailable(n)) << n;
}

TEST_F(TransferTest, TransmitPacedByTheQueueHoldsOneItemAtMostAndStopStopsEverything)
{
    fillPatterned();
    window();
    synth->clearLog();
    // A tenth of the wire's time per item, still paced: 13 ms a dump.
    MidiSession::SetOutputRate(MidiPort::WireRate * 10);
    qsizetype most = 0;
    // Wraps each send so that the output queue's depth is measured right after it. Pacing must
    // keep at most one item queued.
    Q_Midi::SendTap = [&most](const QByteArray& m) {
        Midi_Module::Send_sysex(m);
        most = std::max(most, Midi_Module::OutputPending());
    };
    M_Trn& d = openTransmit(160);
    d.HScroll1()->setValue(0);
    EXPECT_EQ(d.SSPanel1()->text(), "0 mS");
    click(d.StartCom());
    ASSERT_TRUE(waitFor([this] { return synth->log().size() >= 10; }));
    // The bar may lead the log by one item at most.
    EXPECT_LE(d.PBar()->value(), synth->log().size() + 1); // the bar counts items that left
    screenshot(d, "transmit_dialog_mid_transfer");
    // StartCom1 is Stop while a transfer runs; once the transfer has stopped, it reads Cancel.
    click(d.StartCom1());
    EXPECT_EQ(d.StartCom1()->text(), "Cancel");
    ASSERT_TRUE(session->settle());
    const qsizetype stoppedAt = synth->log().size();
    pause(150);
    EXPECT_EQ(synth->log().size(), stoppedAt);
    EXPECT_LE(most, 1);

    // Start again: from item 0.
    synth->clearLog();
    click(d.StartCom());
    EXPECT_EQ(d.StartCom1()->text(), "Stop");
    ASSERT_TRUE(waitFor([this] { return synth->log().size() >= 3; }));
    // A restarted transmit begins again at program 0 of sound bank A, and the button reads Stop
    // again.
    EXPECT_EQ(synth->log().value(0).mid(4, 3), hex("100000"));
    EXPECT_EQ(synth->log().value(1).mid(4, 3), hex("100001"));
    ASSERT_TRUE(waitFor([] { return !Win::M_TrnOpen(); }));
    ASSERT_TRUE(session->settle());
    EXPECT_EQ(synth->log().size(), 100);
    EXPECT_LE(most, 1);
}

TEST_F(TransferTest, StopInTheAllDataPauseEndsTheChain)
{
    fillPatterned();
    window();
    synth->clearLog();
    TransmitChain::AllDataPauseMs = 300;
    M_Trn& d = openTransmit(165);
    d.HScroll1()->setValue(0);
    click(d.StartCom());
    // "Wait..." is shown during the pause after the first bank, multi bank A, which is 100 writes.
    ASSERT_TRUE(waitFor([&d] { return d.Stat()->text() == "Wait..."; }));
    EXPECT_EQ(synth->log().size(), 100); // multi bank A
    // Stop during the pause ends the chain: nothing more is sent after 600 ms, twice the pause,
    // and the status stays as it was.
    click(d.StartCom1());
    pause(600);
    EXPECT_EQ(synth->log().size(), 100);
    EXPECT_EQ(d.Stat()->text(), "Wait...");
    click(d.StartCom1()); // Cancel
    EXPECT_EQ(Win::M_TrnOpen(), nullptr);
}

TEST_F(TransferTest, ItemsThatCannotBeSentAreCountedAsSkipped)
{
    fillPatterned();
    // A chopped record and a drum map in a sound bank are both skipped rather than sent, so only
    // 98 of the 100 items go out.
    Q_SND[0][3].Data.chop(1);   // damaged
    Q_SND[0][8].Type = 1;       // a drum map in a sound bank
    window();
    synth->clearLog();
    M_Trn& d = openTransmit(160);
    d.HScroll1()->setValue(0);
    click(d.StartCom());
    ASSERT_TRUE(waitFor([&d] { return d.Stat()->text().startsWith("Sent "); }));
    EXPECT_EQ(d.Stat()->text(), "Sent 98 of 100 items: 2 skipped");
    // A transmit that finishes with skipped items leaves the dialog open, and the button becomes
    // Cancel.
    EXPECT_EQ(d.StartCom1()->text(), "Cancel");
    ASSERT_TRUE(session->settle());
    EXPECT_EQ(synth->log().size(), 98);
}

TEST_F(TransferTest, AnotherTransferActionWhileOneRunsOnlyRaisesIt)
{
    window();
    // Item 3 goes unanswered, so the receive stays running after four requests.
    synth->unanswered << request(ModelQ, 0, 0, 3);
    M_Rec& d = openReceive(140);
    click(d.PushButton1());
    ASSERT_TRUE(waitFor([this] { return synth->log().size() == 4; }));
    // While a transfer runs, any other transfer action only raises the open dialog: no transmit
    // dialog opens, Receive_TYPE keeps the running receive's value, and no request is added.
    Menu_Module::EditorAction(131);
    Menu_Module::EditorAction(161);
    EXPECT_EQ(Receive_TYPE, 1);
    EXPECT_EQ(Win::M_TrnOpen(), nullptr);
    EXPECT_EQ(Win::M_RecOpen(), &d);
    EXPECT_EQ(synth->log().size(), 4);
}

} // namespace
