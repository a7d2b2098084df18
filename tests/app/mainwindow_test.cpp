#include <QMenuBar>
#include <QSignalSpy>
#include <QTest>

#include "AppFixture.h"
#include "app/menus/MenuCommands.h"

namespace {

class MainWindowTest : public AppTest {
protected:
    void SetUp() override
    {
        AppTest::SetUp();
        Q_Synth = 15;
        QHEAD = QByteArray("\xF0\x3E\x0F", 3);
        auto& s = AppServices::services();
        s.sendSysex = [this](const QByteArray& m) { sent << m.toHex(' '); };
        s.changeMode = [this](int mode) { sent << QStringLiteral("mode %1").arg(mode).toUtf8(); };
    }
    QList<QByteArray> sent;
};

TEST_F(MainWindowTest, OpensHiddenWithOnlyTheTopStripShown)
{
    QMODE = 1;
    Dev_Num = 5;
    QMain& w = Win::QMain();
    EXPECT_FALSE(w.isVisible());
    EXPECT_EQ(&w, &Win::QMain()); // one instance
    // The stored mode is applied, then the mode is asked for.
    EXPECT_EQ(sent, (QList<QByteArray>{"mode 1", "f0 3e 0f 05 07 f7"}));
    EXPECT_EQ(NoInI, 1);
    EXPECT_TRUE(w.mnuModel1()->isChecked());
    EXPECT_FALSE(w.mnuModel0()->isChecked());

    for (QLabel* l : {w.StatA(), w.StatB(), w.StatC()}) {
        EXPECT_EQ(l->text(), QStringLiteral("---"));
        EXPECT_FALSE(l->isHidden());
    }
    EXPECT_EQ(w.StatA()->geometry(), QRect(637, 0, 376, 13)); // to the window's edge: long texts show whole
    EXPECT_EQ(w.ToolBarX()->geometry(), QRect(4, 2, 630, 45));
    for (QTimer* t : {w.MltParTmr(), w.SndParTmr(), w.GlbParTmr(), w.TimerNote()})
        EXPECT_FALSE(t->isActive());
    EXPECT_EQ(w.GrandPiano, nullptr);
    w.show();
    EXPECT_EQ(w.canvas()->size(), QSize(1017, 686));
}

TEST_F(MainWindowTest, ScreenComponentsAreBuiltParkedAndHidden)
{
    QMain::setComponentFactory(QMain::Screen::SoundBank, [](QWidget* canvas) { return new QWidget(canvas); });
    // Earlier tests in this process may have wired the real screens.
    QMain::setComponentFactory(QMain::Screen::InstE, {});
    QMain& w = Win::QMain();
    ASSERT_NE(w.SoundBank(), nullptr);
    EXPECT_TRUE(w.SoundBank()->isHidden());
    EXPECT_EQ(w.SoundBank()->geometry(), QRect(106, -46, 20, 10));
    EXPECT_EQ(w.InstE(), nullptr);
    QMain::setComponentFactory(QMain::Screen::SoundBank, {});
}

TEST_F(MainWindowTest, MenuBarHoldsTheNineMenusAndDisablesMissingCommands)
{
    QMain& w = Win::QMain();
    QStringList titles;
    for (QAction* a : w.menuBar()->actions())
        titles << a->text();
    EXPECT_EQ(titles, (QStringList{"&File", "Edit", "&Mode", "MIDI", "&Tools", "Generator", "&Snapshots", "Mo&del",
                                   "&Help"}));
    QStringList help;
    for (QAction* a : w.item(QStringLiteral("mnuh"))->menu()->actions())
        help << (a->isSeparator() ? QStringLiteral("-") : a->text());
    EXPECT_EQ(help, (QStringList{"About", "-", "Help Contents", "Keyboard Assignment"}));
    EXPECT_EQ(w.item(QStringLiteral("EditPasteSound"))->text(), QStringLiteral("Paste  Sound"));
    EXPECT_EQ(w.item(QStringLiteral("mnuEx"))->menuRole(), QAction::QuitRole);
    EXPECT_EQ(w.item(QStringLiteral("mnuEx"))->shortcut(), QKeySequence(QStringLiteral("Ctrl+Q")));
    EXPECT_EQ(w.item(QStringLiteral("FileLoadMultiArrangement"))->shortcut(),
              QKeySequence(QStringLiteral("Ctrl+Shift+O")));
    // Names are matched without regard to case.
    EXPECT_EQ(w.item(QStringLiteral("mnuGENE")), w.item(QStringLiteral("MnuGene")));

    // A command nobody provides yet is there but disabled; it enables when provided.
    QAction* setup = w.item(QStringLiteral("MidiMidiSetup"));
    EXPECT_FALSE(setup->isEnabled());
    EXPECT_FALSE(w.item(QStringLiteral("mnuJoy"))->isEnabled());
    EXPECT_TRUE(w.item(QStringLiteral("HelpAbout"))->isEnabled());
    int performed = 0;
    EditorActions::set(101, [&] { ++performed; });
    EXPECT_TRUE(setup->isEnabled());
    setup->trigger();
    EXPECT_EQ(performed, 1);
}

TEST_F(MainWindowTest, ToolBarButtonsPerformTheirActions)
{
    // The buttons' numbers are recorded instead of performed (some open file dialogs).
    QList<int> performed;
    MenuCommands::performHook = [&performed](qint64 n) { performed << int(n); };
    MenuCommands::availableHook = [](qint64) { return true; };
    QMain& w = Win::QMain();
    TooBarItemClass* bar = w.ToolBarX();
    for (int i = 0; i <= bar->ButCount(); ++i)
        QTest::mouseClick(bar, Qt::LeftButton, {}, QPoint(bar->L(i) + 25, 18));
    EXPECT_EQ(performed, (QList<int>{118, 119, 107, 104, 110, 122, 103, 102, 111, 101}));

    // The left edge column of a button belongs to none; a release elsewhere cancels.
    performed.clear();
    QTest::mouseClick(bar, Qt::LeftButton, {}, QPoint(bar->L(3), 18));
    QTest::mousePress(bar, Qt::LeftButton, {}, QPoint(bar->L(3) + 10, 18));
    QTest::mouseRelease(bar, Qt::LeftButton, {}, QPoint(bar->L(4) + 10, 18));
    QTest::mousePress(bar, Qt::LeftButton, {}, QPoint(bar->L(3) + 10, 18));
    QTest::mouseRelease(bar, Qt::LeftButton, {}, QPoint(bar->L(3) + 10, 40));
    EXPECT_TRUE(performed.isEmpty());
    w.ToolBarX_Click(QStringLiteral("Joystick"));
    EXPECT_TRUE(performed.isEmpty());

    bar->SetValue(0, true);
    EXPECT_TRUE(bar->Value(0));
    EXPECT_FALSE(bar->Value(1));
    MenuCommands::performHook = nullptr;
    MenuCommands::availableHook = nullptr;
}

TEST_F(MainWindowTest, CloseIsRefusedUnlessQuitting)
{
    QMain& w = Win::QMain();
    w.show();
    w.close();
    EXPECT_TRUE(w.isVisible());
    QMain::appQuitting = true;
    w.close();
    EXPECT_FALSE(w.isVisible());
}

TEST_F(MainWindowTest, ChoosingTheOtherModelIsKeptForTheNextStart)
{
    QMain& w = Win::QMain();
    QStringList seen;
    {
        BoxAnswerer ok(QMessageBox::Ok, &seen);
        w.item(QStringLiteral("mnuModel1"))->trigger(); // the model in use: nothing
        EXPECT_TRUE(seen.isEmpty());
        w.item(QStringLiteral("mnuModel0"))->trigger();
    }
    ASSERT_EQ(seen.size(), 1);
    EXPECT_EQ(seen[0], QStringLiteral("Model Mode changed to MicroQ\nPlease restart the editor."));
    // The editor keeps running with the model it started with.
    EXPECT_EQ(Q_Synth, 15);
    EXPECT_EQ(QHEAD, QByteArray("\xF0\x3E\x0F", 3));
    EXPECT_TRUE(w.mnuModel1()->isChecked());
    EXPECT_FALSE(w.mnuModel0()->isChecked());
    EXPECT_EQ(App_Module::settingsText().split('\n')[8], "16");

    // Going back to the model in use drops the pending choice.
    w.item(QStringLiteral("mnuModel1"))->trigger();
    EXPECT_EQ(App_Module::settingsText().split('\n')[8], "15");
}

TEST_F(MainWindowTest, ComputerKeyboardNotesAreReleased)
{
    QList<int> offs;
    auto& s = AppServices::services();
    s.playNoteOn = [](const QString& key) {
        if (!key.isEmpty() && QStringLiteral("zsxdcvgbhnjm").contains(key[0].toLower()))
            notes[key[0].toLower().unicode()] = 1;
    };
    s.playNoteOff = [&offs](int code) {
        notes[code] = 0;
        offs << code;
    };
    QMain& w = Win::QMain();
    w.show();
    QApplication::setActiveWindow(&w);
    QWidget* target = w.canvas();

    QTest::keyPress(target, Qt::Key_Z);
    QTest::keyPress(target, Qt::Key_M);
    EXPECT_TRUE(w.TimerNote()->isActive());
    QTest::keyRelease(target, Qt::Key_M);
    w.TimerNote_Action();
    EXPECT_EQ(offs, QList<int>{'m'});
    EXPECT_TRUE(w.TimerNote()->isActive()); // "z" still held

    // A release with a modifier held still ends the note.
    QTest::keyRelease(target, Qt::Key_Z, Qt::ControlModifier);
    w.TimerNote_Action();
    EXPECT_EQ(offs, (QList<int>{'m', 'z'}));
    EXPECT_FALSE(w.TimerNote()->isActive());

    // Another window of the application taking the keyboard keeps the note (the sweep
    // still sees its key); the application losing the keyboard releases it.
    QTest::keyPress(target, Qt::Key_X);
    ASSERT_EQ(notes['x'], 1);
    QWidget other;
    other.show();
    QApplication::setActiveWindow(&other);
    EXPECT_EQ(notes['x'], 1);
    emit qApp->applicationStateChanged(Qt::ApplicationInactive);
    EXPECT_EQ(notes['x'], 0);
    EXPECT_EQ(offs.last(), 'x');
    EXPECT_FALSE(w.keymbs()->anyDown());
}

} // namespace
