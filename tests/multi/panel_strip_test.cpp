// The multi edit panel and the instrument strip, driven through their real controls: what
// the synth receives, what Par_MLT holds, what the controls show.
#include "multi_fixture.h"

#include "controls/ButtonClass.h"
#include "drum/DrumEdit.h"

using namespace multitest;

namespace {

void clickRow(MultiEditCon* panel, int r) { click(panel->Inst(r), QPoint(10, 9)); }
} // namespace

TEST_P(MultiModels, ClickingARowMakesItCurrentAndAsksForItsProgram)
{
    Par_MLT[MultiRecord::instrumentByte(5, 0)] = 4; // a drum map
    clickRow(panel(), 5);
    EXPECT_EQ(CUR_INS, 5);
    for (int r = 0; r < MultiEditCon::Rows; ++r)
        EXPECT_EQ(panel()->Inst(r)->Bold, r == 5) << r;
    EXPECT_EQ(strip()->InstNo()->text(), QStringLiteral("Inst. 6"));
    EXPECT_EQ(sent(), std::vector<std::string>{msg("02 30 05 00")});
    EXPECT_TRUE(main().InstE()->isHidden());
    Win::ShowDrumEdit(); // the drum map's own window
    ASSERT_TRUE(Q_Declar::DrumEdit_ON);
    clearSent();

    // A sound: the sound map comes back and the drum map's window closes.
    Par_MLT[MultiRecord::instrumentByte(5, 0)] = 0;
    clickRow(panel(), 5);
    EXPECT_EQ(sent(), std::vector<std::string>{msg("00 30 05 00")});
    EXPECT_FALSE(main().InstE()->isHidden());
    EXPECT_FALSE(Q_Declar::DrumEdit_ON);
    EXPECT_FALSE(Win::DrumEditExists());

    // A contextual click, and a release on the row's edge, select nothing.
    QTest::mouseClick(panel()->Inst(7), Qt::RightButton, {}, QPoint(10, 9));
    QTest::mouseClick(panel()->Inst(7), Qt::LeftButton, Qt::ControlModifier, QPoint(10, 9));
    click(panel()->Inst(8), QPoint(0, 9));
    EXPECT_EQ(CUR_INS, 5);
    EXPECT_TRUE(sent().empty());
}

TEST_F(MultiFixture, TheHighlightedRowLosesItsBoldFaceWhereverCurInsWent)
{
    clickRow(panel(), 3);
    CUR_INS = 9; // moved elsewhere (an incoming dump)
    clickRow(panel(), 4);
    for (int r = 0; r < MultiEditCon::Rows; ++r)
        EXPECT_EQ(panel()->Inst(r)->Bold, r == 4) << r;
    // Select opens the program picker the app wires at start-up.
    EXPECT_TRUE(panel()->ButtonClass3()->isEnabled());
}

TEST_P(MultiModels, ControllersSendAtOnceAndShowTheirTexts)
{
    panel()->ParM(1)->SetValue(120);
    wheel(panel()->ParM(1), 120, QPoint(100, 25));
    EXPECT_EQ(Par_MLT[1], 121);
    EXPECT_EQ(panel()->ParM(1)->ValueLabel, QStringLiteral("W:GLB"));
    EXPECT_EQ(sent(), std::vector<std::string>{msg("21 00 01 79")});
    EXPECT_TRUE(Q_Multi::SEND_MLT_TIMER);

    // While GONOT is set a controller sends nothing and leaves the flag alone.
    Q_Multi::SEND_MLT_TIMER = false;
    {
        GonotGuard quiet;
        wheel(panel()->ParM(0), 120, QPoint(20, 100));
    }
    EXPECT_TRUE(sent().empty());
    EXPECT_FALSE(Q_Multi::SEND_MLT_TIMER);
}

TEST_P(MultiModels, LevelSendsAChangeAtOnceAndTheWholeMultiAfterTheTimer)
{
    Par_MLT[MultiRecord::instrumentByte(5, 3)] = 99;
    clickRow(panel(), 5);
    clearSent();
    wheel(strip()->control("ParL"), 120, QPoint(34, 34));
    EXPECT_EQ(Par_MLT[145], 100);
    EXPECT_EQ(strip()->control("ParL")->ValueLabel, QStringLiteral("100"));
    EXPECT_EQ(sent(), std::vector<std::string>{msg("21 01 11 64")});
    waitForTimer();
    const std::vector<std::string> dump = sent();
    ASSERT_EQ(dump.size(), 1u);
    EXPECT_EQ(QByteArray::fromHex(QByteArray::fromStdString(dump[0])).size(), 393);
    EXPECT_EQ(synth.multiEdit().at(145), 100);
    EXPECT_FALSE(Q_Multi::SEND_MLT_TIMER);

    // A burst of steps ends in one dump: each step starts the timer over. The steps come
    // back to back, so a loaded machine can't let the timer run out between them.
    for (int k = 0; k < 3; ++k)
        wheel(strip()->control("ParL"), -120, QPoint(34, 34));
    EXPECT_EQ(sent().size(), 3u);
    waitForTimer();
    EXPECT_EQ(sent().size(), 1u);
    EXPECT_EQ(synth.multiEdit().at(145), 97);
}

TEST_F(MultiFixture, ChannelMenuStoresTheValueOfEachItem)
{
    clickRow(panel(), 5);
    struct Case {
        const char* item;
        int value;
        const char* shown;
    };
    for (const Case& c : {Case{"OMNI", 1, "OM"}, Case{"GLOBAL", 0, "GL"}, Case{"Channel 1", 2, "1"}, Case{"Channel 16", 17, "16"}}) {
        clearSent();
        pickMenuItem(QString::fromLatin1(c.item));
        openMenu(strip()->control("InsCh"));
        EXPECT_EQ(menuItems.size(), 18);
        EXPECT_EQ(Par_MLT[MultiRecord::instrumentByte(5, 2)], c.value) << c.item;
        EXPECT_EQ(strip()->control("InsCh")->ValueLabel, QString::fromLatin1(c.shown)) << c.item;
        // A stepped edit with no dump pending sends the whole multi at once, no change.
        const std::vector<std::string> out = sent();
        ASSERT_EQ(out.size(), 1u) << c.item;
        EXPECT_EQ(out[0].size(), 393u * 3 - 1) << c.item;
        EXPECT_EQ(synth.multiEdit().at(MultiRecord::instrumentByte(5, 2)), c.value) << c.item;
    }
    // A dismissed menu changes nothing.
    Migration_Module::PopMeMenuHook = [](const QStringList&) { return -1; };
    openMenu(strip()->control("InsCh"));
    EXPECT_EQ(Par_MLT[MultiRecord::instrumentByte(5, 2)], 17);
    EXPECT_TRUE(sent().empty());
}

TEST_P(MultiModels, StatusFieldsAndFlagsComposeTheirBytes)
{
    PF_MDUMP = 0; // plain parameter changes
    Par_MLT[MultiRecord::instrumentByte(5, 7)] = 2 + 16; // receive "Mid", engine "MUTE"
    clickRow(panel(), 5);
    clearSent();
    pickMenuItem(QStringLiteral("03  S+A"));
    openMenu(strip()->control("InssTx"));
    EXPECT_EQ(menuItems.size(), 4);
    EXPECT_EQ(Par_MLT[MultiRecord::instrumentByte(5, 7)], 30);
    EXPECT_EQ(sent(), std::vector<std::string>{msg("21 01 15 1e")});
    wheel(strip()->control("InsEng"), 120, QPoint(20, 25));
    EXPECT_EQ(Par_MLT[MultiRecord::instrumentByte(5, 7)], 46);
    EXPECT_EQ(strip()->control("InsEng")->ValueLabel, QStringLiteral("SOLO"));
    pickMenuItem(QStringLiteral("00  PLAY"));
    openMenu(strip()->control("InsEng"));
    EXPECT_EQ(menuItems.size(), 3);
    EXPECT_EQ(Par_MLT[MultiRecord::instrumentByte(5, 7)], 14);
    clearSent();

    click(strip()->control("InsFlt", 2), QPoint(5, 8)); // AT
    click(strip()->control("InsFlt", 5), QPoint(5, 8)); // PC
    EXPECT_EQ(sent(), (std::vector<std::string>{msg("21 01 1e 04"), msg("21 01 1e 24")}));
    EXPECT_EQ(Par_MLT[MultiRecord::instrumentByte(5, 16)], 36);
}

TEST_P(MultiModels, EffectKnobsEditTheSoundOrTheDrumMap)
{
    Par_MLT[MultiRecord::instrumentByte(5, 0)] = 3;
    clickRow(panel(), 5);
    clearSent();
    wheel(strip()->control("insFX1"), 120, QPoint(34, 34));
    EXPECT_EQ(Par_SND[5][129], 1);
    EXPECT_EQ(sent(), std::vector<std::string>{msg("20 05 01 01 01")});

    Par_MLT[MultiRecord::instrumentByte(5, 0)] = 4;
    clickRow(panel(), 5);
    clearSent();
    wheel(strip()->control("insFX2"), 120, QPoint(34, 34));
    EXPECT_EQ(Par_drm[305], 1);
    EXPECT_EQ(Par_SND[5][145], 0);
    const std::vector<std::string> out = sent();
    ASSERT_EQ(out.size(), 1u); // the drum map's edit buffer, whole
    EXPECT_EQ(synth.drumEdit().at(305), 1);
}

TEST_F(MultiFixture, RefreshesSendNothingAndKeepGonot)
{
    for (int offset = 0; offset < 22; ++offset)
        Par_MLT[MultiRecord::instrumentByte(6, offset)] = offset + 1;
    CUR_INS = 6;
    Q_Multi::SEND_MLT_TIMER = true;
    strip()->FormActivate();
    EXPECT_FALSE(GONOT);
    {
        GonotGuard quiet;
        strip()->FormActivate();
        EXPECT_TRUE(GONOT);
    }
    EXPECT_TRUE(sent().empty());
    EXPECT_FALSE(strip()->TimerPar()->isActive());
    EXPECT_EQ(strip()->control("InsCh")->Value, 3);
    EXPECT_EQ(strip()->control("InsPat")->Value, 12);
    EXPECT_EQ(strip()->control("InsFlt", 0)->Value, 1); // flags byte 17: PT and the 16 bit
    EXPECT_EQ(strip()->control("InsFlt", 4)->Value, 1);
}

INSTANTIATE_TEST_SUITE_P(Models, MultiModels, ::testing::Values(FakeSynth::ModelQ, FakeSynth::ModelMicroQ), modelName);
