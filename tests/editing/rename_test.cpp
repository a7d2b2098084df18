// The rename commands and the rename dialog, driven through its real widgets.
#include <QLineEdit>
#include <QPushButton>
#include <QTest>

#include "EditingFixture.h"

#include "app/Menu_Module.h"

namespace editing {
namespace {

using Q_Declar::eQ_DRM;
using Q_Declar::eQ_MLT;
using Q_Declar::eQ_SND;

// Each helper works on whichever rename dialog is open, found through Win::RenWinOpen(), and
// offered keeps the category list the last menu was given.
class Rename : public EditingTest {
protected:
    // The open dialog; fails the test when none is open.
    RenWin* dialog()
    {
        // This uses EXPECT rather than ASSERT because gtest's ASSERT macros only work in functions
        // that return void, and this one returns the dialog.
        RenWin* d = Win::RenWinOpen();
        EXPECT_NE(d, nullptr);
        if (d) {
            EXPECT_TRUE(d->isVisible());
        }
        return d;
    }
    // Types a new name into the field and confirms with OK (or Cancel).
    void answer(const QString& name, bool ok = true)
    {
        RenWin* d = dialog();
        ASSERT_NE(d, nullptr);
        // Select-all and then Backspace empties the field, so the typed name replaces the old one
        // and its trailing blanks instead of being added to them.
        d->RenName()->selectAll();
        QTest::keyClick(d->RenName(), Qt::Key_Backspace);
        // Key events carry Latin-1 keys only; other text is typed as the input method would.
        if (name.toLatin1() == name.toUtf8())
            QTest::keyClicks(d->RenName(), name);
        else
            d->RenName()->insert(name);
        // OK is clicked when ok is set and PushButton1 otherwise, so PushButton1 is the Cancel
        // path.
        QTest::mouseClick(ok ? d->PushOK() : d->PushButton1(), Qt::LeftButton);
        EXPECT_EQ(Win::RenWinOpen(), nullptr); // closed either way
        // Any deleteLater scheduled by the close runs here, so the dialog is destroyed before the
        // next step opens a new one.
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    }
    // The hook takes the place of the popup menu: it saves the items it was shown and returns row
    // as the pick, and -1 acts as a dismissed menu. Clicking the category label is what opens the
    // menu.
    void pickCategory(int row)
    {
        Migration_Module::PopMeMenuHook = [this, row](const QStringList& items) {
            offered = items;
            return row;
        };
        RenWin* d = dialog();
        ASSERT_NE(d, nullptr);
        QTest::mouseClick(d->CatText(), Qt::LeftButton);
    }
    QStringList offered;
};

// A sound record with category 5 in bank 2, program 17 is renamed through the bank command while
// the sound bank is showing.
TEST_F(Rename, DialogShowsTheRecordAndItsCategory)
{
    showSoundBank();
    Cur_SBn = 2;
    Cur_SPr = 17;
    Q_SND[2][17] = sound(1, "Warm Pad", 5);
    Menu_Module::RenameSound();

    RenWin* d = dialog();
    ASSERT_NE(d, nullptr);
    // The dialog has a fixed size of 341 by 80, and the snapshot test below relies on that width
    // to work out its position.
    EXPECT_EQ(d->size(), QSize(341, 80));
    EXPECT_TRUE(d->isModal());
    EXPECT_EQ(d->Ren_Type, QStringLiteral("SNDB"));
    EXPECT_EQ(d->Ren_Bank, 2);
    EXPECT_EQ(d->Ren_Prog, 17);
    EXPECT_EQ(d->Ren_Cat, 5);
    // The 8-character name is shown padded with 8 blanks to the full 16 bytes of the record.
    EXPECT_EQ(d->RenName()->text(), QStringLiteral("Warm Pad        ")); // trailing blanks kept
    EXPECT_EQ(d->CatText()->text(), QStringLiteral("Pads"));
    EXPECT_TRUE(d->CatText()->isEnabled());
    EXPECT_TRUE(d->PushOK()->isDefault());

    // The category menu lists all 32; a dismissed menu changes nothing.
    pickCategory(-1);
    ASSERT_EQ(offered.size(), 32);
    EXPECT_EQ(offered.first(), QStringLiteral("1 - - Not Assigned -"));
    EXPECT_EQ(offered.last(), QStringLiteral("32 - Sound FX"));
    EXPECT_EQ(d->Ren_Cat, 5);
    // The row the menu returns becomes Ren_Cat as it is: row 9 gives category 9 and its label.
    pickCategory(9);
    EXPECT_EQ(d->Ren_Cat, 9);
    EXPECT_EQ(d->CatText()->text(), QStringLiteral("Sync"));
    // A screenshot is saved only when the environment variable names a directory, and the test
    // result does not depend on it.
    if (const QByteArray shots = qgetenv("QFORGE_SCREENSHOTS"); !shots.isEmpty())
        d->grab().save(QString::fromLocal8Bit(shots) + QStringLiteral("/RenWin.png"));

    // Cancel after editing the name and picking a category changes nothing.
    const mQ_SND before = Q_SND[2][17];
    // The new name and the category picked at 140 are both dropped, so the record still equals the
    // copy taken before.
    answer(QStringLiteral("Changed"), false);
    EXPECT_EQ(Q_SND[2][17], before);
    // Escape closes it the same way.
    Menu_Module::RenameSound();
    ASSERT_NE(dialog(), nullptr);
    // dialog() returns the same open window on each call, so the text typed here goes into the
    // field that Escape then throws away.
    QTest::keyClicks(dialog()->RenName(), QStringLiteral("xyz"));
    QTest::keyClick(dialog()->RenName(), Qt::Key_Escape);
    EXPECT_EQ(Win::RenWinOpen(), nullptr);
    EXPECT_EQ(Q_SND[2][17], before);
    // Neither Cancel nor Escape sends anything to the synth.
    EXPECT_TRUE(sent.isEmpty());
}

TEST_F(Rename, BankSoundIsRenamedAndWritten)
{
    showSoundBank();
    Cur_SBn = 1;
    Cur_SPr = 42;
    Q_SND[1][42] = sound(2, "Old Name", 3);
    Menu_Module::RenameSound();
    pickCategory(20);
    answer(QStringLiteral("Bright Keys"));

    EXPECT_EQ(Q_SND[1][42].Name(), QByteArray("Bright Keys     "));
    EXPECT_EQ(Q_SND[1][42].Cat, 20);
    // Exactly one sound dump goes out, carrying the renamed record with program byte 42.
    EXPECT_EQ(sent, QList<QByteArray>{dump(ModelQ, 0x10, 0x01, 42, Q_SND[1][42].Data)});
    EXPECT_EQ(synth->soundQLayout(1, 42), Q_SND[1][42].Data);
    // The bank grid gets one row update that shows the padded name.
    EXPECT_TRUE(views.contains(QStringLiteral("grid 0 1 42 Bright Keys     ")));
}

// A drum map kept in a sound bank goes through the same SNDB dialog, but it is written with a drum
// dump.
TEST_F(Rename, BankDrumMapIsWrittenAsADrumMap)
{
    showSoundBank();
    Cur_SBn = 5;
    Cur_SPr = 6;
    Q_SND[5][6] = drum(3, "Old Kit");
    Menu_Module::RenameSound();
    ASSERT_NE(dialog(), nullptr);
    EXPECT_EQ(dialog()->Ren_Type, QStringLiteral("SNDB"));
    EXPECT_EQ(dialog()->RenName()->text(), QStringLiteral("Old Kit         "));
    answer(QStringLiteral("New Kit"));

    EXPECT_EQ(Q_SND[5][6].Name(), QByteArray("New Kit         "));
    EXPECT_EQ(Q_SND[5][6].Type, 1);
    ASSERT_FALSE(sent.isEmpty());
    // The loop only checks that every message is the drum-map dump, not how many were sent.
    for (const QByteArray& m : sent)
        EXPECT_EQ(m, dump(ModelQ, 0x12, 0x01, 6, Q_SND[5][6].Data));
    // The synth keeps the map under drum(1, 6), while in the editor it lives in bank 5.
    EXPECT_EQ(synth->drum(1, 6), Q_SND[5][6].Data);
    EXPECT_TRUE(views.contains(QStringLiteral("grid 0 5 6 New Kit         ")));
}

// A rename with no bank showing goes to the edit buffers. The dialog shows the stale stored name,
// but the renamed result takes the editor's current data (seeds 6 and 7), so the editor state is
// collected first.
TEST_F(Rename, EditBufferTakesTheEditorStateAndTheNameWithoutSending)
{
    struct Case {
        const char* what;
        int mode;
        int bank; // Cur_SBn in sound mode, instrument bank byte in multi mode
        bool drumBuffer;
    } cases[] = {
        {"sound mode, sound", 0, 1, false},
        {"sound mode, drum bank", 0, 4, true},
        {"multi mode, sound instrument", 1, 3, false},
        {"multi mode, drum instrument", 1, 5, true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        // The globals are reset for each case because each case sets the mode, instrument and bank
        // again.
        resetState();
        useModel(ModelQ);
        QMODE = c.mode;
        // In multi mode instrument 4 is used, and the bank byte of that instrument in Par_MLT
        // decides whether its buffer is a sound or a drum map.
        CUR_INS = c.mode == 0 ? 0 : 4;
        if (c.mode == 0)
            Cur_SBn = c.bank;
        else
            Par_MLT[MultiRecord::bankByte(4)] = c.bank;
        // The stored buffers (seeds 4 and 5) differ from what is loaded into the editor (seeds 6
        // and 7), so the checks can tell which one was renamed.
        eQ_SND[CUR_INS] = sound(4, "Stale");
        eQ_DRM = drum(5, "Stale Kit");
        editSound(sound(6, "Edited").Data, CUR_INS);
        editDrum(drum(7, "Edited Kit").Data);

        Menu_Module::RenameSound();
        ASSERT_NE(dialog(), nullptr);
        EXPECT_EQ(dialog()->Ren_Type, QStringLiteral("SNDE"));
        EXPECT_EQ(dialog()->RenName()->text(), c.drumBuffer ? QStringLiteral("Stale Kit       ") : QStringLiteral("Stale           "));
        answer(QStringLiteral("Renamed"));

        if (c.drumBuffer) {
            mQ_SND expected = drum(7, "Renamed");
            EXPECT_EQ(eQ_DRM.Data, expected.Data);
            // Only the buffer that matches the bank is renamed, and the other keeps its stale
            // data.
            EXPECT_EQ(eQ_SND[CUR_INS].Data, sound(4, "Stale").Data);
        } else {
            EXPECT_EQ(eQ_SND[CUR_INS].Data, sound(6, "Renamed").Data);
            EXPECT_EQ(eQ_DRM.Data, drum(5, "Stale Kit").Data);
        }
        EXPECT_TRUE(sent.isEmpty());
    }
}

// The cases cover an empty name, which becomes 16 blanks, a 20-character name, which is cut to its
// first 16, and a name with é. Typed through insert(), the é is stored as '?'.
TEST_F(Rename, NamesAreFittedToSixteenBytes)
{
    const std::pair<QString, QByteArray> cases[] = {
        {QString(), QByteArray(16, ' ')},
        {QStringLiteral("Twenty Characters!!!"), QByteArray("Twenty Character")},
        {QStringLiteral("Caf\u00e9"), QByteArray("Caf?            ")},
    };
    showSoundBank();
    for (const auto& [typed, stored] : cases) {
        SCOPED_TRACE(typed.toStdString());
        // The record is reset before each case so that every rename starts from the same data.
        Q_SND[0][0] = sound(8);
        Menu_Module::RenameSound();
        answer(typed);
        EXPECT_EQ(Q_SND[0][0].Name(), stored);
    }
}

TEST_F(Rename, MultiRenameIsAppliedAndOnlyOutsideSoundMode)
{
    Q_MLT[1][12] = multi(9, "Old Multi", 1);
    Cur_MBn = 1;
    Cur_MPr = 12;
    showMultiBank();

    // In sound mode the multi rename opens no dialog at all.
    QMODE = 0;
    Menu_Module::RenameMulti();
    EXPECT_EQ(Win::RenWinOpen(), nullptr);

    QMODE = 1;
    Menu_Module::RenameMulti();
    ASSERT_NE(dialog(), nullptr);
    EXPECT_EQ(dialog()->Ren_Type, QStringLiteral("MLTB"));
    EXPECT_EQ(dialog()->RenName()->text(), QStringLiteral("Old Multi       "));
    EXPECT_EQ(dialog()->CatText()->text(), QStringLiteral("Piano"));
    answer(QStringLiteral("Live Set"));
    EXPECT_EQ(Q_MLT[1][12].Name(), QByteArray("Live Set        "));
    EXPECT_EQ(sent, QList<QByteArray>{dump(ModelQ, 0x11, 0x01, 12, Q_MLT[1][12].Data)});
    EXPECT_EQ(synth->multi(1, 12), Q_MLT[1][12].Data);
    // Renaming a bank multi also loads it into the multi editor.
    EXPECT_EQ(eQ_MLT.Data, Q_MLT[1][12].Data); // loaded into the multi editor
    EXPECT_TRUE(views.contains(QStringLiteral("grid 1 1 12 Live Set        ")));

    // Without the browser: the multi being edited takes the name, the bar shows it,
    // and a later collect keeps it. Nothing is sent.
    showMultiBank(false);
    sent.clear();
    views.clear();
    editMulti(multi(10, "Edited Multi").Data);
    Menu_Module::RenameMulti();
    ASSERT_NE(dialog(), nullptr);
    EXPECT_EQ(dialog()->Ren_Type, QStringLiteral("MLTE"));
    answer(QStringLiteral("Renamed Multi"));
    EXPECT_EQ(eQ_MLT.Data, multi(10, "Renamed Multi").Data);
    EXPECT_TRUE(views.contains(QStringLiteral("multi bar Renamed Multi   ")));
    // CopyMulti collects the editor again, and the new name survives that collect.
    Menu_Module::CopyMulti();
    EXPECT_EQ(eQ_MLT.Name(), QByteArray("Renamed Multi   "));
    EXPECT_TRUE(sent.isEmpty());
}

TEST_F(Rename, SnapshotAndGeneticsEntriesReachTheirStoresAndLists)
{
    QStringList rows;
    // Both hooks record their calls, so the final check shows which renames reached a window's
    // list.
    RenameTargets::SnapRowRenamed = [&](qint64 row, const QByteArray& name) {
        rows << QStringLiteral("snap %1 ").arg(row) + QString::fromLatin1(name);
    };
    RenameTargets::TopRowRenamed = [&](int entry, const QByteArray& name) {
        rows << QStringLiteral("top %1 ").arg(entry) + QString::fromLatin1(name);
    };

    // Beside a snapshot window whose left edge is 400: the dialog goes to its left.
    RenWinPlacement::SnapWindowFrame = [] { return QRect(400, 100, 300, 400); };
    Snap_Col[7] = sound(11, "Shot");
    Win::RenWin().ShowSND(QStringLiteral("SNAP"), Snap_Col[7], 3, 7);
    ASSERT_NE(dialog(), nullptr);
    // The dialog is placed to the left of the snapshot window's left edge: 400 − 341 = 59.
    EXPECT_EQ(dialog()->x(), 59);
    pickCategory(4);
    answer(QStringLiteral("Shot Two"));
    EXPECT_EQ(Snap_Col[7].Name(), QByteArray("Shot Two        "));
    // The category picked at 318 is not applied, so Cat stays 0.
    EXPECT_EQ(Snap_Col[7].Cat, 0); // the category is not applied to snapshots

    TopKids[2] = sound(12, "Top");
    Win::RenWin().ShowGEN(QStringLiteral("TOP"), TopKids[2], 2);
    answer(QStringLiteral("Best Kid"));
    EXPECT_EQ(TopKids[2].Name(), QByteArray("Best Kid        "));

    // A kid is renamed even where no window shows it; an entry out of range changes nothing.
    A_____Aq::MW_Kid[0] = sound(13, "Kid");
    // OFF renames a kid that no window lists, so neither hook is called for it.
    Win::RenWin().ShowGEN(QStringLiteral("OFF"), A_____Aq::MW_Kid[0], 0);
    answer(QStringLiteral("Other"));
    EXPECT_EQ(A_____Aq::MW_Kid[0].Name(), QByteArray("Other           "));
    // Entry 128 is out of range, so the record keeps its old padded name.
    A_____Aq::MW_Kid[128] = sound(13, "Unused");
    Win::RenWin().ShowGEN(QStringLiteral("OFF"), A_____Aq::MW_Kid[128], 128);
    answer(QStringLiteral("Never"));
    EXPECT_EQ(A_____Aq::MW_Kid[128].Name(), QByteArray("Unused          "));

    // Only the snapshot and the TOP rename produce rows. The OFF renames add none.
    EXPECT_EQ(rows, (QStringList{QStringLiteral("snap 3 Shot Two        "), QStringLiteral("top 2 Best Kid        ")}));
    EXPECT_TRUE(sent.isEmpty());
}

// The MBANKL library rename goes through the RenamePanel hook with the typed name and program 4,
// and the category label is shown but disabled.
TEST_F(Rename, LibrarySoundCategoryCannotBePicked)
{
    QList<int> kinds;
    RenameTargets::RenamePanel = [&](const QByteArray& name, int kind, qint64 number, qint64) {
        kinds << kind;
        EXPECT_EQ(name, QByteArray("Lib"));
        EXPECT_EQ(number, 4);
    };
    Win::RenWin().ShowSND(QStringLiteral("MBANKL"), sound(14, "Lib Sound", 3), 0, 4);
    ASSERT_NE(dialog(), nullptr);
    EXPECT_FALSE(dialog()->CatText()->isEnabled());
    EXPECT_EQ(dialog()->CatText()->text(), QStringLiteral("Strings"));
    answer(QStringLiteral("Lib"));
    // The panel hook is called exactly once, with kind 1.
    EXPECT_EQ(kinds, QList<int>{1});
}

} // namespace
} // namespace editing
