// The instrument sound picker as a user reaches it in multi mode: "Select", a contextual
// click on an instrument row and a mixer strip's name label, each through the app's own
// wiring. A pick changes the instrument's bank and program in the multi and on the synth,
// and the row and the mixer show the new sound; the instrument's edit buffer takes the
// picked program, so a transmit of the arrangement sends it and not the old one.
#include "multi_fixture.h"

#include <QPushButton>
#include <functional>

#include "banks/BankGrid.h"
#include "banks/PrgSel.h"
#include "banks/ReCMulti.h"
#include "banks/SoundBankCon.h"
#include "banks/TransferDialogs.h"
#include "controls/ButtonClass.h"
#include "drum/Drum_Module.h"
#include "midi/Q___FIX.h"
#include "model/Actions.h"
#include "support/TestImages.h"

using namespace multitest;

namespace {

// Presses on `row` of one of the picker's bank grids, scrolled into view first.
void pressPickerRow(BCGridVoice* grid, int row)
{
    grid->TopIndex(row);
    const int y = 15 + (row - grid->IndexTop) * grid->RowHeight + grid->RowHeight / 2;
    QTest::mouseClick(grid, Qt::LeftButton, Qt::NoModifier, QPoint(60, y));
}

// The arrangement as a receive leaves it: the multi, and every instrument playing `sound`.
void pickerArrangementHolds(const QByteArray& sound)
{
    for (int i = 0; i < Instruments; ++i) {
        Q_Declar::eQ_SND[i].Data = sound;
        for (int p = 0; p < sound.size(); ++p)
            Par_SND[i][p] = quint8(sound[p]);
    }
    Q_Declar::eQ_MLT.Data = Q_Multi::Collect_MLT();
}

// Instrument i picks (bank, row) in the picker its row's contextual click opens.
void pickerPickFor(MultiEditCon* panel, int i, int bank, int row)
{
    QTest::mouseClick(panel->Inst(i), Qt::RightButton, {}, QPoint(10, 9));
    PrgSel* picker = Win::PrgSelOpen();
    ASSERT_NE(picker, nullptr);
    pressPickerRow(picker->SoundBank()->PrGrid(bank), row);
    QTest::mouseClick(picker->PushButton1(), Qt::LeftButton); // "Done"
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
}

// A drum map the editor keeps as it is: each slot plays from banks A-X, effect 2 a type it has.
QByteArray pickerDrumMap(unsigned seed)
{
    QByteArray image = patternedImage(seed);
    for (int slot = 0; slot < DrumRecord::Slots; ++slot)
        image[DrumRecord::slotByte(slot, DrumRecord::Bank)] = char(slot % 4);
    image[DrumRecord::EffectsIndex + 16] = 5;
    return image;
}

// "Transmit Multi Arrangement", run to its end.
void pickerTransmitArrangement()
{
    Menu_Module::EditorAction(Actions::SendEditBuffer);
    ASSERT_NE(Win::ReCMultiOpen(), nullptr);
    ASSERT_TRUE(QTest::qWaitFor([] { return !Win::ReCMultiOpen(); }, 20000));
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

TEST_P(MultiModels, APickedSoundIsWhatTheInstrumentsEditBufferHoldsAndSends)
{
    const bool microQ = model() == FakeSynth::ModelMicroQ;
    const QByteArray old = patternedImage(1, microQ);
    pickerArrangementHolds(old);
    Q_SND[1][6].Data = patternedImage(2, microQ);
    Q_SND[1][6].SetName("Picked Pad");
    const QByteArray picked = Q_SND[1][6].Data;
    Q_SND[0][0] = mQ_SND{};                  // an empty slot
    Q_SND[2][3].Data = picked.left(200);     // a damaged one
    click(panel()->Inst(2), QPoint(10, 9));
    ASSERT_EQ(CUR_INS, 2);

    struct Pick {
        const char* what;
        int instrument, bank, row;
        QByteArray held;
    };
    const Pick picks[] = {
        {"the edited instrument picks B007", 2, 1, 6, picked},
        {"another instrument picks B007", 9, 1, 6, picked},
        {"an empty slot keeps the buffer", 4, 0, 0, old},
        {"an incomplete image keeps the buffer", 5, 2, 3, old},
    };
    for (const Pick& c : picks) {
        SCOPED_TRACE(c.what);
        clearSent();
        pickerPickFor(panel(), c.instrument, c.bank, c.row);
        EXPECT_EQ(Par_MLT[MultiRecord::bankByte(c.instrument)], c.bank);
        EXPECT_EQ(Par_MLT[MultiRecord::programByte(c.instrument)], c.row);
        EXPECT_EQ(Q_Declar::eQ_SND[c.instrument].Data, c.held);
        EXPECT_EQ(Q___FIX::Collect_SND(c.instrument), c.held);
        // The synth loads the program itself: it hears the four multi changes only.
        const std::vector<QByteArray> out = sentRaw();
        EXPECT_EQ(out.size(), 4u);
        for (const QByteArray& m : out)
            EXPECT_EQ(m.mid(4, 3), QByteArray::fromHex("112000")) << m.toHex(' ').toStdString();
    }
    EXPECT_EQ(CUR_INS, 2);
    EXPECT_EQ(Q___FIX::Collect_SND(3), old);

    pickerTransmitArrangement();
    EXPECT_EQ(synth.soundEditQLayout(2), picked);
    EXPECT_EQ(synth.soundEditQLayout(9), picked);
    EXPECT_EQ(synth.soundEditQLayout(4), old);
    EXPECT_EQ(synth.soundEditQLayout(3), old);
}

// The Q's picker offers the drum maps too: the multi's one drum-map buffer takes the pick.
TEST_F(MultiFixture, APickedDrumMapIsWhatTheDrumBufferHoldsAndSends)
{
    pickerArrangementHolds(patternedImage(1));
    Q_Declar::eQ_DRM.Data = pickerDrumMap(3);
    Q_Declar::eQ_DRM.Type = 1;
    Q_SND[4][2].Data = pickerDrumMap(4);
    Q_SND[4][2].Type = 1;
    const QByteArray picked = Q_SND[4][2].Data;
    clearSent();

    pickerPickFor(panel(), 6, 4, 2); // D003
    EXPECT_EQ(Par_MLT[MultiRecord::bankByte(6)], 4);
    EXPECT_EQ(Q_Declar::eQ_DRM.Data, picked);
    EXPECT_EQ(Drum_Module::Collect_DRM(), picked);
    EXPECT_EQ(sentRaw().size(), 4u);

    pickerTransmitArrangement();
    EXPECT_EQ(synth.drumEdit(), picked);
}

// A drum map picked for an instrument other than the edited one: its sends show on that
// instrument's mixer strip, the edited instrument's strip keeps its sound's, and a step
// there goes on from them.
TEST_F(MultiFixture, ADrumMapPickedForAnotherInstrumentLeavesTheCurrentStripAlone)
{
    QByteArray map = pickerDrumMap(5);
    map[289] = 99;
    map[305] = 88;
    Q_SND[4][2].Data = map;
    Q_SND[4][2].Type = 1;
    click(panel()->Inst(2), QPoint(10, 9));
    ASSERT_EQ(CUR_INS, 2);
    Par_SND[2][129] = 11;
    Par_SND[2][145] = 22;
    Par_SND[6][129] = 33;
    Par_SND[6][145] = 44;
    Menu_Module::EditorAction(50);
    QCoreApplication::processEvents();
    Ch_Mix* mixer = Win::Chan_Mix().Ch_Mixer();
    ASSERT_EQ(mixer->InsFX1(2)->Value, 11);
    ASSERT_EQ(mixer->InsFX1(6)->Value, 33);

    QTest::mouseClick(panel()->Inst(6), Qt::RightButton, {}, QPoint(10, 9));
    PrgSel* picker = Win::PrgSelOpen();
    ASSERT_NE(picker, nullptr);
    pressPickerRow(picker->SoundBank()->PrGrid(4), 2); // D003
    ASSERT_EQ(Par_MLT[MultiRecord::bankByte(6)], 4);
    EXPECT_EQ(CUR_INS, 2);
    EXPECT_EQ(mixer->InsFX1(2)->Value, 11);
    EXPECT_EQ(mixer->InsFX2(2)->Value, 22);
    EXPECT_EQ(mixer->InsFX1(6)->Value, 99);
    EXPECT_EQ(mixer->InsFX2(6)->Value, 88);

    clearSent();
    wheel(mixer->InsFX1(2), 120, QPoint(20, 34));
    EXPECT_EQ(sent(), std::vector<std::string>{msg("20 02 01 01 0c")});
    EXPECT_EQ(Par_SND[2][129], 12);
    EXPECT_EQ(Par_drm[289], 99);
}
