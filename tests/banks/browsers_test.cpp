// The two bank browsers as screens of the main window: what their grids list for each
// model, parking and restoring, the thumbs, and the refreshes the file commands ask for.
#include "BanksFixture.h"

#include "files/File_Module.h"
#include "support/ViewHooks.h"

using namespace bankstest;

namespace {

class BrowsersTest : public BanksTest {};

QStringList column(const BCGridVoice* g, int col, std::initializer_list<int> rows)
{
    QStringList out;
    for (int r : rows)
        out << g->Cell.at(r, col);
    return out;
}

TEST_F(BrowsersTest, SoundGridsListLabelsAndStoredNamesPerModel)
{
    Q_SND[0][7].Data = QByteArray(10, 'x'); // no complete image: no name, still a label
    SoundBankCon& sb = soundBank();

    struct Case {
        int grid;
        QStringList labels; // rows 0, 19 and 99
        int rows;
    };
    const Case cases[] = {
        {0, {"A001", "A020", "A100"}, 100}, {1, {"B001", "B020", "B100"}, 100}, {2, {"C001", "C020", "C100"}, 100},
        {3, {"X001", "X020", "X100"}, 100}, {4, {"D001", "D020", ""}, 20},        {5, {"E001", "E020", ""}, 20},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.grid);
        const BankGrid* g = sb.PrGrid(c.grid);
        EXPECT_EQ(g->Rows, c.rows);
        EXPECT_EQ(column(g, 1, {0, 19, 99}), c.labels);
        EXPECT_EQ(g->Cell.at(19, 0), "19");
        EXPECT_EQ(g->Cell.at(19, 2), QString::fromLatin1(soundName(c.grid, 19)).leftJustified(16));
    }
    EXPECT_EQ(sb.PrGrid(0)->Cell.at(7, 2), "");
    EXPECT_EQ(sb.PrGrid(0)->Cell.at(7, 1), "A008");
    EXPECT_EQ(sb.PrGrid(5)->Heading, "DRUM BANK X");
    EXPECT_EQ(sb.PrGrid(6), nullptr);

    // The microQ has no bank X and one drum bank: those grids and thumbs stay hidden and empty.
    start(ModelMicroQ);
    SoundBankCon& micro = soundBank();
    micro.RestoreME();
    for (int i = 0; i < SoundBankCon::Grids; ++i) {
        SCOPED_TRACE(i);
        const bool lacking = i == 3 || i == 5;
        EXPECT_EQ(micro.PrGrid(i)->isVisible(), !lacking);
        EXPECT_EQ(micro.Suv(i)->isVisible(), !lacking);
        EXPECT_EQ(micro.PrGrid(i)->Cell.at(0, 1).isEmpty(), lacking);
    }
    // A file refilling bank X on the microQ fills the cells but shows nothing new.
    emit FileHooks::views().SoundBankLoad(3);
    EXPECT_EQ(micro.PrGrid(3)->Cell.at(0, 1), "X001");
    EXPECT_FALSE(micro.PrGrid(3)->isVisible());
}

TEST_F(BrowsersTest, MultiGridsListNumbersAndNamesAndTheModelSetsTheWidth)
{
    Q_MLT[1][4].Data.chop(1);
    MultiBankCon& mb = multiBank();
    EXPECT_EQ(column(mb.MlGrid(0), 1, {0, 4, 99}), QStringList({"001", "005", "100"}));
    EXPECT_EQ(column(mb.MlGrid(0), 0, {0, 4, 99}), QStringList({"0", "4", "99"}));
    EXPECT_EQ(mb.MlGrid(1)->Cell.at(3, 2), QString::fromLatin1(multiName(1, 3)).leftJustified(16));
    EXPECT_EQ(mb.MlGrid(1)->Cell.at(4, 2), "");
    EXPECT_EQ(mb.MlGrid(0)->Heading, "MULTI BANK");
    EXPECT_EQ(mb.MlGrid(1)->Heading, "MULTI BANK");
    mb.move(0, 75);
    mb.RestoreME();
    EXPECT_EQ(mb.geometry(), QRect(0, 75, 440, 540));

    start(ModelMicroQ);
    MultiBankCon& micro = multiBank();
    EXPECT_TRUE(micro.MlGrid(1)->Cell.at(0, 1).isEmpty());
    EXPECT_EQ(micro.MlGrid(0)->Cell.at(0, 1), "001");
    micro.RestoreME();
    EXPECT_EQ(micro.size(), QSize(218, 540));
}

TEST_F(BrowsersTest, HideMeParksAndRestoreMeGivesTheWorkingGeometry)
{
    SoundBankCon& sb = soundBank();
    MultiBankCon& mb = multiBank();
    sb.HideMe();
    sb.RestoreME();
    EXPECT_TRUE(sb.isVisible());
    EXPECT_EQ(sb.geometry(), QRect(0, 75, 995, 540));
    for (int i = 0; i < 4; ++i)
        EXPECT_EQ(sb.PrGrid(i)->height(), 527) << i;
    EXPECT_EQ(sb.PrGrid(4)->height(), 256);
    EXPECT_EQ(sb.PrGrid(5)->height(), 256);
    EXPECT_EQ(sb.Suv(0)->height(), 501);
    EXPECT_EQ(sb.Suv(4)->height(), 233);
    EXPECT_EQ(sb.Suv(5)->height(), 239);

    sb.HideMe();
    EXPECT_FALSE(sb.isVisible());
    EXPECT_EQ(sb.geometry(), QRect(100, -150, 20, 10));

    // The multi browser's place is the caller's: restoring alone leaves it parked above.
    mb.RestoreME();
    EXPECT_TRUE(mb.isVisible());
    mb.HideMe();
    EXPECT_EQ(mb.geometry(), QRect(150, -200, 20, 10));
    mb.RestoreME();
    EXPECT_EQ(mb.geometry(), QRect(150, -200, 440, 540));
}

// Drags a thumb from its top to y and releases it.
void drag(QWidget* thumb, int y)
{
    QTest::mousePress(thumb, Qt::LeftButton, Qt::NoModifier, QPoint(8, 20));
    QMouseEvent move(QEvent::MouseMove, QPointF(8, y), thumb->mapToGlobal(QPointF(8, y)), Qt::NoButton,
                     Qt::LeftButton, Qt::NoModifier);
    QCoreApplication::sendEvent(thumb, &move);
    QTest::mouseRelease(thumb, Qt::LeftButton, Qt::NoModifier, QPoint(8, y));
}

TEST_F(BrowsersTest, EachThumbScrollsItsOwnGridUpToTheLastPage)
{
    SoundBankCon& sb = soundBank();
    MultiBankCon& mb = multiBank();
    sb.RestoreME();
    mb.move(0, 75);
    mb.RestoreME();

    drag(sb.Suv(1), 500); // far down: clamped to the last page
    EXPECT_EQ(sb.PrGrid(1)->IndexTop, 75);
    EXPECT_EQ(sb.PrGrid(0)->IndexTop, 0);
    EXPECT_EQ(sb.PrGrid(2)->IndexTop, 0);
    drag(sb.Suv(4), 230);
    EXPECT_EQ(sb.PrGrid(4)->IndexTop, 9);
    EXPECT_EQ(sb.PrGrid(5)->IndexTop, 0);

    const int half = Suv_Class::thumbSize().height() / 2;
    drag(mb.Suv(1), 60 + half); // 60 pixels of travel, 6 per row
    EXPECT_EQ(mb.MlGrid(1)->IndexTop, 10);
    EXPECT_EQ(mb.MlGrid(0)->IndexTop, 0);
}

TEST_F(BrowsersTest, FileRefreshesRefillTheGridsAndPreloadParksBoth)
{
    SoundBankCon& sb = soundBank();
    MultiBankCon& mb = multiBank();
    sb.RestoreME();
    Q_SND[2][9].SetName("Loaded");
    Q_MLT[0][9].SetName("Loaded Multi");
    emit FileHooks::views().SoundBankLoad(2);
    emit FileHooks::views().MultiBankLoad(0);
    EXPECT_EQ(sb.PrGrid(2)->Cell.at(9, 2).trimmed(), "Loaded");
    EXPECT_EQ(mb.MlGrid(0)->Cell.at(9, 2).trimmed(), "Loaded Multi");

    // Preload Factory: every bank replaced, both browsers refilled and parked, then the
    // screen of the mode is chosen again.
    Q_SND[5][0].SetName("Factory Drum");
    Q_MLT[1][0].SetName("Factory Multi");
    QList<int> screens;
    onlyListener(&FileHooks::Views::EditorAction, [&](int n) { screens << n; });
    File_Module::Reset_Bank_Controls();
    EXPECT_EQ(sb.PrGrid(5)->Cell.at(0, 2).trimmed(), "Factory Drum");
    EXPECT_EQ(mb.MlGrid(1)->Cell.at(0, 2).trimmed(), "Factory Multi");
    EXPECT_FALSE(sb.isVisible());
    EXPECT_EQ(sb.geometry(), QRect(100, -150, 20, 10));
    EXPECT_EQ(mb.geometry(), QRect(150, -200, 20, 10));
    EXPECT_EQ(screens, QList<int>{128});
}

TEST_F(BrowsersTest, Screenshots)
{
    QMain& w = window();
    SoundBankCon& sb = soundBank();
    sb.RestoreME();
    sb.PrGrid(1)->Row = 3;
    screenshot(sb, "sound_bank_browser");
    sb.HideMe();
    MultiBankCon& mb = multiBank();
    mb.move(0, 75);
    mb.RestoreME();
    mb.MlGrid(0)->Row = 4;
    screenshot(mb, "multi_bank_browser");
    screenshot(w, "main_window_multi_bank");
}

} // namespace
