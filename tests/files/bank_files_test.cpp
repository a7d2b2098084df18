/*
 * Saves sound and multi banks through File_Module to files chosen by queued dialog answers, then
 * reads them back into other bank rows. The tests check the bytes, the refreshed rows and the
 * messages. The loader takes the lowest-numbered complete section of a file and leaves the banks
 * unchanged when none is complete. The reset test records which views are notified and in what
 * order.
 */
#include "FilesFixture.h"

#include <QFileInfo>
#include "support/ViewHooks.h"

using namespace files_test;
using namespace Public_Properties_Module;

class BankFiles : public FilesTest {};

TEST_F(BankFiles, SoundBankSavedFromOneBankLoadsIntoAnother)
{
    fillBanks();
    const auto bankC = Q_SND[2];
    dialogAnswers.push_back(path("c"));
    File_Module::Save_Sound_Bank(2);
    const QByteArray file = readAll(path("c.qbs"));
    // A saved bank file is the lead zero byte followed by that row's editor-data section, the same
    // bytes SetEditorData returns.
    EXPECT_EQ(file, QByteArray(1, '\0') + File_Module::SetEditorData("SND2"));

    QList<int> refreshed;
    onlyListener(&FileHooks::Views::SoundBankLoad, [&](int row) { refreshed << row; });
    Q_SND[0][0].Cat = 5;
    dialogAnswers.push_back(path("c.qbs"));
    File_Module::Load_Sound_Bank_As(0, "BANK");
    EXPECT_EQ(refreshed, QList<int>{0});
    for (int i = 0; i < 100; ++i)
        ASSERT_EQ(Q_SND[0][i].Data, bankC[i].Data);
    // Loaded entries are fresh records, so the category set above is cleared.
    EXPECT_EQ(Q_SND[0][0].Cat, 0); // new records

    dialogAnswers.push_back(path("again"));
    File_Module::Save_Sound_Bank(0);
    // From byte 21 (after the lead byte and the 20-byte opening marker), the next 38400 bytes hold
    // the 100 images. The markers themselves differ because they name the bank row.
    EXPECT_EQ(readAll(path("again.qbs")).mid(21, 38400), file.mid(21, 38400)); // same images
}

TEST_F(BankFiles, MultiBanksCrossLoad)
{
    fillBanks();
    const auto m0 = Q_MLT[0], m1 = Q_MLT[1];
    dialogAnswers = {path("m0"), path("m1")};
    File_Module::Save_Multi_Bank(0);
    File_Module::Save_Multi_Bank(1);
    dialogAnswers = {path("m1.qbm"), path("m0.qbm")};
    File_Module::Load_Multi_Bank_As(0, "BANK");
    File_Module::Load_Multi_Bank_As(1, "BANK");
    EXPECT_EQ(Q_MLT[0], m1);
    EXPECT_EQ(Q_MLT[1], m0);
}

TEST_F(BankFiles, LoadTakesLowestCompleteSectionAndIgnoresBadFiles)
{
    // Opening markers end in '>' and closing ones start with '<'; the digit names the bank row the
    // section came from.
    const QByteArray good1 = Sections::frame("Q Sound Bank XXXX 1>", QByteArray(38400, 'a'), "<Q Sound Bank XXXX 1");
    const QByteArray good3 = Sections::frame("Q Sound Bank XXXX 3>", QByteArray(38400, 'c'), "<Q Sound Bank XXXX 3");
    const QByteArray short0 = Sections::frame("Q Sound Bank XXXX 0>", QByteArray(38400 - 384, 'z'), "<Q Sound Bank XXXX 0");
    // Section 0 is 384 bytes short, so section 1 is the lowest complete one even though section 3
    // comes first in the file.
    writeAll(path("many.qbs"), QByteArray(1, '\0') + good3 + short0 + good1);
    writeAll(path("short.qbs"), QByteArray(1, '\0') + short0);

    fillBanks();
    ZAV_FileM_Module::FILEMANFileName = path("many.qbs");
    // Load_Sound_Bank reads the name left in FILEMANFileName instead of asking for one.
    File_Module::Load_Sound_Bank(1, "BANK");
    EXPECT_EQ(Q_SND[1][99].Data, QByteArray(384, 'a'));

    const auto before = Q_SND;
    ZAV_FileM_Module::FILEMANFileName = path("short.qbs");
    // A file holding only a short section leaves every bank unchanged, and so does the "OFFLINE"
    // mode.
    File_Module::Load_Sound_Bank(2, "BANK");
    ZAV_FileM_Module::FILEMANFileName = path("many.qbs");
    File_Module::Load_Sound_Bank(2, "OFFLINE");
    EXPECT_EQ(Q_SND, before);
}

TEST_F(BankFiles, DrumBankCurrentIsRefusedWithAMessage)
{
    fillBanks();
    const auto before = Q_SND;
    // Rows 4 and 5 are refused: each call adds one message and opens no dialog.
    File_Module::Save_Sound_Bank(4);
    File_Module::Load_Sound_Bank_As(5, "BANK");
    EXPECT_EQ(told.size(), 2);
    EXPECT_TRUE(dialogs.isEmpty());
    EXPECT_EQ(Q_SND, before);
}

TEST_F(BankFiles, ResetRebuildsBrowsersAndShowsTheModeScreen)
{
    QStringList calls;
    onlyListener(&FileHooks::Views::SoundBankReset, [&] { calls << "sound"; });
    onlyListener(&FileHooks::Views::MultiBankReset, [&] { calls << "multi"; });
    onlyListener(&FileHooks::Views::EditorAction, [&](int a) { calls << QString::number(a); });
    File_Module::Reset_Bank_Controls();
    QMODE = 1;
    File_Module::Reset_Bank_Controls();
    // Each reset rebuilds the sound browser, then the multi browser, then sends editor action 128,
    // or 127 once QMODE is 1.
    EXPECT_EQ(calls, (QStringList{"sound", "multi", "128", "sound", "multi", "127"}));
}
