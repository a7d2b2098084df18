// The offline multi banks: auditions reach the multi edit buffer and the editor only, and
// the menu commands fill, copy, rename, sort and dump the shown bank.
#include <QCheckBox>
#include <QLineEdit>
#include <QListWidget>

#include "support/MenuCommand.h"
#include "app/menus/Menu_PhanMlt.h"
#include "banks/M_Trn.h"
#include "banks/OfflineMultis.h"
#include "banks/PhanMlt.h"
#include "banks/TransferDialogs.h"
#include "controls/BCGridVoice.h"
#include "midi/Q_Midi.h"
#include "model/Q_Declar.h"
#include "model/Qinitial.h"
#include "files/PhantomFiles.h"
#include "offline/OfflineFixture.h"

using namespace offlinetest;

namespace {

class PhanMltTest : public OfflineTest {
protected:
    void TearDown() override
    {
        delete Win::PhanMltOpen();
        TransferDialogs::Reset();
        OfflineTest::TearDown();
    }
    PhanMlt& open()
    {
        window();
        PhanMlt& w = Win::PhanMlt();
        w.show();
        return w;
    }
    static mQ_MLT namedMulti(const QByteArray& name)
    {
        mQ_MLT r;
        r.Data = QByteArray(384, '\2');
        r.SetName(name);
        return r;
    }
    static void command(PhanMlt& w, const char* name) { runMenuCommand(w, name); }
    static QByteArray name(int slot) { return PhanM[0][size_t(slot)].Name().trimmed(); }
};

TEST_F(PhanMltTest, AuditionGoesToTheEditBufferAndEditorOnly)
{
    PhanMlt& w = open();
    EXPECT_EQ(w.windowTitle(), "Multi Banks");
    EXPECT_EQ(w.Combo1()->count(), 15);
    EXPECT_EQ(w.LMlGrid()->Cell.at(0, 0), "M00");
    EXPECT_EQ(w.LMlGrid()->Cell.at(99, 0), "M99");
    PhanM[0][4] = namedMulti("Offline Multi");
    w.Disp_Phantom();
    const auto bankBefore = Q_MLT;
    for (bool autoAudition : {false, true}) {
        SCOPED_TRACE(autoAudition);
        w.Check1()->setChecked(autoAudition);
        received();
        press(w.LMlGrid(), 4);
        const QList<QByteArray> log = received();
        ASSERT_EQ(log.size(), autoAudition ? 2 : 1);
        for (const QByteArray& m : log) {
            EXPECT_TRUE(m.startsWith(QByteArray::fromHex("F03E0F00112000")));
            EXPECT_EQ(m.size(), 393);
        }
        EXPECT_EQ(Q_Declar::eQ_MLT.Name().trimmed(), "Offline Multi");
        EXPECT_EQ(Q_MLT, bankBefore);
    }
    received();
    press(w.LMlGrid(), 5); // empty slot
    EXPECT_TRUE(received().isEmpty());
    screenshot(w, "PhanMlt");
}

TEST_F(PhanMltTest, MenuCommandsFillCopyRenameSortAndClear)
{
    PhanMlt& w = open();
    PhanM[0][3] = namedMulti("Three");
    PhanM[0][7] = namedMulti("Seven");
    w.Disp_Phantom();

    command(w, "mnuIIM");
    EXPECT_EQ(name(3), "Three");
    EXPECT_EQ(PhanM[0][0].Data, Qinitial::Initial_Mlt());
    EXPECT_EQ(PhanM[0][99].Data, Qinitial::Initial_Mlt());
    command(w, "mnuCB");
    EXPECT_TRUE(PhanM[0][3].Data.isEmpty());

    PhanM[0][4] = namedMulti("Four");
    PhanM[0][9] = namedMulti("Nine");
    command(w, "mnuSort");
    EXPECT_EQ(name(0), "Four");
    EXPECT_EQ(name(1), "Nine");
    EXPECT_TRUE(PhanM[0][9].Data.isEmpty());

    // Copy slot 1 into slot 5, then rename slot 5: the clipboard and slot 1 keep their name.
    w.LMlGrid()->Row = 1;
    command(w, "mnuCopy");
    w.LMlGrid()->Row = 5;
    command(w, "mnuPaste");
    EXPECT_EQ(name(5), "Nine");
    EXPECT_TRUE(w.RenText()->isHidden());
    command(w, "mnuRen");
    EXPECT_FALSE(w.RenText()->isHidden());
    w.RenText()->setText("Renamed Five");
    emit w.RenText()->editingFinished();
    EXPECT_EQ(name(5), "Renamed Five");
    EXPECT_EQ(name(1), "Nine");
    EXPECT_EQ(MultiCopy.Name().trimmed(), "Nine");
    EXPECT_EQ(w.LMlGrid()->Cell.at(5, 1).trimmed(), "Renamed Five");
    EXPECT_TRUE(w.RenText()->isHidden());

    // Loaded from the editor's bank, a rename leaves the editor's multi alone.
    command(w, "mnLMB");
    w.LMlGrid()->Row = 2;
    command(w, "mnuRen");
    w.RenText()->setText("Offline Only");
    emit w.RenText()->editingFinished();
    EXPECT_EQ(name(2), "Offline Only");
    EXPECT_EQ(Q_MLT[0][2].Name(), bankstest::multiName(0, 2).leftJustified(16, ' '));

    auto* bar = qobject_cast<NamedMenuBar*>(w.menuBar());
    bar->refreshStates();
    EXPECT_FALSE(bar->item("mnuSave")->isEnabled());
    EXPECT_FALSE(bar->item("mnuIFMF")->isEnabled());
}

TEST_F(PhanMltTest, DumpBankPutsFilledSlotsIntoMultiBankA)
{
    PhanMlt& w = open();
    PhanM[0][0] = namedMulti("Dump Zero");
    PhanM[0][5] = namedMulti("Dump Five");
    const mQ_MLT keep = Q_MLT[0][1];
    UserMessage::setAskHook([](const QString&) { return true; });
    command(w, "mnuDump");
    EXPECT_EQ(Q_MLT[0][0].Name().trimmed(), "Dump Zero");
    EXPECT_EQ(Q_MLT[0][5].Name().trimmed(), "Dump Five");
    EXPECT_EQ(Q_MLT[0][1], keep);
    ASSERT_NE(Win::M_TrnOpen(), nullptr);
    EXPECT_TRUE(Win::M_TrnOpen()->isVisible());
}

TEST_F(PhanMltTest, LoadLibraryReplacesOnlyFromASuccessfulRead)
{
    PhanMlt& w = open();
    PhanM[0][0] = namedMulti("Kept");
    answerDialogs(QString());
    command(w, "mnuLoad");
    EXPECT_EQ(name(0), "Kept");

    const QString path = dataPath("multis.qlm");
    PhanM[0][1] = namedMulti("From File");
    ASSERT_TRUE(ZAV_FileM_Module::Save_Settings_0(path, File_Module::SetPhantomData("PHANM")));
    OfflineSounds::ResetStores();
    answerDialogs(path);
    command(w, "mnuLoad");
    EXPECT_EQ(name(0), "Kept");
    EXPECT_EQ(name(1), "From File");
    EXPECT_EQ(w.LMlGrid()->Cell.at(1, 1).trimmed(), "From File");
}

TEST_F(PhanMltTest, LeavingMultiModeHidesTheWindow)
{
    PhanMlt& w = open();
    QMODE = 1;
    Q_Midi::ChangeMode(0, false);
    EXPECT_FALSE(w.isVisible());
}

} // namespace
