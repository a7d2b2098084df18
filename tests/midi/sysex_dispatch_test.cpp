// The incoming dispatcher: routing by id and location, and what it refuses.
#include "support/FakeSynth.h"
#include "sysex_fixture.h"
#include "support/ViewHooks.h"

using namespace Public_Properties_Module;

namespace {
QByteArray soundDump(int model, int location, int program, const QByteArray& data)
{
    QByteArray m = hex("F0 3E") + QByteArray(1, char(model)) + hex("00 10");
    m.append(char(location)).append(char(program)).append(data).append(hex("00 F7"));
    return m;
}
} // namespace

using SysexDispatch = SysexTest;

TEST_F(SysexDispatch, RoutesDumpsByIdAndLocation)
{
    FakeSynth synth;
    // Sound bank dump: stored, current bank and program follow, sound bar shows it.
    incoming(synth.soundDump(2, 0x17));
    EXPECT_EQ(Q_SND[2][23].Data, synth.sound(2, 23));
    EXPECT_EQ(Cur_SBn, 2);
    EXPECT_EQ(Cur_SPr, 23);
    EXPECT_TRUE(has("barlabel C024"));

    // Drum bank 1 is store row 5.
    incoming(synth.drumDump(1, 3));
    EXPECT_EQ(Q_SND[5][3].Data, synth.drum(1, 3));
    EXPECT_EQ(Q_SND[5][3].Type, 1);
    EXPECT_EQ(Cur_SBn, 5);

    // A multi bank dump outside a transfer answers a pick: it lands in the edit buffer
    // only, the store keeps its record.
    incoming(synth.multiDump(0, 7));
    EXPECT_TRUE(Q_MLT[0][7].Data.isEmpty());
    EXPECT_EQ(Q_Declar::eQ_MLT.Data, synth.multi(0, 7));
    EXPECT_EQ(Cur_MBn, 0);
    EXPECT_EQ(Cur_MPr, 7);

    // A pattern bank dump is stored and leaves the sound selection alone.
    incoming(synth.patternDump(1, 4));
    EXPECT_EQ(Q_PAT[1][4].Data, synth.pattern(1, 4));
    EXPECT_EQ(Cur_SBn, 5);
    EXPECT_EQ(Cur_SPr, 3);

    // The global dump goes to the global settings.
    incoming(synth.globalDump());
    EXPECT_TRUE(has(QString("globaldump %1").arg(6 + FakeSynth::GlobalCount)));
    EXPECT_FALSE(GONOT);
}

TEST_F(SysexDispatch, InstrumentDumpLoadsThatInstrumentAndRestoresCurIns)
{
    FakeSynth synth;
    CUR_INS = 2;
    incoming(synth.soundDump(0x30, 5));
    EXPECT_EQ(CUR_INS, 2);
    EXPECT_EQ(Q_Declar::eQ_SND[5].Data, synth.soundEdit(5));
    EXPECT_EQ(Par_SND[5][10], quint8(synth.soundEdit(5)[10]));
    EXPECT_EQ(Par_SND[2][10], 0);
    EXPECT_TRUE(sent.isEmpty());

    // During a multi-arrangement receive, each instrument asks for the next.
    Q_Declar::Rec_Multi_ON = true;
    incoming(synth.soundDump(0x30, 6));
    EXPECT_TRUE(has("recmulti Received Instrument 7"));
    EXPECT_TRUE(has("instrreq 7"));
    EXPECT_EQ(CUR_INS, 2);
}

TEST_F(SysexDispatch, MultiEditDumpRequestsTheCurrentInstrumentSound)
{
    FakeSynth synth(FakeSynth::ModelQ, 0);
    QMODE = 1;
    CUR_INS = 4;
    GONOT = true; // restored, not cleared
    incoming(synth.multiDump(0x20, 0));
    EXPECT_EQ(Q_Declar::eQ_MLT.Data, synth.multiEdit());
    EXPECT_EQ(Par_MLT[16], quint8(synth.multiEdit()[16]));
    ASSERT_EQ(sent.size(), 1); // only the request: loading sends nothing back
    EXPECT_EQ(sent[0], hex("F0 3E 0F 00 00 30 04 00 F7"));
    EXPECT_TRUE(GONOT);
}

TEST_F(SysexDispatch, ModeMessageIsFollowedButNotEchoed)
{
    incoming(hex("F0 3E 0F 00 17 01 F7"));
    EXPECT_EQ(QMODE, 1);
    EXPECT_TRUE(sent.isEmpty());
    EXPECT_TRUE(has("restore mQMultiBar"));
    EXPECT_TRUE(has("button 0 1"));

    for (const char* ignored : {"F0 3E 0F 00 17 02 F7", "F0 3E 0F 00 17 00 00 F7", "F0 3E 0F 00 17 F7"}) {
        incoming(hex(ignored));
        EXPECT_EQ(QMODE, 1) << ignored;
    }
    // The user's own change tells the synth.
    Q_Midi::ChangeMode(0);
    EXPECT_EQ(sent, QList<QByteArray>{hex("F0 3E 0F 00 17 00 F7")});
    EXPECT_EQ(CUR_INS, 0);
}

TEST_F(SysexDispatch, ChangeModeTidiesTheModeBeingLeft)
{
    Cont_kZone_ON = true;
    Ch_Mix_W = 1;
    Cont_Arp_ON = true;
    Q_Midi::ChangeMode(1);
    const QStringList expected{"hide SoundBank", "close KZone", "hide CNT_ARP", "close Chan_Mix",
                               "action 127", "hide mQSoundBar", "restore mQMultiBar",
                               "button 0 1", "button 1 0"};
    EXPECT_EQ(events, expected);
}

TEST_F(SysexDispatch, ParameterChangesAreQueuedInOrder)
{
    FakeSynth synth;
    const QByteArray a = synth.soundParameterChange(0, 10, 1);
    const QByteArray b = synth.soundParameterChange(0, 11, 2);
    const QByteArray c = synth.soundParameterChange(0, 12, 3);
    for (const QByteArray& m : {a, b, c})
        incoming(m);
    incoming(synth.multiParameterChange(300, 5));
    incoming(synth.globalParameterChange(7, 1));
    EXPECT_EQ(SndParCol, (std::deque<QByteArray>{a, b, c}));
    EXPECT_EQ(MltParCol.size(), 1u);
    EXPECT_EQ(GlbParCol.size(), 1u);
    EXPECT_EQ(events.filter("timer").size(), 5);
}

TEST_F(SysexDispatch, EveryIdentityReplyOfOurMakerIsShownAndTheOtherModelIsNamed)
{
    const QByteArray q = FakeSynth(FakeSynth::ModelQ, 0).identityReply();
    const QByteArray micro = FakeSynth(FakeSynth::ModelMicroQ, 0).identityReply();
    struct Case {
        int editor;
        QByteArray reply;
        const char* shown; // null: the status line is left alone
    };
    const Case cases[] = {
        {ModelQ, q, "-Q- Rom Software Version Q / 2.22"},
        {ModelMicroQ, micro, "-Q- Rom Software Version  / 2.22"},
        {ModelQ, micro, "Synth answers as microQ, editor set to Q"},
        {ModelMicroQ, q, "Synth answers as Q, editor set to microQ"},
        {ModelQ, FakeSynth::withByte(q, 6, 0x43), nullptr}, // another maker
        {ModelQ, hex("F0 7E 00 06 02 00 20 33 0F 00 00 00 32 2E 32 32 F7"), nullptr}, // a three-byte maker id
        // A family code that names neither model: the synth may report another code
        // and still be ours.
        {ModelQ, FakeSynth::withByte(q, 7, 0x11), "-Q- Rom Software Version  / 2.22"},
        {ModelMicroQ, FakeSynth::withByte(micro, 7, 0x00), "-Q- Rom Software Version  / 2.22"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.reply.toHex(' ').toStdString());
        Q_Synth = c.editor;
        events.clear();
        incoming(c.reply);
        const QStringList shown = events.filter("midisetup");
        if (c.shown)
            EXPECT_EQ(shown, QStringList{QStringLiteral("midisetup ") + QLatin1String(c.shown)});
        else
            EXPECT_TRUE(shown.isEmpty()) << shown.join(", ").toStdString();
    }
    Q_Synth = ModelQ;
    events.clear();
    incoming(q);
    EXPECT_TRUE(events.first().startsWith("status (15) F0 7E 0 6 2"));
    // Byte 5 alone does not make an identity reply.
    events.clear();
    incoming(hex("F0 3E 0F 00 02 01 00 00 F7"));
    EXPECT_TRUE(events.filter("midisetup").isEmpty());
}

// Everything here must leave the editor's state exactly as it was; only the status
// line shows the message.
TEST_F(SysexDispatch, RefusesWhatIsNotAWellFormedMessageOfTheModel)
{
    FakeSynth synth;
    const QByteArray good = synth.soundDump(0, 1);
    const QByteArray goodChange = synth.soundParameterChange(0, 10, 5);
    const QByteArray micro = FakeSynth(FakeSynth::ModelMicroQ).soundDump(0, 1);
    struct Case {
        const char* what;
        QByteArray message;
    };
    const Case cases[] = {
        {"other manufacturer", FakeSynth::withByte(good, 2, 0x41)},
        {"other model", micro},
        {"short dump", FakeSynth::truncated(good, 392)},
        {"long dump", FakeSynth::lengthened(good, 1)},
        {"status byte inside", FakeSynth::withByte(good, 100, 0x90)},
        {"no F7", good.left(392)},
        {"sound location 04", FakeSynth::withByte(good, 6, 0x04)},
        {"sound location 1F", FakeSynth::withByte(good, 6, 0x1F)},
        {"program 100", FakeSynth::withByte(good, 7, 100)},
        {"instrument buffer 16", FakeSynth::withByte(FakeSynth::withByte(good, 6, 0x30), 7, 16)},
        {"edit buffer program 16", FakeSynth::withByte(FakeSynth::withByte(good, 6, 0x20), 7, 16)},
        {"drum program 20", FakeSynth::withByte(synth.drumDump(0, 0), 7, 20)},
        {"drum location 2", FakeSynth::withByte(synth.drumDump(0, 0), 6, 2)},
        {"multi location 2", FakeSynth::withByte(synth.multiDump(0, 0), 6, 2)},
        {"pattern short", FakeSynth::truncated(synth.patternDump(0, 0), 544)},
        {"sound change short", FakeSynth::truncated(goodChange, 9)},
        {"pattern change", hex("F0 3E 0F 00 23 00 01 01 F7")},
        {"unknown id", hex("F0 3E 0F 00 55 00 00 F7")},
        {"four bytes", hex("F0 3E 0F F7")},
        {"empty", QByteArray()},
        {"lone F7", hex("F7")},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        events.clear();
        incoming(c.message);
        EXPECT_EQ(events.size(), 1);
        EXPECT_TRUE(events.value(0).startsWith("status ("));
        EXPECT_TRUE(sent.isEmpty());
        EXPECT_TRUE(Q_SND[0][1].Data.isEmpty() && Q_SND[4][0].Data.isEmpty() && Q_MLT[0][0].Data.isEmpty());
        EXPECT_TRUE(Q_PAT[0][0].Data.isEmpty());
        EXPECT_TRUE(Q_Declar::eQ_SND[0].Data.isEmpty() && Q_Declar::eQ_MLT.Data.isEmpty());
        EXPECT_TRUE(SndParCol.empty() && MltParCol.empty() && GlbParCol.empty());
        EXPECT_EQ(Cur_SBn, 0);
        EXPECT_EQ(Cur_SPr, 0);
        EXPECT_FALSE(GONOT);
    }

    // Numbers past the image are queued as they came and refused by the queue's decoder.
    incoming(hex("F0 3E 0F 00 20 00 03 00 01 F7"));
    incoming(hex("F0 3E 0F 00 21 03 00 01 F7"));
    ASSERT_EQ(SndParCol.size(), 1u);
    ASSERT_EQ(MltParCol.size(), 1u);
    EXPECT_FALSE(Q_Midi::ApplySoundParChange(SndParCol.front()));
    EXPECT_FALSE(Q_Midi::ApplyMultiParChange(MltParCol.front()));
    SndParCol.clear();
    MltParCol.clear();

    // The instrument byte of a sound change is checked when the change is applied (the
    // mode may change while it waits): queued now, refused then.
    QMODE = 1;
    incoming(hex("F0 3E 0F 00 20 10 00 01 01 F7"));
    ASSERT_EQ(SndParCol.size(), 1u);
    EXPECT_FALSE(Q_Midi::ApplySoundParChange(SndParCol.front()));
}

TEST_F(SysexDispatch, QueuedChangesApplyToTheRightInstrumentAndNumber)
{
    FakeSynth q;
    // Sound mode: only instrument 0 exists.
    CUR_INS = 0;
    EXPECT_FALSE(Q_Midi::ApplySoundParChange(q.soundParameterChange(7, 100, 41)));
    EXPECT_TRUE(Q_Midi::ApplySoundParChange(q.soundParameterChange(0, 100, 42)));
    EXPECT_EQ(Par_SND[0][100], 42);

    // Multi mode: the named instrument; views only for the current one.
    QStringList shown;
    onlyListener(&SysexViews::Views::SoundParameter, [&](int p, int v) { shown << QString("%1=%2").arg(p).arg(v); });
    QMODE = 1;
    CUR_INS = 3;
    EXPECT_TRUE(Q_Midi::ApplySoundParChange(q.soundParameterChange(9, 100, 17)));
    EXPECT_EQ(Par_SND[9][100], 17);
    EXPECT_TRUE(shown.isEmpty());
    EXPECT_TRUE(Q_Midi::ApplySoundParChange(q.soundParameterChange(3, 101, 18)));
    EXPECT_EQ(shown, QStringList{"101=18"});
    EXPECT_FALSE(GONOT);

    // The microQ numbers its parameters above 244 one lower.
    Q_Synth = ModelMicroQ;
    QMODE = 0;
    CUR_INS = 0;
    QObject::disconnect(&SysexViews::views(), &SysexViews::Views::SoundParameter, nullptr, nullptr);
    FakeSynth micro(FakeSynth::ModelMicroQ);
    EXPECT_TRUE(Q_Midi::ApplySoundParChange(micro.soundParameterChange(0, 245, 77)));
    EXPECT_EQ(Par_SND[0][246], 77);
    EXPECT_TRUE(Q_Midi::ApplySoundParChange(micro.soundParameterChange(0, 244, 76)));
    EXPECT_EQ(Par_SND[0][244], 76);
    EXPECT_FALSE(Q_Midi::ApplySoundParChange(micro.soundParameterChange(0, 383, 1))); // would be 384

    // Multi and global changes.
    EXPECT_TRUE(Q_Midi::ApplyMultiParChange(micro.multiParameterChange(300, 5)));
    EXPECT_EQ(Par_MLT[300], 5);
    EXPECT_TRUE(sent.isEmpty());
    int global = -1;
    onlyListener(&SysexViews::Views::GlobalParameter, [&](int p, int v) { global = p * 1000 + v; });
    EXPECT_TRUE(Q_Midi::ApplyGlobalParChange(micro.globalParameterChange(7, 9)));
    EXPECT_EQ(global, 7009);
    EXPECT_FALSE(Q_Midi::ApplyGlobalParChange(q.globalParameterChange(7, 9))); // other model
}

TEST_F(SysexDispatch, MicroQSoundDumpIsStoredInQLayout)
{
    Q_Synth = ModelMicroQ;
    QByteArray window = image(5);
    window[383] = 0x33;
    incoming(soundDump(ModelMicroQ, 1, 5, window));
    QByteArray expected = window.left(245) + QByteArray(1, 0) + window.mid(245, 138);
    EXPECT_EQ(Q_SND[1][5].Data, expected);
    // Drum maps and multis travel unchanged.
    FakeSynth micro(FakeSynth::ModelMicroQ);
    incoming(micro.drumDump(0, 2));
    EXPECT_EQ(Q_SND[4][2].Data, micro.drum(0, 2));
}
