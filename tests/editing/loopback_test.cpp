// The editing commands end to end: messages leave through the real MIDI layer and the
// simulated synth on the loopback takes them into its memory.
#include "EditingFixture.h"

#include "app/Menu_Module.h"
#include "midi/port/LoopbackBackend.h"
#include "support/LoopbackSession.h"

namespace editing {
namespace {

class EditingOverMidi : public EditingTest {
protected:
    void SetUp() override
    {
        EditingTest::SetUp();
        Q_Midi::SendTap = {};
        session = std::make_unique<LoopbackSession>(QStringLiteral("Synth"),
                                                    [this](const QByteArray& m) { return peer.receive(m); });
    }
    void TearDown() override
    {
        session.reset();
        EditingTest::TearDown();
    }
    FakeSynth peer{FakeSynth::ModelMicroQ};
    std::unique_ptr<LoopbackSession> session;
};

TEST_F(EditingOverMidi, PastedAndLoadedSoundsReachTheSynthsMemory)
{
    useModel(ModelMicroQ);
    Q_Midi::SendTap = {};
    showSoundBank();
    Q_SND[0][5] = sound(1, "Copied");
    Q_SND[0][5].Data[245] = 0; // the microQ keeps no such byte
    Q_SND[1][7] = sound(2, "Target");
    Cur_SBn = 0;
    Cur_SPr = 5;
    Menu_Module::CopySound();
    Cur_SBn = 1;
    Cur_SPr = 7;
    Menu_Module::PasteSound();
    Menu_Module::Edit_Sound_Buffer(Q_SND[0][5], true);
    ASSERT_TRUE(session->settle());

    EXPECT_EQ(peer.soundQLayout(1, 7), Q_SND[0][5].Data);
    EXPECT_EQ(peer.soundEditQLayout(0), Q_SND[0][5].Data);
    EXPECT_EQ(Q_SND[1][7].Data, Q_SND[0][5].Data);
}

} // namespace
} // namespace editing
