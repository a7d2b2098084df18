// The bank grids' pop-up menus, opened with real right-clicks: their items and the command
// each item raises.
#include "BanksFixture.h"

#include "files/Library_Module.h"

using namespace bankstest;

namespace {

class MenusTest : public BanksTest {};

// Each case opens the program's menu with a real right-click, picks one entry by index and checks
// the command raised; index -1 picks no entry, and the "-" separators and the empty second entry
// raise nothing.
TEST_F(MenusTest, SoundMenuNamesTheClickedProgramAndEachItemRaisesItsCommand)
{
    SoundBankCon& sb = soundBank();
    sb.RestoreME();
    const QString n = QString::fromLatin1(soundName(2, 5));
    // Nine entries, with "-" separators at indices 2, 4 and 6; the second entry is empty because
    // nothing has been copied yet.
    const QStringList expected = {"Copy " + n, "",     "-", "Rename " + n, "-", "Edit " + n, "-",
                                  "Load Single Sound " + n, "Save " + n};

    struct Case {
        int item;
        QList<qint64> actions;
        bool edits;
    };
    // Copy raises 300, Rename 399, Load Single Sound 502 and Save 501; Edit raises no command and
    // instead loads the program into the editor.
    const Case cases[] = {
        {-1, {}, false}, {0, {300}, false}, {1, {}, false}, {2, {}, false},   {3, {399}, false},
        {5, {}, true},   {7, {502}, false}, {8, {501}, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.item);
        menus.clear();
        actions.clear();
        edits.clear();
        // Set before the press, so the fixture's menu handler answers with this index.
        menuChoice = c.item;
        press(sb.PrGrid(2), 5, Qt::RightButton);
        ASSERT_EQ(menus.size(), 1);
        EXPECT_EQ(menus[0], expected);
        actions.removeAll(110); // the selection's own request
        EXPECT_EQ(actions, c.actions);
        // Edit loads the program the click made current, without sending it.
        QList<std::pair<QByteArray, bool>> expectedEdits;
        if (c.edits)
            expectedEdits << std::pair(soundName(2, 5).leftJustified(16, ' '), false);
        EXPECT_EQ(edits, expectedEdits);
        // In sound mode the right-click also makes the clicked program current, whichever entry is
        // then chosen.
        EXPECT_EQ(Cur_SBn, 2);
        EXPECT_EQ(Cur_SPr, 5);
    }
}

TEST_F(MenusTest, MultiMenuHasSixEntriesAndRaisesTheMultiCommands)
{
    MultiBankCon& mb = multiBank();
    mb.move(0, 75);
    mb.RestoreME();
    const QString n = QString::fromLatin1(multiName(1, 20));
    // The multi menu has only six entries: Copy raises 400, Rename 499, and Edit raises 126 as a
    // command rather than loading an editor.
    const QList<std::pair<int, QList<qint64>>> cases = {{0, {400}}, {1, {}}, {3, {499}}, {5, {126}}, {-1, {}}};
    for (const auto& [item, expected] : cases) {
        SCOPED_TRACE(item);
        menus.clear();
        actions.clear();
        menuChoice = item;
        press(mb.MlGrid(1), 20, Qt::RightButton);
        ASSERT_EQ(menus.size(), 1);
        EXPECT_EQ(menus[0], QStringList({"Copy " + n, "", "-", "Rename " + n, "-", "Edit " + n}));
        EXPECT_EQ(actions, expected);
        EXPECT_EQ(Cur_MBn, 1);
        EXPECT_EQ(Cur_MPr, 20);
    }
}

TEST_F(MenusTest, OutsideSoundModeTheMenuActsOnTheProgramItNamesAndChangesNothingElse)
{
    // In multi mode, and on the drum-slot picker, a right-click only selects for the menu:
    // the multi, the synth, the current program and the sound bar stay as they were, and
    // the command acts on the program the menu names.
    for (bool drumSlots : {false, true}) {
        SCOPED_TRACE(drumSlots ? "drum-slot picker" : "multi mode");
        // A QMODE of 1 is multi mode; the drum-slot picker runs in sound mode with DrumOn set on
        // the bank.
        QMODE = drumSlots ? 0 : 1;
        SoundBankCon& sb = soundBank();
        sb.RestoreME();
        sb.DrumOn = drumSlots;
        Cur_SBn = 1;
        Cur_SPr = 9;
        // A snapshot of the multi, so that any assignment made by the click would show up as a
        // difference.
        const auto multi = Par_MLT;
        // Empties the received messages, so the later isEmpty check sees only what these clicks
        // sent.
        received();
        soundBar.clear();
        actions.clear();
        QList<std::pair<int, int>> during;
        // Records the current program at the moment each command runs, which differs from the
        // current program before and after the click.
        BankBrowsers::RunAction = [&](qint64 n) {
            actions << n;
            during << std::pair{Cur_SBn, Cur_SPr};
        };
        for (int item : {0, 3}) { // Copy, Rename
            menuChoice = item;
            press(sb.PrGrid(item == 0 ? 3 : 5), item == 0 ? 30 : 10, Qt::RightButton);
        }
        EXPECT_EQ(actions, (QList<qint64>{300, 399}));
        // While a command runs, the clicked program is current: bank 3, program 30 for Copy and
        // bank 5, program 10 for Rename. Afterwards the current program goes back to bank 1,
        // program 9.
        EXPECT_EQ(during, (QList<std::pair<int, int>>{{3, 30}, {5, 10}}));
        EXPECT_EQ(Cur_SBn, 1);
        EXPECT_EQ(Cur_SPr, 9);
        EXPECT_EQ(Par_MLT, multi) << "nothing assigned";
        EXPECT_TRUE(received().isEmpty()) << "nothing sent";
        EXPECT_TRUE(soundBar.isEmpty());
        EXPECT_TRUE(told.isEmpty()) << "no drum-map refusal for a menu";
        EXPECT_EQ(sb.PrGrid(5)->Row, 10) << "the row stays highlighted for its menu";
        // Reset so that the next case and the next test start without the picker.
        sb.DrumOn = false;
    }
}

} // namespace

namespace {

TEST_F(MenusTest, PasteItemNamesTheFirstClipboardEntryTrimmed)
{
    // Records with 384 zeroed data bytes are enough for SetName; the leading spaces test the
    // trimming.
    mQ_SND clip;
    clip.Data = QByteArray(384, '\0');
    clip.SetName("  Clip Sound");
    mQ_MLT clipMulti;
    clipMulti.Data = QByteArray(384, '\0');
    clipMulti.SetName("Clip Multi");
    // The second sound copy, taken from Q_SND[0][0], comes after this one, and the Paste entry
    // must still name this first entry.
    Library_Module::Copy_PATCH_FUN(clip, true);
    Library_Module::Copy_PATCH_FUN(Q_SND[0][0], false);
    Library_Module::Copy_MULTI_FUN(clipMulti, true);
    // Index 1 is the Paste entry on both the sound menu and the multi menu.
    menuChoice = 1;

    SoundBankCon& sb = soundBank();
    sb.RestoreME();
    press(sb.PrGrid(0), 2, Qt::RightButton);
    MultiBankCon& mb = multiBank();
    mb.move(0, 75);
    mb.RestoreME();
    press(mb.MlGrid(0), 2, Qt::RightButton);

    ASSERT_EQ(menus.size(), 2);
    EXPECT_EQ(menus[0][1], "Paste Clip Sound");
    EXPECT_EQ(menus[1][1], "Paste Clip Multi");
    actions.removeAll(110);
    // Paste raises 389 from the sound menu and 489 from the multi menu.
    EXPECT_EQ(actions, QList<qint64>({389, 489}));
}

} // namespace
