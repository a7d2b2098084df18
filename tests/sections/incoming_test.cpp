// Changes made on the synth itself move the controls of the open sound editor once the
// incoming queue has run, and nothing goes back to the synth.
#include "sections_fixture.h"

#include "controls/ParameterValues.h"

namespace sections {
namespace {

using Sections::SectionPanel;

// One change sent from the synth: the panel that shows it, the parameter and value, a reader for
// what the panel displays, and the displayed result.
struct Incoming {
    View view;
    int p;
    int v;
    // What the panel shows for it.
    std::function<int(SectionPanel&)> shown;
    // This can differ from v. For example, one value of 58 or 196 fans out into two lists or a
    // list and a box, and an octave value maps to a menu index.
    int expected;
};

// The reader returns the knob or box value of control n on whatever panel it is given.
std::function<int(SectionPanel&)> valueOf(int n)
{
    return [n](SectionPanel& s) { return s.ParC(n)->Value; };
}
// The reader returns the selected row of list n.
std::function<int(SectionPanel&)> rowOf(int n)
{
    return [n](SectionPanel& s) { return s.List(n)->Row; };
}

// Some parameters appear twice, so a single change is checked on each control it feeds, such as
// 200 on its knob and on the envelope graph.
const Incoming changes[] = {
    {PanelRegistry::CN_osc1, 17, 64, valueOf(17), 4}, // octave 64 shows menu index 4
    {PanelRegistry::CN_osc2, 40, 77, valueOf(40), 77},
    {PanelRegistry::CN_Amp, 122, 90, valueOf(122), 90},
    {PanelRegistry::CN_Amp, 123, 7, rowOf(123), 7},
    {PanelRegistry::CN_Snd, 49, 1, valueOf(49), 1},
    {PanelRegistry::CN_Snd, 57, 33, valueOf(57), 33},
    {PanelRegistry::CN_Snd, 58, 33, rowOf(388), 1},
    {PanelRegistry::CN_Snd, 58, 33, rowOf(389), 2},
    {PanelRegistry::CN_Snd, 244, 2, valueOf(244), 2},
    {PanelRegistry::CN_Gld, 53, 1, valueOf(53), 1},
    {PanelRegistry::CN_Gld, 56, 3, rowOf(56), 3},
    {PanelRegistry::CN_Env0, 196, 33, rowOf(390), 1},
    {PanelRegistry::CN_Env0, 196, 33, valueOf(391), 1},
    {PanelRegistry::CN_Env0, 200, 90, valueOf(200), 90},
    {PanelRegistry::CN_Env0, 200, 90, [](SectionPanel& s) { return s.Env()->ValueY[1]; }, 90},
    {PanelRegistry::CN_Env3, 238, 45, [](SectionPanel& s) { return s.Env()->ValueY[3]; }, 45},
    {PanelRegistry::CN_Env2, 229, 12, [](SectionPanel& s) { return s.Env()->ValueX[6]; }, 12},
    {PanelRegistry::CN_Flt0, 77, 4, rowOf(77), 4},
    {PanelRegistry::CN_Flt1, 111, 6, valueOf(111), 6},
    {PanelRegistry::CN_Flt1, 98, 111, valueOf(98), 111},
    {PanelRegistry::CN_Lfo1, 176, 1, valueOf(176), 1},
    {PanelRegistry::CN_Lfo2, 184, 3, rowOf(184), 3},
};

class FromTheSynth : public SectionsTest, public ::testing::WithParamInterface<Config> {};

TEST_P(FromTheSynth, ChangesMoveTheControlsAndAreNotEchoed)
{
    const Config c = GetParam();
    start(c.model, c.mode, c.instrument);
    QByteArray burst;
    for (const Incoming& i : changes) {
        // On the microQ, numbers above 244 go out one lower. Every entry here is at most 244, so
        // each goes out unchanged.
        const int native = Q_Synth == ModelMicroQ && i.p > 244 ? i.p - 1 : i.p;
        burst += synth->soundParameterChange(CUR_INS, native, i.v);
    }
    // All changes go out as one burst. settle() then runs the incoming queue before anything is
    // read.
    MidiPort::Loopback::Deliver(session->synth, burst);
    settle();
    for (const Incoming& i : changes) {
        SCOPED_TRACE(QStringLiteral("p %1").arg(i.p).toStdString());
        EXPECT_EQ(i.shown(panel(i.view)), i.expected);
        // The stored value keeps the raw v even where the display shows a derived row.
        EXPECT_EQ(Par_SND[CUR_INS][i.p], i.v);
    }
    // The value text follows too.
    EXPECT_EQ(panel(PanelRegistry::CN_Flt1).ParC(111)->ValueLabel, ParameterValues::soundText(111, 6));
    // Moving the controls must not send anything back to the synth, and sending is not left held.
    EXPECT_TRUE(received().isEmpty());
    EXPECT_FALSE(GONOT);
}

INSTANTIATE_TEST_SUITE_P(Models, FromTheSynth, ::testing::ValuesIn(configs), configName);

TEST_F(SectionsTest, AWholeSoundFromTheSynthRefreshesEveryOpenPanel)
{
    start(ModelQ);
    // The comments name the sound-image offsets that each byte edit targets.
    QByteArray image = synth->soundEdit(0);
    image[78] = char(17);  // filter 1 cutoff
    image[172] = char(4);  // LFO 2 shape
    image[214] = char(99); // amp env sustain 1
    image[56] = char(2);   // glide mode
    // One byte feeds both Sound lists, 389 and 388, checked below.
    image[58] = char(80);  // unison 5, poly
    synth->soundEdit(0) = image;
    // A whole-sound dump replaces the edit buffer at once, and every open panel refreshes from it.
    MidiPort::Loopback::Deliver(session->synth, synth->soundDump(0x20, 0));
    settle();
    EXPECT_EQ(panel(PanelRegistry::CN_Flt0).ParC(78)->Value, 17);
    EXPECT_EQ(panel(PanelRegistry::CN_Lfo1).List(172)->Row, 4);
    EXPECT_EQ(panel(PanelRegistry::CN_Env1).ParC(214)->Value, 99);
    // The amp envelope graph follows sustain 1 at point 2 as well as the knob.
    EXPECT_EQ(panel(PanelRegistry::CN_Env1).Env()->ValueY[2], 99);
    EXPECT_EQ(panel(PanelRegistry::CN_Gld).List(56)->Row, 2);
    EXPECT_EQ(panel(PanelRegistry::CN_Snd).List(389)->Row, 5);
    EXPECT_EQ(panel(PanelRegistry::CN_Snd).List(388)->Row, 0);
    EXPECT_TRUE(received().isEmpty());
}

// A change that arrives while another window is active is stored, but the controls only move when
// the editor is activated again.
TEST_F(SectionsTest, AnInactiveEditorIsLeftUntilItsNextActivation)
{
    start(ModelQ);
    QWidget other;
    other.show();
    other.activateWindow();
    ASSERT_TRUE(QTest::qWaitForWindowActive(&other));
    MidiPort::Loopback::Deliver(session->synth, synth->soundParameterChange(0, 78, 5));
    settle();
    EXPECT_EQ(Par_SND[0][78], 5);
    EXPECT_NE(panel(PanelRegistry::CN_Flt0).ParC(78)->Value, 5);
    activate();
    EXPECT_EQ(panel(PanelRegistry::CN_Flt0).ParC(78)->Value, 5);
}

} // namespace
} // namespace sections
