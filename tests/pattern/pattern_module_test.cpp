// The pattern routing without the editor window: what each received or picked value
// shows, what Par_PAT holds and the exact bytes the simulated synth receives.
#include <QCoreApplication>
#include <memory>

#include "midi/Q_Midi.h"
#include "midi/SysexViews.h"
#include "model/Public_Properties_Module.h"
#include "model/QLoadStr.h"
#include "model/Q__Micro.h"
#include "pattern/Pattern_Module.h"
#include "support/EditorTest.h"
#include "support/FakeSynth.h"
#include "support/Hex.h"
#include "support/LoopbackSession.h"
#include "support/ViewHooks.h"

namespace {

using namespace Public_Properties_Module;
using PatDisplay = Pattern_Module::Display;

class PatternTest : public EditorTest {
protected:
    // Every display Pattern_Module asks for is collected into shown, so the tests read displays
    // without an editor window. Strings and micro parameters are loaded before useModel sets the
    // model.
    void SetUp() override
    {
        EditorTest::SetUp();
        QLoadStr::LoadStrings();
        Q__Micro::LoadQMicroPar();
        useModel(FakeSynth::ModelQ);
        Pattern_Module::view.show = [this](const PatDisplay& d) { shown.push_back(d); };
    }
    void TearDown() override
    {
        session.reset();
        EditorTest::TearDown();
    }
    void useModel(int model)
    {
        // Sets the model globally, builds QHEAD from F0 3E and the model byte, and replaces the
        // simulated synth with a fresh one for that model.
        Q_Synth = model;
        QHEAD = QByteArray("\xF0\x3E", 2) + char(model);
        synth = FakeSynth(model);
    }
    void connect()
    {
        // Messages the editor sends reach synth.receive through a loopback port named Synth. Tests
        // that only read displays never connect.
        session = std::make_unique<LoopbackSession>(QStringLiteral("Synth"),
                                                    [this](const QByteArray& m) { return synth.receive(m); });
    }
    QList<QByteArray> sent()
    {
        // Waits for the loopback to settle, then returns and clears the synth's log, so each call
        // sees only what went out since the last.
        EXPECT_TRUE(session->settle());
        QList<QByteArray> out = synth.log();
        synth.clearLog();
        return out;
    }

    FakeSynth synth;
    std::unique_ptr<LoopbackSession> session;
    std::vector<PatDisplay> shown;
};

// A Cell display at (row, col) with text; value -1 means the display carries no value.
PatDisplay cell(int row, int col, const char* text) { return {PatDisplay::Cell, row, col, QString::fromLatin1(text), -1}; }

TEST_F(PatternTest, DisplayRuleTable)
{
    struct Case {
        int p, v;
        bool gonot;
        PatDisplay want;
    };
    // Step cases fit p = 24 + 16*(col-1) + field, with the row from rowOfField. For example, 521 =
    // 24 + 16*31 + 1 is step 32, field 1: row 4, col 32. Fields 0, 2 and 3 show v-64, and note
    // fields show a name (60 is C3). Length is stored as at most 31 and shown plus one. Line value
    // 16 selects row 0 and 28 selects row 12, while 0 and 29 select none.
    const Case cases[] = {
        {24, 64, true, cell(2, 1, "0")},
        {24, 0, true, cell(2, 1, "-64")},
        {24, 127, false, cell(2, 1, "63")},
        {521, 100, true, cell(4, 32, "100")},
        {26, 70, true, cell(6, 1, "6")},
        {27, 60, true, cell(8, 1, "-4")},
        {28, 0, true, cell(10, 1, "1/64")},
        {28, 26, true, cell(10, 1, "4 BR")},
        {28, 27, true, cell(10, 1, "")},      // no text past the table: an empty cell
        {29, 127, true, cell(12, 1, "")},
        {30, 1, true, {PatDisplay::CurrentCell, 14, 1, {}, -1}},
        {31, 5, true, {}},                     // field 7 has no row
        {64, 60, true, cell(16, 3, "C3")},
        {71, 0, true, cell(30, 3, "C-2")},
        {535, 127, true, cell(30, 32, "G8")},
        {5, 28, true, {PatDisplay::LineRow, -1, -1, {}, 12}},
        {5, 16, true, {PatDisplay::LineRow, -1, -1, {}, 0}},
        {5, 28, false, {}},                    // a pick is not echoed back to the list
        {5, 0, true, {PatDisplay::LineRow, -1, -1, {}, -1}}, // an all-zero pattern: no row
        {5, 29, true, {PatDisplay::LineRow, -1, -1, {}, -1}},
        {1, 15, true, {PatDisplay::Length, -1, -1, "16", 15}},
        {1, 40, true, {PatDisplay::Length, -1, -1, "32", 31}}, // stored as 31, shown as stored
        {1, 40, false, {PatDisplay::Length, -1, -1, "32", -1}},
        {0, 9, true, {}},
        {2, 1, true, {}},
        {12, 65, true, {}}, // name bytes
        {23, 65, true, {}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << "p " << c.p << " v " << c.v << " gonot " << c.gonot);
        const PatDisplay d = Pattern_Module::DisplayOf(c.p, c.v, c.gonot);
        EXPECT_EQ(d.kind, c.want.kind);
        EXPECT_EQ(d.row, c.want.row);
        EXPECT_EQ(d.col, c.want.col);
        EXPECT_EQ(d.text.toStdString(), c.want.text.toStdString());
        EXPECT_EQ(d.value, c.want.value);
    }
}

TEST_F(PatternTest, StepRowsCoverEveryFieldButSeven)
{
    // Rows run 2 to 14 for fields 0 to 6 and 16 to 30 for fields 8 to 15. Field 7 has none; 2*7+2
    // would be 16, the row of field 8.
    for (int f = 0; f < 16; ++f) {
        const Pattern_Module::StepRow* r = Pattern_Module::rowOfField(f);
        if (f == 7) {
            EXPECT_EQ(r, nullptr);
            continue;
        }
        ASSERT_NE(r, nullptr) << f;
        EXPECT_EQ(r->row, f >= 8 ? 2 * f : 2 * f + 2) << f;
    }
    EXPECT_STREQ(Pattern_Module::StepRows.front().title, "Cutoff");
    EXPECT_STREQ(Pattern_Module::StepRows.back().title, "Note 8");
}

TEST_F(PatternTest, ReceivedDumpFillsParPatShowsItAndSendsNothing)
{
    connect();
    QByteArray image = synth.patternEdit();
    // The length byte gets 40, above the largest stored length, and the line parameter byte gets
    // 28, which selects row 12.
    image[1] = char(40);
    image[5] = char(28);
    synth.patternEdit() = image;
    onlyListener(&SysexViews::Views::PatternParameter, Pattern_Module::Pattern_Parameter);
    bool timerTouched = false;
    Pattern_Module::view.stopDumpTimer = [&] { timerTouched = true; };
    Q_Midi::Pattern_Dump(synth.patternDump(0x20, 0));

    EXPECT_FALSE(GONOT);
    QByteArray expected = image;
    // The received length 40 is stored as 31 while the display reads "32"; every other byte is
    // kept as received.
    expected[1] = char(31);
    EXPECT_EQ(Pattern_Module::Collect_PAT(), expected);
    // There is one display per image byte. The dump sends nothing back and leaves the dump timer
    // alone.
    EXPECT_EQ(shown.size(), size_t(PatternImageSize));
    EXPECT_EQ(shown[5].value, 12); // " TRANSPOSE"
    EXPECT_EQ(shown[1].text, "32");
    EXPECT_FALSE(timerTouched);
    EXPECT_TRUE(sent().isEmpty());
}

TEST_F(PatternTest, PickedValuesSendParameterMessages)
{
    connect();
    // A pick with GONOT off updates Par_PAT and sends one parameter message, which the fake synth
    // applies to its edit buffer.
    Pattern_Module::Pattern_Parameter(5, 20); // " NOTE 1"
    EXPECT_EQ(sent(), QList<QByteArray>{Hex("F03E0F0023000514F7")});
    EXPECT_EQ(synth.patternEdit().at(5), char(20));
    EXPECT_EQ(Par_PAT[5], 20);

    // After a line parameter with no row (0), later picks are still sent.
    {
        // Under the guard the no-row value 0 is stored without being sent, and it doesn't stop the
        // next pick from going out.
        GonotGuard quiet;
        Pattern_Module::Pattern_Parameter(5, 0);
    }
    EXPECT_TRUE(sent().isEmpty());
    Pattern_Module::Pattern_Parameter(5, 28);
    EXPECT_EQ(sent(), QList<QByteArray>{Hex("F03E0F002300051CF7")});

    const struct {
        int p;
        const char* address;
    } addresses[] = {{128, "0100"}, {255, "017F"}, {300, "022C"}, {535, "0417"}};
    for (const auto& a : addresses) {
        Pattern_Module::Pattern_Parameter(a.p, 64);
        EXPECT_EQ(sent(), QList<QByteArray>{Hex("F03E0F0023") + Hex(a.address) + Hex("40F7")}) << a.p;
        EXPECT_EQ(synth.patternEdit().at(a.p), char(64)) << a.p;
    }

    // Indexes outside 0 to 535 are dropped without a message.
    Pattern_Module::Pattern_Parameter(536, 1);
    Pattern_Module::Pattern_Parameter(-1, 1);
    EXPECT_TRUE(sent().isEmpty());
}

TEST_F(PatternTest, AutoDumpDefersToTheTimerAndSendsNothingNow)
{
    connect();
    int stops = 0, starts = 0;
    // With auto dump on, each pick stops and restarts the dump timer and sends nothing yet;
    // Par_PAT still keeps the last pick, 22.
    Pattern_Module::view.autoDump = [] { return true; };
    Pattern_Module::view.stopDumpTimer = [&] { ++stops; };
    Pattern_Module::view.startDumpTimer = [&] { ++starts; };
    for (int i = 0; i < 3; ++i)
        Pattern_Module::Pattern_Parameter(5, 20 + i);
    EXPECT_EQ(stops, 3);
    EXPECT_EQ(starts, 3);
    EXPECT_TRUE(sent().isEmpty());
    EXPECT_EQ(Par_PAT[5], 22);
}

TEST_F(PatternTest, CurrentPatternDumpCarriesParPatForBothModels)
{
    for (int model : {FakeSynth::ModelQ, FakeSynth::ModelMicroQ}) {
        SCOPED_TRACE(model);
        // Drops the previous model's session before the synth it forwards to is replaced.
        session.reset();
        useModel(model);
        connect();
        Par_PAT.fill(0);
        Pattern_Module::Send_Current_Pattern();
        QList<QByteArray> out = sent();
        ASSERT_EQ(out.size(), 1);
        EXPECT_EQ(out[0], Hex("F03E") + char(model) + Hex("00132000") + QByteArray(536, '\0') + Hex("00F7"));

        QByteArray image = FakeSynth(model).patternEdit();
        image[1] = char(15);
        // Sets length 15 and the name "Groove 1" in bytes 8 to 15. The 545 bytes are the 7-byte
        // head, the 536-byte image and two closing bytes.
        image.replace(8, 8, "Groove 1");
        for (int i = 0; i < image.size(); ++i)
            Par_PAT[i] = quint8(image[i]);
        Pattern_Module::Send_Current_Pattern();
        out = sent();
        ASSERT_EQ(out.size(), 1);
        EXPECT_EQ(out[0].size(), 545);
        EXPECT_EQ(out[0].mid(7, 536), image);
        EXPECT_EQ(synth.patternEdit(), image);
    }
}

} // namespace
