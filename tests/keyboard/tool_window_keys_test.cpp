// Typed keys in the tool windows, whichever control has the focus: note keys and the
// space bar reach the synth and nothing else, Return presses the window's default button.
#include "keyboard_fixture.h"

#include <QAbstractButton>
#include <QAbstractItemView>
#include <QComboBox>
#include <QLineEdit>
#include <QListWidget>
#include <QPointer>
#include <QPushButton>
#include <QTableWidget>
#include <QTest>

#include "app/Menu_Module.h"
#include "banks/BankManagerModels.h"
#include "banks/MBANK.h"
#include "banks/PhanMlt.h"
#include "banks/PhanSnd.h"
#include "banks/PrgSel.h"
#include "banks/Snap.h"
#include "files/UserMessage.h"
#include "multi/ArrangeWindow.h"
#include "multi/MultiViews.h"
#include "multi/SaveMlt.h"
#include "sound/Q_Sound.h"
#include "sound/SndSelector.h"
#include "sound/sections/ArpPanel.h"

namespace {

class ToolWindowKeysTest : public KeyboardWindowsTest {
protected:
    void SetUp() override
    {
        KeyboardWindowsTest::SetUp();
        UserMessage::setTellHook([this](const QString& text) { told << text; });
    }
    void TearDown() override
    {
        // The hook is cleared before the base teardown, so no later message writes into this
        // fixture's list.
        UserMessage::setTellHook({});
        KeyboardWindowsTest::TearDown();
    }
    // What the user could see change in a window: pop-up choices, ticks, list rows.
    static QStringList controlsOf(QWidget* window)
    {
        // Lists combo indexes, then the states of checkable buttons, then the row of every
        // selected index in each item view, in child order. Comparing the list before and after
        // the keys shows whether any key changed a choice, a tick or a selection. A row selected
        // in two columns appears twice.
        QStringList out;
        for (const QComboBox* c : window->findChildren<QComboBox*>())
            out << QStringLiteral("combo %1").arg(c->currentIndex());
        for (const QAbstractButton* b : window->findChildren<QAbstractButton*>())
            if (b->isCheckable())
                out << QStringLiteral("tick %1").arg(b->isChecked());
        for (const QAbstractItemView* v : window->findChildren<QAbstractItemView*>())
            for (const QModelIndex& i : v->selectionModel()->selectedIndexes())
                out << QStringLiteral("selected %1").arg(i.row());
        return out;
    }
    // A real click on the middle of the row's column 1 cell, so the view's current row and
    // selection change as they would for the user.
    static void clickRow(QAbstractItemView* list, int row)
    {
        const QRect r = list->visualRect(list->model()->index(row, 1));
        QTest::mouseClick(list->viewport(), Qt::LeftButton, Qt::NoModifier, r.center());
    }
    QStringList told; // messages are recorded, so none waits for an answer
};

TEST_F(ToolWindowKeysTest, KeysPlayWhateverControlHasTheFocus)
{
    struct Case {
        const char* name;
        std::function<QWidget*()> open; // opens the window as the editor does
        std::function<QWidget*(QWidget*)> focus; // the control holding the keyboard
        QString returnPresses; // the default button's caption, empty: none
    };
    const Case cases[] = {
        {"offline sound banks", [] { return static_cast<QWidget*>(&Win::PhanSnd()); },
         [](QWidget* w) -> QWidget* { return static_cast<PhanSnd*>(w)->LPrGrid(); }, "Edit"},
        {"offline multi banks", [] { return static_cast<QWidget*>(&Win::PhanMlt()); },
         [](QWidget* w) -> QWidget* { return static_cast<PhanMlt*>(w)->Combo1(); }, ""},
        {"snapshots",
         [] {
             Menu_Module::EditorAction(116);
             return static_cast<QWidget*>(&Win::Snap());
         },
         [](QWidget* w) -> QWidget* { return static_cast<Snap*>(w)->SnGrid(); }, "Edit"},
        {"section picker",
         [] {
             Win::SndSelector().ShowMe(QStringLiteral("ARP"));
             return static_cast<QWidget*>(&Win::SndSelector());
         },
         [](QWidget* w) -> QWidget* { return static_cast<SndSelector*>(w)->PrList(); }, "OK"},
        {"arpeggiator",
         [] {
             Q_Sound::Show_CNR(29);
             return static_cast<QWidget*>(&Win::CNT_ARP());
         },
         [](QWidget* w) -> QWidget* { return static_cast<Sections::CNT_ARP*>(w)->PushButton1(); }, "Done"},
        {"load arrangement", [] { return static_cast<QWidget*>(&Win::Loadmlt()); },
         [](QWidget* w) -> QWidget* { return static_cast<Loadmlt*>(w)->Combo1(); }, ""},
        {"write arrangement", [] { return static_cast<QWidget*>(&Win::Writemlt()); },
         [](QWidget* w) -> QWidget* { return static_cast<Writemlt*>(w)->PushButton4(); }, ""},
        {"save arrangement",
         [] {
             Arrange::OpenSaveWindow();
             return static_cast<QWidget*>(&Win::SaveMlt());
         },
         [](QWidget* w) -> QWidget* { return static_cast<SaveMlt*>(w)->PushButton3(); }, "Save"},
        {"instrument sound picker",
         [] {
             MultiViews::ShowProgramPicker(0);
             return static_cast<QWidget*>(&Win::PrgSel());
         },
         [](QWidget* w) -> QWidget* { return static_cast<PrgSel*>(w)->PushButton1(); }, ""},
        {"bank manager",
         [] {
             Menu_Module::EditorAction(120);
             MBANK* w = BankManager::Existing();
             clickRow(w->PrGrid(), 7); // a clicked row: the list would search by typed letters
             return static_cast<QWidget*>(w);
         },
         [](QWidget* w) -> QWidget* { return static_cast<MBANK*>(w)->PrGrid(); }, "Edit"},
    };
    // The space bar is expected to send controller 7B value 0, MIDI's all-notes-off, on each of
    // the 16 channels in order. The status is printed without padding and uppercased, so channel
    // 10 gives "BA 7B 00".
    QStringList silence;
    for (int ch = 0; ch < 16; ++ch)
        silence << QStringLiteral("B%1 7B 00").arg(ch, 0, 16).toUpper();
    QMain& main = Win::QMain();
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        QWidget* window = c.open();
        QWidget* focus = c.focus(window);
        focus->setFocus();
        // Lets the focus change take effect before any key is sent to the control.
        QCoreApplication::processEvents();
        QStringList pressed;
        QObject listening;
        // pressed gathers the caption of every button clicked in the window. The local listening
        // object is the context of these connections, so they go when it is destroyed at the end
        // of the case.
        for (QAbstractButton* b : window->findChildren<QAbstractButton*>())
            QObject::connect(b, &QAbstractButton::clicked, &listening, [&pressed, b] { pressed << b->text(); });
        const QStringList before = controlsOf(window);
        // Clearing the synth log after settling leaves only what the keys below send for
        // notesReceived to return.
        session->settle();
        synth.clearLog();

        QTest::keyPress(focus, Qt::Key_Z);
        main.TimerNote_Action(); // held: still sounding
        // After the release comes one more tick, and the expected log holds exactly the note-on
        // and its note-off, 90 30 64 then 80 30 64, before the 16 silences.
        QTest::keyRelease(focus, Qt::Key_Z);
        main.TimerNote_Action();
        // The guard becomes null if the window is deleted, so the assertion below catches a window
        // destroyed by a key as well as one hidden or shown by it.
        const QPointer<QWidget> open(window);
        const bool shown = window->isVisible();
        QTest::keyClick(focus, Qt::Key_Space);
        EXPECT_EQ(notesReceived(), QStringList({"90 30 64", "80 30 64"}) + silence);
        // Neither z nor the space bar may click any button.
        EXPECT_TRUE(pressed.isEmpty()) << pressed.join(", ").toStdString();
        ASSERT_TRUE(open && open->isVisible() == shown) << "the window closed";
        EXPECT_EQ(controlsOf(window).join(", ").toStdString(), before.join(", ").toStdString());

        // Return must click only the default button named in the case, and nothing when the case
        // names none.
        QTest::keyClick(focus, Qt::Key_Return);
        EXPECT_EQ(pressed, c.returnPresses.isEmpty() ? QStringList() : QStringList{c.returnPresses});
        // Each window is closed and flushed before the next case opens another.
        window->close();
        flushClosed();
    }
}

// A text field keeps note letters and Space as typed text: all four characters land in the name,
// and nothing reaches the synth.
TEST_F(ToolWindowKeysTest, NameFieldsKeepTheirKeys)
{
    Loadmlt& w = Win::Loadmlt();
    QLineEdit* name = w.sperS(0);
    name->setFocus();
    QTest::keyClicks(name, QStringLiteral("zx y"));
    EXPECT_EQ(name->text(), "zx y");
    EXPECT_TRUE(notesReceived().isEmpty());
}

// The Bank Manager's lists still move by the arrow keys, and a category name being typed
// keeps its letters and Space.
TEST_F(ToolWindowKeysTest, BankManagerArrowsMoveAndTheCategoryNameKeepsItsLetters)
{
    Menu_Module::EditorAction(120);
    MBANK* w = BankManager::Existing();
    ASSERT_NE(w, nullptr);
    // The row is clicked first; Down must then still move the current row from 7 to 8.
    clickRow(w->PrGrid(), 7);
    QTest::keyClick(w->PrGrid(), Qt::Key_Down);
    EXPECT_EQ(w->PrGrid()->currentIndex().row(), 8);

    // Clicking category 3 and running the rename command shows its name editor. selectAll makes
    // the typed "zs x" replace the old name, and the test expects all of it kept with nothing sent
    // to the synth.
    QTest::mouseClick(w->CatN(3), Qt::LeftButton);
    w->runMenu("mnuRenCat");
    QLineEdit* name = w->EditCat();
    ASSERT_TRUE(name->isVisible());
    name->selectAll();
    QTest::keyClicks(name, QStringLiteral("zs x"));
    EXPECT_EQ(name->text(), "zs x");
    EXPECT_TRUE(notesReceived().isEmpty());
    w->close();
    flushClosed();
}

} // namespace
