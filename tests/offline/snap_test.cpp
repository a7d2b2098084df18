// The snapshot window through the editor's actions and its own menu bar: the list follows
// the store while shown, hidden and closed; auditions, Edit and the clipboard commands.
#include <QCheckBox>
#include <QLineEdit>
#include <QPushButton>

#include "support/MenuCommand.h"
#include "app/BankBrowsers.h"
#include "app/Menu_Module.h"
#include "app/menus/Menu_Snap.h"
#include "banks/RenWin.h"
#include "banks/Snap.h"
#include "model/Q_Declar.h"
#include "offline/OfflineFixture.h"

using namespace offlinetest;

namespace {

class SnapTest : public OfflineTest {
protected:
    // Deletes any rename dialog and snapshot window a test left open (deleting a null pointer does
    // nothing) and drops the SoundBankVisible override. Each test then starts with neither window
    // and the default snapshot source, before the base fixture tears down.
    void TearDown() override
    {
        delete Win::RenWinOpen();
        delete Win::SnapOpen();
        QSnapShots::SoundBankVisible = {};
        OfflineTest::TearDown();
    }
    // The edited sound of instrument 0 gets `name`.
    static void editedName(const QByteArray& name)
    {
        const QByteArray fitted = RB_Module::StrFix(name, 16);
        // Copies exactly 16 bytes of the fitted name into instrument 0's sound from offset 364, so
        // the name spans bytes 364 to 379. The Edit test reads byte 364 to tell which name the
        // editor holds.
        for (int i = 0; i < 16; ++i)
            Par_SND[0][size_t(364 + i)] = fitted[i];
    }
    static void take(const QByteArray& name)
    {
        editedName(name);
        // The tests see each call add one row at the end of the store, whether the window is
        // shown, hidden, closed or never opened.
        Menu_Module::EditorAction(115);
    }
    Snap& show()
    {
        window();
        // Snapshots here come from the edited sound, not the bank screen's selection.
        QSnapShots::SoundBankVisible = [] { return false; };
        Menu_Module::EditorAction(116);
        EXPECT_NE(Win::SnapOpen(), nullptr);
        return *Win::SnapOpen();
    }
    static void command(Snap& w, const char* name) { runMenuCommand(w, name); }
    static QStringList names(Snap& w)
    {
        QStringList out;
        // Each row reads as index, trimmed name and third column joined by colons, for example
        // "1:While Shown:1". Trimming keeps trailing spaces in the name cell out of the
        // comparison.
        for (int r = 0; r < w.SnGrid()->rowCount(); ++r)
            out << w.SnGrid()->item(r, 0)->text() + ":" + w.SnGrid()->item(r, 1)->text().trimmed() + ":"
                       + w.SnGrid()->item(r, 2)->text();
        return out;
    }
};

// FileExit only hides the window, so a later action 116 shows the same object with every snapshot.
// A real close destroys it and resets Win_Open_SN, and the next window starts with AutoL checked
// again.
TEST_F(SnapTest, ListFollowsSnapshotsShownHiddenAndClosed)
{
    window();
    QSnapShots::SoundBankVisible = [] { return false; };
    take("Before Window");
    Snap& w = show();
    EXPECT_EQ(w.windowTitle(), "Snapshots");
    EXPECT_TRUE(w.AutoL()->isChecked());
    EXPECT_TRUE(w.windowFlags() & Qt::WindowStaysOnTopHint);
    EXPECT_EQ(Win_Open_SN, 1);
    take("While Shown");
    command(w, "FileExit");
    EXPECT_FALSE(w.isVisible());
    take("While Hidden");
    Menu_Module::EditorAction(116);
    EXPECT_EQ(Win::SnapOpen(), &w);
    EXPECT_TRUE(w.isVisible());
    EXPECT_EQ(names(w), (QStringList{"0:Before Window:0", "1:While Shown:1", "2:While Hidden:2"}));
    screenshot(w, "Snap");

    w.AutoL()->setChecked(false);
    w.close();
    // Runs the pending deferred deletions so the closed window is gone before the counter and
    // pointer are checked.
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    EXPECT_EQ(Win_Open_SN, 0);
    EXPECT_EQ(Win::SnapOpen(), nullptr);
    take("While Closed");
    EXPECT_EQ(Snap_Count, 4);
    Snap& again = show();
    EXPECT_TRUE(again.AutoL()->isChecked());
    EXPECT_EQ(again.SnGrid()->rowCount(), 4);
    EXPECT_EQ(again.SnGrid()->item(3, 1)->text().trimmed(), "While Closed");
}

TEST_F(SnapTest, SelectingAuditionsOnlyWithAutoDump)
{
    Snap& w = show();
    take("Snap Zero");
    take("Snap One");
    const mQ_SND edited = Q_Declar::eQ_SND[0];
    struct Case {
        int qmode;
        bool autoDump;
        QByteArray head; // empty: nothing sent
    } cases[] = {
        {0, true, QByteArray::fromHex("F03E0F00102000")},
        {1, true, QByteArray::fromHex("F03E0F00103007")},
        {0, false, {}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.qmode * 10 + c.autoDump);
        QMODE = c.qmode;
        CUR_INS = c.qmode == 1 ? 7 : 0;
        w.AutoL()->setChecked(c.autoDump);
        // Clearing first makes selecting row 1 a real selection change even when the previous case
        // left it selected. The next received() empties the log, so only the audition is seen.
        w.SnGrid()->clearSelection();
        received();
        w.SnGrid()->selectRow(1);
        const QList<QByteArray> log = received();
        if (c.head.isEmpty()) {
            EXPECT_TRUE(log.isEmpty());
            continue;
        }
        ASSERT_EQ(log.size(), 1);
        EXPECT_TRUE(log[0].startsWith(c.head)) << log[0].toHex().toStdString();
        // The 384 bytes after the 7-byte head must be snapshot 1's stored data, whichever head the
        // mode chose.
        EXPECT_EQ(log[0].mid(7, 384), Snap_Col[1].Data);
    }
    EXPECT_EQ(Q_Declar::eQ_SND[0], edited); // auditions leave the editor alone
}

TEST_F(SnapTest, EditLoadsSendsAndHides)
{
    BankBrowsers::ResetCommands();
    Snap& w = show();
    take("Loaded Back");
    w.AutoL()->setChecked(false);
    w.SnGrid()->selectRow(0);
    editedName("Something Else");
    received();
    // The log was just emptied and AutoL is off, so a matching dump comes from Edit. Byte 364
    // being 'L' shows "Loaded Back" replaced "Something Else" in the editor.
    w.PushButton1()->click();
    EXPECT_EQ(Par_SND[0][364], 'L'); // loaded into the editor
    const QList<QByteArray> log = received();
    bool dumped = false;
    for (const QByteArray& m : log)
        dumped = dumped || (m.startsWith(QByteArray::fromHex("F03E0F00102000")) && m.mid(7, 384) == Snap_Col[0].Data);
    EXPECT_TRUE(dumped);
    EXPECT_FALSE(w.isVisible());
    EXPECT_EQ(Win_Open_SN, 1);
}

TEST_F(SnapTest, CopyPasteRenameAndClearThroughTheMenu)
{
    Snap& w = show();
    take("First Snap");
    take("Second Snap");
    w.AutoL()->setChecked(false);
    w.move(400, 100);

    command(w, "mnuCopy"); // no row: nothing
    EXPECT_EQ(Library_Module::COPY_PATCH_COUNT, 0);
    w.SnGrid()->selectRow(1);
    // Whatever these two calls leave on the clipboard, Copy with row 1 selected leaves exactly one
    // entry holding that snapshot's data.
    Library_Module::Copy_PATCH_FUN(namedSound("Old A"), true);
    Library_Module::Copy_PATCH_FUN(namedSound("Old B"), false);
    command(w, "mnuCopy");
    ASSERT_EQ(Library_Module::COPY_PATCH_COUNT, 1);
    EXPECT_EQ(Library_Module::COPY_PATCH[0].Data, Snap_Col[1].Data);

    command(w, "mnuPaste");
    command(w, "mnuPaste");
    // Each Paste appends a copy of the clipboard entry, so rows 2 and 3 repeat "Second Snap". A
    // clipboard sound with Type 1 is then refused and the count stays 4.
    EXPECT_EQ(names(w).mid(2), (QStringList{"2:Second Snap:2", "3:Second Snap:3"}));
    EXPECT_EQ(Snap_Count, 4);
    mQ_SND drum = namedSound("A Drum Map");
    drum.Type = 1;
    Library_Module::Copy_PATCH_FUN(drum, true);
    command(w, "mnuPaste");
    EXPECT_EQ(Snap_Count, 4);

    w.SnGrid()->selectRow(2);
    command(w, "mnuRen");
    RenWin* dialog = Win::RenWinOpen();
    ASSERT_NE(dialog, nullptr);
    const QRect frame = w.frameGeometry();
    // The dialog goes left of the window's frame when it fits there, else at the frame's right
    // edge. With the frame's left at 400, a dialog 300 wide lands at x 100.
    EXPECT_EQ(dialog->x(), dialog->width() < frame.left() ? frame.left() - dialog->width() : frame.left() + frame.width());
    dialog->RenName()->setText("A Much Longer Name Than Sixteen");
    dialog->PushOK()->click();
    // A name longer than 16 characters keeps its first 16, in the store and in the grid alike.
    EXPECT_EQ(Snap_Col[2].Name(), QByteArray("A Much Longer Na"));
    EXPECT_EQ(w.SnGrid()->item(2, 1)->text(), "A Much Longer Na");

    command(w, "mnuClear");
    EXPECT_EQ(Snap_Count, 0);
    EXPECT_EQ(w.SnGrid()->rowCount(), 0);
    // Clear empties the store, the grid and the old entries' data, but the clipboard keeps its one
    // entry.
    EXPECT_TRUE(Snap_Col[1].Data.isEmpty());
    EXPECT_EQ(Library_Module::COPY_PATCH_COUNT, 1);
}

} // namespace
