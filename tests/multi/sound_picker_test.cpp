// The instrument sound picker as a user reaches it in multi mode: "Select", a contextual
// click on an instrument row and a mixer strip's name label, each through the app's own
// wiring. A pick changes the instrument's bank and program in the multi and on the synth,
// and the row and the mixer show the new sound.
#include "multi_fixture.h"

#include <QPushButton>
#include <functional>

#include "banks/BankGrid.h"
#include "banks/PrgSel.h"
#include "banks/SoundBankCon.h"
#include "controls/ButtonClass.h"
#include "model/Actions.h"

using namespace multitest;

namespace {

// Presses on `row` of one of the picker's bank grids, scrolled into view first.
void pressPickerRow(BCGridVoice* grid, int row)
{
    grid->TopIndex(row);
    const int y = 15 + (row - grid->IndexTop) * grid->RowHeight + grid->RowHeight / 2;
    QTest::mouseClick(grid, Qt::LeftButton, Qt::NoModifier, QPoint(60, y));
}

} // namespace

TEST_P(MultiModels, EveryOpenerPicksTheSoundOfItsInstrument)
{
    const char* letters[] = {"A", "B", "C", "X", "D", "E"};
    for (int b = 0; b < 6; ++b)
        BankSName[b] = QString::fromLatin1(letters[b]); // as start-up names the banks
    Q_SND[1][6].Data = QByteArray(384, '\0');
    Q_SND[1][6].SetName("Picked Pad");
    // Instrument 0 plays C041; a pick sends its bank and program again, unchanged.
    Par_MLT[MultiRecord::bankByte(0)] = 2;
    Par_MLT[MultiRecord::programByte(0)] = 40;
    click(panel()->Inst(2), QPoint(10, 9));
    ASSERT_EQ(CUR_INS, 2);
    Menu_Module::EditorAction(50);
    QCoreApplication::processEvents();
    Ch_Mix* mixer = Win::Chan_Mix().Ch_Mixer();
    EXPECT_TRUE(panel()->ButtonClass3()->isEnabled());

    struct Opener {
        const char* what;
        int instrument;
        std::function<void()> open;
    };
    const Opener openers[] = {
        {"Select", 2, [this] { click(panel()->ButtonClass3(), QPoint(20, 10)); }},
        {"contextual click on row 8", 7,
         [this] { QTest::mouseClick(panel()->Inst(7), Qt::RightButton, {}, QPoint(10, 9)); }},
        {"mixer name label 12", 11, [mixer] { QTest::mouseClick(mixer->ParA(11), Qt::LeftButton); }},
    };
    for (const Opener& o : openers) {
        SCOPED_TRACE(o.what);
        const int i = o.instrument;
        o.open();
        PrgSel* picker = Win::PrgSelOpen();
        ASSERT_NE(picker, nullptr);
        EXPECT_TRUE(picker->isVisible());
        EXPECT_EQ(picker->windowTitle(), QStringLiteral("Sound Select - Instrument %1").arg(i + 1));
        clearSent();

        pressPickerRow(picker->SoundBank()->PrGrid(1), 6); // B007
        EXPECT_EQ(Par_MLT[MultiRecord::bankByte(i)], 1);
        EXPECT_EQ(Par_MLT[MultiRecord::programByte(i)], 6);
        // Four whole-multi dumps, one per write: bank, program, then instrument 0's two.
        const std::vector<QByteArray> out = sentRaw();
        ASSERT_EQ(out.size(), 4u);
        for (const QByteArray& m : out)
            EXPECT_EQ(m.mid(4, 3), QByteArray::fromHex("112000")) << m.toHex(' ').toStdString();
        EXPECT_EQ(quint8(out[0].at(7 + MultiRecord::bankByte(i))), 1);
        EXPECT_EQ(synth.multiEdit().at(MultiRecord::bankByte(i)), 1);
        EXPECT_EQ(synth.multiEdit().at(MultiRecord::programByte(i)), 6);
        EXPECT_EQ(synth.multiEdit().at(MultiRecord::bankByte(0)), 2);
        EXPECT_EQ(synth.multiEdit().at(MultiRecord::programByte(0)), 40);
        // The row and the mixer name the new sound; the current instrument stays.
        EXPECT_TRUE(panel()->Inst(i)->Caption.startsWith(QStringLiteral("B007  Picked Pad")))
            << panel()->Inst(i)->Caption.toStdString();
        EXPECT_EQ(mixer->ParA(i)->text(), QStringLiteral(" ") + panel()->Inst(i)->Caption);
        EXPECT_EQ(CUR_INS, 2);

        QTest::mouseClick(picker->PushButton1(), Qt::LeftButton); // "Done"
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        EXPECT_EQ(Win::PrgSelOpen(), nullptr);
    }
}
