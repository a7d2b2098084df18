// The Top Offspring list, drags and drops with our MIME data, and the window's commands
// (Edit, Write, Copy, Rename, Clear Top Kits, Librarian, Phantom Sound Banks, keys).
#include <QLineEdit>
#include <QScrollBar>

#include "app/AppServices.h"
#include "app/BankBrowsers.h"
#include "banks/MBANK.h"
#include "banks/PhanSnd.h"
#include "genetics/GeneticsFixture.h"
#include "sound/writesnd.h"

using namespace geneticstest;
namespace LM = Library_Module;

namespace {

class Offspring : public GeneticsTest {
protected:
    void SetUp() override { startModel(ModelQ); }
    void TearDown() override
    {
        delete BankManager::Existing();
        Win::destroyPhanSnd();
        LM::ResetLibrarian();
        GeneticsTest::TearDown();
    }
    static mQ_SND sound(const QByteArray& name, unsigned seed, qint64 cat = 0)
    {
        mQ_SND r;
        r.Data = patternedImage(seed);
        r.SetName(name);
        r.Cat = cat;
        return r;
    }
};

TEST_F(Offspring, TopListGrowsToItsLimitAndClearStartsAgain)
{
    SndMut& w = open();
    struct Step {
        int count, height;
        Qt::ScrollBarPolicy bar;
    } steps[] = {{1, 33, Qt::ScrollBarAlwaysOff}, {18, 288, Qt::ScrollBarAlwaysOff}, {19, 336, Qt::ScrollBarAsNeeded},
                 {1001, 336, Qt::ScrollBarAsNeeded}};
    int added = 0;
    for (const Step& s : steps) {
        for (; added < s.count; ++added)
            EXPECT_TRUE(w.AddToTopOf(sound(QByteArray::number(added), unsigned(added))));
        EXPECT_EQ(w.TopList()->height(), s.height) << s.count;
        EXPECT_EQ(w.TopList()->verticalScrollBarPolicy(), s.bar) << s.count;
    }
    EXPECT_TRUE(QTest::qWaitFor([&] { return w.TopList()->verticalScrollBar()->isVisible(); }, 5000));
    const QStringList listed = rows(w.TopList());
    EXPECT_EQ(listed.mid(998), (QStringList{"999:998", "1000:999", "1001:1000"}));
    EXPECT_EQ(TopKids[1000].Name().trimmed(), "1000");
    // The store is full: the 1002nd add changes nothing.
    EXPECT_FALSE(w.AddToTopOf(sound("One Too Many", 5000)));
    EXPECT_EQ(A_____Aq::TopKidsCount, 1001);
    EXPECT_EQ(rows(w.TopList()), listed);
    // An incomplete sound is never kept.
    command(w, "EditClearTopKits");
    EXPECT_EQ(A_____Aq::TopKidsCount, 0);
    EXPECT_EQ(w.TopList()->model()->rowCount(), 0);
    EXPECT_EQ(w.TopList()->height(), 336);
    mQ_SND cut = sound("Cut", 1);
    cut.Data.chop(1);
    EXPECT_FALSE(w.AddToTopOf(cut));
    w.AddToTopOf(sound("Again", 2, 5));
    EXPECT_EQ(rows(w.TopList()), QStringList{"001:Again"});
    EXPECT_EQ(w.TopList()->height(), 33);
    EXPECT_EQ(TopKids[0].Cat, 0);
}

TEST_F(Offspring, DropsAddWhatWasDragged)
{
    SndMut& w = open();
    breed(w, 1);
    w.Kids()->selectRow(9);
    w.BevelButton3()->click();
    EXPECT_EQ(TopKids[0].Data, A_____Aq::MW_Kid[9].Data);

    // A kid dragged out: drag_Prg and the bank manager's drag list hold it.
    w.Kids()->selectRow(20);
    EXPECT_EQ(w.Kids()->startPanelDrag(), LM::PayloadKid);
    EXPECT_EQ(A_____Aq::drag_Prg.Data, A_____Aq::MW_Kid[20].Data);
    ASSERT_EQ(LM::DRAG_PATCH_COUNT, 1);
    EXPECT_EQ(LM::DRAG_PATCH[0].Data, A_____Aq::MW_Kid[20].Data);
    drop(w.TopList(), LM::PayloadKid);
    EXPECT_EQ(TopKids[1].Data, A_____Aq::MW_Kid[20].Data);

    // A Top Offspring row dropped back on its own list, or foreign data: nothing.
    w.TopList()->selectRow(0);
    EXPECT_EQ(w.TopList()->startPanelDrag(), LM::PayloadTop);
    EXPECT_EQ(A_____Aq::drag_Prg.Data, TopKids[0].Data);
    drop(w.TopList(), LM::PayloadTop);
    drop(w.TopList(), LM::PayloadKid, QStringLiteral("text/plain"));
    EXPECT_EQ(A_____Aq::TopKidsCount, 2);

    // The bank manager's drags: every program of a bank drag in order (an incomplete one
    // skipped), the last sound of a library drag.
    LM::BN_Bank = 1;
    Q_SND[1][6].Data.chop(1);
    ASSERT_TRUE(LM::DragFromBank({4, 6, 5}));
    drop(w.TopList(), LM::PayloadBank);
    LM::DRAG_PATCH_COUNT = 0;
    LM::DRAG_PATCH_FUN(sound("Lib First", 61, 5));
    LM::DRAG_PATCH_FUN(sound("Lib Last", 62, 5));
    drop(w.TopList(), LM::PayloadLibrary);
    EXPECT_EQ(rows(w.TopList()).mid(2), (QStringList{"003:Snd 1 4", "004:Snd 1 5", "005:Lib Last"}));
    EXPECT_EQ(TopKids[4].Cat, 0);
    EXPECT_EQ(TopKids[2].Data, Q_SND[1][4].Data);
}

TEST_F(Offspring, CommandsTakeTheHighlightedKidAfterASort)
{
    BankBrowsers::ResetCommands(); // Edit loads into the real editor
    SndMut& w = open();
    breed(w, 1);
    w.AutoA()->setChecked(false);
    w.Kids()->selectRow(16); // "017"
    clickHeading(w.Kids(), 0);
    clickHeading(w.Kids(), 0);
    ASSERT_NE(selectedRow(w.Kids()), 16);
    EXPECT_EQ(w.FocusIndex, 3);
    const mQ_SND kid = A_____Aq::MW_Kid[16];

    LM::Copy_PATCH_FUN(sound("Old A", 70), true);
    LM::Copy_PATCH_FUN(sound("Old B", 71), false);
    command(w, "EditCopy");
    ASSERT_EQ(LM::COPY_PATCH_COUNT, 1);
    EXPECT_EQ(LM::COPY_PATCH[0].Data, kid.Data);
    w.BevelButton3()->click();
    EXPECT_EQ(TopKids[0].Data, kid.Data);
    EXPECT_EQ(w.Kids()->startPanelDrag(), LM::PayloadKid);
    EXPECT_EQ(A_____Aq::drag_Prg.Data, kid.Data);

    // Rename: the kid the dialog was opened for, shown at whatever row holds "017".
    command(w, "EditRename");
    RenWin* dialog = Win::RenWinOpen();
    ASSERT_NE(dialog, nullptr);
    EXPECT_EQ(dialog->RenName()->text().toLatin1(), kid.Name());
    w.Kids()->selectRow(0);
    dialog->RenName()->setText("Kid Seventeen");
    dialog->PushOK()->click();
    EXPECT_EQ(A_____Aq::MW_Kid[16].Name(), QByteArray("Kid Seventeen   "));
    EXPECT_EQ(rows(w.Kids()).at(SndMut::rowOfNumber(w.Kids(), 17)), "017:Kid Seventeen");
    EXPECT_NE(A_____Aq::MW_Kid[127].Name(), QByteArray("Kid Seventeen   ")); // selected at OK

    // Edit: the kid goes to the synth's edit buffer and the editor; the window hides.
    w.Kids()->selectRow(SndMut::rowOfNumber(w.Kids(), 17));
    received();
    w.PushButton1()->click();
    EXPECT_FALSE(w.isVisible());
    EXPECT_TRUE(session->settle());
    EXPECT_EQ(synth->soundEditQLayout(0), A_____Aq::MW_Kid[16].Data);
    for (int p : {1, 100, 364})
        EXPECT_EQ(Par_SND[0][size_t(p)], quint8(A_____Aq::MW_Kid[16].Data[p])) << p;
    Menu_Module::EditorAction(117);
    EXPECT_EQ(w.FocusIndex, 3);
    EXPECT_EQ(SndMut::numberAt(w.Kids(), selectedRow(w.Kids())), 17);
}

TEST_F(Offspring, CommandsActOnTheFocusedListOnly)
{
    SndMut& w = open();
    breed(w, 0);
    w.Kids()->selectRow(3);
    // The second parent list focused: its selected program, from its own bank.
    chooseBank(w.DBSelect(), 3);
    w.PrList(1)->selectRow(8);
    w.PrList(1)->setFocus();
    EXPECT_EQ(w.FocusIndex, 1);
    command(w, "EditCopy");
    EXPECT_EQ(LM::COPY_PATCH[0].Data, Q_SND[3][8].Data);
    command(w, "EditRename"); // parents are not renamed here
    EXPECT_EQ(Win::RenWinOpen(), nullptr);

    // Top Offspring focused with nothing selected there: nothing, although a kid is.
    w.TopList()->setFocus();
    EXPECT_EQ(w.FocusIndex, 2);
    LM::COPY_PATCH_COUNT = 0;
    command(w, "EditCopy");
    command(w, "EditRename");
    w.PushButton1()->click();
    EXPECT_EQ(LM::COPY_PATCH_COUNT, 0);
    EXPECT_EQ(Win::RenWinOpen(), nullptr);
    EXPECT_TRUE(edits.isEmpty());
    EXPECT_TRUE(w.isVisible());

    // Librarian: nothing while a drum-map bank is current, else the bank manager.
    Cur_SBn = 4;
    command(w, "FileLibrarian");
    EXPECT_EQ(BankManager::Existing(), nullptr);
    Cur_SBn = 0;
    command(w, "FileLibrarian");
    ASSERT_NE(BankManager::Existing(), nullptr);
    EXPECT_TRUE(BankManager::Existing()->isVisible());
    command(w, "FilePhantomProgramBanks");
    ASSERT_NE(Win::PhanSndOpen(), nullptr);
    EXPECT_TRUE(Win::PhanSndOpen()->isVisible());
    w.PushButton2()->click();
    ASSERT_TRUE(Win::writesndExists());
    EXPECT_TRUE(Win::writesnd().isVisible());
}

TEST_F(Offspring, SoundGeneticsEntriesOfMainWindowAndBankManagerShowTheWindow)
{
    BankBrowsers::ResetCommands(); // the bank manager's entries run the editor's actions
    auto* mainBar = qobject_cast<NamedMenuBar*>(window().menuBar());
    ASSERT_NE(mainBar, nullptr);
    QAction* fromMain = mainBar->item(QStringLiteral("MnuGene"));
    ASSERT_NE(fromMain, nullptr);
    EXPECT_EQ(fromMain->shortcut(), QKeySequence(QStringLiteral("Ctrl+G")));
    mainBar->refreshStates();
    ASSERT_TRUE(fromMain->isEnabled());
    fromMain->trigger();
    SndMut* w = Win::SndMutOpen();
    ASSERT_NE(w, nullptr);
    EXPECT_TRUE(w->isVisible());
    w->close();
    MBANK* manager = BankManager::Open();
    ASSERT_NE(manager, nullptr);
    QAction* fromManager = manager->menuItem(QStringLiteral("OptionsGenetics"));
    ASSERT_NE(fromManager, nullptr);
    EXPECT_EQ(fromManager->shortcut(), QKeySequence(QStringLiteral("Ctrl+G")));
    fromManager->trigger();
    EXPECT_EQ(Win::SndMutOpen(), w);
    EXPECT_TRUE(w->isVisible());
}

TEST_F(Offspring, KeysPlayNotesAndReturnEdits)
{
    QStringList played;
    AppServices::services().playNoteOn = [&played](const QString& key) { played << key; };
    SndMut& w = open();
    QWidget* focus = QApplication::focusWidget();
    ASSERT_NE(focus, nullptr);
    EXPECT_EQ(focus->window(), &w);
    QTest::keyClick(focus, Qt::Key_Z);
    EXPECT_EQ(played, QStringList{"z"});
    w.PrList(0)->selectRow(4);
    QTest::keyClick(focus, Qt::Key_Return);
    EXPECT_EQ(edits, (QList<std::pair<QByteArray, bool>>{{Q_SND[0][4].Name(), true}}));
    EXPECT_FALSE(w.isVisible());
}

TEST_F(Offspring, ScreenshotsAfterARun)
{
    for (int model : {ModelQ, ModelMicroQ}) {
        startModel(model);
        SndMut& w = open();
        chooseBank(w.DBSelect(), 1);
        w.EXCL(100)->setChecked(true);
        breed(w, 0, 2, 5);
        for (int k : {4, 9, 30}) {
            w.Kids()->selectRow(k);
            w.BevelButton3()->click();
        }
        w.TopList()->selectRow(1);
        EXPECT_EQ(w.TopList()->height(), 63);
        screenshot(w, model == ModelQ ? QStringLiteral("SndMut_Q") : QStringLiteral("SndMut_microQ"));
        EditorState::ResetAll();
    }
}

} // namespace
