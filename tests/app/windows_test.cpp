/*
 * Tests the application's windows by opening them through the Win accessors and the main window's
 * menu items, then checking what each one shows and does. The splash screen's timer is stopped,
 * and its steps are driven one tick at a time by calling Timer3_Action. The AppServices hooks are
 * swapped for recording lambdas, so the order of start-up steps can be checked. Global preferences
 * and model variables are set before a window is built and read after it is clicked.
 */
#include "support/Screenshots.h"
#include <QCheckBox>
#include <QDesktopServices>
#include <QDir>
#include <QFileInfo>
#include <QTest>
#include <functional>
#include <utility>
#include <vector>

#include "AppFixture.h"
#include "app/MeNu1.h"
#include "app/Pref.h"
#include "app/menus/Menu_PhanMlt.h"
#include "banks/MBANK.h"
#include "banks/PhanMlt.h"
#include "banks/Snap.h"
#include "model/QLoadStr.h"
#include "model/Q__Micro.h"
#include "multi/Chan_Mix.h"
#include "multi/MultiZones.h"
#include "sound/Q_Sound.h"
#include "sound/SndSelector.h"
#include "sound/sections/SectionCopy.h"
#include "sound/sections/SectionWindows.h"

namespace {

// Adds nothing of its own, so every test runs with AppTest's set-up and tear-down.
class WindowsTest : public AppTest {};

TEST_F(WindowsTest, SplashRunsTheStartUpStepsAtTheirTicks)
{
    Q_Synth = 16;
    SYNTH_TYPE = QStringLiteral("microQ");
    QStringList calls;
    // Each hook only appends its name to calls, so the test can check which start-up steps ran at
    // each tick, and in what order, without loading any data.
    AppServices::services().loadEditorData = [&] { calls << QStringLiteral("load"); };
    AppServices::services().loadOfflineSounds = [&] { calls << QStringLiteral("load offline"); };
    AppServices::services().loadOfflineMultis = [&] { calls << QStringLiteral("load multis"); };
    AppServices::services().changeMode = [&](int) { calls << QStringLiteral("main opened"); };

    // A QPointer becomes null when the splash deletes itself, which lets the test check at the end
    // that it is gone without holding a dangling pointer.
    QPointer<intr> splash = &Win::intr();
    splash->show();
    EXPECT_TRUE(splash->Timer3()->isActive());
    EXPECT_EQ(splash->Timer3()->interval(), 300);
    EXPECT_TRUE(splash->ButtonC()->isHidden());
    EXPECT_TRUE(splash->Labver()->text().endsWith(QStringLiteral("   Model Mode microQ")));
    screenshot(*splash, "splash");
    // With the timer stopped, each Timer3_Action call below is exactly one tick, and real time
    // never advances a step behind the test's back.
    splash->Timer3()->stop(); // ticks by hand

    // On tick 1 no hook runs yet.
    splash->Timer3_Action();
    EXPECT_TRUE(calls.isEmpty());
    // Tick 2 runs the three load hooks in this order, but does not yet build the main window.
    splash->Timer3_Action();
    EXPECT_EQ(calls, (QStringList{"load", "load offline", "load multis"}));
    EXPECT_FALSE(Win::QMainExists());
    // Tick 3 builds the main window, but leaves it hidden.
    splash->Timer3_Action();
    ASSERT_TRUE(Win::QMainExists());
    EXPECT_FALSE(Win::QMain().isVisible());
    // Ticks 4 to 8 call changeMode exactly once; the main window is still hidden.
    for (int tick = 4; tick <= 8; ++tick)
        splash->Timer3_Action();
    EXPECT_EQ(calls, (QStringList{"load", "load offline", "load multis", "main opened"}));
    // Before tick 9 the table is still empty at this index.
    EXPECT_EQ(SP_LSB[200], 0);
    // Tick 9 shows the main window, hides the splash and fills SP_LSB; the probes below show
    // blocks of 128 (128 and 255 give 1, 256 and 383 give 2), with 384 back at 0.
    splash->Timer3_Action();
    EXPECT_TRUE(Win::QMain().isVisible());
    EXPECT_FALSE(splash->isVisible());
    EXPECT_EQ(SP_LSB[127], 0);
    EXPECT_EQ(SP_LSB[128], 1);
    EXPECT_EQ(SP_LSB[255], 1);
    EXPECT_EQ(SP_LSB[256], 2);
    EXPECT_EQ(SP_LSB[383], 2);
    EXPECT_EQ(SP_LSB[384], 0);
    // QTRY_VERIFY spins the event loop, so the splash's deferred deletion can take place.
    QTRY_VERIFY(splash.isNull()); // closed and gone

    // Help > About opens a new one in the About role: no steps, an OK button.
    Win::QMain().item(QStringLiteral("HelpAbout"))->trigger();
    ASSERT_TRUE(Win::intrExists());
    intr& about = Win::intr();
    // The About role is set in the new instance; it has no stopped timer to tick and shows the OK
    // button the splash hid.
    EXPECT_TRUE(about.AboutS());
    EXPECT_FALSE(about.Timer3()->isActive());
    EXPECT_FALSE(about.ButtonC()->isHidden());
    // A second request must reuse the open instance, not build another.
    Win::showAbout();
    EXPECT_EQ(&about, &Win::intr()); // brought forward, not opened again
    // Clicking OK closes the window, and intrExists turns false once it has been deleted.
    QTest::mouseClick(about.ButtonC(), Qt::LeftButton);
    QTRY_VERIFY(!Win::intrExists());
}

// Collects the addresses handed to the desktop instead of opening them.
class UrlCatcher : public QObject {
    Q_OBJECT
public:
    // Every URL handed over, in the order received.
    QList<QUrl> urls;
public slots:
    // QDesktopServices calls this by the method name given at registration, which is why the slot
    // takes a single const QUrl&.
    void open(const QUrl& url) { urls << url; }
};

TEST_F(WindowsTest, HelpContentsOpensTheReadme)
{
    UrlCatcher catcher;
    // From here, any openUrl with the file scheme reaches the catcher instead of the desktop.
    QDesktopServices::setUrlHandler(QStringLiteral("file"), &catcher, "open");
    Win::QMain().item(QStringLiteral("HelpHelpContents"))->trigger();
    // Unregistered right away, before the catcher on the stack is destroyed.
    QDesktopServices::unsetUrlHandler(QStringLiteral("file"));
    ASSERT_EQ(catcher.urls.size(), 1);
    EXPECT_TRUE(catcher.urls[0].toLocalFile().endsWith(QStringLiteral("/README.md")));
    // The README must really exist on disk, not just have the right name.
    EXPECT_TRUE(QFileInfo::exists(catcher.urls[0].toLocalFile()));
}

TEST_F(WindowsTest, AboutWindowClosesSoonAfterLosingFocus)
{
    Q_Declar::AboutScreen = true;
    Win::showAbout();
    QPointer<intr> about = &Win::intr();
    // About is made active first, so the switch to other counts as a loss of focus.
    QApplication::setActiveWindow(about);
    QWidget other;
    other.show();
    QApplication::setActiveWindow(&other);
    // Losing focus starts Timer1, which closes the window; the QPointer turning null within 2 s
    // shows it was deleted.
    EXPECT_TRUE(about->Timer1()->isActive());
    QTRY_VERIFY_WITH_TIMEOUT(about.isNull(), 2000);
}

TEST_F(WindowsTest, SplashVersionLineNamesTheQWithItsBlank)
{
    SYNTH_TYPE = QStringLiteral("Q-Synth ");
    EXPECT_TRUE(intr::versionLine().startsWith(QStringLiteral("Software Version ")));
    // versionLine is static and keeps the trailing blank of SYNTH_TYPE as it is.
    EXPECT_TRUE(intr::versionLine().endsWith(QStringLiteral("   Model Mode Q-Synth ")));
}

TEST_F(WindowsTest, PreferencesShowAndStoreTheSwitches)
{
    // A mix of 1s and 0s, so each checkbox is shown to read its own variable rather than a shared
    // one.
    PF_MDUMP = 1;
    PF_BYTEAJ = 0;
    PF_NEWPIANO = 1;
    PF_CKEY = 0;
    PF_LIBSAVE = 0;
    Pref p;
    p.show();
    EXPECT_EQ(p.windowTitle(), QStringLiteral("Editor Preferences"));
    EXPECT_TRUE(p.Check3()->isChecked());
    EXPECT_FALSE(p.Check4()->isChecked());
    EXPECT_TRUE(p.Check5()->isChecked());
    EXPECT_FALSE(p.Check6()->isChecked());
    EXPECT_FALSE(p.Check7()->isChecked());
    EXPECT_EQ(p.Check4()->text(), QStringLiteral("Use Sound data byte offset  (mQ-system bug fix)"));
    screenshot(p, "preferences");

    struct Case {
        QCheckBox* box;
        int* preference;
    };
    // Each case pairs a box with the global it drives: Check3 to PF_MDUMP, Check4 to PF_BYTEAJ,
    // Check5 to PF_NEWPIANO, Check6 to PF_CKEY, Check7 to PF_LIBSAVE.
    for (Case c : {Case{p.Check3(), &PF_MDUMP}, Case{p.Check4(), &PF_BYTEAJ}, Case{p.Check5(), &PF_NEWPIANO},
                   Case{p.Check6(), &PF_CKEY}, Case{p.Check7(), &PF_LIBSAVE}}) {
        const int before = *c.preference;
        // The click lands near the left edge instead of the widget's centre.
        QTest::mouseClick(c.box, Qt::LeftButton, {}, QPoint(8, 10));
        // A click flips the global at once, 1 to 0 or 0 to 1, before the window is closed.
        EXPECT_EQ(*c.preference, before ? 0 : 1) << c.box->text().toStdString();
    }
    QTest::mouseClick(p.PushButton1(), Qt::LeftButton);
    EXPECT_FALSE(p.isVisible());
    EXPECT_EQ(PF_CKEY, 1); // closing keeps what was clicked
}

TEST_F(WindowsTest, PreferencesCommandOpensTheWindowModally)
{
    QMain& w = Win::QMain();
    EditorActions::set(700, [] { Win::showPref(); });
    PF_CKEY = 1;
    bool shown = false;
    // The window opens modally, so trigger() below blocks in the dialog's own loop; this
    // zero-delay timer runs inside that loop, and there it clicks Check6 and closes the window.
    QTimer::singleShot(0, [&] {
        auto* p = qobject_cast<Pref*>(QApplication::activeModalWidget());
        ASSERT_NE(p, nullptr);
        shown = true;
        p->Check6()->click();
        p->PushButton1()->click();
    });
    // Command 700 was bound above to Win::showPref; the test relies on this menu item running it.
    w.item(QStringLiteral("FilePreferences"))->trigger();
    EXPECT_TRUE(shown);
    // PF_CKEY went from 1 to 0, which shows the click made in the modal window was kept.
    EXPECT_EQ(PF_CKEY, 0);
}

TEST_F(WindowsTest, MainWindowScreenshot)
{
    Q_Synth = 15;
    QMain& w = Win::QMain();
    // A fixed status line keeps the screenshot the same from run to run.
    w.StatA()->setText(QStringLiteral("(6) F0 3E F 0 7 F7 "));
    w.ToolBarX()->SetValue(1, true);
    w.show();
    screenshot(w, "main_window");
    EXPECT_TRUE(w.isVisible());
}

TEST_F(WindowsTest, SortListKeepsTheOrderRowsWereAdded)
{
    QComboBox* list = Win::MeNu1().SortMe();
    EXPECT_FALSE(Win::MeNu1().isVisible());
    // Before the test clears the list, it holds a single row with the text SortMe.
    EXPECT_EQ(list->itemText(0), QStringLiteral("SortMe"));
    list->clear();
    for (const char* t : {"Zeta", "alpha", "Mid"})
        list->addItem(QString::fromLatin1(t));
    ASSERT_EQ(list->count(), 3);
    // Zeta stays ahead of alpha, so the list does not sort what is added to it.
    EXPECT_EQ(list->itemText(0), QStringLiteral("Zeta"));
    EXPECT_EQ(list->itemText(2), QStringLiteral("Mid"));
}

// "Select From Bank" in a section window opens the sound picker for that section.
TEST_F(WindowsTest, SelectFromOpensTheSoundPickerForItsSection)
{
    // Wiring installs the hooks the section button needs, Sections::PickSection among them.
    App_Module::wireSubsystems();
    Q_Sound::Show_CNR(23);
    CNT_Mod& section = Win::CNT_Mod();
    ASSERT_TRUE(section.PushButton4()->isEnabled());
    section.PushButton4()->click();
    ::SndSelector* picker = Win::SndSelectorOpen();
    ASSERT_NE(picker, nullptr);
    EXPECT_TRUE(picker->isVisible());
    EXPECT_EQ(picker->TypeX, QStringLiteral("MOD"));
    EXPECT_TRUE(picker->BankX(4)->isHidden()); // no drum maps for a modifier copy
    picker->close();
    // The hook installed by wiring is cleared here, so it does not carry over into later tests.
    Sections::PickSection = {};
}

// The reset ends every single-instance window, open or hidden, so a fresh start makes new ones.
TEST_F(WindowsTest, ResetEndsTheSingleInstanceWindows)
{
    // Strings and parameter tables are loaded before the windows are built.
    QLoadStr::LoadStrings();
    Q__Micro::LoadQMicroPar();
    Cur_SBn = 0; // the bank manager opens only on a sound bank
    // Each row opens one window through its own accessor and returns it as a QWidget.
    const std::pair<const char*, std::function<QWidget*()>> opens[] = {
        {"Slot Matrix", [] { return &Win::CNT_Slot(); }},
        {"Modifiers", [] { return &Win::CNT_Mod(); }},
        {"sound picker", [] { return &Win::SndSelector(); }},
        {"snapshots", [] { return &Win::Snap(); }},
        {"offline multis", [] { return &Win::PhanMlt(); }},
        {"offline multis' menu bar", [] { return &Win::Menu_PhanMlt(); }},
        {"bank manager", [] { return BankManager::Open(); }},
        {"mixer", [] { return &Win::Chan_Mix(); }},
        {"key zones", [] { return &Win::KZone(); }},
        {"velocity zones", [] { return &Win::VZone(); }},
    };
    // QPointers turn null when their window is deleted, which is how the test sees that reset
    // ended each one.
    std::vector<std::pair<const char*, QPointer<QWidget>>> made;
    for (const auto& [name, open] : opens) {
        made.emplace_back(name, open());
        ASSERT_FALSE(made.back().second.isNull()) << name;
    }
    // One window is hidden, so the reset is shown to end hidden windows as well as open ones.
    Win::CNT_Mod().hide();

    resetGlobals();
    for (const auto& [name, window] : made)
        EXPECT_TRUE(window.isNull()) << name;
}

} // namespace

#include "windows_test.moc"
