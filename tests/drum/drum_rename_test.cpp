// A renamed drum map or sound shows its new name wherever that record is named (the sound
// bar, the drum map window's plate and slots, the bank lists, Sound Select, the multi
// instrument rows), and nowhere else.
#include <QLineEdit>
#include <QPushButton>

#include "app/bars/mQSoundBarCon.h"
#include "banks/BankGrid.h"
#include "banks/PrgSel.h"
#include "banks/RenWin.h"
#include "banks/SoundBankCon.h"
#include "drum_fixture.h"
#include "model/Actions.h"
#include "multi/MultiEditCon.h"
#include "support/MenuCommand.h"

using namespace drumtest;

namespace {

class DrumRename : public DrumFixture {
protected:
    static SoundBankCon* browser() { return qobject_cast<SoundBankCon*>(Win::QMain().SoundBank()); }
    static mQSoundBarCon* soundBar() { return qobject_cast<mQSoundBarCon*>(Win::QMain().mQSoundBar()); }
    // A click (or a contextual click) on a program of the shown sound bank list.
    static void clickProgram(int row, int program, Qt::MouseButton button = Qt::LeftButton)
    {
        BankGrid* g = browser()->PrGrid(row);
        ASSERT_NE(g, nullptr);
        g->TopIndex(program);
        QTest::mouseClick(g, button, {}, QPoint(40, 15 + (program - g->IndexTop) * g->RowHeight + 5));
        QCoreApplication::processEvents();
    }
    // Types the new name into the open rename dialog and confirms it.
    static void typeNewName(const QString& name)
    {
        RenWin* d = Win::RenWinOpen();
        ASSERT_NE(d, nullptr);
        d->RenName()->selectAll();
        QTest::keyClicks(d->RenName(), name);
        QTest::mouseClick(d->PushOK(), Qt::LeftButton);
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    }
    // Renames a program of the sound bank list through its pop-up menu.
    static void renameInList(int row, int program, const QString& name)
    {
        Migration_Module::PopMeMenuHook = [](const QStringList& items) {
            for (int i = 0; i < items.size(); ++i)
                if (items[i].startsWith(QLatin1String("Rename")))
                    return i;
            return -1;
        };
        clickProgram(row, program, Qt::RightButton);
        Migration_Module::PopMeMenuHook = {};
        typeNewName(name);
    }
    static QString padded(const char* name) { return QString::fromLatin1(name).leftJustified(NameSize); }
};

TEST_F(DrumRename, SoundModeMapsAndSoundsKeepTheirOwnNames)
{
    Menu_Module::EditorAction(Actions::SoundBankScreen);
    clickProgram(DrumRowFirst, 2);
    Menu_Module::EditorAction(Actions::SoundEditScreen);
    ASSERT_TRUE(Win::DrumEditExists());
    DrumEdit& w = Win::DrumEdit();
    ASSERT_EQ(w.CurSndN()->text(), QStringLiteral("D003"));
    ASSERT_EQ(soundBar()->CurSndN()->text(), QStringLiteral("D003"));

    // Renamed in the drum map window: written to its own place under a new name.
    click(w.ButtonC(2), QPoint(10, 10));
    writeDrm* write = Win::writeDrmIfOpen();
    ASSERT_NE(write, nullptr);
    write->sper()->selectAll();
    QTest::keyClicks(write->sper(), QStringLiteral("NEW KIT"));
    QTest::mouseClick(write->PushButton2(), Qt::LeftButton);
    EXPECT_EQ(soundBar()->CurSndT()->Text(), padded("NEW KIT"));
    EXPECT_EQ(w.CurSndT()->text(), padded("NEW KIT"));
    EXPECT_EQ(browser()->PrGrid(DrumRowFirst)->Cell.at(2, 2), padded("NEW KIT"));

    // Another map renamed in the list: the window keeps naming its own map.
    Menu_Module::EditorAction(Actions::SoundBankScreen);
    renameInList(DrumRowFirst, 4, QStringLiteral("OTHER KIT"));
    EXPECT_EQ(Q_SND[DrumRowFirst][4].Name(), padded("OTHER KIT").toLatin1());
    EXPECT_EQ(soundBar()->CurSndN()->text(), QStringLiteral("D005"));
    EXPECT_EQ(soundBar()->CurSndT()->Text(), padded("OTHER KIT"));
    EXPECT_EQ(w.CurSndN()->text(), QStringLiteral("D003"));
    EXPECT_EQ(w.CurSndT()->text(), padded("NEW KIT"));
    // The window's own map renamed in the list: its plate follows.
    renameInList(DrumRowFirst, 2, QStringLiteral("LIST KIT"));
    EXPECT_EQ(w.CurSndT()->text(), padded("LIST KIT"));

    // A sound the map plays (slot 2 plays A002), renamed while Sound Select is open for a
    // slot: the slot's row and the picker's list name it anew.
    DrumViews::ShowSoundPicker(5);
    PrgSel* picker = Win::PrgSelOpen();
    ASSERT_NE(picker, nullptr);
    const QString otherSlot = w.PrGrid()->Cell[0][2];
    renameInList(0, 1, QStringLiteral("NEW SNARE"));
    EXPECT_EQ(w.PrGrid()->Cell[1][1], QStringLiteral("A002"));
    EXPECT_EQ(w.PrGrid()->Cell[1][2], padded("NEW SNARE"));
    EXPECT_EQ(w.PrGrid()->Cell[0][2], otherSlot);
    EXPECT_EQ(picker->SoundBank()->PrGrid(0)->Cell.at(1, 2), padded("NEW SNARE"));
    picker->close();
}

TEST_F(DrumRename, MultiModeInstrumentRowsNameTheirOwnMap)
{
    Menu_Module::EditorAction(Actions::MultiMode);
    ASSERT_EQ(QMODE, 1);
    // Instrument 3 plays drum map D003, the others sounds of bank A.
    for (int i = 0; i < Instruments; ++i) {
        Par_MLT[MultiRecord::bankByte(i)] = i == 2 ? DrumRowFirst : 0;
        Par_MLT[MultiRecord::programByte(i)] = i == 2 ? 2 : i;
    }
    CUR_INS = 2;
    Menu_Module::EditorAction(Actions::MultiEditScreen);
    for (int i = 0; i < Instruments; ++i)
        emit SysexViews::views().SetInstrumentRow(i, Q_Midi::SoundFormat(Par_MLT[MultiRecord::bankByte(i)],
                                                                          Par_MLT[MultiRecord::programByte(i)]));
    Cur_SBn = DrumRowFirst;
    Cur_SPr = 2;
    Menu_Module::EditorAction(Actions::SoundEditScreen);
    ASSERT_TRUE(Win::DrumEditExists());
    DrumEdit& w = Win::DrumEdit();
    InstRow* row = MultiEditCon::Instance()->Inst(2);
    ASSERT_EQ(row->Caption, QStringLiteral("D003  ") + padded("Drums 3"));

    // The map being edited renamed (Edit > Rename Sound): its row and plate take the name.
    runMenuCommand(Win::QMain(), "EditRenameSound");
    ASSERT_NE(Win::RenWinOpen(), nullptr);
    EXPECT_EQ(Win::RenWinOpen()->Ren_Type, QStringLiteral("SNDE"));
    typeNewName(QStringLiteral("MULTI KIT"));
    EXPECT_EQ(row->Caption, QStringLiteral("D003  ") + padded("MULTI KIT"));
    EXPECT_EQ(w.CurSndT()->text(), padded("MULTI KIT"));

    // Another map renamed in the sound bank list: the row and the plate keep their name.
    Menu_Module::EditorAction(Actions::SoundBankScreen);
    renameInList(DrumRowFirst, 4, QStringLiteral("OTHER KIT"));
    EXPECT_EQ(Q_SND[DrumRowFirst][4].Name(), padded("OTHER KIT").toLatin1());
    EXPECT_EQ(row->Caption, QStringLiteral("D003  ") + padded("MULTI KIT"));
    EXPECT_EQ(w.CurSndT()->text(), padded("MULTI KIT"));
    // The map the instrument plays renamed there: the row and the plate name it so.
    renameInList(DrumRowFirst, 2, QStringLiteral("HELD KIT"));
    EXPECT_EQ(row->Caption, QStringLiteral("D003  ") + padded("HELD KIT"));
    EXPECT_EQ(w.CurSndT()->text(), padded("HELD KIT"));
}

} // namespace
