// The browsers with the editor's own commands behind them (no spies): picks, copy and paste
// from the pop-up menu, and the bars, checked at the simulated synth and on the screen.
#include "BanksFixture.h"

#include "app/Menu_Module.h"
#include "app/bars/mQMultiBarCon.h"
#include "app/bars/mQSoundBarCon.h"

using namespace bankstest;

namespace {

class CommandsTest : public BanksTest {
protected:
    void SetUp() override
    {
        BanksTest::SetUp();
        BankBrowsers::ResetCommands();
        // The window's own bar hooks, not the fixture's spies.
        App_Module::wireSubsystems();
    }
};

TEST_F(CommandsTest, SoundPickFetchesTheEditBufferAndCopyPasteWritesABankProgram)
{
    QMain& w = window();
    Menu_Module::EditorAction(128);
    SoundBankCon& sb = soundBank();
    ASSERT_TRUE(sb.isVisible());
    received();

    press(sb.PrGrid(1), 41);
    EXPECT_EQ(received(), QList<QByteArray>({hex("B02001"), hex("C029"), hex("F03E0F0000200000F7")}));
    auto* bar = qobject_cast<mQSoundBarCon*>(w.mQSoundBar());
    ASSERT_NE(bar, nullptr);
    EXPECT_EQ(bar->CurSndN()->text(), "B042");

    // Copy C006 from its menu, paste it onto A004 from that program's menu.
    Migration_Module::PopMeMenuHook = [this](const QStringList& items) {
        menus << items;
        return menus.size() == 1 ? 0 : 1; // "Copy ...", then "Paste ..."
    };
    press(sb.PrGrid(2), 5, Qt::RightButton);
    ASSERT_EQ(Library_Module::COPY_PATCH_COUNT, 1);
    EXPECT_EQ(Library_Module::COPY_PATCH[0].Data, Q_SND[2][5].Data);
    received();

    press(sb.PrGrid(0), 3, Qt::RightButton);
    ASSERT_EQ(menus.size(), 2);
    EXPECT_EQ(menus[1][1], "Paste " + QString::fromLatin1(soundName(2, 5)));
    EXPECT_EQ(Q_SND[0][3].Data, Q_SND[2][5].Data);
    EXPECT_EQ(sb.PrGrid(0)->Cell.at(3, 2), QString::fromLatin1(Q_SND[2][5].Name()));
    received();
    EXPECT_EQ(synth->sound(0, 3), Q_SND[2][5].Data);
    screenshot(w, "main_window_sound_bank");
}

TEST_F(CommandsTest, MultiPickShowsTheMultiInTheMultiBar)
{
    QMain& w = window();
    QMODE = 1;
    Menu_Module::EditorAction(127);
    MultiBankCon& mb = multiBank();
    ASSERT_TRUE(mb.isVisible());
    EXPECT_EQ(mb.geometry(), QRect(0, 75, 440, 540));

    press(mb.MlGrid(0), 4);
    auto* bar = qobject_cast<mQMultiBarCon*>(w.mQMultiBar());
    ASSERT_NE(bar, nullptr);
    EXPECT_EQ(bar->CurMltN()->text(), "005  ");
    EXPECT_EQ(bar->CurMltT()->Text().trimmed(), QString::fromLatin1(multiName(0, 4)));
    EXPECT_EQ(Cur_MPr, 4);
}

} // namespace
