// The four main-window screens: which containers each shows where, what it hides, the
// flags it keeps, the bar buttons it shows and what it asks the synth for.
#include "app/BankBrowsers.h"
#include "files/File_Module.h"
#include "screens_fixture.h"

using namespace screenstest;

namespace {

// A container expected to be visible, with the geometry it must have.
struct Visible {
    const char* name;
    QRect geometry;
};

// One switching scenario: the screen numbers to switch to in order, what must then be visible, the
// requests sent, and the five flags in the order of Containers.
struct SwitchCase {
    const char* what;
    std::function<void()> setup;
    QList<qint64> screens;
    QList<Visible> shown; // every other container is hidden
    std::vector<std::string> requests;
    // Cont_SoundBank_ON, Cont_MultiBank_ON, Cont_MultiEdit_ON, Cont_MultiInst_ON, Cont_InstE_ON
    std::array<bool, 5> flags;
    QList<int> registry = {}; // the drum map editor's showing
    // Runs once, right after the first switch, to change the state before the second.
    std::function<void()> afterFirst = {};
};

// The five containers checked, in the same order as the flags.
const char* const Containers[] = {"SoundBank", "MultiBank", "MultiEdit", "MultiInst", "InstE"};

class ScreenSwitch : public ScreensTest {};

TEST_F(ScreenSwitch, EachScreenShowsItsContainersAndAsksForItsBuffer)
{
    const QRect bankScreen(0, 75, 995, 540), mapAlone(0, 75, 802, 456);
    // In multi edit the list is 219 wide on the left, the instrument strip 84 high sits to its
    // right, and the sound map starts below the strip at y 159, which is 75 plus 84.
    const QRect multiBank(0, 75, 440, 540), editBeside(440, 75, 219, 540), editLeft(0, 75, 219, 540),
        strip(219, 75, 802, 84), mapBelow(219, 159, 802, 456);
    // Flags stay set after their screen is left: "sound bank after multi edit" still has MultiEdit
    // and InstE set while only the sound bank is visible.
    const SwitchCase cases[] = {
        {"sound bank, twice", {}, {128, 128}, {{"SoundBank", bankScreen}}, {}, {true, false, false, false, false}},
        {"sound edit in sound mode", {}, {128, 125}, {{"InstE", mapAlone}}, {"f0 3e 0f 00 00 20 00 00 f7"},
         {true, false, false, false, true}},
        {"sound edit twice asks twice", [] { QMODE = 1; CUR_INS = 5; }, {125, 125}, {{"InstE", mapAlone}},
         {"f0 3e 0f 00 00 30 05 00 f7", "f0 3e 0f 00 00 30 05 00 f7"}, {false, false, false, false, true}},
        {"drum bank: the drum editor instead", [] { Cur_SBn = 4; }, {128, 125}, {}, {},
         {true, false, false, false, false}, {125}},
        {"drum bank over the sound map keeps it", {}, {125, 125}, {{"InstE", mapAlone}},
         {"f0 3e 0f 00 00 20 00 00 f7"}, {false, false, false, false, true}, {125}, [] { Cur_SBn = 5; }},
        {"multi bank", [] { QMODE = 1; }, {127}, {{"MultiBank", multiBank}, {"MultiEdit", editBeside}},
         {"f0 3e 0f 00 01 20 00 00 f7"}, {false, true, true, false, false}},
        {"multi edit after multi bank", [] { QMODE = 1; CUR_INS = 3; }, {127, 126},
         {{"MultiEdit", editLeft}, {"MultiInst", strip}, {"InstE", mapBelow}},
         {"f0 3e 0f 00 01 20 00 00 f7", "f0 3e 0f 00 00 30 03 00 f7"}, {false, true, true, true, true}},
        {"multi bank after multi edit", [] { QMODE = 1; }, {126, 127},
         {{"MultiBank", multiBank}, {"MultiEdit", editBeside}},
         {"f0 3e 0f 00 00 30 00 00 f7", "f0 3e 0f 00 01 20 00 00 f7"}, {false, true, true, false, true}},
        {"multi edit on a drum-map instrument hides the map",
         [] { QMODE = 1; CUR_INS = 2; Par_MLT[MultiRecord::bankByte(2)] = 4; }, {126},
         {{"MultiEdit", editLeft}, {"MultiInst", strip}}, {"f0 3e 0f 00 02 30 02 00 f7"},
         {false, false, true, true, true}},
        {"sound bank after multi edit", [] { QMODE = 1; }, {126, 128}, {{"SoundBank", bankScreen}},
         {"f0 3e 0f 00 00 30 00 00 f7"}, {true, false, true, false, true}},
        {"no screen numbers", [] {}, {124, 129, 0, -128}, {}, {}, {false, false, false, false, false}},
    };
    for (const SwitchCase& c : cases) {
        SCOPED_TRACE(c.what);
        // Each case starts from a fresh fixture, so screens, flags and registrations do not carry
        // over.
        TearDown();
        SetUp();
        synthAnswers = false;
        QList<int> performed;
        // Records when the drum map editor is asked for in place of the sound map.
        EditorActions::set(125, [&] { performed << 125; });
        if (c.setup)
            c.setup();
        for (qsizetype i = 0; i < c.screens.size(); ++i) {
            Menu_Module::Switch_Edit_Screen(c.screens[i]);
            if (i == 0 && c.afterFirst)
                c.afterFirst();
        }
        // Every container not listed must be hidden, and every listed one must be visible at its
        // exact rectangle.
        for (const char* name : Containers) {
            QWidget* w = main().component(*ScreenComponents::screenNamed(QLatin1String(name)));
            ASSERT_NE(w, nullptr) << name;
            const auto it = std::find_if(c.shown.begin(), c.shown.end(),
                                         [&](const Visible& v) { return qstrcmp(v.name, name) == 0; });
            if (it == c.shown.end()) {
                EXPECT_TRUE(w->isHidden()) << name;
            } else {
                EXPECT_FALSE(w->isHidden()) << name;
                EXPECT_EQ(w->geometry(), it->geometry) << name;
            }
        }
        EXPECT_EQ(sent(), c.requests);
        const std::array<bool, 5> flags{Cont_SoundBank_ON, Cont_MultiBank_ON, Cont_MultiEdit_ON, Cont_MultiInst_ON,
                                        Cont_InstE_ON};
        EXPECT_EQ(flags, c.flags);
        EXPECT_EQ(performed, c.registry);
    }
}

TEST_F(ScreenSwitch, BarButtonsFollowTheScreen)
{
    QPushButton* controls = soundBar()->Comm(2);
    QPushButton* mixer = multiBar()->Comm(2);
    QPushButton* multiControls = multiBar()->Comm(4);
    // At start the multi bar's Mixer and Controls buttons are hidden.
    EXPECT_TRUE(mixer->isHidden());
    EXPECT_TRUE(multiControls->isHidden());

    Menu_Module::Switch_Edit_Screen(128);
    EXPECT_TRUE(controls->isHidden());
    Menu_Module::Switch_Edit_Screen(125);
    EXPECT_FALSE(controls->isHidden());
    // With bank 5 selected, the sound edit screen hides the Controls button.
    Cur_SBn = 5;
    Menu_Module::Switch_Edit_Screen(125);
    EXPECT_TRUE(controls->isHidden());

    Menu_Module::Switch_Edit_Screen(126);
    EXPECT_FALSE(mixer->isHidden());
    EXPECT_FALSE(multiControls->isHidden());
    Menu_Module::Switch_Edit_Screen(127);
    EXPECT_TRUE(mixer->isHidden());
    EXPECT_TRUE(multiControls->isHidden());
}

TEST_F(ScreenSwitch, MultiEditMarksTheCurrentInstrumentOnly)
{
    synthAnswers = false;
    QMODE = 1;
    CUR_INS = 7;
    Menu_Module::Switch_Edit_Screen(126);
    // SetInstument changes CUR_INS and makes row 9 the only bold row.
    multiEdit()->SetInstument(9);
    EXPECT_EQ(CUR_INS, 9);
    for (int i = 0; i < MultiEditCon::Rows; ++i)
        EXPECT_EQ(multiEdit()->Inst(i)->Bold, i == 9) << i;
    // Out of range: nothing changes and nothing is asked.
    sent();
    // 16 and -1 are rejected, so CUR_INS stays at 9 and no request is sent.
    multiEdit()->SetInstument(16);
    multiEdit()->SetInstument(-1);
    EXPECT_EQ(CUR_INS, 9);
    EXPECT_TRUE(sent().empty());

    // With the multi bank browser shown the sound map is left as it is.
    Menu_Module::Switch_Edit_Screen(127);
    sent();
    // Instrument 4 plays a sound of bank 0, yet on the multi bank screen the sound map stays
    // hidden; only the request is sent.
    Par_MLT[MultiRecord::bankByte(4)] = 0;
    multiEdit()->SetInstument(4);
    EXPECT_TRUE(soundMap()->isHidden());
    EXPECT_EQ(sent(), std::vector<std::string>{"f0 3e 0f 00 00 30 04 00 f7"});
}

// The answers to the screens' requests reach the bar, the rows and the sound map.
TEST_F(ScreenSwitch, AnswersFillTheBarsRowsAndMap)
{
    for (int i = 0; i < MultiEditCon::Rows; ++i)
        synth.multiEdit()[MultiRecord::bankByte(i)] = 0; // every instrument plays a sound of bank A
    Menu_Module::EditorAction(118); // multi mode: multi bank screen, multi edit buffer asked for
    session->settle();
    // Processing events lets the queued updates reach the widgets before their text is read.
    QCoreApplication::processEvents();
    // The name field is padded, so it is trimmed before comparing.
    EXPECT_EQ(multiBar()->CurMltT()->Text().trimmed(), QStringLiteral("0001 FAKE MULTI"));

    Menu_Module::EditorAction(126);
    session->settle();
    QCoreApplication::processEvents();
    EXPECT_TRUE(multiEdit()->Inst(0)->Caption.contains(QStringLiteral("A001 FAKE SOUND"))) << multiEdit()->Inst(0)->Caption.toStdString();
    EXPECT_EQ(soundMap()->Name(), QStringLiteral("A001 FAKE SOUND"));
}

TEST_F(ScreenSwitch, Screenshots)
{
    // Screenshots are taken only when the environment variable is set; otherwise the test is
    // skipped.
    if (qEnvironmentVariable("QFORGE_SCREENSHOTS").isEmpty())
        GTEST_SKIP() << "QFORGE_SCREENSHOTS not set";
    // The real bank browsers, filled with the factory banks.
    Win::destroyQMain();
    // The real browsers are installed before the factory banks are loaded, so they show that data.
    BankBrowsers::Install();
    File_Module::PreLoadEditor(File_Module::FactoryText(15));
    const char* letters[] = {"A", "B", "C", "X", "D", "E"};
    // The six bank rows are given the letters A, B, C, X, D and E, in that order.
    for (int i = 0; i < 6; ++i)
        BankSName[i] = QString::fromLatin1(letters[i]);
    main().show();
    File_Module::Reset_Bank_Controls();
    // Sound mode and the sound bank screen are set before the first shot; each later shot waits
    // for settling and events so the answers are drawn.
    Menu_Module::EditorAction(119);
    Menu_Module::EditorAction(128);
    saveShot(&main(), "screen_sound_bank");
    Menu_Module::EditorAction(125);
    session->settle();
    QCoreApplication::processEvents();
    saveShot(&main(), "screen_sound_edit");
    saveShot(soundBar(), "bar_sound");
    Menu_Module::EditorAction(118);
    session->settle();
    QCoreApplication::processEvents();
    saveShot(&main(), "screen_multi_bank");
    Menu_Module::EditorAction(126);
    session->settle();
    QCoreApplication::processEvents();
    saveShot(&main(), "screen_multi_edit");
    saveShot(multiBar(), "bar_multi");
}

} // namespace
