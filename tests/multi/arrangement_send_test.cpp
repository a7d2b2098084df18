// Transmit Multi Arrangement after edits: what goes to the synth's edit buffers is what
// the multi editor and the mixer show, not the buffers as the synth last sent them.
#include "multi_fixture.h"

#include "banks/ReCMulti.h"
#include "banks/TransferDialogs.h"
#include "midi/Q___FIX.h"
#include "model/Actions.h"

using namespace multitest;

TEST_F(MultiFixture, TransmitArrangementSendsTheEditedValues)
{
    // The synth's arrangement comes in through Receive; its instruments play sounds.
    for (int i = 0; i < 16; ++i) {
        synth.multiEdit()[MultiRecord::bankByte(i)] = 0;
        synth.multiEdit()[MultiRecord::programByte(i)] = char(i);
    }
    synthAnswers = true;
    Menu_Module::EditorAction(Actions::RequestEditBuffer);
    ASSERT_TRUE(QTest::qWaitFor([] { return !Win::ReCMultiOpen(); }, 20000));
    session->settle();
    QCoreApplication::processEvents();
    synthAnswers = false;
    ASSERT_EQ(Q_Declar::eQ_MLT.Data, synth.multiEdit());
    ASSERT_EQ(CUR_INS, 0);
    const int other = 5;

    // Edits that go out as single changes: a common knob on the panel, effect 1 of the
    // other instrument and of the current one on the mixer. (Each knob is first put far
    // from its value, so the step surely changes it.)
    const auto turn = [](ParameterM* knob, int now, QPoint at) {
        knob->SetValue(now < 64 ? 100 : 20);
        wheel(knob, 120, at);
    };
    turn(panel()->ParM(1), Par_MLT[1], QPoint(100, 25));
    Menu_Module::EditorAction(50);
    QCoreApplication::processEvents();
    Ch_Mix* mixer = Win::Chan_Mix().Ch_Mixer();
    turn(mixer->InsFX1(other), Par_SND[other][129], QPoint(20, 34));
    turn(mixer->InsFX1(0), Par_SND[0][129], QPoint(20, 34));
    const int knob = Par_MLT[1], fxOther = Par_SND[other][129], fx0 = Par_SND[0][129];
    ASSERT_NE(knob, quint8(Q_Declar::eQ_MLT.Data[1]));
    ASSERT_NE(fxOther, quint8(Q_Declar::eQ_SND[other].Data[129]));
    ASSERT_NE(fx0, quint8(Q_Declar::eQ_SND[0].Data[129]));
    clearSent();

    Menu_Module::EditorAction(Actions::SendEditBuffer);
    ASSERT_NE(Win::ReCMultiOpen(), nullptr);
    ASSERT_TRUE(QTest::qWaitFor([] { return !Win::ReCMultiOpen(); }, 20000));
    ASSERT_EQ(sent().size(), 18u);
    EXPECT_EQ(synth.multiEdit().at(1), knob);
    EXPECT_EQ(synth.multiEdit(), Q_Multi::Collect_MLT());
    EXPECT_EQ(synth.soundEditQLayout(other).at(129), fxOther);
    EXPECT_EQ(synth.soundEditQLayout(0).at(129), fx0);
    EXPECT_EQ(synth.soundEditQLayout(other), Q___FIX::Collect_SND(other));
    // The buffers hold what was sent, so the editor, the records and the synth agree.
    EXPECT_EQ(Q_Declar::eQ_MLT.Data, synth.multiEdit());
}
