// Every family of section panels, driven by the mouse on the real page: each edit reaches
// the simulated synth as the exact parameter change and lands in its edit buffer.
#include "sections_fixture.h"

#include "controls/ParameterValues.h"

namespace sections {
namespace {

using Sections::SectionPanel;
using Action = std::function<void(SectionPanel&)>;

// One mouse edit case: the values stored before activation, the action on the panel, and the
// parameter number and value expected in the single message. qOnly skips the case on the microQ.
struct Edit {
    const char* name;
    View view;
    // Each pair is a parameter number and the value written to the current instrument.
    std::vector<std::pair<int, int>> stored; // values in place before the window is activated
    Action act;
    int p;
    int v; // -1: the value the control ended on
    bool qOnly = false;
};

Action wheelOn(int n, int steps)
{
    return [=](SectionPanel& s) { wheel(s.ParC(n), steps); };
}
Action clickLed(int n)
{
    // The click lands at (5, 8), inside the LED's area near the control's top-left corner.
    return [=](SectionPanel& s) { QTest::mouseClick(s.ParC(n), Qt::LeftButton, {}, QPoint(5, 8)); };
}
Action rowOf(int list, int row)
{
    return [=](SectionPanel& s) { clickRow(s.List(list), row); };
}
Action menuOf(int n, int index)
{
    return [=](SectionPanel& s) { pickMenu(s.ParC(n), index); };
}
// Presses at the knob's horizontal middle and drags right and down. How far the knob turns depends
// on its drag scale, so cases using this action expect the value the control ends on (v = -1).
Action dragKnob(int n)
{
    return [=](SectionPanel& s) {
        Parameter* k = s.ParC(n);
        QTest::mousePress(k, Qt::LeftButton, {}, QPoint(k->width() / 2, 35));
        QTest::mouseMove(k, QPoint(k->width() - 4, 50));
        QTest::mouseRelease(k, Qt::LeftButton, {}, QPoint(k->width() - 4, 50));
    };
}

// Packed cases follow the bit layout traced in the activation tests. For example, "unison row" on
// a stored 1 (mode 1) sends 3×16 + 1 = 49, and "mode row" on 17 sends 16. "trigger menu" sends 36
// from a stored 4 and runs on the Q only, because the trigger is hidden on the microQ.
const Edit edits[] = {
    {"octave menu", PanelRegistry::CN_osc0, {}, menuOf(1, 2), 1, 40},
    {"semi wheel", PanelRegistry::CN_osc1, {{18, 64}}, wheelOn(18, 1), 18, 65},
    {"FM slider wheel", PanelRegistry::CN_osc2, {{39, 10}}, wheelOn(39, -1), 39, 9},
    {"volume drag", PanelRegistry::CN_Amp, {{121, 0}}, dragKnob(121), 121, -1},
    {"amp source row", PanelRegistry::CN_Amp, {}, rowOf(123, 5), 123, 5},
    {"sync LED", PanelRegistry::CN_Snd, {{49, 0}}, clickLed(49), 49, 1},
    {"unison row", PanelRegistry::CN_Snd, {{58, 1}}, rowOf(389, 3), 58, 49},
    {"mode row", PanelRegistry::CN_Snd, {{58, 17}}, rowOf(388, 0), 58, 16},
    {"glide LED", PanelRegistry::CN_Gld, {{53, 0}}, clickLed(53), 53, 1},
    {"glide mode row", PanelRegistry::CN_Gld, {}, rowOf(56, 2), 56, 2},
    {"attack wheel", PanelRegistry::CN_Env0, {{199, 63}}, wheelOn(199, 1), 199, 64},
    {"envelope mode row", PanelRegistry::CN_Env1, {{208, 33}}, rowOf(392, 4), 208, 36},
    {"trigger menu", PanelRegistry::CN_Env2, {{220, 4}}, menuOf(395, 1), 220, 36, true},
    {"cutoff wheel", PanelRegistry::CN_Flt0, {{78, 99}}, wheelOn(78, 1), 78, 100},
    {"filter type row", PanelRegistry::CN_Flt0, {}, rowOf(77, 3), 77, 3},
    {"source menu", PanelRegistry::CN_Flt1, {}, menuOf(109, 3), 109, 3},
    {"drive wheel", PanelRegistry::CN_Flt1, {{101, 10}}, wheelOn(101, 1), 101, 11},
    {"speed wheel", PanelRegistry::CN_Lfo0, {{161, 20}}, wheelOn(161, 1), 161, 21},
    {"shape row", PanelRegistry::CN_Lfo1, {}, rowOf(172, 2), 172, 2},
    {"sync LED", PanelRegistry::CN_Lfo2, {{187, 0}}, clickLed(187), 187, 1},
};

// Runs each edit once for every model, mode and instrument in configs.
class PanelEdits : public SectionsTest, public ::testing::WithParamInterface<Config> {};

TEST_P(PanelEdits, EachControlSendsItsParameterToTheSynth)
{
    const Config c = GetParam();
    start(c.model, c.mode, c.instrument);
    for (const Edit& e : edits) {
        if (e.qOnly && c.model == ModelMicroQ)
            continue;
        SCOPED_TRACE(e.name);
        for (auto [p, v] : e.stored)
            Par_SND[CUR_INS][p] = v;
        // The whole sound display is activated, not just the edited panel, so every section's
        // controls and snapshot reflect the values stored for this case.
        Win::SNDdsp().QSC()->Form_Activate();
        synth->clearLog();
        SectionPanel& s = panel(e.view);
        e.act(s);
        // A value of -1 takes whatever value the control ends on. The greater-than-0 check below
        // then confirms that the drag actually moved the knob off its stored 0.
        const int v = e.v >= 0 ? e.v : s.ParC(e.p)->Value;
        EXPECT_GT(v, 0);
        EXPECT_EQ(received(), QList<QByteArray>{change(e.p, v)});
        EXPECT_EQ(synthHolds(e.p), v);
        EXPECT_EQ(Par_SND[CUR_INS][e.p], v);
    }
}

// With sending held by the guard, every edit that runs on both models must change nothing on the
// wire, even though no values were stored and no activation ran first.
TEST_P(PanelEdits, NothingLeavesWhileSendingIsHeld)
{
    const Config c = GetParam();
    start(c.model, c.mode, c.instrument);
    {
        GonotGuard quiet;
        for (const Edit& e : edits)
            if (!e.qOnly)
                e.act(panel(e.view));
    }
    EXPECT_TRUE(received().isEmpty());
}

INSTANTIATE_TEST_SUITE_P(Models, PanelEdits, ::testing::ValuesIn(configs), configName);

// The same wheel edit is checked against whole messages on the Q (instrument 0) and then on the
// microQ (instrument 4), along with an octave menu pick on the Q.
TEST_F(SectionsTest, TheIssuesExamplesGoOutByteForByte)
{
    start(ModelQ);
    Par_SND[0][78] = 99;
    Win::SNDdsp().QSC()->Form_Activate();
    synth->clearLog();
    wheel(panel(PanelRegistry::CN_Flt0).ParC(78), 1);
    pickMenu(panel(PanelRegistry::CN_osc0).ParC(1), 2);
    EXPECT_EQ(received(), (QList<QByteArray>{hex("f03e0f0020 00 004e64 f7"), hex("f03e0f0020 00 000128 f7")}));

    start(ModelMicroQ, 1, 4);
    Par_SND[4][78] = 99;
    Win::SNDdsp().QSC()->Form_Activate();
    synth->clearLog();
    wheel(panel(PanelRegistry::CN_Flt0).ParC(78), 1);
    EXPECT_EQ(received(), QList<QByteArray>{hex("f03e100020 04 004e64 f7")});
}

// Point 1 of each envelope's graph is dragged right and up in one move, which changes both its
// time (b + 3) and its level (b + 4). Both messages must go out with the time first, and the knobs
// and graph arrays must agree with the stored values.
TEST_F(SectionsTest, ADiagonalGraphDragSendsTheTimeBeforeTheLevel)
{
    for (View v : {PanelRegistry::CN_Env0, PanelRegistry::CN_Env3}) {
        start(ModelQ);
        auto& env = panel<Sections::Cont_Env>(v);
        Envelop* g = env.Env();
        const int b = env.Packed();
        Par_SND[0][b + 3] = 20;
        Par_SND[0][b + 4] = 100;
        env.Form_Activate();
        synth->clearLog();
        const QPoint grab(g->XX[1], g->YY[1]);
        QTest::mousePress(g, Qt::LeftButton, {}, grab);
        QTest::mouseMove(g, grab + QPoint(7, -5));
        QTest::mouseRelease(g, Qt::LeftButton, {}, grab + QPoint(7, -5));
        const int time = Par_SND[0][b + 3], level = Par_SND[0][b + 4];
        EXPECT_EQ(received(), (QList<QByteArray>{change(b + 3, time), change(b + 4, level)}));
        EXPECT_EQ(env.ParC(b + 3)->Value, time);
        EXPECT_EQ(env.ParC(b + 4)->Value, level);
        EXPECT_EQ(g->ValueX[1], time);
        EXPECT_EQ(g->ValueY[1], level);
    }
    // Filter Env: 199 (01 47) before 200 (01 48).
    start(ModelQ);
    Par_SND[0][199] = 20;
    Par_SND[0][200] = 100;
    panel(PanelRegistry::CN_Env0).Form_Activate();
    synth->clearLog();
    Envelop* g = panel(PanelRegistry::CN_Env0).Env();
    // No release follows, so both messages are shown to go out during the move itself. Bytes 5 to
    // 7 of each message carry the parameter number field.
    const QPoint grab(g->XX[1], g->YY[1]);
    QTest::mousePress(g, Qt::LeftButton, {}, grab);
    QTest::mouseMove(g, grab + QPoint(3, -3));
    const QList<QByteArray> got = received();
    ASSERT_EQ(got.size(), 2);
    EXPECT_EQ(got[0].mid(5, 3).toHex(), "000147");
    EXPECT_EQ(got[1].mid(5, 3).toHex(), "000148");
}

// Stored values are set for Env1's seven parameters (211-217); the graph points are then checked
// against the knobs in both directions.
TEST_F(SectionsTest, KnobsMoveTheGraphAndTheGraphMovesTheKnobs)
{
    start(ModelQ);
    auto& env = panel<Sections::Cont_Env>(PanelRegistry::CN_Env1);
    Envelop* g = env.Env();
    for (auto [n, v] : {std::pair{211, 20}, {212, 100}, {213, 30}, {214, 80}, {215, 30}, {216, 50}, {217, 40}})
        Par_SND[0][n] = v;
    env.Form_Activate();
    // After a fill both sustain stretches are 80 long; editing a decay makes its stretch 50.
    EXPECT_EQ(g->ValueX[3], 80);
    EXPECT_EQ(g->ValueX[5], 80);
    wheel(env.ParC(213), 1);
    EXPECT_EQ(g->ValueX[2], env.ParC(213)->Value);
    EXPECT_EQ(g->ValueX[3], 50);
    EXPECT_EQ(g->ValueX[5], 80);
    wheel(env.ParC(214), -1);
    EXPECT_EQ(g->ValueY[2], env.ParC(214)->Value);
    EXPECT_EQ(g->ValueY[3], env.ParC(214)->Value);

    // Sustain 2 dragged up by its point: the knob follows, point 5 keeps the level.
    synth->clearLog();
    // Point 4 is the second sustain level, which the knob at 216 also shows.
    const QPoint grab(g->XX[4], g->YY[4]);
    QTest::mousePress(g, Qt::LeftButton, {}, grab);
    // The graph looks at a vertical move once the pointer's column is known.
    QTest::mouseMove(g, grab + QPoint(0, -3));
    QTest::mouseMove(g, grab + QPoint(0, -6));
    QTest::mouseRelease(g, Qt::LeftButton, {}, grab + QPoint(0, -6));
    EXPECT_EQ(env.ParC(216)->Value, g->ValueY[4]);
    EXPECT_EQ(g->ValueY[5], g->ValueY[4]);
    const QList<QByteArray> got = received();
    ASSERT_FALSE(got.isEmpty());
    EXPECT_EQ(got.last(), change(216, g->ValueY[4]));

    // The longest envelope still ends inside the graph, where its release can be grabbed.
    for (int n : {211, 213, 215, 217})
        Par_SND[0][n] = 127;
    env.Form_Activate();
    EXPECT_LT(g->XX[6], g->width() - 2);
    // Drag units stay one per pixel: four pixels right is four units more release time.
    Par_SND[0][217] = 100;
    env.Form_Activate();
    synth->clearLog();
    const QPoint end(g->XX[6], g->YY[6]);
    QTest::mousePress(g, Qt::LeftButton, {}, end);
    // The drag also goes up 9 pixels, yet only parameter 217 is sent, at 100 + 4 = 104. Moving the
    // release point up or down changes no level.
    QTest::mouseMove(g, end + QPoint(4, -9));
    QTest::mouseRelease(g, Qt::LeftButton, {}, end + QPoint(4, -9));
    EXPECT_EQ(received(), QList<QByteArray>{change(217, 104)});
}

} // namespace
} // namespace sections
