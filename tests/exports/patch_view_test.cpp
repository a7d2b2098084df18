// The Patch View window driven like a user: its buttons per model, the text area that
// follows the window, a listing, and the two exports with their path dialogs.
#include "support/EditorTest.h"
#include "support/Screenshots.h"

#include "app/App_Module.h"
#include "app/AppServices.h"
#include "banks/OfflineHooks.h"
#include "banks/PatchView.h"
#include "files/PatchExports.h"
#include "files/UserMessage.h"
#include "files/ZAV_FileM_Module.h"
#include "model/DataFolder.h"
#include "model/Public_Properties_Module.h"
#include "model/SafeSave.h"

#include <QFile>
#include <QGroupBox>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QTemporaryDir>
#include <QTest>
#include <gtest/gtest.h>
#include <optional>

using namespace Public_Properties_Module;

namespace {

QByteArray patchViewFileBytes(const QString& path)
{
    QFile f(path);
    // A file that cannot be opened gives an empty array.
    return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray();
}

QString asShown(const QByteArray& text)
{
    // Latin-1 maps each byte to one character. Carriage returns become the line feeds the text
    // area uses, so file bytes can be compared with the shown text.
    return QString::fromLatin1(text).replace(QLatin1Char('\r'), QLatin1Char('\n'));
}

// Line n of the settings file as it would be saved now.
QString settingsLine(int n)
{
    // `value` gives an empty string past the last line, so a short settings text fails the
    // comparison instead of indexing out of range.
    return QString::fromUtf8(App_Module::settingsText()).split(QLatin1Char('\n')).value(n);
}

class PatchViewTest : public EditorTest {
protected:
    QTemporaryDir dir;
    QStringList told;
    QList<ZAV_FileM_Module::DialogRequest> dialogs;
    // Every file dialog in a test gets the same answer until the test changes it.
    std::optional<QString> dialogAnswer; // nothing = the user cancels

    void SetUp() override
    {
        EditorTest::SetUp();
        ASSERT_TRUE(dir.isValid());
        qputenv("QFORGE_DATA_DIR", dir.path().toUtf8());
        UserMessage::setTellHook([this](const QString& t) { told << t; });
        ZAV_FileM_Module::setDialogHook([this](const ZAV_FileM_Module::DialogRequest& r) {
            dialogs << r;
            return dialogAnswer;
        });
        Q_Synth = ModelQ;
        SYNTH_TYPE = QStringLiteral("Q-Synth ");
        // Only sounds 0–4 of row 0 and multi 2 of row 0 are named. Every other record stays as
        // `EditorTest` left it.
        const char* names[] = {"Grand Piano", "Warm Pad", "Acid Bass", "Glass Bells", "Brass Stab"};
        for (int i = 0; i < 5; ++i) {
            Q_SND[0][i].Data = QByteArray(384, '\x11');
            Q_SND[0][i].SetName(names[i]);
        }
        Q_MLT[0][2].Data = QByteArray(384, '\x22');
        Q_MLT[0][2].SetName("Split Bass");
    }

    void TearDown() override
    {
        UserMessage::setTellHook({});
        ZAV_FileM_Module::setDialogHook({});
        SafeSave::setFailHook({});
        // Clears the note hook one test installs, so a later test does not call a lambda capturing
        // a finished test's list.
        OfflineHooks::PlayNoteON = {};
        EditorTest::TearDown();
        qunsetenv("QFORGE_DATA_DIR");
    }

    // Shows the window through the services and returns the one registered as open. Calling it
    // again returns the same window.
    static PatchView& opened()
    {
        AppServices::services().showPatchView();
        PatchView* w = Win::PatchViewOpen();
        EXPECT_NE(w, nullptr);
        return *w;
    }

    static QPushButton* button(PatchView& w, const QString& caption)
    {
        // Searches only the buttons under `Frame1`, by exact caption, and returns nullptr if none
        // matches.
        for (QPushButton* b : w.Frame1()->findChildren<QPushButton*>())
            if (b->text() == caption)
                return b;
        return nullptr;
    }
};

TEST_F(PatchViewTest, ShowsTheBankButtonsOfTheModel)
{
    const QStringList microQ{"Bank A", "Bank B", "Bank C", "Drum Map Bank D", "Multi Bank A",
                             "Create Cubase Script ", "Create Cakewalk INS"};
    for (int model : {ModelQ, ModelMicroQ}) {
        SCOPED_TRACE(model);
        Q_Synth = model;
        PatchView& w = opened();
        QStringList shown;
        for (QPushButton* b : w.Frame1()->findChildren<QPushButton*>())
            if (b->isVisible())
                shown << b->text();
        if (model == ModelMicroQ) {
            EXPECT_EQ(shown.size(), 7);
            for (const QString& caption : microQ)
                EXPECT_TRUE(shown.contains(caption)) << caption.toStdString();
            // The gaps stay: "Multi Bank A" keeps its place below the hidden drum bank E.
            EXPECT_EQ(button(w, "Multi Bank A")->mapTo(&w, QPoint()), QPoint(38, 208));
        } else {
            EXPECT_EQ(shown.size(), 12);
        }
        // The model is read once, when the window is created, so each loop pass needs state reset
        // to get a fresh window.
        EditorState::ResetAll(); // the model is read once, at creation
    }
}

TEST_F(PatchViewTest, OnlyTheTextAreaFollowsTheWindowsSize)
{
    PatchView& w = opened();
    EXPECT_EQ(w.windowTitle(), QStringLiteral("Patch View"));
    const QRect frame = w.Frame1()->geometry();
    const QRect bankA = button(w, "Bank A")->geometry();
    // The frame keeps this geometry at every window size tried below.
    EXPECT_EQ(frame, QRect(3, 8, 196, 394));

    struct Case {
        QSize window, text;
    };
    // The text area's width is window width − 231 and its height window height − 28: 800×600 gives
    // 569×572. At 100×64 the width stops at 0.
    for (const Case& c : {Case{{800, 600}, {569, 572}}, Case{{557, 422}, {326, 394}}, Case{{100, 64}, {0, 36}}}) {
        w.resize(c.window);
        EXPECT_EQ(w.Text1()->geometry(), QRect(QPoint(211, 14), c.text)) << c.window.width();
        EXPECT_EQ(w.Frame1()->geometry(), frame);
        EXPECT_EQ(button(w, "Bank A")->geometry(), bankA);
    }
}

TEST_F(PatchViewTest, ABankButtonListsItsBankAndCtrlKBringsBackTheSameWindow)
{
    PatchView& w = opened();
    w.resize(800, 600);
    QTest::mouseClick(button(w, "Bank A"), Qt::LeftButton);
    EXPECT_EQ(w.windowTitle(), QStringLiteral("Patch View - Bank A"));
    const QStringList lines = w.Text1()->toPlainText().split(QLatin1Char('\n'));
    // Each of the 102 lines ends in a break, so splitting yields one more, empty, piece.
    ASSERT_EQ(lines.size(), 103); // 102 lines, each ending in a break
    EXPECT_EQ(lines[0], QStringLiteral("Bank A"));
    EXPECT_EQ(lines[1], QString());
    EXPECT_EQ(lines[2], QStringLiteral("A001  Grand Piano     "));
    // Sound 99 has no name, so only the number and two blanks remain.
    EXPECT_EQ(lines[101], QStringLiteral("A100  "));
    screenshot(w, QStringLiteral("patch_view_bank_a"));

    QTest::mouseClick(button(w, "Multi Bank A"), Qt::LeftButton);
    EXPECT_EQ(w.windowTitle(), QStringLiteral("Patch View - Multi Bank A"));
    // Index 4 is multi 2, after the caption and the blank line, numbered from 000.
    EXPECT_EQ(w.Text1()->toPlainText().split(QLatin1Char('\n'))[4], QStringLiteral("002  Split Bass      "));

    // Asking again brings the same window with its text; keys typed in it play notes.
    QStringList played;
    OfflineHooks::PlayNoteON = [&played](const QString& key, int) { played << key; };
    EXPECT_EQ(&opened(), &w);
    EXPECT_EQ(w.windowTitle(), QStringLiteral("Patch View - Multi Bank A"));
    // A key typed on a button is passed to the note hook as lower-case text.
    QTest::keyClick(button(w, "Bank B"), Qt::Key_Z);
    EXPECT_EQ(played, QStringList{"z"});

    // Closed, it is gone: the next one is new and empty.
    w.close();
    // The window is deleted by a deferred delete. Processing it is what empties the open-window
    // registry.
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    EXPECT_EQ(Win::PatchViewOpen(), nullptr);
    EXPECT_TRUE(opened().Text1()->toPlainText().isEmpty());
}

TEST_F(PatchViewTest, CubaseExportWithNoPathWritesTheDefaultInTheDataFolder)
{
    PatchView& w = opened();
    EXPECT_TRUE(w.PushButton3()->toolTip().isEmpty());
    EXPECT_TRUE(w.PushButton4()->toolTip().isEmpty());

    QTest::mouseClick(w.PushButton3(), Qt::LeftButton);
    // The stored file name here is already 10 bytes, so no dialog is shown and the file goes into
    // the data folder.
    const QString full = DataFolder::file(QStringLiteral("Waldorf .txt"));
    const QByteArray written = patchViewFileBytes(full);
    EXPECT_EQ(written, PatchExports::cubaseScript());
    EXPECT_TRUE(written.contains("[p3, 0, 0, 0] A001  Grand Piano     \r"));
    EXPECT_TRUE(dialogs.isEmpty());
    EXPECT_EQ(told, QStringList{"Cubase script created in: \n" + full});
    EXPECT_EQ(w.Text1()->toPlainText(), asShown(written));
    EXPECT_EQ(w.PushButton3()->toolTip(), full);
    EXPECT_EQ(CubasePatchFileName, QStringLiteral("Waldorf .txt"));
    EXPECT_EQ(settingsLine(18), QStringLiteral("Waldorf .txt"));
}

TEST_F(PatchViewTest, AShortPathAsksForAFileAndTheChoiceIsKept)
{
    struct Case {
        bool cubase;
        // A stored path under 10 bytes counts as unusable and makes the export ask.
        QString stored; // under 10 bytes
        int settingsLineNo;
    };
    for (const Case& c : {Case{true, "cub.txt", 18}, Case{false, "", 20}}) {
        SCOPED_TRACE(c.cubase ? "Cubase" : "Cakewalk");
        EditorState::ResetAll();
        told.clear();
        dialogs.clear();
        QString& stored = c.cubase ? CubasePatchFileName : CakePatchFileName;
        stored = c.stored;
        const QString chosen = dir.filePath(c.cubase ? "mine.txt" : "mine.ins");
        dialogAnswer = chosen;
        PatchView& w = opened();
        QPushButton* exportButton = c.cubase ? w.PushButton3() : w.PushButton4();
        QTest::mouseClick(exportButton, Qt::LeftButton);

        ASSERT_EQ(dialogs.size(), 1);
        EXPECT_TRUE(dialogs[0].save);
        const QByteArray expected = c.cubase ? PatchExports::cubaseScript() : PatchExports::cakewalkDefinition();
        EXPECT_EQ(patchViewFileBytes(chosen), expected);
        EXPECT_EQ(w.Text1()->toPlainText(), asShown(expected));
        EXPECT_EQ(stored, chosen);
        EXPECT_EQ(settingsLine(c.settingsLineNo), chosen);
        EXPECT_EQ(exportButton->toolTip(), chosen);
        // Only the Cubase export confirms.
        EXPECT_EQ(told, c.cubase ? QStringList{"Cubase script created in: \n" + chosen} : QStringList{});

        // The kept path is used from now on without asking.
        QTest::mouseClick(exportButton, Qt::LeftButton);
        // The kept path is now usable, so a second export shows no further dialog.
        EXPECT_EQ(dialogs.size(), 1);
    }
}

TEST_F(PatchViewTest, ACancelledDialogOrAFailedWriteSaysSoAndStillShowsTheText)
{
    PatchView& w = opened();
    // Cancelled: nothing written, nothing kept.
    dialogAnswer.reset();
    QTest::mouseClick(w.PushButton4(), Qt::LeftButton);
    ASSERT_EQ(told.size(), 1);
    const QStringList message = told[0].split(QLatin1Char('\n'));
    EXPECT_EQ(message.size(), 2);
    EXPECT_EQ(message[0], QStringLiteral("Invalid Path"));
    // Even when cancelled, the generated definition is shown in the text area.
    EXPECT_EQ(w.Text1()->toPlainText(), asShown(PatchExports::cakewalkDefinition()));
    EXPECT_TRUE(CakePatchFileName.isEmpty());
    EXPECT_TRUE(QDir(dir.path()).entryList(QDir::Files).isEmpty());

    // A write that fails names the file and the reason; the choice is not kept, so the
    // next export asks again.
    told.clear();
    // Clearing first shows that the failed export puts the text back.
    w.Text1()->clear();
    const QString chosen = dir.filePath("full.ins");
    dialogAnswer = chosen;
    SafeSave::setFailHook([](const QString&) { return QStringLiteral("No space left on device"); });
    QTest::mouseClick(w.PushButton4(), Qt::LeftButton);
    EXPECT_EQ(told, QStringList{"Could not write \"" + chosen + "\": No space left on device"});
    EXPECT_EQ(w.Text1()->toPlainText(), asShown(PatchExports::cakewalkDefinition()));
    // The write failed through the hook, so no file was created.
    EXPECT_FALSE(QFile::exists(chosen));
    // A path that failed to write is not kept, so the next export asks again.
    EXPECT_TRUE(CakePatchFileName.isEmpty());
}

} // namespace
