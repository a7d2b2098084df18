// What the synth answers, through the real MIDI layer and dispatcher: the editor ends
// showing the program the user loaded, dumps at the protocol's edges are taken or
// refused as a whole, and a browser pick's answer loads the editor only.
#include "EditingFixture.h"

#include "app/Menu_Module.h"
#include "global/Global_Module.h"
#include "midi/port/Midi_Module.h"
#include "midi/port/LoopbackBackend.h"
#include "midi/qmidi.h"
#include "support/LoopbackSession.h"
#include "support/ViewHooks.h"

namespace editing {
namespace {

class SynthAnswers : public EditingTest {
protected:
    void SetUp() override
    {
        EditingTest::SetUp();
        session = std::make_unique<LoopbackSession>(QStringLiteral("Synth"),
                                                    [this](const QByteArray& m) { return synth->receive(m); });
        Midi_Module::SysexReceiver = [](const QByteArray& m) { Q_Midi::MidiExclRec(m); };
        onlyListener(&SysexViews::Views::SoundMapLoaded, [this](const QByteArray& name) { names << QString::fromLatin1(name).trimmed(); });
        over(ModelQ);
    }
    void TearDown() override
    {
        session.reset();
        Midi_Module::SysexReceiver = nullptr;
        Par_GLB.fill(0);
        Dev_Num = 0;
        Midi_CH = 0;
        EditingTest::TearDown();
    }
    // The model, with everything sent going out through the MIDI layer to the synth.
    void over(int model)
    {
        useModel(model);
        Q_Midi::SendTap = {};
    }
    void deliver(const QByteArray& m)
    {
        MidiPort::Loopback::Deliver(QStringLiteral("Synth"), m);
        ASSERT_TRUE(session->settle());
    }
    QList<QByteArray> editBufferRequests() const
    {
        QList<QByteArray> out;
        for (const QByteArray& m : MidiPort::Loopback::Received(QStringLiteral("Synth")))
            if (isRequest(m) && (quint8(m[5]) == 0x20 || quint8(m[5]) == 0x30))
                out << m;
        return out;
    }
    std::unique_ptr<LoopbackSession> session;
    QStringList names;
};

TEST_F(SynthAnswers, ALoadedProgramSentToTheSynthIsNotReplacedByItsOldEditBuffer)
{
    for (int model : {ModelQ, ModelMicroQ}) {
        for (bool send : {true, false}) {
            SCOPED_TRACE(QStringLiteral("model %1, send %2").arg(model).arg(send).toStdString());
            over(model);
            names.clear();
            MidiPort::Loopback::ClearReceived(QStringLiteral("Synth"));
            mQ_SND old = sound(1, "Old Sound");
            mQ_SND loaded = sound(2, "Loaded Sound");
            old.Data[245] = loaded.Data[245] = 0; // the microQ keeps no such byte
            synth->soundEdit(0) = synth->toNative(old.Data);

            Menu_Module::Edit_Sound_Buffer(loaded, send);
            ASSERT_TRUE(session->settle());

            const QByteArray& shown = send ? loaded.Data : old.Data;
            EXPECT_EQ(Q_Declar::eQ_SND[0].Data, shown);
            QByteArray edited(384, 0);
            for (int i = 0; i < 384; ++i)
                edited[i] = char(Par_SND[0][i]);
            EXPECT_EQ(edited, shown);
            EXPECT_EQ(synth->soundEditQLayout(0), shown);
            ASSERT_FALSE(names.isEmpty());
            EXPECT_EQ(names.last(), send ? "Loaded Sound" : "Old Sound");
            // With send on the switch asks for nothing; with send off it asks once.
            EXPECT_EQ(editBufferRequests().size(), send ? 0 : 1);
        }
    }
}

TEST_F(SynthAnswers, EditBufferDumpsAtTheProtocolsEdges)
{
    const mQ_SND first = sound(3, "First");
    synth->soundEdit(0) = first.Data;
    deliver(synth->soundDump(0x20, 0));
    ASSERT_EQ(Q_Declar::eQ_SND[0].Data, first.Data);

    // The edit buffer is program 00: any other number is refused whole.
    const mQ_SND other = sound(4, "Other");
    synth->soundEdit(0) = other.Data;
    for (int program : {1, 5, 15}) {
        deliver(synth->soundDump(0x20, program));
        EXPECT_EQ(Q_Declar::eQ_SND[0].Data, first.Data) << program;
        EXPECT_TRUE(Q_Declar::eQ_SND[program].Data.isEmpty()) << program;
        EXPECT_EQ(Par_SND[0][100], quint8(first.Data[100])) << program;
    }

    // Selecting a drum-map instrument asks (2, 30, n); the answer 12 30 n is the drum-map
    // edit buffer.
    const mQ_SND map = drum(5, "Kit Five");
    synth->drumEdit() = map.Data;
    QMODE = 1;
    CUR_INS = 3;
    qmidi::Dump_reqest(2, 0x30, 3);
    ASSERT_TRUE(session->settle());
    EXPECT_EQ(Q_Declar::eQ_DRM.Data, map.Data);
    EXPECT_EQ(Q_Declar::eQ_DRM.Type, 1);
    EXPECT_EQ(Par_drm[200], quint8(map.Data[200]));
    EXPECT_EQ(CUR_INS, 3);
    // An instrument byte past the sixteenth is no buffer at all.
    synth->drumEdit() = drum(6, "Kit Six").Data;
    deliver(FakeSynth::withByte(synth->drumDump(0x30, 3), 7, 16));
    EXPECT_EQ(Q_Declar::eQ_DRM.Data, map.Data);
}

TEST_F(SynthAnswers, AGlobalDumpOfAnyLengthAppliesTheSettingsItKnows)
{
    Global_Module::Install();
    QStringList status;
    onlyListener(&SysexViews::Views::MidiSetupStatus, [&](const QString& s) { status << s; });
    struct Case {
        int values;  // values the synth sends
        int applied; // settings 0 .. applied-1 taken
    };
    for (const Case c : {Case{200, 101}, Case{101, 101}, Case{10, 10}, Case{0, 0}}) {
        SCOPED_TRACE(c.values);
        Par_GLB.fill(99);
        status.clear();
        QByteArray m("\xF0\x3E\x0F\x00\x14", 5);
        for (int n = 0; n < c.values; ++n)
            m.append(char(n == 33 || n == 37 ? 0 : n % 90 + 1)); // stay in sound mode, device 0
        m.append(char(0xF7));
        deliver(m);
        for (int n = 0; n <= 199; ++n)
            ASSERT_EQ(Par_GLB[n], n < c.applied ? quint8(m[5 + n]) : 99) << n;
        EXPECT_EQ(status, QStringList{"MIDI COMMUNICATION - OK"});
    }
}

TEST_F(SynthAnswers, APicksAnswerLoadsTheEditorAndLeavesTheStore)
{
    struct Case {
        bool transfer;   // a bank transfer is running
        bool storeTakes; // the stored record becomes the synth's
    };
    for (const Case c : {Case{false, false}, Case{true, true}}) {
        SCOPED_TRACE(c.transfer);
        Q_Declar::eQ_MLT = {};
        const mQ_MLT stored = multi(7, "Stored Multi", 4);
        const mQ_MLT synths = multi(8, "Synth Multi");
        Q_MLT[0][7] = stored;
        synth->multi(0, 7) = synths.Data;
        Receive_ON = c.transfer;
        Receive_TYPE = 0;
        qmidi::Dump_reqest(1, 0, 7);
        ASSERT_TRUE(session->settle());
        // A transfer fills the store only; a pick's answer fills the editor only.
        EXPECT_EQ(Q_Declar::eQ_MLT.Data, c.transfer ? QByteArray() : synths.Data);
        EXPECT_EQ(Q_MLT[0][7].Data, c.storeTakes ? synths.Data : stored.Data);
        EXPECT_EQ(Q_MLT[0][7].Cat, c.storeTakes ? 0 : 4);
        EXPECT_EQ(synth->multi(0, 7), synths.Data);
        Receive_ON = false;
    }
}

} // namespace
} // namespace editing
