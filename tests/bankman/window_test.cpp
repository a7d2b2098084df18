// The bank manager window with real widgets: opening, bank buttons, mode boxes, the
// category column, renames, real drops of our drag type, the question box and the
// transfer window.
#include "BankmanFixture.h"

#include <QCheckBox>
#include <QLineEdit>
#include <QMimeData>
#include <QPushButton>
#include <QTimer>
#include <QToolButton>

#include "app/BankBrowsers.h"
#include "banks/BankManagerModels.h"
#include "banks/MBANK.h"
#include "banks/MesQ.h"
#include "banks/MsgTr.h"
#include "banks/RenWin.h"

using namespace bankmantest;

namespace {

class WindowTest : public LibrarianTest {
protected:
    // The base fixture's SetUp runs first, then setUpWindow() installs the manager on top of the
    // state it built. Tests that switch model call setUpWindow() again.
    void SetUp() override
    {
        LibrarianTest::SetUp();
        setUpWindow();
    }
    void setUpWindow()
    {
        LM::LIB_LOADED = true; // the fixture's library stands for the stored one
        // Install may set LM::MesQAsker. Saving it and restoring it afterwards keeps the asker
        // that was set before, so only a test that swaps in MesQ::Ask sees a real question box.
        const auto asker = LM::MesQAsker;
        BankManager::Install();
        LM::MesQAsker = asker;
        // Bank commands and edit requests are recorded instead of run, so tests can compare the
        // recorded lists.
        BankBrowsers::RunAction = [this](qint64 n) { actions << n; };
        BankBrowsers::EditSound = [this](const mQ_SND& r, bool send) { edits << std::pair{r.Name(), send}; };
        // Clears the synth traffic seen so far, so a test's first received() holds only what it
        // caused.
        received();
    }
    void TearDown() override
    {
        // The window is closed before the base teardown. A rename dialog left open by a test is
        // deleted, and the transfer window's queue probe is emptied.
        closeWindow();
        if (RenWin* r = Win::RenWinOpen())
            delete r;
        MsgTr::Waiting = {};
        BankBrowsers::ResetCommands();
        LM::LIB_LOADED = false;
        LibrarianTest::TearDown();
    }
    static void closeWindow()
    {
        if (MBANK* w = BankManager::Existing()) {
            // Closing schedules the window's deletion. Flushing the DeferredDelete events makes it
            // actually go, so Existing() is already null on the next line, as the first test
            // checks.
            w->close();
            QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        }
    }
    MBANK& open()
    {
        MBANK* w = BankManager::Open();
        EXPECT_NE(w, nullptr);
        // Lets the just-opened window finish its pending layout and paint events before a test
        // reads geometry or clicks.
        QCoreApplication::processEvents();
        return *w;
    }
    static void clickRow(PanelList* list, int row, Qt::KeyboardModifiers mods = Qt::NoModifier)
    {
        // The row is scrolled into view first, because visualRect is empty for a row that is off
        // screen. The click then lands at the centre of the row's column-1 cell.
        list->scrollTo(list->model()->index(row, 0));
        const QRect r = list->visualRect(list->model()->index(row, 1));
        QTest::mouseClick(list->viewport(), Qt::LeftButton, mods, r.center());
    }
    static QString cell(PanelList* list, int row, int column) { return list->model()->index(row, column).data().toString(); }
    // Sends a real drop of our drag type, as this process's lists start it, to a widget.
    static void drop(QWidget* target, const QString& payload)
    {
        // The unique_ptr keeps the MIME data alive while both events use it. Qt drag and drop
        // events do not take ownership of it.
        const std::unique_ptr<QMimeData> mime(panelMimeData(payload));
        const QPointF at(target->width() / 2.0, target->height() / 2.0);
        // The drag-enter is sent before the drop, in the order a real drag delivers them.
        QDragEnterEvent enter(at.toPoint(), Qt::CopyAction, mime.get(), Qt::LeftButton, Qt::NoModifier);
        QApplication::sendEvent(target, &enter);
        QDropEvent ev(at, Qt::CopyAction, mime.get(), Qt::LeftButton, Qt::NoModifier);
        QApplication::sendEvent(target, &ev);
    }

    // Answers the next question box once it is up.
    void whenAsked(std::function<void(MesQ*)> answer)
    {
        // whenAsked must be called before the action that opens the box: the box's modal loop
        // blocks the caller, so a 5 ms timer that runs inside that loop finds it. The timer has no
        // parent and is freed by deleteLater once it has answered.
        auto* timer = new QTimer;
        timer->setInterval(5);
        QObject::connect(timer, &QTimer::timeout, [timer, answer] {
            if (auto* box = qobject_cast<MesQ*>(QApplication::activeModalWidget())) {
                // Stops the timer before answering, so a second tick cannot answer the same box
                // again or answer a later box.
                timer->stop();
                timer->deleteLater();
                answer(box);
            }
        });
        timer->start();
    }

    // Receives RunAction numbers and (name, send) pairs from the hooks set in setUpWindow.
    QList<qint64> actions;
    QList<std::pair<QByteArray, bool>> edits;
};

TEST_F(WindowTest, OpensFilledClosesAndReopensWithoutRereading)
{
    MBANK& w = open();
    EXPECT_EQ(w.windowTitle(), "Bank Manager");
    // Holds 100 programs per bank. Bank A's first program is labelled "A-001", and the name column
    // is padded, hence the trimmed().
    EXPECT_EQ(w.PrGrid()->model()->rowCount(), 100);
    EXPECT_EQ(cell(w.PrGrid(), 0, 0), "A-001");
    EXPECT_EQ(cell(w.PrGrid(), 99, 1).trimmed(), "Snd 0 99");
    EXPECT_EQ(cell(w.PrGrid(), 3, 3), LM::CAT_LABEL[3]);
    EXPECT_TRUE(w.PrGrid()->isColumnHidden(2));
    EXPECT_EQ(w.CatN(0)->text(), "Library (Not Assigned)");
    EXPECT_EQ(w.CatN(2)->text(), LM::CAT_LABEL[2]);
    EXPECT_EQ(w.CatNu(2)->text(), "(5)");
    EXPECT_EQ(w.CatNu(1)->text(), "-");
    // Category labels are stacked 16 pixels apart starting at y 154. Category 31 therefore sits at
    // 154 + 16 * 31 = 650, while category 0 starts one pixel further left, at x 357.
    EXPECT_EQ(w.CatN(31)->geometry(), QRect(358, 154 + 16 * 31, 158, 15));
    EXPECT_EQ(w.CatN(0)->x(), 357);
    EXPECT_TRUE(w.AutoA()->isChecked());
    EXPECT_TRUE(w.AutoL()->isChecked());
    EXPECT_FALSE(w.menuItem("mnuPaste")->isEnabled());
    EXPECT_TRUE(w.BankNo(3)->isVisibleTo(&w));
    screenshot(w, "bank_manager_q");

    // An edit made in the run survives closing and reopening.
    LM::CUR_CAT = 2;
    // Deletes item 0 of the current category (2), so its count goes from 5 to 4 and must still
    // read "(4)" after a reopen.
    LM::LibraryDelete({0});
    closeWindow();
    EXPECT_EQ(BankManager::Existing(), nullptr);
    MBANK& again = open();
    EXPECT_EQ(again.CatNu(2)->text(), "(4)");
    EXPECT_EQ(LM::LIB_SIZE[2], 4);
    closeWindow();

    // Not while a drum-map bank is current; the microQ has no bank X.
    Cur_SBn = 4;
    EXPECT_EQ(BankManager::Open(), nullptr);
    start(FakeSynth::ModelMicroQ);
    // After start() switches the model, setUpWindow() runs again to reinstall the manager and the
    // hooks.
    setUpWindow();
    MBANK& micro = open();
    EXPECT_FALSE(micro.BankNo(3)->isVisibleTo(&micro));
    screenshot(micro, "bank_manager_microq");
}

TEST_F(WindowTest, BankButtonsModeBoxesAndAudition)
{
    MBANK& w = open();
    // Drops the traffic caused by opening the window before the bank is switched.
    received();
    QTest::mouseClick(w.BankNo(2), Qt::LeftButton);
    EXPECT_EQ(Cur_SBn, 2);
    EXPECT_EQ(cell(w.PrGrid(), 0, 0), "C-001");
    // "Use loaded data" is on: picking a program auditions it in the edit buffer.
    received();
    clickRow(w.PrGrid(), 6);
    EXPECT_EQ(LM::CUR_IN_BANK, 6);
    const QList<QByteArray> got = received();
    ASSERT_EQ(got.size(), 1);
    // Checks the three bytes after the four-byte header of the single message the program pick
    // sent.
    EXPECT_EQ(got[0].mid(4, 3), QByteArray::fromHex("102000"));
    EXPECT_EQ(synth->soundEdit(0), synth->toNative(Q_SND[2][6].Data));

    // The mode pair: exactly one is on; only "Drag and Drop" lets rows be dragged.
    QTest::mouseClick(w.RadioButton1L(1), Qt::LeftButton);
    EXPECT_TRUE(w.RadioB(1)->isChecked());
    EXPECT_FALSE(w.RadioB(0)->isChecked());
    EXPECT_FALSE(w.PrGrid()->dragEnabled());
    EXPECT_FALSE(w.LbGrid()->dragEnabled());
    QTest::mouseClick(w.RadioB(0), Qt::LeftButton);
    EXPECT_TRUE(w.RadioB(0)->isChecked());
    EXPECT_FALSE(w.RadioB(1)->isChecked());
    EXPECT_TRUE(w.LbGrid()->dragEnabled());

    // Receive and Transmit address the bank shown.
    QTest::mouseClick(w.PushBB(3), Qt::LeftButton);
    QTest::mouseClick(w.PushBB(4), Qt::LeftButton);
    // Records the numbers the window passes to RunAction for Receive and for Transmit while bank C
    // is shown.
    EXPECT_EQ(actions, QList<qint64>({142, 162}));
}

TEST_F(WindowTest, CategoryColumnCountersAndRedArrow)
{
    MBANK& w = open();
    QTest::mouseClick(w.CatN(3), Qt::LeftButton);
    EXPECT_EQ(LM::CUR_CAT, 3);
    // Category 3 has 5 entries, numbered from "001" in the library list.
    EXPECT_EQ(w.LbGrid()->model()->rowCount(), 5);
    EXPECT_EQ(cell(w.LbGrid(), 0, 0), "001");
    EXPECT_TRUE(w.CatN(3)->font().bold());
    EXPECT_EQ(w.CatN(3)->font().pixelSize(), 13);
    EXPECT_EQ(w.CatN(0)->font().pixelSize(), 12);
    EXPECT_FALSE(w.CatN(0)->font().bold());
    // The arrow sits 4 pixels below the top of category 3's label: 154 + 48 + 4 = 206.
    EXPECT_EQ(w.CatArr()->y(), 154 + 16 * 3 + 4);
    // The list is sized to its rows: 5 rows of 16 pixels plus 18 pixels gives 98.
    EXPECT_EQ(w.LbGrid()->height(), 16 * 5 + 18);

    QTest::mouseClick(w.CatNu(7), Qt::LeftButton);
    // Clicking a counter sets the move target to category 7 and moves the move button beside it,
    // to 156 + 16 * 7 = 268.
    EXPECT_EQ(w.Cur_MoveTo, 7);
    EXPECT_EQ(w.SSCommand1(2)->y(), 156 + 16 * 7);
    clickRow(w.PrGrid(), 0);
    clickRow(w.LbGrid(), 1);
    // Control adds library row 3 to row 1, so the move carries both rows. Category 7 goes from 0
    // to 2 entries and category 3 from 5 to 3.
    clickRow(w.LbGrid(), 3, Qt::ControlModifier);
    QTest::mouseClick(w.SSCommand1(2), Qt::LeftButton);
    EXPECT_EQ(w.CatNu(7)->text(), "(2)");
    EXPECT_EQ(w.CatNu(3)->text(), "(3)");
    EXPECT_EQ(names(7), QList<QByteArray>({"Lib 3 1", "Lib 3 3"}));
    EXPECT_EQ(w.LbGrid()->model()->rowCount(), 3);
}

TEST_F(WindowTest, CategoryRenameByKeysAndByClickingAway)
{
    MBANK& w = open();
    QTest::mouseClick(w.CatN(3), Qt::LeftButton);
    w.runMenu("mnuRenCat");
    QLineEdit* edit = w.EditCat();
    ASSERT_TRUE(edit->isVisible());
    // The editor covers category 3's label: same x and width, y 154 + 48, and a height of 22.
    EXPECT_EQ(edit->geometry(), QRect(358, 154 + 48, 158, 22));
    EXPECT_EQ(edit->text(), LM::CAT_LABEL[3]);
    edit->selectAll();
    QTest::keyClicks(edit, "Warm");
    EXPECT_EQ(LM::CAT_LABEL[3], "Warm"); // stored with each key
    EXPECT_EQ(w.CatN(3)->text(), "Warm");
    screenshot(w, "bank_manager_category_rename");
    QTest::keyClick(edit, Qt::Key_Return);
    EXPECT_FALSE(edit->isVisible());
    EXPECT_TRUE(edits.isEmpty()); // Return is not "Edit"

    // Category 0 starts from its stored name; an empty name is not stored; clicking a
    // label ends the edit.
    QTest::mouseClick(w.CatN(0), Qt::LeftButton);
    w.runMenu("mnuRenCat");
    EXPECT_EQ(edit->text(), LM::CAT_LABEL[0]);
    edit->selectAll();
    // Backspace on the selected text leaves the editor empty. An empty name is not stored, so
    // category 0 keeps its earlier name until text is typed.
    QTest::keyClick(edit, Qt::Key_Backspace);
    EXPECT_FALSE(LM::CAT_LABEL[0].isEmpty());
    QTest::keyClicks(edit, "Misc");
    // Clicking another label ends the edit and keeps the typed "Misc".
    QTest::mouseClick(w.CatN(5), Qt::LeftButton);
    EXPECT_FALSE(edit->isVisible());
    EXPECT_EQ(LM::CAT_LABEL[0], "Misc");
}

TEST_F(WindowTest, EditLoadsTheLibrarySoundAndHides)
{
    MBANK& w = open();
    QTest::mouseClick(w.CatN(2), Qt::LeftButton);
    clickRow(w.LbGrid(), 4);
    QTest::mouseClick(w.PushButton1(), Qt::LeftButton);
    ASSERT_EQ(edits.size(), 1);
    EXPECT_EQ(edits[0].first.trimmed(), "Lib 2 4");
    // The second value is the send flag. Edit passes true, then hides the manager.
    EXPECT_TRUE(edits[0].second);
    EXPECT_FALSE(w.isVisible());
}

TEST_F(WindowTest, RenameFromBothLists)
{
    MBANK& w = open();
    QTest::mouseClick(w.BankNo(1), Qt::LeftButton);
    clickRow(w.PrGrid(), 8);
    received();
    w.runMenu("mnuRen");
    RenWin* dialog = Win::RenWinOpen();
    ASSERT_NE(dialog, nullptr);
    dialog->RenName()->setText("Bright Keys");
    QTest::mouseClick(dialog->PushOK(), Qt::LeftButton);
    // Names are padded to 16 characters, so the 11 characters of "Bright Keys" gain 5 spaces.
    EXPECT_EQ(Q_SND[1][8].Name(), "Bright Keys     ");
    EXPECT_EQ(cell(w.PrGrid(), 8, 1), "Bright Keys     "); // shown at once
    // Renaming a bank program writes that one program back to the synth, and nothing else is sent.
    EXPECT_EQ(received(), QList<QByteArray>{write(1, 8, Q_SND[1][8].Data)});

    QTest::mouseClick(w.CatN(3), Qt::LeftButton);
    clickRow(w.LbGrid(), 2);
    // A double-click on a library row opens the same rename dialog, this time for a library
    // record.
    QTest::mouseDClick(w.LbGrid()->viewport(), Qt::LeftButton, Qt::NoModifier,
                       w.LbGrid()->visualRect(w.LbGrid()->model()->index(2, 1)).center());
    dialog = Win::RenWinOpen();
    ASSERT_NE(dialog, nullptr);
    dialog->RenName()->setText("Lib Pad");
    QTest::mouseClick(dialog->PushOK(), Qt::LeftButton);
    EXPECT_EQ(LM::LIB_PATCH[3][2].Name().trimmed(), "Lib Pad");
    EXPECT_EQ(cell(w.LbGrid(), 2, 1).trimmed(), "Lib Pad");
}

TEST_F(WindowTest, RealDropsOnALabelAndBothLists)
{
    MBANK& w = open();
    QTest::mouseClick(w.CatN(2), Qt::LeftButton);
    clickRow(w.PrGrid(), 4);
    // Control adds row 6 to row 4, so two bank rows make up the selection.
    clickRow(w.PrGrid(), 6, Qt::ControlModifier);

    // Bank rows onto category 9's label, then onto the library list.
    ASSERT_TRUE(LM::DragFromBank(w.PrGrid()->selectedNumbers()));
    drop(w.CatN(9), LM::PayloadBank);
    EXPECT_EQ(names(9), QList<QByteArray>({"Snd 0 4", "Snd 0 6"}));
    EXPECT_EQ(w.CatNu(9)->text(), "(2)");
    ASSERT_TRUE(LM::DragFromBank(w.PrGrid()->selectedNumbers()));
    drop(w.LbGrid()->viewport(), LM::PayloadBank);
    // Category 2 had 5 entries; dropping the same two rows onto the list appends them, giving 7,
    // the last at row 6.
    EXPECT_EQ(w.LbGrid()->model()->rowCount(), 7);
    EXPECT_EQ(cell(w.LbGrid(), 6, 1).trimmed(), "Snd 0 6");

    // Foreign data is ignored.
    QMimeData text;
    // Plain text is not the list's drag type, so the drop is ignored and category 9 keeps its 2
    // entries.
    text.setText("Bank Preset");
    QDropEvent foreign(QPointF(5, 5), Qt::CopyAction, &text, Qt::LeftButton, Qt::NoModifier);
    QApplication::sendEvent(w.CatN(9), &foreign);
    EXPECT_EQ(LM::LIB_SIZE[9], 2);

    // A library row onto the bank list: the real question box, answered by Escape.
    LM::MesQAsker = [](const QString& q) { return MesQ::Ask(q); };
    clickRow(w.PrGrid(), 10);
    clickRow(w.LbGrid(), 1);
    ASSERT_TRUE(LM::DragFromLibrary(1));
    const QByteArray before = Q_SND[0][10].Data;
    QString shown;
    received();
    // whenAsked is armed before the drop, because the drop blocks in the box's modal loop until it
    // is answered.
    whenAsked([&](MesQ* box) {
        shown = box->Label()->text();
        screenshot(*box, "bank_manager_mesq");
        QTest::keyClick(box, Qt::Key_Escape);
    });
    drop(w.PrGrid()->viewport(), LM::PayloadLibrary);
    EXPECT_TRUE(shown.startsWith("Write -Lib 2 1"));
    EXPECT_EQ(LM::OK_select, LM::Cancel);
    EXPECT_EQ(Q_SND[0][10].Data, before);
    // Cancel leaves bank program 10 unchanged and sends nothing to the synth.
    EXPECT_TRUE(received().isEmpty());

    // Return answers OK: stored and written.
    whenAsked([](MesQ* box) { QTest::keyClick(box, Qt::Key_Return); });
    drop(w.PrGrid()->viewport(), LM::PayloadLibrary);
    EXPECT_EQ(LM::OK_select, LM::OK);
    // OK copies library record 1 of category 2 into bank program 10 and writes just that program.
    EXPECT_EQ(Q_SND[0][10].Data, LM::LIB_PATCH[2][1].Data);
    EXPECT_EQ(received(), QList<QByteArray>{write(0, 10, Q_SND[0][10].Data)});
}

// The transfer window follows the bytes still queued and closes after the last write.
TEST_F(WindowTest, TransferWindowFollowsTheWire)
{
    // Three queued messages of 400 bytes each: 1200 bytes are waiting at the start.
    qint64 waiting = 3 * 400;
    MsgTr::Waiting = [&] { return waiting; };
    // The window follows programs 97, 98 and 99, each 400 bytes long, and shows the first one at
    // once.
    QPointer<MsgTr> box = MsgTr::Follow({97, 98, 99}, {400, 400, 400}, 0);
    EXPECT_EQ(box->Stat()->text(), "Transmitting... 97");
    // The window polls the queue; a loaded machine may delay its timer, so wait for the
    // change rather than for a fixed time.
    waiting = 700;
    EXPECT_TRUE(QTest::qWaitFor([&] { return box && box->Stat()->text() == "Transmitting... 98"; }, 5000));
    ASSERT_TRUE(box);
    screenshot(*box, "bank_manager_msgtr");
    // With nothing left queued, the window closes itself and the QPointer becomes null.
    waiting = 0;
    EXPECT_TRUE(QTest::qWaitFor([&] { return box.isNull(); }, 5000));

    TransferProgress p;
    p.start({5, 6}, {100, 100}, 50);
    // At 250 bytes waiting no program number is shown, at 200 program 5 is shown, and at 99
    // program 6.
    EXPECT_EQ(p.text(250), "Transmitting...");
    EXPECT_EQ(p.text(200), "Transmitting... 5");
    EXPECT_EQ(p.text(99), "Transmitting... 6");
    EXPECT_TRUE(p.done(0));
}

} // namespace
