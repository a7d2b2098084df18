// The section copy picker and the instrument sound picker: what reaches the synth for a
// selection, in order, and how the windows shape themselves.
#include <QPushButton>
#include <QStyle>
#include <QTableWidget>

#include "banks/PrgSel.h"
#include "banks/SoundBankCon.h"
#include "controls/Parameter.h"
#include "drum/Drum_Module.h"
#include "midi/Q_Midi.h"
#include "offline/OfflineFixture.h"
#include "sound/Q_Sound.h"
#include "sound/SectionCopy.h"
#include "sound/SndSelector.h"
#include "sound/sections/ArpPanel.h"
#include "sound/sections/SectionWindows.h"

using namespace offlinetest;

namespace {

// TearDown deletes whichever picker windows are still open and clears DrumON before the base
// teardown, so neither carries into the next test.
class PickersTest : public OfflineTest {
protected:
    void TearDown() override
    {
        delete Win::SndSelectorOpen();
        delete Win::PrgSelOpen();
        DrumON = false;
        OfflineTest::TearDown();
    }
    // A record whose byte i is i % 100 (name left as the fixture set it).
    static void numberBytes(mQ_SND& r, int from, int to)
    {
        for (int i = from; i <= to; ++i)
            r.Data[i] = char(i % 100);
    }
    // The expected sound parameter change is F0 3E 0F 00 20, then the instrument, the parameter
    // number split into p / 128 and p % 128, the value and F7. For p = 159 the two number bytes
    // are 01 1F.
    static QByteArray soundChange(int p, int v, int ins = 0)
    {
        return QByteArray::fromHex("F03E0F0020") + QByteArray(1, char(ins)) + QByteArray(1, char(p / 128))
               + QByteArray(1, char(p % 128)) + QByteArray(1, char(v)) + QByteArray(1, char(0xF7));
    }
};

TEST_F(PickersTest, SectionPlanByKindSourceAndTarget)
{
    mQ_SND sound;
    sound.Data = QByteArray(384, '\0');
    numberBytes(sound, 0, 383);
    mQ_SND drum = sound;
    drum.Type = 1;
    // Each case gives the kind, the source record and whether the target is the drum map, then the
    // first and last parameter written, the first source byte and the change count. For example,
    // ARP from a drum map into a sound reads from byte 321 and writes parameters 313 to 359, 47
    // changes.
    struct Case {
        const char* kind;
        const mQ_SND* source;
        bool intoDrum;
        bool drumTarget;
        int firstTo, lastTo, firstFrom, count;
    } cases[] = {
        {"FX", &drum, false, false, 128, 159, 288, 32},
        {"FX", &sound, true, true, 288, 319, 128, 32},
        {"FX", &sound, false, false, 128, 159, 128, 32},
        {"SLT", &sound, true, false, 262, 309, 262, 48}, // slots never go to a drum map
        {"MOD", &drum, false, false, 246, 261, 246, 16}, // always the sound layout
        {"ARP", &sound, false, false, 313, 363, 313, 51},
        {"ARP", &drum, false, false, 313, 359, 321, 47}, // the drum map's name is not copied
        {"ARP", &drum, true, true, 321, 367, 321, 47},
        {"ARP", &sound, true, true, 321, 367, 313, 47},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::string(c.kind) + (c.source->Type ? " from drum" : " from sound") + (c.intoDrum ? " into drum" : ""));
        const QList<SectionCopy::Change> plan = SectionCopy::Plan(c.kind, *c.source, c.intoDrum);
        ASSERT_EQ(plan.size(), c.count);
        // A change compares as target flag, parameter number and value. The value is firstFrom %
        // 100 because numberBytes gave each byte its index mod 100, so 288 gives 88.
        EXPECT_EQ(plan.front(), (SectionCopy::Change{c.drumTarget, c.firstTo, c.firstFrom % 100}));
        EXPECT_EQ(plan.back().number, c.lastTo);
        // Parameter numbers must rise by one with no gaps from first to last.
        for (qsizetype j = 1; j < plan.size(); ++j)
            EXPECT_EQ(plan[j].number, plan[j - 1].number + 1);
    }
    mQ_SND shortImage;
    shortImage.Data = QByteArray(100, '\1');
    // A 100-byte image is too short for the FX bytes, and an unknown kind yields no plan.
    EXPECT_TRUE(SectionCopy::Plan("FX", shortImage, false).isEmpty());
    EXPECT_TRUE(SectionCopy::Plan("XYZ", sound, false).isEmpty());
}

TEST_F(PickersTest, EffectsFromADrumMapReachTheSynthTypeFirst)
{
    window();
    mQ_SND& d1 = Q_SND[4][0];
    // Bank index 4 lists 20 entries, D001 onward. Picking its first record for FX sends 32 changes
    // into parameters 128 to 159 from bytes 288 to 319. The type byte goes first, and Par_SND is
    // updated to match.
    numberBytes(d1, 288, 319);
    d1.Data[288] = 5; // effect 1 type
    SndSelector& w = Win::SndSelector();
    w.ShowMe("FX");
    EXPECT_TRUE(w.isModal());
    QTest::mouseClick(w.BankX(4), Qt::LeftButton);
    ASSERT_EQ(w.PrList()->rowCount(), 20);
    EXPECT_EQ(w.PrList()->item(0, 0)->text(), "D001");
    received();
    w.PrList()->selectRow(0);
    const QList<QByteArray> log = received();
    ASSERT_EQ(log.size(), 32);
    EXPECT_EQ(log[0], soundChange(128, 5));
    EXPECT_EQ(log[1], soundChange(129, 89)); // byte 289
    EXPECT_EQ(log[31], soundChange(159, 19)); // byte 319
    EXPECT_EQ(Par_SND[0][128], 5);
    screenshot(w, "SndSelector");
    // The close button deletes the picker on a posted event, so posted deletions are flushed
    // before checking that it is gone.
    w.PushButton1()->click();
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    EXPECT_EQ(Win::SndSelectorOpen(), nullptr);
}

// Every program label of every bank fits its column: none is cut to "A...".
TEST_F(PickersTest, SoundSelectorShowsItsProgramLabelsWhole)
{
    window();
    SndSelector& w = Win::SndSelector();
    w.ShowMe("FX");
    QTableWidget* list = w.PrList();
    // The item view's text keeps this margin free on either side of a cell.
    const int margins = 2 * (list->style()->pixelMetric(QStyle::PM_FocusFrameHMargin, nullptr, list) + 1);
    QStringList cut;
    for (int bank = 0; bank < 6; ++bank) {
        QTest::mouseClick(w.BankX(bank), Qt::LeftButton);
        ASSERT_GT(list->rowCount(), 0);
        for (int row = 0; row < list->rowCount(); ++row) {
            const QString label = list->item(row, 0)->text();
            // A label counts as cut when its width plus both margins exceeds column 0. Every row
            // of each of the six banks is measured.
            if (list->fontMetrics().horizontalAdvance(label) + margins > list->columnWidth(0))
                cut << label;
        }
    }
    EXPECT_TRUE(cut.isEmpty()) << cut.size() << " cut, e.g. " << cut.value(0).toStdString() << " in "
                               << list->columnWidth(0) << " pixels";
}

TEST_F(PickersTest, ArpeggiatorIntoTheDrumMapKeepsItsName)
{
    window();
    // With DrumON, the ARP section goes into Par_drm 321 to 367 from bank A slot 2's bytes 313 to
    // 359. So Par_drm[321] = 313 % 100 = 13 and Par_drm[367] = 359 % 100 = 59. Byte 320 and the 16
    // name bytes from 368, seeded from drumMap, stay as they were.
    DrumON = true;
    for (int i = 0; i < 384; ++i)
        Par_drm[size_t(i)] = 0;
    mQ_SND drumMap;
    drumMap.Type = 1;
    drumMap.Data = QByteArray(384, '\0');
    drumMap.SetName("Drum Name Kept");
    for (int i = 368; i < 384; ++i)
        Par_drm[size_t(i)] = quint8(drumMap.Data[i]);
    numberBytes(Q_SND[0][2], 313, 363);
    SndSelector& w = Win::SndSelector();
    w.ShowMe("ARP");
    received();
    w.PrList()->selectRow(2);
    const QList<QByteArray> log = received();
    EXPECT_EQ(Par_drm[320], 0); // the arpeggiator mode is not part of the section
    EXPECT_EQ(Par_drm[321], 13);
    EXPECT_EQ(Par_drm[367], 59);
    for (int i = 368; i < 384; ++i)
        EXPECT_EQ(Par_drm[size_t(i)], quint8(drumMap.Data[i])) << i;
    // All 47 values travel in one drum-map dump.
    ASSERT_EQ(log.size(), 1);
    // Past the 7-byte header, the dump's 384 data bytes equal the collected drum map, which the
    // synth's drum edit also holds.
    EXPECT_EQ(log[0].mid(7, 384), Drum_Module::Collect_DRM());
    EXPECT_EQ(synth->drumEdit(), Drum_Module::Collect_DRM());
}

// The sections the sound editor's windows copy, each picked through its own window's
// "Select From Bank": every value reaches the synth as its own change, in order, and the
// open window shows what arrived.
TEST_F(PickersTest, SectionWindowsCopyThroughThePicker)
{
    window();
    numberBytes(Q_SND[0][2], 0, 383);
    // Windows 29, 27 and 23 open the ARP, slot and modulation windows. Bank A slot 2 holds byte i
    // = i % 100, so each change to parameter p carries p % 100, and the shown parameter, for
    // example 316, displays 16.
    struct Case {
        int window;
        const char* kind;
        int first, last;
        int shown; // a number the window shows as a plain value
    } cases[] = {{27, "SLT", 262, 309, 264}, {23, "MOD", 246, 261, 249}, {29, "ARP", 313, 363, 316}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.kind);
        // A sentinel byte just before the section proves that the copy starts exactly at first.
        Par_SND[0][c.first - 1] = 7; // just before the section: left alone
        Q_Sound::Show_CNR(c.window);
        QPushButton* select = c.window == 29 ? Win::CNT_ARP().PushButton3()
                              : c.window == 27 ? Win::CNT_Slot().PushButton4()
                                               : Win::CNT_Mod().PushButton4();
        ASSERT_TRUE(select->isEnabled());
        select->click();
        SndSelector* picker = Win::SndSelectorOpen();
        ASSERT_NE(picker, nullptr);
        EXPECT_EQ(picker->TypeX, QString::fromLatin1(c.kind));
        received();
        picker->PrList()->selectRow(2);
        QList<QByteArray> expected;
        for (int p = c.first; p <= c.last; ++p)
            expected << soundChange(p, p % 100);
        EXPECT_EQ(received(), expected);
        EXPECT_EQ(Par_SND[0][c.first - 1], 7);
        Parameter* shown = c.window == 29 ? Win::CNT_ARP().ARP()->ParC(c.shown)
                           : c.window == 27 ? Win::CNT_Slot().MAT()->ParC(c.shown)
                                            : Win::CNT_Mod().MM()->ParC(c.shown);
        EXPECT_EQ(shown->Value, c.shown % 100);
        picker->close();
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    }
    Win::CNT_ARP().close();
    Win::CNT_Slot().close();
    Win::CNT_Mod().close();
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
}

// There are six bank buttons. SLT and MOD hide the last two of those shown for FX and ARP on the
// Q, and the last one on the microQ. Each case lists 100 rows.
TEST_F(PickersTest, BankButtonsByModelAndKind)
{
    struct Case {
        int model;
        const char* kind;
        const char* shown; // letters of the visible buttons
    } cases[] = {
        {ModelQ, "FX", "ABCXDE"},  {ModelQ, "ARP", "ABCXDE"},  {ModelQ, "SLT", "ABCX"},
        {ModelQ, "MOD", "ABCX"},   {ModelMicroQ, "FX", "ABCD"}, {ModelMicroQ, "ARP", "ABCD"},
        {ModelMicroQ, "SLT", "ABC"}, {ModelMicroQ, "MOD", "ABC"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::string(c.kind) + " " + std::to_string(c.model));
        Q_Synth = c.model;
        SndSelector& w = Win::SndSelector();
        w.ShowMe(c.kind);
        QString shown;
        for (int i = 0; i < 6; ++i)
            if (!w.BankX(i)->isHidden())
                shown += w.BankX(i)->text();
        EXPECT_EQ(shown, QString::fromLatin1(c.shown));
        EXPECT_EQ(w.PrList()->rowCount(), 100);
        w.close();
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    }
}

TEST_F(PickersTest, MultiModePickSendsTheFourMultiChangesInOrder)
{
    window();
    QMODE = 1;
    // Par_MLT 32 and 33 hold instrument 0's bank and program, 1 and 7. Instrument 3 has bank 2,
    // program 40, so grid 2 marks row 40. Picking grid 0 row 12 stores bank 0, program 12 for
    // instrument 3 and sends four messages whose values are 0, 12, 1 and 7. Grid 2 then marks no
    // row.
    Par_MLT[32] = 1;
    Par_MLT[33] = 7;
    Par_MLT[MultiRecord::bankByte(3)] = 2;
    Par_MLT[MultiRecord::programByte(3)] = 40;
    PrgSel& w = Win::PrgSel();
    w.ShowMe(3);
    EXPECT_EQ(w.windowTitle(), "Sound Select - Instrument 4");
    EXPECT_EQ(w.SoundBank()->PrGrid(2)->Row, 40);
    EXPECT_EQ(w.width(), 1012);
    EXPECT_EQ(w.PushButton1()->x(), 907);
    screenshot(w, "PrgSel-instrument");
    received();
    press(w.SoundBank()->PrGrid(0), 12);
    const QList<QByteArray> log = received();
    ASSERT_EQ(log.size(), 4);
    EXPECT_EQ(Par_MLT[MultiRecord::bankByte(3)], 0);
    EXPECT_EQ(Par_MLT[MultiRecord::programByte(3)], 12);
    // Instrument 3's bank and program, then instrument 0's stored bank and program.
    const int values[] = {0, 12, 1, 7};
    for (int i = 0; i < 4; ++i)
        EXPECT_EQ(quint8(log[i].at(log[i].size() - 2)), values[i]) << log[i].toHex().toStdString();
    EXPECT_EQ(w.SoundBank()->PrGrid(2)->Row, -1);
}

TEST_F(PickersTest, SecondDrumMapIsRefusedNamingTheFirstOtherInstrument)
{
    window();
    QMODE = 1;
    // Instrument 2 already holds bank 4. A pick from grid 5 for instrument 5 sends nothing, and
    // its message names channel 3, which is instrument 2 counted from 1.
    Par_MLT[MultiRecord::bankByte(2)] = 4;
    PrgSel& w = Win::PrgSel();
    w.ShowMe(5);
    received();
    press(w.SoundBank()->PrGrid(5), 1);
    EXPECT_TRUE(received().isEmpty());
    ASSERT_EQ(told.size(), 1);
    EXPECT_TRUE(told[0].startsWith("You can assign only 1 Drum Map in Multi"));
    EXPECT_TRUE(told[0].endsWith(" Drum Map already assigned on Channel 3"));
    // The instrument that holds the drum map may change it.
    w.ShowMe(2);
    press(w.SoundBank()->PrGrid(5), 1);
    EXPECT_EQ(received().size(), 4);
}

TEST_F(PickersTest, SoundModePickSelectsAndAsksForTheEditBuffer)
{
    BankBrowsers::ResetCommands();
    window();
    PrgSel& w = Win::PrgSel();
    w.ShowMe(0);
    received();
    // In Sound mode a pick sends controller 32 (bank select) with 1 and program change 4. It then
    // sends a SysEx whose fifth byte is 0 and records bank 1, program 4 as current.
    press(w.SoundBank()->PrGrid(1), 4);
    const QList<QByteArray> log = received();
    ASSERT_GE(log.size(), 3);
    EXPECT_EQ(log[0], QByteArray::fromHex("B02001"));
    EXPECT_EQ(log[1], QByteArray::fromHex("C004"));
    EXPECT_TRUE(log[2].startsWith(QByteArray::fromHex("F03E0F00")) && log[2].at(4) == 0) << log[2].toHex().toStdString();
    EXPECT_EQ(Cur_SBn, 1);
    EXPECT_EQ(Cur_SPr, 4);
}

TEST_F(PickersTest, DrumSlotPickerShapeTitleAndPick)
{
    window();
    PrgSel& w = Win::PrgSel();
    // ShowMeDrum takes a zero-based slot, so 31 is titled 32, and the last two grids are hidden.
    w.ShowMeDrum(31);
    EXPECT_EQ(w.windowTitle(), "Sound Select - Drum Map 32");
    EXPECT_EQ(w.width(), 820);
    EXPECT_EQ(w.PushButton1()->x(), 715);
    EXPECT_TRUE(w.SoundBank()->PrGrid(4)->isHidden());
    EXPECT_TRUE(w.SoundBank()->PrGrid(5)->isHidden());
    screenshot(w, "PrgSel-drum");
    QList<std::pair<int, int>> labels;
    QObject::connect(&Drum_Module::Notifier(), &Drum_Module::DrumSignals::Drum_Grid_Setlabel, &w,
                     [&](int row, int column, bool) { labels << std::pair{row, column}; });
    received();
    // Picking grid 2 row 9 writes bank 2 and program 9 into slot 31's fields at 9 * 31 = 279 and
    // 280. It sends the drum map once per field and relabels columns 1 and 2 of row 31.
    press(w.SoundBank()->PrGrid(2), 9);
    EXPECT_EQ(Par_drm[9 * 31], 2);
    EXPECT_EQ(Par_drm[9 * 31 + 1], 9);
    EXPECT_EQ(received().size(), 2); // the whole drum map after each field
    EXPECT_EQ(labels, (QList<std::pair<int, int>>{{31, 1}, {31, 2}}));
    QObject::disconnect(&Drum_Module::Notifier(), &Drum_Module::DrumSignals::Drum_Grid_Setlabel, &w, nullptr);

    // Back to an instrument: the drum grids return on the Q.
    w.ShowMe(0);
    EXPECT_FALSE(w.SoundBank()->PrGrid(4)->isHidden());
}

TEST_F(PickersTest, ShowMeKeepsGonotAndIgnoresBytesOutsideTheGrids)
{
    window();
    Par_MLT[32] = 9;
    Par_MLT[33] = 3;
    GONOT = true;
    PrgSel& w = Win::PrgSel();
    // ShowMe leaves GONOT as it found it.
    w.ShowMe(0);
    EXPECT_TRUE(GONOT);
    GONOT = false;
    for (int g = 0; g < SoundBankCon::Grids; ++g)
        EXPECT_EQ(w.SoundBank()->PrGrid(g)->Row, -1);
    // Bank 9 matches no grid, and program 50 lies past the end of bank 4's grid, so no grid marks
    // a row.
    Par_MLT[32] = 4;
    Par_MLT[33] = 50; // a drum bank has 20 programs
    w.ShowMe(0);
    EXPECT_EQ(w.SoundBank()->PrGrid(4)->Row, -1);
}

TEST_F(PickersTest, LeavingMultiModeClosesThePicker)
{
    window();
    QMODE = 1;
    Win::PrgSel().ShowMe(0);
    // Switching to Sound mode closes the picker. Flushing posted deletions lets PrgSelOpen report
    // that none is open.
    Q_Midi::ChangeMode(0, false);
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    EXPECT_EQ(Win::PrgSelOpen(), nullptr);
}

} // namespace
