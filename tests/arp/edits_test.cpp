// Every kind of control of the arpeggiator window, driven by the mouse: the synth receives
// the exact parameter change and holds the value, with the Q's and the microQ's numbering,
// in sound and multi mode; the step bytes keep their other fields.
#include "arp_fixture.h"

namespace arp {
namespace {

using Action = std::function<void(Cont_Arp&)>;

struct Edit {
    const char* name;
    std::vector<std::pair<int, int>> stored;
    Action act;
    int p;
    int v;
};

Action bar(SliderBar* (Cont_Arp::*row)(), int i, int v)
{
    return [=](Cont_Arp& a) { dragBar((a.*row)(), i, v); };
}

const Edit edits[] = {
    {"step type keeps accent", {{328, 2}}, bar(&Cont_Arp::StepS, 0, 3), 328, 2 + 16 * 3},
    {"accent keeps glide and type", {{333, 16 * 5 + 8}}, bar(&Cont_Arp::StepA, 5, 4), 333, 16 * 5 + 8 + 4},
    {"length keeps timing", {{344 + 7, 3}}, bar(&Cont_Arp::StepL, 7, 6), 351, 6 * 16 + 3},
    {"timing clears bit 3", {{359, 16 * 2 + 8 + 1}}, bar(&Cont_Arp::StepT, 15, 5), 359, 16 * 2 + 5},
    {"glide lamp", {{330, 16 * 2 + 1}},
     [](Cont_Arp& a) { QTest::mouseClick(a.AgggLamp(2), Qt::LeftButton, {}, QPoint(5, 5)); }, 330, 16 * 2 + 8 + 1},
    {"slider wheel", {{316, 40}}, [](Cont_Arp& a) { wheel(a.ParC(316), 1); }, 316, 41},
    {"LED", {{322, 0}}, [](Cont_Arp& a) { QTest::mouseClick(a.ParC(322), Qt::LeftButton, {}, QPoint(5, 8)); }, 322, 1},
    {"value menu", {{312, 0}}, [](Cont_Arp& a) { pickMenu(a.ParC(312), 2); }, 312, 2},
    {"pattern length wheel", {{324, 3}}, [](Cont_Arp& a) { wheel(a.ParC(324), -1); }, 324, 2},
};

class ArpEdits : public ArpTest, public ::testing::WithParamInterface<Config> {};

TEST_P(ArpEdits, EachControlSendsItsParameterToTheSynth)
{
    const Config c = GetParam();
    for (const Edit& e : edits) {
        SCOPED_TRACE(e.name);
        open(c.model, c.mode, c.instrument, e.stored);
        e.act(panel());
        const QList<QByteArray> got = received();
        ASSERT_EQ(got.size(), 1);
        EXPECT_EQ(got[0].toHex(' '), change(e.p, e.v).toHex(' '));
        EXPECT_EQ(Par_SND[CUR_INS][e.p], e.v);
        EXPECT_EQ(synthHolds(e.p), e.v);
    }
}

INSTANTIATE_TEST_SUITE_P(Models, ArpEdits, ::testing::ValuesIn(configs), configName);

TEST_F(ArpTest, StepTypeThreeWithAccentTwoIsTheDocumentedMessage)
{
    for (auto [model, bytes] : {std::pair{ModelQ, "f03e0f0020000248 32f7"}, std::pair{ModelMicroQ, "f03e100020000247 32f7"}}) {
        open(model, 0, 0, {{328, 2}});
        dragBar(panel().StepS(), 0, 3);
        const QList<QByteArray> got = received();
        ASSERT_EQ(got.size(), 1);
        EXPECT_EQ(got[0], QByteArray::fromHex(QByteArray(bytes).replace(' ', "")));
        // The bars and lamp show what went out.
        EXPECT_EQ(panel().StepS()->Value[0], 3);
        EXPECT_EQ(panel().StepA()->Value[0], 2);
    }
}

TEST_F(ArpTest, TwoGlideClicksSendTwiceAndEndWhereTheyStarted)
{
    open(ModelQ, 0, 0, {{340, 16 * 7 + 5}});
    GlideLamp* lamp = panel().AgggLamp(12);
    QTest::mouseClick(lamp, Qt::LeftButton, {}, QPoint(5, 5));
    EXPECT_TRUE(lamp->Lit());
    QTest::mouseClick(lamp, Qt::LeftButton, {}, QPoint(5, 5));
    EXPECT_FALSE(lamp->Lit());
    const QList<QByteArray> got = received();
    ASSERT_EQ(got.size(), 2);
    EXPECT_EQ(got[0], change(340, 16 * 7 + 8 + 5));
    EXPECT_EQ(got[1], change(340, 16 * 7 + 5));
    EXPECT_EQ(Par_SND[0][340], 16 * 7 + 5);
}

TEST_F(ArpTest, VocabularyRangesBoundTheWheel)
{
    // Sort order reaches its last value past the design's 2; arp mode stops at its last
    // value 3, not 127.
    open(ModelQ, 0, 0, {{319, 2}, {312, 3}});
    ASSERT_EQ(SP_Max[312], 3);
    ASSERT_GT(SP_Max[319], 2);
    wheel(panel().ParC(319), SP_Max[319]);
    wheel(panel().ParC(312), 2);
    EXPECT_EQ(Par_SND[0][319], SP_Max[319]);
    EXPECT_EQ(Par_SND[0][312], 3);
    EXPECT_EQ(received().size(), SP_Max[319] - 2);
}

} // namespace
} // namespace arp
