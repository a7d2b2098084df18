// The sound bar and the multi bar: controls, their commands when clicked, hiding and
// restoring, the labels the protocol writes, and buttons disabled until their command exists.
#include "model/QSnapShots.h"
#include "screens_fixture.h"
#include "sound/SNDdsp.h"

using namespace screenstest;

namespace {

class Bars : public ScreensTest {
protected:
    // Left-clicks a bar button and then settles the session, so any request the command sends, and
    // any answer to it, is handled before the caller checks the result. A null button fails the
    // test, but the ASSERT returns only from this helper, not from the calling test.
    void click(QPushButton* b)
    {
        ASSERT_NE(b, nullptr);
        QTest::mouseClick(b, Qt::LeftButton);
        session->settle();
    }
};

TEST_F(Bars, ButtonsLabelsAndTooltips)
{
    struct Expect {
        mQBarCon* bar;
        int index;
        int left;
        const char* caption;
        const char* tooltip;
    };
    // Buttons sit 90 pixels apart from x 250, each 80 by 20 at y 2. The multi bar has no button at
    // index 3, so its Controls is index 4 and takes the 520 slot that Librarian has on the sound
    // bar.
    const Expect expected[] = {
        {soundBar(), 0, 250, "Bank", ""},          {soundBar(), 1, 340, "Edit", ""},
        {soundBar(), 2, 430, "Controls", ""},      {soundBar(), 3, 520, "Librarian", ""},
        {soundBar(), 4, 610, "Make Snap", "Snap Shot of current Sound"},
        {soundBar(), 5, 700, "View Snaps", "View Snap Shots"},
        {multiBar(), 0, 250, "Bank", ""},          {multiBar(), 1, 340, "Edit", ""},
        {multiBar(), 2, 430, "Mixer", ""},         {multiBar(), 4, 520, "Controls", ""},
        {multiBar(), 5, 610, "Make Snap", "Snap Shot of current Sound"},
        {multiBar(), 6, 700, "View Snaps", "View Snap Shots"},
    };
    for (const Expect& e : expected) {
        QPushButton* b = e.bar->Comm(e.index);
        ASSERT_NE(b, nullptr) << e.caption;
        EXPECT_EQ(b->text(), QLatin1String(e.caption));
        EXPECT_EQ(b->geometry(), QRect(e.left, 2, 80, 20)) << e.caption;
        EXPECT_EQ(b->toolTip(), QLatin1String(e.tooltip));
    }
    // The gap in the multi bar's indices is a null pointer, not a hidden button.
    EXPECT_EQ(multiBar()->Comm(3), nullptr);
    EXPECT_TRUE(multiBar()->Comm(0)->isDefault());
    EXPECT_EQ(soundBar()->CurSndN()->text(), QStringLiteral("A001"));
    EXPECT_EQ(soundBar()->StaticText1()->text(), QStringLiteral("Sound:"));
    EXPECT_EQ(multiBar()->CurMltN()->text(), QStringLiteral("001"));
    EXPECT_EQ(multiBar()->StaticText1()->text(), QStringLiteral("Multi:"));
    // The sound name field takes no focus, so clicking it leaves keyboard focus where it was.
    EXPECT_EQ(soundBar()->CurSndT()->geometry(), QRect(106, 3, 136, 22));
    EXPECT_EQ(soundBar()->CurSndT()->focusPolicy(), Qt::NoFocus);
}

TEST_F(Bars, HideAndRestoreSetTheirGeometry)
{
    struct Case {
        mQBarCon* bar;
        QRect working, parked;
    };
    // Each bar has a working rectangle under the menu and a small parked rectangle with a negative
    // y.
    const Case cases[] = {{soundBar(), {0, 45, 875, 30}, {250, -300, 20, 10}},
                          {multiBar(), {-1, 45, 865, 30}, {200, -250, 20, 10}}};
    for (const Case& c : cases) {
        // Each call is made twice in a row, so the second call must give the same visibility and
        // geometry as the first.
        for (int twice = 0; twice < 2; ++twice) {
            c.bar->RestoreME();
            EXPECT_FALSE(c.bar->isHidden());
            EXPECT_EQ(c.bar->geometry(), c.working);
        }
        for (int twice = 0; twice < 2; ++twice) {
            c.bar->HideMe();
            EXPECT_TRUE(c.bar->isHidden());
            EXPECT_EQ(c.bar->geometry(), c.parked);
        }
    }
    // The mode change shows the bar of its mode.
    Menu_Module::EditorAction(118);
    EXPECT_FALSE(multiBar()->isHidden());
    EXPECT_TRUE(soundBar()->isHidden());
    // Returning to sound mode hides the multi bar and puts the sound bar back at its working
    // rectangle.
    Menu_Module::EditorAction(119);
    EXPECT_TRUE(multiBar()->isHidden());
    EXPECT_EQ(soundBar()->geometry(), QRect(0, 45, 875, 30));
}

TEST_F(Bars, SoundBarButtonsPerformTheirCommands)
{
    Menu_Module::EditorAction(119);
    Menu_Module::EditorAction(125);
    // sent() hands back and drains the messages so far, so the check after the click sees only
    // what the click sent.
    sent();
    click(soundBar()->Comm(2)); // Controls, shown on the sound edit screen
    EXPECT_TRUE(Win::SNDdspExists());
    // The Controls click both opens the window and sends one request, the same one the sound edit
    // screen sends.
    EXPECT_EQ(sent(), std::vector<std::string>{"f0 3e 0f 00 00 20 00 00 f7"});
    // Closed here so the window does not stay open through the steps below.
    Win::SNDdsp().close();

    click(soundBar()->Comm(0)); // Bank
    EXPECT_FALSE(main().SoundBank()->isHidden());
    EXPECT_TRUE(main().InstE()->isHidden());
    // The Bank screen hides the sound map and also the Controls button, which belongs only to the
    // edit screen.
    EXPECT_TRUE(soundBar()->Comm(2)->isHidden());

    const int before = Snap_Count;
    // Bank 0 program 0 gets a full sound image before Make Snap, and the snapshot count must then
    // grow by exactly one.
    Q_SND[0][0].Data = Qinitial::Initial_SND();
    click(soundBar()->Comm(4)); // Make Snap
    EXPECT_EQ(Snap_Count, before + 1);
    // Snapshots are cleared so Snap_Count does not carry into other tests.
    QSnapShots::ClearSnapShots();

    // Only the first two letters of the caption count, in any case.
    soundBar()->Comm(4)->setText(QStringLiteral("BAnk it"));
    // Back on the edit screen, so the bank screen shown after the click can only come from the
    // caption "BAnk it" matching Bank.
    Menu_Module::EditorAction(125);
    click(soundBar()->Comm(4));
    EXPECT_FALSE(main().SoundBank()->isHidden());
    // A caption that matches no command makes the click do nothing, so nothing is sent.
    soundBar()->Comm(4)->setText(QStringLiteral("Xy"));
    sent();
    click(soundBar()->Comm(4));
    EXPECT_TRUE(sent().empty());
}

// "Edit" loads the program shown in the bank browser (a drum map as a drum map), or
// reloads the sound being edited; the bar itself sends nothing.
TEST_F(Bars, SoundBarEditLoadsTheBrowsedProgramOrTheEditedSound)
{
    // With the synth silent, no answer arrives to overwrite the buffers this test compares.
    synthAnswers = false;
    QList<int> drumEditor;
    // The registration for 125 records when the drum map editor is asked for.
    EditorActions::set(125, [&] { drumEditor << 125; });
    Menu_Module::EditorAction(119);
    // A 384-byte drum image whose bytes run 0 to 63 and repeat, so it differs from any initial
    // sound.
    QByteArray drums(384, '\0');
    for (int i = 0; i < 384; ++i)
        drums[i] = char(i % 64);
    Q_SND[4][2].Data = drums;
    // Type 1 marks bank 4 program 2 as a drum map; Cur_SBn and Cur_SPr make it the program the
    // browser shows.
    Q_SND[4][2].Type = 1;
    Cur_SBn = 4;
    Cur_SPr = 2;
    sent();
    click(soundBar()->Comm(1));
    EXPECT_EQ(drumEditor, QList<int>{125});
    EXPECT_EQ(Q_Declar::eQ_DRM.Data, drums);
    EXPECT_TRUE(main().SoundBank()->isHidden());
    EXPECT_TRUE(sent().empty());

    // Bank 0 and the edit screen: now Edit copies Par_SND[0] into eQ_SND[0] instead of loading a
    // browsed program.
    Cur_SBn = 0;
    Menu_Module::EditorAction(125);
    QByteArray edited = Qinitial::Initial_SND();
    // Changing one byte makes the edited image differ from Initial_SND, so the check proves it
    // came from Par_SND.
    edited[10] = 77;
    for (int i = 0; i < 384; ++i)
        Par_SND[0][i] = quint8(edited[i]);
    sent();
    click(soundBar()->Comm(1));
    EXPECT_EQ(Q_Declar::eQ_SND[0].Data, edited);
    EXPECT_EQ(sent(), std::vector<std::string>{"f0 3e 0f 00 00 20 00 00 f7"}); // the screen's request only
    // The drum map buffer is emptied so later tests do not start with it.
    Q_Declar::eQ_DRM = mQ_SND{};
}

TEST_F(Bars, MultiBarButtonsPerformTheirCommands)
{
    QList<int> performed;
    // The registration for 50 counts each time the Mixer button performs its command.
    EditorActions::set(50, [&] { performed << 50; });
    Menu_Module::EditorAction(118);
    // Edit on the multi bar shows the instrument strip and makes the Mixer button visible.
    click(multiBar()->Comm(1)); // Edit
    EXPECT_FALSE(main().MultiInst()->isHidden());
    EXPECT_FALSE(multiBar()->Comm(2)->isHidden());
    click(multiBar()->Comm(2)); // Mixer
    EXPECT_EQ(performed, QList<int>{50});
    // Bank shows the multi bank browser and hides the instrument strip again.
    click(multiBar()->Comm(0)); // Bank
    EXPECT_FALSE(main().MultiBank()->isHidden());
    EXPECT_TRUE(main().MultiInst()->isHidden());
}

TEST_F(Bars, ButtonsOfMissingCommandsAreDisabledUntilRegistered)
{
    // At start nothing is registered for these commands, so their buttons are disabled, while the
    // built-in commands at 0, 1, 2 and 4 are enabled.
    EXPECT_FALSE(soundBar()->Comm(3)->isEnabled()); // Librarian
    EXPECT_FALSE(soundBar()->Comm(5)->isEnabled()); // View Snaps
    EXPECT_FALSE(multiBar()->Comm(2)->isEnabled()); // Mixer
    for (int i : {0, 1, 2, 4})
        EXPECT_TRUE(soundBar()->Comm(i)->isEnabled()) << i;
    int shown = 0;
    // One registration for 116 enables View Snaps on both bars at once: index 5 on the sound bar
    // and index 6 on the multi bar.
    EditorActions::set(116, [&] { ++shown; });
    EXPECT_TRUE(soundBar()->Comm(5)->isEnabled());
    EXPECT_TRUE(multiBar()->Comm(6)->isEnabled());
    Menu_Module::EditorAction(119);
    click(soundBar()->Comm(5));
    EXPECT_EQ(shown, 1);
    // Clearing the registry disables the button again, so enabling follows the registry both ways.
    EditorActions::clear();
    EXPECT_FALSE(soundBar()->Comm(5)->isEnabled());
}

TEST_F(Bars, LabelsFollowTheProtocolHooks)
{
    emit SysexViews::views().SetSoundBarLabel(QStringLiteral("D007"));
    // Names and labels are shown exactly as emitted, trailing spaces included; nothing is trimmed.
    emit SysexViews::views().SetSoundBarName(QByteArray("Big Drums      "));
    emit SysexViews::views().SetMultiBarName(QByteArray("Layered Pads"));
    emit SysexViews::views().SetMultiBarLabel(QStringLiteral("042  "));
    EXPECT_EQ(multiBar()->CurMltN()->text(), QStringLiteral("042  "));
    EXPECT_EQ(soundBar()->CurSndN()->text(), QStringLiteral("D007"));
    EXPECT_EQ(soundBar()->CurSndT()->Text(), QStringLiteral("Big Drums      "));
    EXPECT_EQ(multiBar()->CurMltT()->Text(), QStringLiteral("Layered Pads"));
}

} // namespace
