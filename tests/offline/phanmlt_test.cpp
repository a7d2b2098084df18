// The offline multi banks: auditions reach the multi edit buffer and the editor only, and
// the menu commands fill, copy, rename, sort and dump the shown bank.
#include <QCheckBox>
#include <QFile>
#include <QLineEdit>
#include <QListWidget>

#include <QElapsedTimer>
#include <QPushButton>

#include "support/MenuCommand.h"
#include "support/SmfBytes.h"
#include "app/Menu_Module.h"
#include "banks/M_Rec.h"
#include "midi/ReceiveChain.h"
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
    // The bank window is deleted and the transfer dialogs are reset before the base class tears
    // down, so no window is left over for the next test.
    void TearDown() override
    {
        delete Win::PhanMltOpen();
        TransferDialogs::Reset();
        OfflineTest::TearDown();
    }
    PhanMlt& open()
    {
        // The fixture's window() is called before the bank window is created and shown.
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
    // It returns the name of slot `slot` in bank 0, with padding trimmed.
    static QByteArray name(int slot) { return PhanM[0][size_t(slot)].Name().trimmed(); }
};

TEST_F(PhanMltTest, AuditionGoesToTheEditBufferAndEditorOnly)
{
    PhanMlt& w = open();
    EXPECT_EQ(w.windowTitle(), "Multi Banks");
    EXPECT_EQ(w.Combo1()->count(), 15);
    // The grid's rows are labelled M00 to M99 in column 0.
    EXPECT_EQ(w.LMlGrid()->Cell.at(0, 0), "M00");
    EXPECT_EQ(w.LMlGrid()->Cell.at(99, 0), "M99");
    PhanM[0][4] = namedMulti("Offline Multi");
    w.Disp_Phantom();
    // The editor's multi banks are snapshotted to show that an audition writes only the edit
    // buffer.
    const auto bankBefore = Q_MLT;
    for (bool autoAudition : {false, true}) {
        SCOPED_TRACE(autoAudition);
        w.Check1()->setChecked(autoAudition);
        // Calling received() here drains the log, so each round sees only its own messages.
        received();
        press(w.LMlGrid(), 4);
        const QList<QByteArray> log = received();
        // Without auto-audition a press sends one dump. With it, the press sends two.
        ASSERT_EQ(log.size(), autoAudition ? 2 : 1);
        for (const QByteArray& m : log) {
            EXPECT_TRUE(m.startsWith(QByteArray::fromHex("F03E0F00112000")));
            // 393 bytes are the 7 header bytes checked above, the 384-byte image and 2 closing
            // bytes.
            EXPECT_EQ(m.size(), 393);
        }
        EXPECT_EQ(Q_Declar::eQ_MLT.Name().trimmed(), "Offline Multi");
        EXPECT_EQ(Q_MLT, bankBefore);
    }
    received();
    // An empty slot sends nothing at all.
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

    // mnuIIM fills the empty slots with the initial multi and keeps the filled slot 3.
    command(w, "mnuIIM");
    EXPECT_EQ(name(3), "Three");
    EXPECT_EQ(PhanM[0][0].Data, Qinitial::Initial_Mlt());
    EXPECT_EQ(PhanM[0][99].Data, Qinitial::Initial_Mlt());
    // mnuCB clears the bank, so slot 3 is emptied too.
    command(w, "mnuCB");
    EXPECT_TRUE(PhanM[0][3].Data.isEmpty());

    PhanM[0][4] = namedMulti("Four");
    PhanM[0][9] = namedMulti("Nine");
    // Sorting packs the two filled slots to the front, "Four" then "Nine", and leaves slot 9
    // empty.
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
    // Left without typing, the rename field stores nothing (not even '?' for a byte
    // outside printable ASCII).
    PhanM[0][5].SetName("Caf\xE9 Five");
    const QByteArray odd = PhanM[0][5].Name();
    command(w, "mnuRen");
    EXPECT_FALSE(w.RenText()->isHidden());
    // The signal is emitted by hand, because no focus change happens in the test.
    emit w.RenText()->editingFinished();
    EXPECT_TRUE(w.RenText()->isHidden());
    // The stored name stays byte-for-byte, including the byte outside printable ASCII.
    EXPECT_EQ(PhanM[0][5].Name(), odd);
    command(w, "mnuRen");
    QTest::keyClicks(w.RenText(), "Renamed Five");
    emit w.RenText()->editingFinished();
    EXPECT_EQ(name(5), "Renamed Five");
    EXPECT_EQ(name(1), "Nine");
    EXPECT_EQ(MultiCopy.Name().trimmed(), "Nine");
    // The grid's name column shows the new name at once.
    EXPECT_EQ(w.LMlGrid()->Cell.at(5, 1).trimmed(), "Renamed Five");
    EXPECT_TRUE(w.RenText()->isHidden());

    // Loaded from the editor's bank, a rename leaves the editor's multi alone.
    command(w, "mnLMB");
    w.LMlGrid()->Row = 2;
    command(w, "mnuRen");
    QTest::keyClicks(w.RenText(), "Offline Only");
    emit w.RenText()->editingFinished();
    EXPECT_EQ(name(2), "Offline Only");
    // The editor's slot keeps the name the fixture gave it, padded to 16 characters.
    EXPECT_EQ(Q_MLT[0][2].Name(), bankstest::multiName(0, 2).leftJustified(16, ' '));

}

TEST_F(PhanMltTest, DumpBankPutsFilledSlotsIntoMultiBankA)
{
    PhanMlt& w = open();
    PhanM[0][0] = namedMulti("Dump Zero");
    PhanM[0][5] = namedMulti("Dump Five");
    const mQ_MLT keep = Q_MLT[0][1];
    // The hook answers yes to any question, so the dump goes ahead.
    UserMessage::setAskHook([](const QString&) { return true; });
    command(w, "mnuDump");
    EXPECT_EQ(Q_MLT[0][0].Name().trimmed(), "Dump Zero");
    EXPECT_EQ(Q_MLT[0][5].Name().trimmed(), "Dump Five");
    // Offline slot 1 is empty, so the editor's slot 1 is left as it was.
    EXPECT_EQ(Q_MLT[0][1], keep);
    ASSERT_NE(Win::M_TrnOpen(), nullptr);
    EXPECT_TRUE(Win::M_TrnOpen()->isVisible());
}

TEST_F(PhanMltTest, LoadLibraryReplacesOnlyFromASuccessfulRead)
{
    PhanMlt& w = open();
    PhanM[0][0] = namedMulti("Kept");
    // An empty answer means the dialog was cancelled, and the bank stays as it is.
    answerDialogs(QString());
    command(w, "mnuLoad");
    EXPECT_EQ(name(0), "Kept");

    const QString path = dataPath("multis.qlm");
    PhanM[0][1] = namedMulti("From File");
    // The library is written from the stores as they are now, with "Kept" in slot 0. The reset
    // that follows makes the load the only way the slots are filled again.
    ASSERT_TRUE(ZAV_FileM_Module::Save_Settings_0(path, File_Module::SetPhantomData("PHANM")));
    OfflineSounds::ResetStores();
    answerDialogs(path);
    command(w, "mnuLoad");
    EXPECT_EQ(name(0), "Kept");
    EXPECT_EQ(name(1), "From File");
    EXPECT_EQ(w.LMlGrid()->Cell.at(1, 1).trimmed(), "From File");
}

TEST_F(PhanMltTest, DumpCommandsLeaveARunningReceiveAlone)
{
    PhanSnd& sounds = Win::PhanSnd();
    PhanMlt& w = open();
    PhanS[0][0] = mQ_SND();
    PhanS[0][0].Data = QByteArray(384, 1);
    PhanM[0][0] = namedMulti("Offline");
    const auto bankBBefore = Q_SND[1];
    const auto multisBefore = Q_MLT;
    // Receiving sound bank A, held at program 3.
    synth->unanswered << QByteArray::fromHex("F03E0F0000000300F7");
    // Editor action 140 opens the receive window, and its button starts the receive.
    Menu_Module::EditorAction(140);
    ASSERT_NE(Win::M_RecOpen(), nullptr);
    QTest::mouseClick(Win::M_RecOpen()->PushButton1(), Qt::LeftButton);
    QElapsedTimer clock;
    clock.start();
    // The loop polls for up to 20 s until the fake synth has logged 4 messages, so the receive is
    // under way before the dumps are tried.
    while (synth->log().size() < 4 && clock.elapsed() < 20000)
        QCoreApplication::processEvents(QEventLoop::AllEvents, 5);
    ASSERT_TRUE(ReceiveChain::instance().Running());

    int asked = 0;
    // The hook counts the questions it is asked. The count must stay 0, because neither dump may
    // ask while a receive runs.
    UserMessage::setAskHook([&asked](const QString&) { return ++asked > 0; });
    sounds.menuItem("MidiDumpBanktoBankB")->trigger();
    command(w, "mnuDump");
    EXPECT_EQ(asked, 0);
    // Receive_TYPE keeps the value of the running receive.
    EXPECT_EQ(Receive_TYPE, 1);
    EXPECT_TRUE(ReceiveChain::instance().Running());
    EXPECT_EQ(Win::M_TrnOpen(), nullptr);
    EXPECT_TRUE(Q_SND[1] == bankBBefore); // the receive fills bank A meanwhile
    EXPECT_TRUE(Q_MLT == multisBefore);
}

TEST_F(PhanMltTest, SaveAsWritesAMultiLibraryThatLoadsBack)
{
    PhanMlt& w = open();
    PhanM[0][0] = namedMulti("Saved Zero");
    PhanM[0][42] = namedMulti("Saved Forty Two");
    PhanM[14][99] = namedMulti("Last Bank");
    const auto saved = PhanM;
    QList<ZAV_FileM_Module::DialogRequest> requests;
    const QString path = dataPath("offline multis");
    ZAV_FileM_Module::setDialogHook([&](const ZAV_FileM_Module::DialogRequest& r) -> std::optional<QString> {
        requests << r;
        // The save answer has no extension and the load answer has ".qlm", so the file exists only
        // if the save adds the extension.
        return path + (r.save ? "" : ".qlm");
    });
    command(w, "mnuSave");
    ASSERT_EQ(requests.size(), 1);
    EXPECT_TRUE(requests[0].save);
    EXPECT_EQ(requests[0].title, "Save Phantom Multi Banks");
    EXPECT_EQ(requests[0].filter, "Multi library (*.qlm)");
    ASSERT_TRUE(QFile::exists(path + ".qlm"));

    OfflineSounds::ResetStores();
    command(w, "mnuLoad");
    EXPECT_EQ(requests.last().title, "Load Multi Library");
    // All banks, including bank 14, load back the same as saved.
    EXPECT_EQ(PhanM, saved);
    EXPECT_EQ(w.LMlGrid()->Cell.at(42, 1).trimmed(), "Saved Forty Two");
}

TEST_F(PhanMltTest, ImportFromMidiFileTakesItsMultiDumpsIntoTheShownBank)
{
    PhanMlt& w = open();
    const auto dump = [](const QByteArray& name, int program) {
        QByteArray image(384, '\3');
        // The name takes bytes 16 to 31 of the image, padded to 16 characters. The program number
        // goes right after the six-byte header.
        image.replace(16, 16, name.leftJustified(16, ' '));
        return QByteArray::fromHex("F03E0F001100") + char(program) + image + QByteArray::fromHex("00F7");
    };
    // A sound dump in the file must be skipped by the import.
    const QByteArray soundDump = QByteArray::fromHex("F03E0F00100000") + QByteArray(384, 'S') + QByteArray::fromHex("00F7");
    // Track 1: a note, a sound dump, a multi dump in two packets; track 2: another.
    const QByteArray file = smf::file(1, {QByteArray::fromHex("00903C40") + smf::sysex(soundDump)
                                              + smf::sysexInPackets(dump("From Track One", 0), 100) + smf::endOfTrack(),
                                          smf::sysex(dump("From Track Two", 1)) + smf::endOfTrack()});
    const QString midiPath = dataPath("multis.mid");
    const auto write = [](const QString& path, const QByteArray& bytes) {
        QFile f(path);
        ASSERT_TRUE(f.open(QIODevice::WriteOnly));
        f.write(bytes);
    };

    // Refused files change nothing.
    w.Combo1()->setCurrentRow(2);
    PhanM[2][0] = namedMulti("Kept Zero");
    PhanM[2][2] = namedMulti("Kept Two");
    w.Disp_Phantom();
    const auto before = PhanM;
    const std::pair<QByteArray, QString> refused[] = {
        {"not a MIDI file", "This file is not a Standard MIDI File."},
        {smf::file(0, {smf::sysex(soundDump)}), "This MIDI file holds no multi dumps."},
        // Damaged after whole multi dumps: none of them is taken.
        {file.left(file.size() - 50), "This MIDI file is damaged: track 2 is cut short."},
        {smf::header(0, 1) + "MTrk" + smf::bigEndian(5000, 4) + smf::sysex(dump("Before Damage", 0)),
         "This MIDI file is damaged: track 1 is cut short."},
    };
    // Each refused file gives exactly one message and leaves both the banks and the grid
    // unchanged.
    for (const auto& [bytes, message] : refused) {
        write(midiPath, bytes);
        answerDialogs(midiPath);
        told.clear();
        command(w, "mnuIFMF");
        EXPECT_EQ(told, QStringList{message});
        EXPECT_EQ(PhanM, before);
        EXPECT_EQ(w.LMlGrid()->Cell.at(0, 1).trimmed(), "Kept Zero");
    }
    answerDialogs(QString()); // cancelled
    command(w, "mnuIFMF");
    EXPECT_EQ(PhanM, before);

    write(midiPath, file);
    answerDialogs(midiPath);
    told.clear();
    command(w, "mnuIFMF");
    EXPECT_TRUE(told.isEmpty());
    EXPECT_EQ(PhanM[2][0].Name().trimmed(), "From Track One");
    EXPECT_EQ(PhanM[2][1].Name().trimmed(), "From Track Two");
    // The stored image is the dump's bytes from 7 on, 384 of them: the 7 header bytes and the 2
    // closing bytes are dropped.
    EXPECT_EQ(PhanM[2][1].Data, dump("From Track Two", 1).mid(7, 384));
    // Only as many slots as there are multi dumps are overwritten, so slot 2 keeps its multi.
    EXPECT_EQ(PhanM[2][2].Name().trimmed(), "Kept Two");
    EXPECT_EQ(w.LMlGrid()->Cell.at(1, 1).trimmed(), "From Track Two");
    EXPECT_FALSE(GONOT);
    // Importing sends nothing to the synth.
    EXPECT_TRUE(received().isEmpty());
}

TEST_F(PhanMltTest, LeavingMultiModeHidesTheWindow)
{
    PhanMlt& w = open();
    // Setting QMODE to 1 before the change to mode 0 makes this a real move out of multi mode,
    // which must hide the window.
    QMODE = 1;
    Q_Midi::ChangeMode(0, false);
    EXPECT_FALSE(w.isVisible());
}

} // namespace
