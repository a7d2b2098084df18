// The offline sound bank window: auditions, the commands on slots, the clipboard, the
// file round trip and the dump into an editor bank.
#include <QFile>
#include <QLineEdit>

#include "model/Qinitial.h"

#include "banks/MBANK.h"
#include "banks/M_Trn.h"
#include "banks/TransferDialogs.h"
#include "files/PhantomFiles.h"
#include "midi/Q_Midi.h"
#include "midi/Q___FIX.h"
#include "offline/OfflineFixture.h"
#include "support/Hex.h"
#include "support/TextAudit.h"

using namespace offlinetest;

namespace {

class PhanSndTest : public OfflineTest {
protected:
    PhanSnd& open()
    {
        window();
        PhanSnd& w = Win::PhanSnd();
        w.resize(460, 420);
        return w;
    }
    static int count(const QList<QByteArray>& log, const QByteArray& prefix)
    {
        int n = 0;
        for (const QByteArray& m : log)
            n += m.startsWith(prefix);
        return n;
    }
};

TEST_F(PhanSndTest, OpeningShowsBankOneWithEmptyRows)
{
    PhanSnd& w = open();
    EXPECT_EQ(w.windowTitle(), "Phantom Sound Banks");
    EXPECT_EQ(w.LPrGrid()->rowCount(), 100);
    EXPECT_EQ(w.LPrGrid()->item(0, 0)->text(), "S001");
    EXPECT_EQ(w.LPrGrid()->item(99, 0)->text(), "S100");
    EXPECT_EQ(w.pathList()->item(15, 0)->text(), "16.");
    EXPECT_EQ(w.PhBank, 0);
    EXPECT_TRUE(w.LPrGrid()->item(5, 1)->text().isEmpty());
    screenshot(w, "PhanSnd");
}

// Only a click in the Send column (2) of a filled row dumps the sound, and every click ends with
// one notes-off message per channel. In Multi mode the dump header's sixth byte changes from 20 to
// 30 and its last byte carries CUR_INS, here 5. A dump is 7 header bytes, 384 data bytes and 2
// trailing bytes, 393 in all.
TEST_F(PhanSndTest, SendCellSendsOneDumpThenNotesOffOtherCellsOnlyNotesOff)
{
    PhanSnd& w = open();
    PhanS[0][3] = namedSound("Offline Three");
    w.Disp_Phantom(0);
    EXPECT_EQ(w.LPrGrid()->item(3, 2)->text(), "->");

    struct Case {
        int qmode;
        int row;
        int column;
        QByteArray dumpHead; // empty: no dump
    } cases[] = {
        {0, 3, 2, QByteArray::fromHex("F03E0F00102000")},
        {1, 3, 2, QByteArray::fromHex("F03E0F00103005")},
        {0, 3, 1, {}},
        {0, 4, 2, {}},
    };
    for (const Case& c : cases) {
        // The trace number packs the case as qmode * 100 + row * 10 + column, so 132 is Multi
        // mode, row 3, column 2.
        SCOPED_TRACE(c.row * 10 + c.column + c.qmode * 100);
        QMODE = c.qmode;
        CUR_INS = c.qmode == 1 ? 5 : 0;
        // Drains what earlier steps sent, so the log read after the click holds only that click's
        // messages.
        received();
        clickCell(w.LPrGrid(), c.row, c.column);
        const QList<QByteArray> log = received();
        ASSERT_EQ(log.size(), 16 + (c.dumpHead.isEmpty() ? 0 : 1));
        if (!c.dumpHead.isEmpty()) {
            EXPECT_TRUE(log[0].startsWith(c.dumpHead)) << log[0].toHex().toStdString();
            EXPECT_EQ(log[0].size(), 7 + 384 + 2);
        }
        for (int ch = 0; ch < 16; ++ch)
            EXPECT_EQ(log[log.size() - 16 + ch], QByteArray::fromHex("B07B00").replace(0, 1, QByteArray(1, char(0xB0 + ch))));
        // PhProg follows the clicked row even when nothing is dumped, and GONOT stays false in
        // every case.
        EXPECT_EQ(w.PhProg, c.row);
        EXPECT_FALSE(GONOT);
    }
}

TEST_F(PhanSndTest, ContextMenuTextsAndPasteStopsAtTheLastSlot)
{
    PhanSnd& w = open();
    menuChoice = -1;
    // This right click is checked only for the menu it offers and for moving PhProg to row 7. The
    // Initialize entry names zero-based row 7 as S008.
    clickCell(w.LPrGrid(), 7, 1, Qt::RightButton);
    ASSERT_EQ(menus.size(), 1);
    EXPECT_EQ(menus[0], (QStringList{"Copy", "Paste", "Rename", "-", "Initialize S008"}));
    EXPECT_EQ(w.PhProg, 7);

    // Only the first call passes true and starts the clipboard. The count of 3 checked below shows
    // that the other two calls append.
    for (const char* n : {"First", "Second", "Third"})
        Library_Module::Copy_PATCH_FUN(namedSound(n), QByteArray(n) == "First");
    menuChoice = 1; // Paste
    // Pasting three sounds at row 98 fills rows 98 and 99 and drops the third, because the bank
    // ends at row 99. The menu label names the first and last clipboard entries, each padded to 16
    // characters.
    clickCell(w.LPrGrid(), 98, 1, Qt::RightButton);
    EXPECT_EQ(menus.last()[1], "Paste First           ...Third           ");
    EXPECT_EQ(PhanS[0][98].Name(), RB_Module::StrFix("First", 16));
    EXPECT_EQ(PhanS[0][99].Name(), RB_Module::StrFix("Second", 16));
    EXPECT_EQ(w.LPrGrid()->item(99, 1)->text().trimmed(), "Second");
    EXPECT_EQ(Library_Module::COPY_PATCH_COUNT, 3);
}

TEST_F(PhanSndTest, CommandsOnACopiedSlotLeaveTheBankStoreAndClipboardAlone)
{
    PhanSnd& w = open();
    const mQ_SND bankA0 = Q_SND[0][0];
    // Loading from program bank A copies the editor bank into the shown offline bank, so slot 0
    // equals Q_SND[0][0] and its row shows the same name.
    w.menuItem("LoadFromProgramBankA")->trigger();
    EXPECT_EQ(PhanS[0][0], bankA0);
    EXPECT_EQ(w.LPrGrid()->item(0, 1)->text(), QString::fromLatin1(bankA0.Name()));

    // Initialize, then a rename through the in-place edit, change only the offline slot.
    Library_Module::Copy_PATCH_FUN(PhanS[0][1], true);
    // A snapshot of the clipboard's first entry, so the end of this block can prove that
    // Initialize and Rename left it as it was.
    const mQ_SND clip = Library_Module::COPY_PATCH[0];
    w.PhProg = 0;
    // Initialize acts on PhProg, here slot 0. Rename acts on slot 1 and opens an in-place
    // QLineEdit in the grid.
    w.mnuInit();
    w.PhProg = 1;
    w.mnuRename();
    auto* editor = w.LPrGrid()->findChild<QLineEdit*>();
    ASSERT_NE(editor, nullptr);
    editor->selectAll();
    QTest::keyClicks(editor, "Renamed Offline");
    QTest::keyClick(editor, Qt::Key_Return);
    QCoreApplication::processEvents(); // the editor commits on a queued call
    // Only the offline slots change: slot 0 holds the initial image and slot 1 the new name, while
    // editor bank A keeps its slots 0 and 1.
    EXPECT_EQ(PhanS[0][0].Data, Qinitial::Initial_SND());
    EXPECT_EQ(PhanS[0][1].Name(), RB_Module::StrFix("Renamed Offline", 16));
    EXPECT_EQ(Q_SND[0][0], bankA0);
    EXPECT_EQ(Q_SND[0][1].Name(), bankstest::soundName(0, 1).leftJustified(16, ' '));
    EXPECT_EQ(Library_Module::COPY_PATCH[0], clip);
    // The in-place field takes a name's 16 characters and shows them whole.
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete); // the last editor
    w.mnuRename();
    editor = w.LPrGrid()->findChild<QLineEdit*>();
    ASSERT_NE(editor, nullptr);
    editor->selectAll();
    // Eighteen characters are typed but the field stops at 16, the name length. The audit reports
    // no problem for any QLineEdit.
    QTest::keyClicks(editor, "WWWWWWWWWWWWWWWWWW");
    EXPECT_EQ(editor->text(), QString(16, QLatin1Char('W')));
    EXPECT_EQ(TextAudit::problems(w).filter(QStringLiteral("QLineEdit")), QStringList());
    QTest::keyClick(editor, Qt::Key_Return);
    QCoreApplication::processEvents();
    EXPECT_EQ(PhanS[0][1].Name(), QByteArray(16, 'W'));

    // Copy takes the selected rows holding sounds in row order, else the clicked one.
    PhanS[0][5] = mQ_SND();
    w.LPrGrid()->clearSelection();
    for (int r : {9, 5, 2})
        w.LPrGrid()->selectionModel()->select(w.LPrGrid()->model()->index(r, 0),
                                              QItemSelectionModel::Select | QItemSelectionModel::Rows);
    w.menuItem("EditCopy")->trigger();
    ASSERT_EQ(Library_Module::COPY_PATCH_COUNT, 2);
    EXPECT_EQ(Library_Module::COPY_PATCH[0].Data, PhanS[0][2].Data);
    EXPECT_EQ(Library_Module::COPY_PATCH[1].Data, PhanS[0][9].Data);

    // Clear, then Insert Initial fills every slot, and a second Insert changes nothing.
    w.menuItem("EditClearBank")->trigger();
    EXPECT_TRUE(PhanS[0][9].Data.isEmpty());
    EXPECT_EQ(w.LPrGrid()->item(0, 2)->text(), "->"); // a row once filled keeps its Send mark
    PhanS[0][4] = namedSound("Kept");
    // Insert Initial only fills empty slots. Slot 4, set after the clear, keeps its sound, while
    // slot 60 gets the initial image.
    w.menuItem("EditInsterInitialProgram")->trigger();
    EXPECT_EQ(PhanS[0][4].Name(), RB_Module::StrFix("Kept", 16));
    EXPECT_EQ(PhanS[0][60].Data, Qinitial::Initial_SND());
}

// Bank 0 is full, bank 7 holds two sounds and bank 15 holds one. Saving while bank 7 is shown
// records the file name and full path in row 7 of the bank list.
TEST_F(PhanSndTest, SaveAsThenLoadGivesBackEveryBank)
{
    PhanSnd& w = open();
    for (int p = 0; p < 100; ++p)
        PhanS[0][size_t(p)] = namedSound(QByteArray("Full ") + QByteArray::number(p), char(p % 100));
    PhanS[7][2] = namedSound("Partly Two", 3);
    PhanS[7][40] = namedSound("Partly Forty", 4);
    PhanS[15][0] = namedSound("Last Bank", 5);
    const auto saved = PhanS;
    const QString path = dataPath("offline.qls");
    answerDialogs(path);
    w.PhBank = 7;
    w.menuItem("FileSaveAs")->trigger();
    EXPECT_EQ(w.pathList()->item(7, 1)->text(), "offline.qls");
    EXPECT_EQ(w.pathList()->item(7, 2)->text(), path);

    // Bank 3 was empty when saved, so the load brings nothing for it and the sound put there
    // afterwards must survive. The loop below skips that one slot.
    OfflineSounds::ResetStores();
    PhanS[3][0] = namedSound("Untouched");
    w.menuItem("FileLoadLibraryData")->trigger();
    for (int b = 0; b < 16; ++b)
        for (int p = 0; p < 100; ++p) {
            if (b == 3 && p == 0)
                continue;
            ASSERT_EQ(PhanS[size_t(b)][size_t(p)].Data, saved[size_t(b)][size_t(p)].Data) << b << " " << p;
        }
    EXPECT_EQ(PhanS[3][0].Name(), RB_Module::StrFix("Untouched", 16)); // a bank the file lacks stays
    // The grid still shows bank 7, with the loaded name padded to 16 characters.
    EXPECT_EQ(w.LPrGrid()->item(40, 1)->text(), "Partly Forty    ");
}

TEST_F(PhanSndTest, ReaderTakesSectionsInAnyOrderAndCapsAWrongCount)
{
    const QByteArray a(384, 'a'), b(384, 'b');
    // Bank 2 before bank 1; bank 1 claims 5 images but holds 2; bank 2 claims 1 of 2.
    const QByteArray text = "junk" "PhantomSounds >02" "001" + a + b + "<PhantomSounds 02"
                            "PhantomSounds >01" "005" + b + a + "<PhantomSounds 01";
    // Slot 50 lies past anything the file holds for bank 1, yet it is emptied by the load.
    PhanS[1][50] = namedSound("Gone");
    // The type is matched regardless of case. Bank 1 takes only the 2 images its section holds,
    // though it claims 5.
    EXPECT_TRUE(File_Module::GetPhantomData(text, "phans", 1));
    // Bank 2 takes only the 1 image its count claims, though its section holds 2.
    EXPECT_TRUE(File_Module::GetPhantomData(text, "PHANS", 2));
    // There is no section for bank 3, so the call fails.
    EXPECT_FALSE(File_Module::GetPhantomData(text, "PHANS", 3));
    EXPECT_EQ(PhanS[1][0].Data, b);
    EXPECT_EQ(PhanS[1][1].Data, a);
    EXPECT_TRUE(PhanS[1][2].Data.isEmpty());
    EXPECT_TRUE(PhanS[1][50].Data.isEmpty());
    EXPECT_EQ(PhanS[2][0].Data, a);
    EXPECT_TRUE(PhanS[2][1].Data.isEmpty());
    // An image of 50 bytes instead of 384 makes the section unreadable and the call fail.
    EXPECT_FALSE(File_Module::GetPhantomData("PhantomSounds >04" "001" + QByteArray(50, 'x') + "<PhantomSounds 04", "PHANS", 4));
}

// A file with no bank section is refused with a message and leaves the offline banks as they were.
// A cancelled Save As then records no path for bank 0.
TEST_F(PhanSndTest, LoadingAFileWithoutBanksIsReportedAndChangesNothing)
{
    PhanSnd& w = open();
    PhanS[0][0] = namedSound("Stays");
    w.Disp_Phantom(0);
    const QString path = dataPath("other.qls");
    QFile f(path);
    ASSERT_TRUE(f.open(QIODevice::WriteOnly));
    f.write("not an offline bank file");
    f.close();
    answerDialogs(path);
    w.menuItem("FileLoadLibraryData")->trigger();
    EXPECT_EQ(told, QStringList{"This file holds no Phantom Sound Banks."});
    EXPECT_EQ(PhanS[0][0].Name(), RB_Module::StrFix("Stays", 16));

    answerDialogs(QString()); // cancelled
    w.menuItem("FileSaveAs")->trigger();
    EXPECT_TRUE(w.pathList()->item(0, 2)->text().isEmpty());
}

// Dumping bank index 2 into editor bank D (index 3) asks once for confirmation and overwrites the
// slots that hold offline sounds. Slot 1, which is empty offline, keeps its old sound. The dump
// also sets Receive_TYPE to 4 and shows the transmit window.
TEST_F(PhanSndTest, DumpBankPutsTheOfflineSoundsIntoTheEditorBankAndOpensTransmit)
{
    PhanSnd& w = open();
    PhanS[2][0] = namedSound("Dump Zero");
    PhanS[2][9] = namedSound("Dump Nine");
    const mQ_SND keep = Q_SND[3][1];
    w.PhBank = 2;
    QStringList asked;
    UserMessage::setAskHook([&](const QString& t) {
        asked << t;
        return true;
    });
    w.menuItem("MidiDumpBanktoBankD")->trigger();
    EXPECT_EQ(asked.size(), 1);
    EXPECT_EQ(Q_SND[3][0].Name(), RB_Module::StrFix("Dump Zero", 16));
    EXPECT_EQ(Q_SND[3][9].Name(), RB_Module::StrFix("Dump Nine", 16));
    EXPECT_EQ(Q_SND[3][1], keep);
    EXPECT_EQ(Receive_TYPE, 4);
    ASSERT_NE(Win::M_TrnOpen(), nullptr);
    EXPECT_TRUE(Win::M_TrnOpen()->isVisible());
    TransferDialogs::Reset();
}

// On the microQ the D entries are hidden while the C ones stay visible. Triggering the hidden
// actions directly still changes neither store, asks nothing and opens no transmit window.
TEST_F(PhanSndTest, OnTheMicroQBankXIsNeitherOfferedNorLoadedNorDumped)
{
    start(ModelMicroQ);
    PhanSnd& w = open();
    for (const char* name : {"LoadFromProgramBankD", "MidiDumpBanktoBankD"})
        EXPECT_FALSE(w.menuItem(name)->isVisible()) << name;
    for (const char* name : {"LoadFromProgramBankC", "MidiDumpBanktoBankC"})
        EXPECT_TRUE(w.menuItem(name)->isVisible()) << name;

    PhanS[0][0] = namedSound("Stays Offline");
    const mQ_SND bankX0 = Q_SND[3][0];
    int asked = 0;
    // The hook counts prompts and always answers yes, so any prompt would show up as asked above
    // 0.
    UserMessage::setAskHook([&asked](const QString&) { return ++asked > 0; });
    w.menuItem("LoadFromProgramBankD")->trigger();
    w.menuItem("MidiDumpBanktoBankD")->trigger();
    EXPECT_EQ(PhanS[0][0].Name(), RB_Module::StrFix("Stays Offline", 16));
    EXPECT_EQ(Q_SND[3][0], bankX0);
    EXPECT_EQ(asked, 0);
    EXPECT_EQ(Receive_TYPE, 0);
    EXPECT_EQ(Win::M_TrnOpen(), nullptr);
}

TEST_F(PhanSndTest, PastingADrumMapIsRefusedWithAMessage)
{
    PhanSnd& w = open();
    mQ_SND drum = namedSound("Drum Map");
    drum.Type = 1;
    // The clipboard holds a sound and then a drum map (Type 1).
    Library_Module::Copy_PATCH_FUN(namedSound("Clip Sound"), true);
    Library_Module::Copy_PATCH_FUN(drum, false);
    PhanS[0][5] = namedSound("Five");
    PhanS[0][6] = namedSound("Six");
    w.Disp_Phantom(0);

    w.PhProg = 5; // the drum map would land in slot 6
    // The whole paste is refused: even slot 5, which would take the plain sound, keeps its old
    // name.
    w.menuItem("EditPaste")->trigger();
    EXPECT_EQ(told, QStringList{"Can't paste a Drum Map into a Phantom Sound Bank"});
    EXPECT_EQ(PhanS[0][5].Name(), RB_Module::StrFix("Five", 16));
    EXPECT_EQ(PhanS[0][6].Name(), RB_Module::StrFix("Six", 16));

    told.clear();
    w.PhProg = 99; // only the sound fits
    w.menuItem("EditPaste")->trigger();
    EXPECT_TRUE(told.isEmpty());
    EXPECT_EQ(PhanS[0][99].Name(), RB_Module::StrFix("Clip Sound", 16));
    // The sound pasted into the last slot keeps Type 0.
    EXPECT_EQ(PhanS[0][99].Type, 0);
}

TEST_F(PhanSndTest, LeavingTheNameEditorWithoutTypingKeepsTheNameBytes)
{
    PhanSnd& w = open();
    mQ_SND r = namedSound("x");
    // The name holds byte E9, a control byte 01 and a space. The explicit length 9 leaves the
    // trailing 7F out, and the rest is padded to 16. Leaving the editor without typing must write
    // back exactly these bytes.
    const QByteArray name = QByteArray("Caf\xE9 \x01Pad\x7F", 9).leftJustified(16, ' ');
    r.Data.replace(SoundRecord::NameIndex, NameSize, name);
    PhanS[0][2] = r;
    PhanS[0][3] = r;
    w.Disp_Phantom(0);

    // Return or Tab ends the edit with what the field holds.
    const auto leave = [&w](Qt::Key key) {
        auto* editor = w.LPrGrid()->findChild<QLineEdit*>();
        ASSERT_NE(editor, nullptr);
        QTest::keyClick(editor, key);
        QCoreApplication::processEvents();
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    };
    // Double click opens the editor on row 2; Rename on the clicked row 3.
    const QRect cell = w.LPrGrid()->visualItemRect(w.LPrGrid()->item(2, 1));
    // The first click selects row 2's name cell, and the double click opens the editor on it.
    QTest::mouseClick(w.LPrGrid()->viewport(), Qt::LeftButton, Qt::NoModifier, cell.center());
    QTest::mouseDClick(w.LPrGrid()->viewport(), Qt::LeftButton, Qt::NoModifier, cell.center());
    leave(Qt::Key_Return);
    w.PhProg = 3;
    w.mnuRename();
    leave(Qt::Key_Tab);
    EXPECT_EQ(PhanS[0][2].Name(), name);
    EXPECT_EQ(PhanS[0][3].Name(), name);

    // What is typed is stored.
    w.mnuRename();
    auto* editor = w.LPrGrid()->findChild<QLineEdit*>();
    ASSERT_NE(editor, nullptr);
    editor->selectAll();
    QTest::keyClicks(editor, "Typed");
    leave(Qt::Key_Return);
    EXPECT_EQ(PhanS[0][3].Name(), RB_Module::StrFix("Typed", 16));
    EXPECT_EQ(PhanS[0][2].Name(), name);
}

TEST_F(PhanSndTest, CloseHidesAndKeepsTheBank)
{
    PhanSnd& w = open();
    // Selecting a bank-list row sets PhBank. Closing only hides the window: Win hands back the
    // same object, and the bank choice survives show().
    w.pathList()->selectRow(2);
    EXPECT_EQ(w.PhBank, 2);
    w.close();
    EXPECT_FALSE(w.isVisible());
    EXPECT_EQ(&Win::PhanSnd(), &w);
    w.show();
    EXPECT_EQ(w.PhBank, 2);
}

// "Add Current Sound" (offline banks) and "Add Current Preset" (library) store the sound being
// edited; while nothing was loaded into the edit buffer they add nothing and say why.
TEST_F(PhanSndTest, AddingTheCurrentSoundNeedsASoundBeingEdited)
{
    namespace LM = Library_Module;
    PhanSnd& w = open();
    PhanS[0][0] = namedSound("Kept");
    w.Disp_Phantom(0);
    Cur_SBn = 0;
    MBANK* manager = BankManager::Open();
    ASSERT_NE(manager, nullptr);
    // The library size of the current category before the adds, so the refused adds can be shown
    // to leave it unchanged and the accepted one to grow it by one.
    const int inLibrary = LM::LIB_SIZE[LM::CUR_CAT];
    // Presses the window's Add button for the slot and the bank manager's first button. Each press
    // that finds no edited sound reports NoEditedSoundText, so two rounds give four messages.
    const auto addBoth = [&](int slot) {
        w.PhProg = slot;
        w.AddBT()->click();
        manager->PushBB(0)->click();
    };

    addBoth(0);
    addBoth(1);
    EXPECT_EQ(told, QStringList(4, QString::fromLatin1(Q___FIX::NoEditedSoundText)));
    EXPECT_EQ(PhanS[0][0].Name(), RB_Module::StrFix("Kept", 16));
    EXPECT_TRUE(PhanS[0][1].Data.isEmpty());
    EXPECT_EQ(LM::LIB_SIZE[LM::CUR_CAT], inLibrary);

    told.clear();
    // Feeding a sound buffer message through Sound_Dump fills the edit buffer as though the synth
    // had sent it. After that, both adds succeed without a message.
    Q_Midi::Sound_Dump(Q_Midi::SoundBufferMessage(namedSound("Edited Pad"), CUR_INS));
    addBoth(1);
    EXPECT_TRUE(told.isEmpty());
    EXPECT_EQ(PhanS[0][1].Name(), RB_Module::StrFix("Edited Pad", 16));
    EXPECT_TRUE(w.LPrGrid()->item(1, 1)->text().startsWith(QStringLiteral("Edited Pad")));
    ASSERT_EQ(LM::LIB_SIZE[LM::CUR_CAT], inLibrary + 1);
    // The new library entry is appended at the index of the old size.
    EXPECT_EQ(LM::LIB_PATCH[LM::CUR_CAT][inLibrary].Name(), RB_Module::StrFix("Edited Pad", 16));
}

} // namespace
