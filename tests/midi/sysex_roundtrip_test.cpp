// The editor against the simulated synth over the loopback MIDI layer, on both models:
// whole banks fetched and written, edit buffers, globals and parameter changes.
#include <tuple>
#include "midi/A_____Aq_Transfer.h"
#include "midi/port/Midi_Module.h"
#include "midi/port/LoopbackBackend.h"
#include "midi/qmidi.h"
#include "support/FakeSynth.h"
#include "support/LoopbackSession.h"
#include "sysex_fixture.h"
#include "support/ViewHooks.h"

using namespace Public_Properties_Module;

class SysexRoundTrip : public SysexTest, public ::testing::WithParamInterface<int> {
protected:
    // The simulated synth is built for the suite's model parameter, so every test below runs once
    // per model; SetUp puts the same value into Q_Synth so that the editor and the synth agree on
    // the model.
    FakeSynth synth{GetParam(), 0};
    // Held by pointer so that SetUp can create the session after the base fixture is set up, and
    // TearDown can destroy it before the base fixture tears down.
    std::unique_ptr<LoopbackSession> session;

    void SetUp() override
    {
        SysexTest::SetUp();
        Q_Synth = GetParam();
        // The tap is emptied, and outgoing traffic is then checked through the session's record of
        // what reached the synth.
        Q_Midi::SendTap = {};
        // Every message that reaches the port named "Synth" is answered with whatever
        // synth.receive returns. The tests below also use that port name to inject messages the
        // synth sends on its own.
        session = std::make_unique<LoopbackSession>(QStringLiteral("Synth"),
                                                     [this](const QByteArray& m) { return synth.receive(m); });
        // Incoming SysEx is routed into the editor's own parser, so answers from the synth land in
        // the editor's banks and edit buffers.
        Midi_Module::SysexReceiver = [](const QByteArray& m) { Q_Midi::MidiExclRec(m); };
        // The receive dialog's "fire" request, which asks for the next program, is turned straight
        // into a dump request. This lets a whole bank transfer chain itself from its first
        // request.
        onlyListener(&SysexViews::Views::ReceiveFireReq, [](int k, int l, int p) { qmidi::Dump_reqest(k, l, p); });
    }

    void TearDown() override
    {
        session.reset();
        SysexTest::TearDown();
    }

    // Only the first request is sent here; the fire requests chain the rest. The "closed" event
    // shows that the receive dialog reached the end of the transfer.
    void receiveBanks(int type, int kind, int location)
    {
        Receive_ON = true;
        Receive_TYPE = type;
        events.clear();
        qmidi::Dump_reqest(kind, location, 0);
        // The limit is generous because one call can cost hundreds of request and answer round
        // trips; Receive All on the Q asks 400 times.
        ASSERT_TRUE(session->settle(60000));
        EXPECT_TRUE(has("closed")) << type;
    }

    void checkSoundBank(int bank)
    {
        // Sound banks hold 100 programs. They are compared against the synth's Q-layout image, so
        // the microQ's data has to arrive already converted.
        for (int p = 0; p < 100; ++p)
            ASSERT_EQ(Q_SND[bank][p].Data, synth.soundQLayout(bank, p)) << bank << " " << p;
    }

    void checkDrumBank(int bank)
    {
        // Drum bank 0 is stored in row 4 of Q_SND and bank 1 in row 5, each with 20 maps marked
        // Type 1.
        for (int p = 0; p < 20; ++p) {
            ASSERT_EQ(Q_SND[bank + 4][p].Data, synth.drum(bank, p)) << bank << " " << p;
            ASSERT_EQ(Q_SND[bank + 4][p].Type, 1);
        }
    }
};

TEST_P(SysexRoundTrip, ReceivesEveryBank)
{
    // The current positions are set first, so that the check at the end can prove no transfer
    // moved them.
    Cur_SBn = 2;
    Cur_SPr = 7;
    Cur_MBn = 1;
    Cur_MPr = 9;
    for (int bank = 0; bank < 4; ++bank) {
        // Receive types 1 to 4 take the sound banks with kind 0, types 5 and 6 the drum banks with
        // kind 2, and types 7 and 8 the multis with kind 1.
        receiveBanks(bank + 1, 0, bank);
        checkSoundBank(bank);
    }
    for (int bank = 0; bank < 2; ++bank) {
        receiveBanks(bank + 5, 2, bank);
        checkDrumBank(bank);
    }
    for (int bank = 0; bank < 2; ++bank) {
        receiveBanks(bank + 7, 1, bank);
        for (int p = 0; p < 100; ++p)
            ASSERT_EQ(Q_MLT[bank][p].Data, synth.multi(bank, p));
    }
    Receive_ON = true;
    Receive_TYPE = 9;
    // Type 9 with location 0x10 fetches both pattern banks in a single transfer; the loop below
    // checks banks 0 and 1.
    qmidi::Dump_reqest(3, 0x10, 0);
    ASSERT_TRUE(session->settle(60000));
    EXPECT_TRUE(has("closed"));
    for (int bank = 0; bank < 2; ++bank)
        for (int p = 0; p < 100; ++p)
            ASSERT_EQ(Q_PAT[bank][p].Data, synth.pattern(bank, p));
    // The received banks left the current programs where the user had put them.
    EXPECT_EQ(std::tuple(Cur_SBn, Cur_SPr, Cur_MBn, Cur_MPr), std::tuple(2, 7, 1, 9));
}

TEST_P(SysexRoundTrip, ReceiveAllDataFollowsTheModel)
{
    // Receive type 11 fetches everything the model holds. The Q has four sound banks, so 4 × 100 =
    // 400 requests. The microQ has three sound banks plus drum bank D, so 300 + 20 = 320 requests.
    receiveBanks(11, 0, 0);
    for (int bank = 0; bank < 3; ++bank)
        checkSoundBank(bank);
    const QList<QByteArray> asked = session->sentToSynth();
    if (GetParam() == FakeSynth::ModelQ) {
        checkSoundBank(3);
        EXPECT_TRUE(Q_SND[4][0].Data.isEmpty());
        EXPECT_EQ(asked.size(), 400);
    } else {
        EXPECT_TRUE(Q_SND[3][0].Data.isEmpty());
        checkDrumBank(0);
        EXPECT_EQ(asked.size(), 320);
    }
}

TEST_P(SysexRoundTrip, WritesReachTheSynthMemory)
{
    const int model = GetParam();
    for (int bank = 0; bank < 4; ++bank)
        for (int p = 0; p < 100; p += 33) {
            mQ_SND rec;
            rec.Data = image(bank * 100 + p);
            if (model == FakeSynth::ModelMicroQ)
                rec.Data[245] = 0; // the microQ keeps no such byte
            // The last argument is false, so no views are refreshed; only the synth's memory is
            // checked.
            A_____Aq::Send_Wrt_Snd(rec, bank, p, false);
            ASSERT_TRUE(session->settle());
            EXPECT_EQ(synth.soundQLayout(bank, p), rec.Data);
        }
    mQ_SND drum;
    drum.Data = image(7);
    drum.Type = 1;
    A_____Aq::Send_Wrt_Drm(drum, 1, 19, true);
    mQ_MLT multi;
    multi.Data = image(8);
    A_____Aq::Send_Wrt_Mlt(multi, 1, 99, false);
    ASSERT_TRUE(session->settle());
    EXPECT_EQ(synth.drum(1, 19), drum.Data);
    EXPECT_EQ(synth.multi(1, 99), multi.Data);

    // Edit buffers, in sound mode and for one instrument of a multi.
    mQ_SND snd;
    snd.Data = Q_SND[0][0].Data;
    A_____Aq::Send_Bfr_Snd(snd, 0);
    // With QMODE set to 1, the next sound edit buffer is sent for instrument 9 instead of the
    // sound-mode buffer.
    QMODE = 1;
    mQ_SND other;
    other.Data = Q_SND[1][33].Data;
    A_____Aq::Send_Bfr_Snd(other, 9);
    drum.Data = image(9);
    A_____Aq::Send_Bfr_Drm(drum);
    A_____Aq::Send_Bfr_Mlt(multi);
    ASSERT_TRUE(session->settle());
    EXPECT_EQ(synth.soundEditQLayout(0), snd.Data);
    EXPECT_EQ(synth.soundEditQLayout(9), other.Data);
    EXPECT_EQ(synth.drumEdit(), drum.Data);
    EXPECT_EQ(synth.multiEdit(), multi.Data);
    EXPECT_EQ(Q_Declar::eQ_DRM.Data, drum.Data); // loaded into the editor as well
}

TEST_P(SysexRoundTrip, EditBuffersAndGlobalsComeBack)
{
    QByteArray globals;
    onlyListener(&SysexViews::Views::GlobalDump, [&](const QByteArray& m) { globals = m; });
    // The location 0x20 asks for an edit buffer: first the sound buffer (kind 0), then the drum
    // buffer (kind 2). Kind 4 asks for the globals, which arrive through GlobalDump.
    qmidi::Dump_reqest(0, 0x20, 0);
    qmidi::Dump_reqest(2, 0x20, 0);
    qmidi::Dump_reqest(4, 0, 0);
    ASSERT_TRUE(session->settle());
    EXPECT_EQ(Q_Declar::eQ_SND[0].Data, synth.soundEditQLayout(0));
    // Each of the 384 sound parameters is byte p of the received Q-layout image.
    for (int p = 0; p < 384; ++p)
        ASSERT_EQ(Par_SND[0][p], quint8(synth.soundEditQLayout(0)[p])) << p;
    EXPECT_EQ(Q_Declar::eQ_DRM.Data, synth.drumEdit());
    EXPECT_EQ(Par_drm[200], quint8(synth.drumEdit()[200]));
    EXPECT_EQ(globals, synth.globalDump());

    // A multi edit buffer brings the current instrument's sound after it.
    QMODE = 1;
    CUR_INS = 6;
    // The one request is answered with the multi and then with instrument 6's sound, and settle
    // waits for both.
    qmidi::Dump_reqest(1, 0x20, 0);
    ASSERT_TRUE(session->settle());
    EXPECT_EQ(Q_Declar::eQ_MLT.Data, synth.multiEdit());
    EXPECT_EQ(Q_Declar::eQ_SND[6].Data, synth.soundEditQLayout(6));
    EXPECT_EQ(Par_SND[6][5], quint8(synth.soundEditQLayout(6)[5]));
}

TEST_P(SysexRoundTrip, ParameterChangesBothWays)
{
    const int model = GetParam();
    // Editor to synth: the microQ's numbers above 244 are one lower.
    Q_Midi::SendSoundParameter(300, 99);
    // With auto dump off, the multi change goes out as a single parameter message rather than the
    // whole multi.
    PF_MDUMP = 0;
    Q_Multi::Multi_Parameter(200, 36);
    ASSERT_TRUE(session->settle());
    EXPECT_EQ(quint8(synth.soundEdit(0)[model == FakeSynth::ModelMicroQ ? 299 : 300]), 99);
    EXPECT_EQ(quint8(synth.multiEdit()[200]), 36);

    // Synth to editor: queued, then applied by the main window's timers.
    MidiPort::Loopback::Deliver(QStringLiteral("Synth"), synth.soundParameterChange(0, 299, 12));
    MidiPort::Loopback::Deliver(QStringLiteral("Synth"), synth.multiParameterChange(40, 64));
    ASSERT_TRUE(session->settle());
    // Each received change waits in its queue; the two Apply calls below stand in for the main
    // window's timers.
    ASSERT_EQ(SndParCol.size(), 1u);
    ASSERT_EQ(MltParCol.size(), 1u);
    EXPECT_TRUE(Q_Midi::ApplySoundParChange(SndParCol.front()));
    EXPECT_TRUE(Q_Midi::ApplyMultiParChange(MltParCol.front()));
    EXPECT_EQ(Par_SND[0][model == FakeSynth::ModelMicroQ ? 300 : 299], 12);
    EXPECT_EQ(Par_MLT[40], 64);
    ASSERT_TRUE(session->settle());
    // Two messages are the ones sent by this test itself, so applying the received changes sent
    // nothing back.
    EXPECT_EQ(session->sentToSynth().size(), 2); // nothing echoed back
}

INSTANTIATE_TEST_SUITE_P(Models, SysexRoundTrip, ::testing::Values(FakeSynth::ModelQ, FakeSynth::ModelMicroQ),
                         [](const auto& info) { return info.param == FakeSynth::ModelQ ? "Q" : "microQ"; });
