// "Program Genetics" with real widgets on both models: opening, parent lists and their
// auditions, the breeding run, the exclusion boxes, kid auditions and sorting.
#include <QCheckBox>
#include <QLabel>
#include <QScrollBar>

#include "genetics/GeneticsFixture.h"

using namespace geneticstest;

namespace {

class GeneticsWindow : public GeneticsTest, public ::testing::WithParamInterface<int> {
protected:
    void SetUp() override { startModel(GetParam()); }
};

QStringList menuRows(QPushButton* b)
{
    QStringList out;
    for (QAction* a : b->menu()->actions())
        out << a->text();
    return out;
}

// The first open sets the title, a fixed size, Win_GENE and both bank menus; the hide-and-reopen
// part then checks that reopening reuses the same object with its state intact.
TEST_P(GeneticsWindow, OpensOnceAndKeepsEverythingWhenHidden)
{
    SndMut& w = open();
    EXPECT_EQ(w.windowTitle(), "Program Genetics");
    EXPECT_EQ(w.centralWidget()->size(), QSize(710, 550));
    // Equal minimum and maximum sizes mean the window cannot be resized by the user.
    EXPECT_EQ(w.minimumSize(), w.maximumSize());
    EXPECT_EQ(Win_GENE, 1);
    // The Q offers a fourth bank, "Bank X", which the microQ menus leave out.
    const QStringList banks = GetParam() == ModelQ ? QStringList{"Bank A", "Bank B", "Bank C", "Bank X"}
                                                   : QStringList{"Bank A", "Bank B", "Bank C"};
    EXPECT_EQ(menuRows(w.MBSelect()), banks);
    EXPECT_EQ(menuRows(w.DBSelect()), banks);
    EXPECT_EQ(w.MBSelect()->text(), "Mommy: Bank A");
    EXPECT_EQ(w.DBSelect()->text(), "Daddy: Bank A");
    for (int i : {0, 1}) {
        EXPECT_EQ(w.PrList(i)->rowCount(), 100);
        EXPECT_EQ(w.PrList(i)->item(99, 0)->text(), "A100");
        EXPECT_EQ(w.PrList(i)->item(3, 1)->text().trimmed(), "Snd 0 3");
        // Neither parent list starts with a selection, so a breeding run refuses until both
        // parents are picked.
        EXPECT_EQ(selectedRow(w.PrList(i)), -1);
    }
    EXPECT_TRUE(w.AutoA()->isChecked());
    EXPECT_EQ(w.Label1(4)->text(), "Exclude Sound Parameters:");
    for (const Breeding::ExclusionBox& box : Breeding::ExclusionBoxes())
        EXPECT_FALSE(w.EXCL(box.index)->isChecked()) << box.caption;
    EXPECT_EQ(w.Kids()->height(), 18);
    EXPECT_EQ(w.TopList()->height(), 18);
    EXPECT_FALSE(w.BevelButton3()->isVisible());

    // Hidden by the close box and by "Close": the same window comes back as it was left.
    chooseBank(w.MBSelect(), 2);
    w.PrList(0)->selectRow(5);
    // Ticking box 7 also sets the exclusion flag for parameter 58, which is checked after the
    // window comes back.
    w.EXCL(7)->setChecked(true);
    w.PrList(1)->setFocus();
    w.close();
    EXPECT_FALSE(w.isVisible());
    // Editor action 117 shows the window again; the pointer comparison proves it is the same
    // object and not a new one.
    Menu_Module::EditorAction(117);
    EXPECT_EQ(Win::SndMutOpen(), &w);
    EXPECT_TRUE(w.isVisible());
    command(w, "FileQuit");
    EXPECT_FALSE(w.isVisible());
    Menu_Module::EditorAction(117);
    EXPECT_EQ(menuRows(w.MBSelect()), banks); // Open ran once
    // After reopening, the caption is in capitals and still names the bank chosen before the hide
    // (index 2, Bank C).
    EXPECT_EQ(w.MBSelect()->text(), "MOMMY: Bank C");
    EXPECT_EQ(selectedRow(w.PrList(0)), 5);
    EXPECT_TRUE(w.EXCL(7)->isChecked());
    EXPECT_TRUE(w.ExcFPar[58]);
    EXPECT_EQ(w.FocusIndex, 1);
}

TEST_P(GeneticsWindow, BankMenusFillTheParentListsAndAClickAuditions)
{
    SndMut& w = open();
    w.PrList(0)->selectRow(2);
    chooseBank(w.DBSelect(), 1);
    EXPECT_EQ(w.DBSelect()->text(), "DADDY: Bank B");
    // GemBankD holds the index of the bank chosen for the second parent, while GemBankM and the
    // first list's selection stay untouched.
    EXPECT_EQ(w.GemBankD, 1);
    EXPECT_EQ(w.PrList(1)->item(0, 0)->text(), "B001");
    EXPECT_EQ(w.PrList(1)->item(99, 0)->text(), "B100");
    EXPECT_EQ(w.PrList(1)->item(4, 1)->text().trimmed(), "Snd 1 4");
    EXPECT_EQ(selectedRow(w.PrList(1)), -1);
    EXPECT_EQ(w.GemBankM, 0);
    EXPECT_EQ(selectedRow(w.PrList(0)), 2);

    chooseBank(w.MBSelect(), 2);
    // Drains everything sent so far, so each case below sees only the output of its own click.
    received();
    struct Case {
        int qmode, ins;
        bool autoAudition;
    } cases[] = {{0, 0, true}, {1, 6, true}, {0, 0, false}};
    for (const Case& c : cases) {
        // The trace key is qmode * 10 + autoAudition, giving 1, 11 and 0 for the three cases.
        SCOPED_TRACE(c.qmode * 10 + c.autoAudition);
        QMODE = c.qmode;
        CUR_INS = c.ins;
        w.AutoA()->setChecked(c.autoAudition);
        // Clearing first makes the click a real selection change, even though row 4 is still
        // selected from the previous case.
        w.PrList(0)->clearSelection();
        clickRow(w.PrList(0), 4);
        EXPECT_EQ(selectedRow(w.PrList(0)), 4);
        EXPECT_FALSE(GONOT);
        const QList<QByteArray> log = received();
        if (c.autoAudition)
            EXPECT_EQ(log, QList<QByteArray>{bufferDump(Q_SND[2][4].Data, c.qmode == 0 ? -1 : c.ins)});
        else
            EXPECT_TRUE(log.isEmpty());
    }
    // The arrow keys choose another parent without an audition.
    QMODE = 0;
    w.AutoA()->setChecked(true);
    w.PrList(0)->setFocus();
    // Down moves the selection from row 4 to row 5; a keyboard move sends no dump.
    QTest::keyClick(w.PrList(0), Qt::Key_Down);
    EXPECT_EQ(selectedRow(w.PrList(0)), 5);
    EXPECT_TRUE(received().isEmpty());
}

TEST_P(GeneticsWindow, BreedingListsTheKidsOrRefusesWithoutChange)
{
    SndMut& w = open();
    w.GenR(0)->click();
    EXPECT_EQ(told, QStringList{"Please select Parent 1 and 2!"});

    // Mix from A004 and C008, with the name held at the mother's.
    chooseBank(w.DBSelect(), 2);
    w.EXCL(100)->setChecked(true);
    breed(w, 0);
    // The expected kids come from calling Breeding::Breed directly with the same parents (indices
    // 3 and 7), method, exclusion flags and scripted() source, so the window must reproduce that
    // result exactly.
    const auto expected = Breeding::Breed(Q_SND[0][3].Data, Q_SND[2][7].Data, Breeding::Method::Mix, w.ExcFPar, scripted());
    QStringList listed;
    // All 128 kids are compared; the row text pads the kid number to three digits, so kid 1 lists
    // as "001:Snd 0 3" and kid 128 as "128:Snd 0 3".
    for (int i = 0; i < 128; ++i) {
        ASSERT_EQ(A_____Aq::MW_Kid[size_t(i)].Data, expected[size_t(i)]) << i;
        EXPECT_EQ(A_____Aq::MW_Kid[size_t(i)].Name(), Q_SND[0][3].Name());
        listed << QStringLiteral("%1:Snd 0 3").arg(i + 1, 3, 10, QLatin1Char('0'));
    }
    EXPECT_EQ(rows(w.Kids()), listed);
    EXPECT_TRUE(w.BevelButton3()->isVisible());
    // With 128 rows the kid list grows from its empty height of 18 to 336.
    EXPECT_EQ(w.Kids()->height(), 336);
    EXPECT_EQ(w.FocusIndex, 3);
    EXPECT_EQ(selectedRow(w.Kids()), -1);
    EXPECT_TRUE(received().isEmpty()); // breeding sends nothing

    // A parent without a full image: the message, and the last run's kids stay.
    told.clear();
    // Snapshot of the current kids, compared after the two refused runs below.
    const QList<mQ_SND> kids(A_____Aq::MW_Kid.begin(), A_____Aq::MW_Kid.end());
    // Dropping one byte makes the second parent's image incomplete.
    Q_SND[2][7].Data.chop(1);
    w.GenR(1)->click();
    w.PrList(1)->clearSelection();
    // The first click refuses for the short image; after the second parent is deselected, the next
    // click refuses for the missing selection.
    w.GenR(2)->click();
    EXPECT_EQ(told, (QStringList{"No Data, Dump Sounds first!", "Please select Parent 1 and 2!"}));
    EXPECT_EQ(QList<mQ_SND>(A_____Aq::MW_Kid.begin(), A_____Aq::MW_Kid.end()), kids);
    EXPECT_EQ(rows(w.Kids()), listed);
}

TEST_P(GeneticsWindow, ExclusionBoxesWriteTheirRangesAndResetClearsThem)
{
    SndMut& w = open();
    // Box 101 is clicked twice, on and then off, so only boxes 1 and 15 stay ticked.
    w.EXCL(1)->click(); // "Oscillator 1"
    w.EXCL(101)->click();
    w.EXCL(101)->click(); // "Octave/Tune" off again: 1-3 are bred
    w.EXCL(15)->click();
    // Parameters 1 and 3 stay bred, while boxes 1 and 15 between them exclude 4, 16, 144 and 159.
    for (int p : {1, 3})
        EXPECT_FALSE(w.ExcFPar[size_t(p)]) << p;
    for (int p : {4, 16, 144, 159})
        EXPECT_TRUE(w.ExcFPar[size_t(p)]) << p;
    command(w, "FileQuit");
    Menu_Module::EditorAction(117);
    // The flags survive a hide and reopen; Reset then unticks every box and clears the whole flag
    // array.
    w.ResetC(0)->click();
    for (const Breeding::ExclusionBox& box : Breeding::ExclusionBoxes())
        EXPECT_FALSE(w.EXCL(box.index)->isChecked()) << box.caption;
    // Comparing with a value-initialised Exclusions checks that every flag is false.
    EXPECT_EQ(w.ExcFPar, Breeding::Exclusions{});
}

TEST_P(GeneticsWindow, SelectingAKidAuditionsItAndASortSendsNothing)
{
    SndMut& w = open();
    breed(w, 1);
    received();
    struct Case {
        int qmode, ins;
    } cases[] = {{0, 0}, {1, 5}};
    for (const Case& c : cases) {
        QMODE = c.qmode;
        CUR_INS = c.ins;
        w.Kids()->clearSelection();
        w.Kids()->selectRow(16);
        // kdrow holds the index of the selected kid, here 16 for row 16 before any sort.
        EXPECT_EQ(w.kdrow, 16);
        EXPECT_EQ(received(), QList<QByteArray>{bufferDump(A_____Aq::MW_Kid[16].Data, c.qmode == 0 ? -1 : c.ins)});
    }
    QMODE = 0;
    // Two clicks on "No." sort the kids from "128" down; "017" stays selected.
    clickHeading(w.Kids(), 0);
    clickHeading(w.Kids(), 0);
    EXPECT_EQ(rows(w.Kids()).first().left(3), "128");
    EXPECT_EQ(SndMut::numberAt(w.Kids(), selectedRow(w.Kids())), 17);
    EXPECT_TRUE(received().isEmpty());
    EXPECT_FALSE(GONOT);
    // The next selection change auditions again.
    w.Kids()->selectRow(0);
    // After the descending sort, row 0 holds kid 128, so the dump carries MW_Kid[127] with the
    // default address.
    EXPECT_EQ(received(), QList<QByteArray>{bufferDump(A_____Aq::MW_Kid[127].Data)});
    w.AutoA()->setChecked(false);
    // With auto audition off, selecting kid 17's row still sets kdrow to 16 but sends nothing.
    w.Kids()->selectRow(SndMut::rowOfNumber(w.Kids(), 17));
    EXPECT_EQ(w.kdrow, 16);
    EXPECT_TRUE(received().isEmpty());
}

// Every list keeps its columns inside its view and stays where it is under a click near the
// right of a row and the arrow keys: the number column in sight at the left, the names
// inside the view, nothing scrolled sideways.
TEST_P(GeneticsWindow, ListsStayInPlaceUnderClicksAndKeys)
{
    SndMut& w = open();
    for (int bank = 0; bank < 2; ++bank)
        Q_SND[size_t(bank)][3].SetName(QByteArray(NameSize, 'W'));
    w.BnkM_Click(0);
    w.BnkD_Click(1);
    breed(w, 0, 3, 3);
    // Thirty kids added to Top Offspring make every list long enough for the vertical scroll bar
    // that the wait below requires.
    for (int kid = 0; kid < 30; ++kid) {
        w.Kids()->selectRow(kid);
        w.BevelButton3()->click();
    }
    // The full-width name reaches the kids' name column unshortened.
    ASSERT_EQ(w.Kids()->model()->index(2, 1).data().toString(), QString(NameSize, QLatin1Char('W')));
    const QList<QAbstractItemView*> lists{w.Kids(), w.TopList(), w.PrList(0), w.PrList(1)};
    for (QAbstractItemView* list : lists) {
        // Both parent lists share one object name, so the second one is tagged " 2" in failure
        // messages.
        const std::string name = list->objectName().toStdString() + (list == w.PrList(1) ? " 2" : "");
        ASSERT_TRUE(QTest::qWaitFor([list] { return list->verticalScrollBar()->isVisible(); })) << name;
        QWidget* port = list->viewport();
        const QRect row = list->visualRect(list->model()->index(2, 1));
        // The click lands two pixels inside the viewport's right edge on row 2, where an overwide
        // name column could scroll the view sideways.
        QTest::mouseClick(port, Qt::LeftButton, {}, QPoint(port->width() - 2, row.center().y()));
        EXPECT_EQ(list->currentIndex().row(), 2) << name;
        for (Qt::Key key : {Qt::Key_Right, Qt::Key_Down, Qt::Key_Down, Qt::Key_End, Qt::Key_Left, Qt::Key_Up, Qt::Key_Right})
            QTest::keyClick(list, key);
        EXPECT_EQ(list->horizontalScrollBar()->value(), 0) << name;
        const int current = list->currentIndex().row();
        // A number column whose left edge is 0 shows that nothing was scrolled horizontally.
        EXPECT_EQ(list->visualRect(list->model()->index(current, 0)).left(), 0) << name << ": the number column moved";
        EXPECT_LE(list->visualRect(list->model()->index(current, 1)).right(), port->width() - 1)
            << name << ": the name runs under the scroll bar";
    }
}

// The instances are named "Q" and "MicroQ" instead of by their numeric parameter.
INSTANTIATE_TEST_SUITE_P(Models, GeneticsWindow, ::testing::Values(ModelQ, ModelMicroQ),
                         [](const auto& info) { return info.param == ModelQ ? "Q" : "MicroQ"; });

} // namespace
