// Pitch mod, routing, mixer, HP horn, effects and the slot matrix and modifiers windows,
// driven by the mouse and keys: each edit reaches the simulated synth as the exact change,
// and each change from the synth moves the control without coming back.
#include "sections_fixture.h"

#include "controls/ParameterFX.h"

namespace sections {
namespace last_sections {
namespace {

using Sections::SectionPanel;
using Action = std::function<void(SectionPanel&)>;

// This is a reference dynamic_cast, so it throws std::bad_cast if the panel is not the effects
// panel.
Sections::Cont_fx& fx(SectionPanel& s)
{
    return dynamic_cast<Sections::Cont_fx&>(s);
}

// Each factory captures by value, so the returned action stays valid in the static tables below
// and runs on whichever panel run() passes.
Action wheelOn(int n, int steps)
{
    return [=](SectionPanel& s) { wheel(s.ParC(n), steps); };
}
Action keyOn(int n)
{
    return [=](SectionPanel& s) { QTest::keyClick(s.ParC(n), Qt::Key_Right); };
}
Action rowOf(int list, int row)
{
    return [=](SectionPanel& s) { clickRow(s.List(list), row); };
}
Action menuOf(int n, int index)
{
    return [=](SectionPanel& s) { pickMenu(s.ParC(n), index); };
}
Action clickBox(int n)
{
    // The click point (10, 25) is used for boxes and switches.
    return [=](SectionPanel& s) { QTest::mouseClick(s.ParC(n), Qt::LeftButton, {}, QPoint(10, 25)); };
}
Action keyOnFx(int slot, int k)
{
    // Slot 1 addresses the first effect's knobs and any other slot the second's. Knob k is chosen
    // by position, not by parameter number.
    return [=](SectionPanel& s) { QTest::keyClick(slot == 1 ? fx(s).ParFX(k) : fx(s).ParFX2(k), Qt::Key_Right); };
}
Action clickFx(int slot, int k)
{
    return [=](SectionPanel& s) {
        QTest::mouseClick(slot == 1 ? fx(s).ParFX(k) : fx(s).ParFX2(k), Qt::LeftButton, {}, QPoint(10, 25));
    };
}

struct Edit {
    const char* name;
    View view;
    // Values in place before the panel is filled let an edit start from a known value, for example
    // 64 so one wheel step gives 65.
    std::vector<std::pair<int, int>> stored; // in place before the panel is filled
    Action act;
    int p;
    int v;
    // A nonzero model limits the edit to that model. The routing control is a knob on the Q and a
    // switch on the microQ.
    int model = 0; // 0: both
};

// In the effect rows, the type (128 or 144) is stored first so the knob or polarity under test
// exists. Effect 2 with type 2 puts knob 4 on 150, which the key moves from 69 to 70.
const Edit pageEdits[] = {
    {"pitch amount wheel", PanelRegistry::CN_Phm, {{51, 10}}, wheelOn(51, 1), 51, 11},
    {"pitch source row", PanelRegistry::CN_Phm, {{50, 0}}, rowOf(50, 3), 50, 3},
    {"route knob wheel", PanelRegistry::CN_Rte, {{117, 64}}, wheelOn(117, 1), 117, 65, ModelQ},
    {"route switch click", PanelRegistry::CN_Rte, {{117, 0}}, clickBox(117), 117, 1, ModelMicroQ},
    {"route select row", PanelRegistry::CN_Rte, {{118, 0}}, rowOf(118, 2), 118, 2},
    {"mixer level wheel", PanelRegistry::CN_Mix, {{63, 100}}, wheelOn(63, -1), 63, 99},
    {"mixer balance key", PanelRegistry::CN_Mix, {{72, 64}}, keyOn(72), 72, 65},
    {"noise select menu", PanelRegistry::CN_Mix, {{76, 0}}, menuOf(76, 2), 76, 2},
    {"horn mode menu", PanelRegistry::CN_Xpm, {{125, 0}}, menuOf(125, 1), 125, 1},
    {"horn bank menu", PanelRegistry::CN_Xpm, {{126, 0}}, menuOf(126, 3), 126, 3},
    {"horn patch wheel", PanelRegistry::CN_Xpm, {{127, 97}}, wheelOn(127, 1), 127, 98},
    {"effect 1 amount wheel", PanelRegistry::CN_FX, {{129, 50}}, wheelOn(129, 1), 129, 51},
    {"effect 1 type menu", PanelRegistry::CN_FX, {{128, 0}}, menuOf(128, 3), 128, 3},
    {"effect 2 knob 4 key", PanelRegistry::CN_FX, {{144, 2}, {150, 69}}, keyOnFx(2, 4), 150, 70},
    {"effect 1 polarity click", PanelRegistry::CN_FX, {{128, 2}, {138, 0}}, clickFx(1, 8), 138, 1},
    {"effect 2 polarity click", PanelRegistry::CN_FX, {{144, 3}, {154, 1}}, clickFx(2, 8), 154, 0},
};

const Edit windowEdits[] = {
    {"slot amount key", PanelRegistry::MAT, {{264, 69}}, keyOn(264), 264, 70},
    {"slot source menu", PanelRegistry::MAT, {{289, 0}}, menuOf(289, 4), 289, 4},
    {"slot destination wheel", PanelRegistry::MAT, {{308, 2}}, wheelOn(308, 1), 308, 3},
    {"modifier constant key", PanelRegistry::MM, {{249, 64}}, keyOn(249), 249, 65},
    {"modifier source menu", PanelRegistry::MM, {{251, 0}}, menuOf(251, 2), 251, 2},
    {"modifier operator wheel", PanelRegistry::MM, {{260, 0}}, wheelOn(260, 1), 260, 1},
};

class LastSections : public SectionsTest, public ::testing::WithParamInterface<Config> {
protected:
    // The order matters: store values, fill the panel from them, clear the log, then act. Filling
    // after clearLog would count the fill's own output.
    void run(const Edit& e, const std::function<void()>& fill)
    {
        SCOPED_TRACE(e.name);
        for (auto [p, v] : e.stored)
            Par_SND[CUR_INS][p] = v;
        fill();
        synth->clearLog();
        e.act(panel(e.view));
        // Exactly one message, the change for p, must reach the synth. The simulated synth and the
        // editor store must both hold the new value.
        EXPECT_EQ(received(), QList<QByteArray>{change(e.p, e.v)});
        EXPECT_EQ(synthHolds(e.p), e.v);
        EXPECT_EQ(Par_SND[CUR_INS][e.p], e.v);
    }
};

TEST_P(LastSections, EachControlSendsItsParameterToTheSynth)
{
    const Config c = GetParam();
    start(c.model, c.mode, c.instrument);
    for (const Edit& e : pageEdits)
        if (!e.model || e.model == c.model)
            run(e, [] { Win::SNDdsp().QSC()->Form_Activate(); });
    // The slot matrix (27) and modifiers (23) windows are opened before their edits, so their
    // panels exist.
    Q_Sound::Show_CNR(27);
    Q_Sound::Show_CNR(23);
    for (const Edit& e : windowEdits)
        run(e, [&] { panel(e.view).Form_Activate(); });
}

// This local table has no separate expected value: each control must show exactly the value sent.
struct Incoming {
    View view;
    int p;
    int v;
    std::function<int(SectionPanel&)> shown;
};

std::function<int(SectionPanel&)> valueOf(int n)
{
    return [n](SectionPanel& s) { return s.ParC(n)->Value; };
}

const Incoming incoming[] = {
    {PanelRegistry::CN_Phm, 50, 7, [](SectionPanel& s) { return s.List(50)->Row; }},
    {PanelRegistry::CN_Phm, 51, 99, valueOf(51)},
    {PanelRegistry::CN_Rte, 117, 1, valueOf(117)},
    {PanelRegistry::CN_Rte, 118, 3, [](SectionPanel& s) { return s.List(118)->Row; }},
    {PanelRegistry::CN_Mix, 66, 12, valueOf(66)},
    {PanelRegistry::CN_Mix, 75, 3, valueOf(75)},
    {PanelRegistry::CN_Xpm, 125, 2, valueOf(125)},
    {PanelRegistry::CN_Xpm, 127, 42, valueOf(127)},
    {PanelRegistry::CN_FX, 145, 77, valueOf(145)},
    {PanelRegistry::CN_FX, 131, 33, [](SectionPanel& s) { return fx(s).ParFX(1)->Value; }},
    {PanelRegistry::CN_FX, 158, 21, [](SectionPanel& s) { return fx(s).ParFX2(12)->Value; }},
};

TEST_P(LastSections, ChangesFromTheSynthMoveTheControlsAndAreNotEchoed)
{
    const Config c = GetParam();
    start(c.model, c.mode, c.instrument);
    // Both effects on the vocoder page, so every knob is shown.
    const int vocoder = c.model == ModelQ ? 7 : 6;
    Par_SND[CUR_INS][128] = Par_SND[CUR_INS][144] = vocoder;
    Win::SNDdsp().QSC()->Form_Activate();
    // On the microQ, parameters above 244 go out one lower, so 300 becomes 299 and 257 becomes
    // 256.
    auto native = [](int p) { return Q_Synth == ModelMicroQ && p > 244 ? p - 1 : p; };
    QByteArray burst;
    for (const Incoming& i : incoming)
        burst += synth->soundParameterChange(CUR_INS, native(i.p), i.v);
    MidiPort::Loopback::Deliver(session->synth, burst);
    settle();
    for (const Incoming& i : incoming) {
        SCOPED_TRACE(i.p);
        EXPECT_EQ(i.shown(panel(i.view)), i.v);
    }
    EXPECT_TRUE(received().isEmpty());

    // The windows follow while open, also hidden by a mode change.
    Q_Sound::Show_CNR(27);
    Q_Sound::Show_CNR(23);
    // The mode change hides both windows but keeps them open, and the changes below must still
    // reach their panels.
    Q_Midi::CleanAfterMode(QMODE);
    EXPECT_FALSE(Win::CNT_Slot().isVisible());
    EXPECT_FALSE(Win::CNT_Mod().isVisible());
    MidiPort::Loopback::Deliver(session->synth, synth->soundParameterChange(CUR_INS, native(300), 90)
                                                    + synth->soundParameterChange(CUR_INS, native(257), 11));
    settle();
    EXPECT_EQ(panel(PanelRegistry::MAT).ParC(300)->Value, 90);
    EXPECT_EQ(panel(PanelRegistry::MM).ParC(257)->Value, 11);
    EXPECT_TRUE(received().isEmpty());
}

INSTANTIATE_TEST_SUITE_P(Models, LastSections, ::testing::ValuesIn(configs), configName);

// Byte-exact messages for the same slot-amount key are checked on both models, then a routing
// click and an effect 2 key on the microQ.
TEST_F(SectionsTest, TheIssuesExamplesOfTheLastSectionsGoOutByteForByte)
{
    start(ModelQ);
    Q_Sound::Show_CNR(27);
    Par_SND[0][264] = 69;
    panel(PanelRegistry::MAT).Form_Activate();
    synth->clearLog();
    QTest::keyClick(panel(PanelRegistry::MAT).ParC(264), Qt::Key_Right);
    EXPECT_EQ(received(), QList<QByteArray>{hex("f03e0f0020 00 020846 f7")});

    // Starting again with the microQ resets the fixture, so the slot matrix window is opened and
    // filled anew.
    start(ModelMicroQ);
    Q_Sound::Show_CNR(27);
    Par_SND[0][264] = 69;
    panel(PanelRegistry::MAT).Form_Activate();
    synth->clearLog();
    QTest::keyClick(panel(PanelRegistry::MAT).ParC(264), Qt::Key_Right);
    EXPECT_EQ(received(), QList<QByteArray>{hex("f03e100020 00 020746 f7")});

    // The page edits need the sound editor active again after the slot window took focus.
    activate();
    Par_SND[0][117] = 0;
    Par_SND[0][144] = 2;
    Par_SND[0][150] = 69;
    Win::SNDdsp().QSC()->Form_Activate();
    synth->clearLog();
    QTest::mouseClick(panel(PanelRegistry::CN_Rte).ParC(117), Qt::LeftButton, {}, QPoint(10, 25));
    QTest::keyClick(panel<Sections::Cont_fx>(PanelRegistry::CN_FX).ParFX2(4), Qt::Key_Right);
    // Two edits give two messages, in the order they were made.
    EXPECT_EQ(received(), (QList<QByteArray>{hex("f03e100020 00 007501 f7"), hex("f03e100020 00 011646 f7")}));
}

// Boxes that only take a menu ignore the wheel. The microQ's routing switch at 1 ignores a step
// up. Only the click sends.
TEST_F(SectionsTest, MenuOnlyBoxesAndTheRoutingSwitchKeepToTheirValues)
{
    start(ModelMicroQ);
    Par_SND[0][117] = 1;
    Par_SND[0][125] = 1;
    Par_SND[0][128] = 1;
    Par_SND[0][75] = 1;
    Win::SNDdsp().QSC()->Form_Activate();
    synth->clearLog();
    wheel(panel(PanelRegistry::CN_Xpm).ParC(125), -1);
    wheel(panel(PanelRegistry::CN_FX).ParC(128), -1);
    wheel(panel(PanelRegistry::CN_Mix).ParC(75), -1);
    // The microQ's switch only knows parallel and serial.
    wheel(panel(PanelRegistry::CN_Rte).ParC(117), 1);
    EXPECT_TRUE(received().isEmpty());
    // The effect type kept its value, so the wheel changed nothing locally either.
    EXPECT_EQ(Par_SND[0][128], 1);
    // A click on serial goes back to parallel.
    QTest::mouseClick(panel(PanelRegistry::CN_Rte).ParC(117), Qt::LeftButton, {}, QPoint(10, 25));
    EXPECT_EQ(received(), QList<QByteArray>{change(117, 0)});
    EXPECT_EQ(panel(PanelRegistry::CN_Rte).ParC(117)->ValueLabel, QStringLiteral("PARALLEL"));
}

// While a GonotGuard is alive, knob edits are dropped: neither stored nor sent. A list click is
// still stored, but not sent.
TEST_F(SectionsTest, HeldSendingDropsTheKnobEditsThatTestIt)
{
    start(ModelQ);
    Par_SND[0][51] = 10;
    Par_SND[0][61] = 10;
    Win::SNDdsp().QSC()->Form_Activate();
    synth->clearLog();
    {
        // The guard is limited to this block, so sending resumes once the block ends.
        GonotGuard quiet;
        wheel(panel(PanelRegistry::CN_Phm).ParC(51), 1);
        wheel(panel(PanelRegistry::CN_Mix).ParC(61), 1);
        clickRow(panel(PanelRegistry::CN_Phm).List(50), 4);
    }
    EXPECT_EQ(Par_SND[0][51], 10);
    EXPECT_EQ(Par_SND[0][61], 10);
    EXPECT_EQ(Par_SND[0][50], 4); // the list is stored, not sent
    EXPECT_TRUE(received().isEmpty());
}

} // namespace
} // namespace last_sections
} // namespace sections
