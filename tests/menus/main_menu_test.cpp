/*
 * Checks the main window's menu bar against a fixed table that gives, for every menu and entry in
 * order, its parent, object name, caption, shortcut, icon flag and the editor action number it
 * should perform. The table drives the layout test and the tests that trigger each entry or press
 * each shortcut and expect exactly that number in performed, skipping entries numbered 0. Other
 * tests follow how entries dim and come alive as EditorActions handlers and AppServices services
 * are set or cleared. They also check that the MIDI menu reaches the wired subsystems, and that
 * the bar is shared by its window and rebuilt with a new one.
 */
#include <QTest>

#include "app/menus/Menu_QMain.h"
#include "menus_fixture.h"

namespace {

// The main menu bar as built, with the action each entry performs (0: an effect of its
// own, or nothing).
struct Entry {
    const char* parent;
    const char* name;
    const char* caption;
    const char* shortcut;
    // Whether the entry shows an icon, compared as the last field of MenuRow.
    bool icon;
    // The editor action number this entry records when triggered or reached by its shortcut; no
    // two nonzero entries in the table share one.
    int action;
};
// Listed in the bar's own order, each menu before its entries and each submenu before its own.
// "bar" marks the top level, and separators carry the caption "-" under their own object names. A
// changed, added or moved entry shows up as a mismatch in the first test.
constexpr Entry MainBar[] = {
    {"bar", "mnuFile", "&File", "", false, 0},
    {"mnuFile", "FileLoadQData", "Load Q Data", "Ctrl+O", true, 109},
    {"mnuFile", "FileSaveQData", "Save Q Data", "Ctrl+S", true, 106},
    {"mnuFile", "UntitledSeparator0", "-", "", false, 0},
    {"mnuFile", "LibrariansSoundLibrarian", "Sound Librarian", "Ctrl+L", true, 120},
    {"mnuFile", "UntitledSeparator8", "-", "", false, 0},
    {"mnuFile", "FileLoadMultiArrangement", "Load Multi Arrangement", "Ctrl+Shift+O", false, 200},
    {"mnuFile", "FileSaveMultiArrangement", "Save Multi Arrangement", "Ctrl+Shift+S", false, 201},
    {"mnuFile", "UntitledSeparator12", "-", "", false, 0},
    {"mnuFile", "FilePatchView", "Patch View", "Ctrl+K", false, 0},
    {"mnuFile", "UntitledSeparator7", "-", "", false, 0},
    {"mnuFile", "FilePreloadFactory", "Preload Factory", "", true, 0},
    {"mnuFile", "UntitledSeparator", "-", "", false, 0},
    {"mnuFile", "FilePreferences", "Preferences", "", false, 700},
    {"mnuFile", "UntitledSeparator11", "-", "", false, 0},
    {"mnuFile", "mnuEx", "Quit", "Ctrl+Q", false, 0},
    {"bar", "EditMenu", "Edit", "", false, 0},
    {"EditMenu", "EditCopySound", "Copy Sound", "Ctrl+C", true, 300},
    {"EditMenu", "EditPasteSound", "Paste  Sound", "Ctrl+V", true, 389},
    {"EditMenu", "EditRenameSound", "Rename Sound", "Ctrl+N", false, 399},
    {"EditMenu", "EditWriteSound", "Write Sound", "Ctrl+W", true, 102},
    {"EditMenu", "UntitledSeparator6", "-", "", false, 0},
    {"EditMenu", "EditCopyMulti", "Copy Multi", "Ctrl+Shift+C", true, 400},
    {"EditMenu", "EditPasteMulti", "Paste Multi", "Ctrl+Shift+V", true, 489},
    {"EditMenu", "EditRenameMulti", "Rename Multi", "Ctrl+Shift+N", false, 499},
    {"EditMenu", "EditWriteMulti", "Write Multi", "Ctrl+Shift+W", true, 103},
    {"bar", "mnuMod", "&Mode", "", false, 0},
    {"mnuMod", "mnuMode0", "&SOUND", "F5", false, 119},
    {"mnuMod", "mnuMode1", "&MULTI", "F6", false, 118},
    {"bar", "mnuMi", "MIDI", "", false, 0},
    {"mnuMi", "MidiMidiSetup", "MIDI Setup", "F2", true, 101},
    {"mnuMi", "UntitledSeparator1", "-", "", false, 0},
    {"mnuMi", "ReceiveAllData", "Receive All Data", "Ctrl+R", true, 145},
    {"mnuMi", "MidiReceive", "Receive", "", false, 0},
    {"MidiReceive", "ReceiveBankA", "Sound Bank A", "", false, 140},
    {"MidiReceive", "ReceiveBankB", "Sound Bank B", "", false, 141},
    {"MidiReceive", "ReceiveBankC", "Sound Bank C", "", false, 142},
    {"MidiReceive", "ReceiveBankD", "Sound Bank X", "", false, 143},
    {"MidiReceive", "UntitledSeparator2", "-", "", false, 0},
    {"MidiReceive", "ReceiveDrumBankA", "Drum Bank A", "", false, 180},
    {"MidiReceive", "ReceiveDrumBankX", "Drum Bank X", "", false, 181},
    {"MidiReceive", "UntitledSeparator5", "-", "", false, 0},
    {"MidiReceive", "ReceiveMultiBankA", "Multi Bank A", "", false, 130},
    {"MidiReceive", "ReceiveMultiBankX", "Multi Bank X", "", false, 131},
    {"mnuMi", "MidiReceiveMultiArrangement", "Receive Multi Arrangement", "Ctrl+Shift+R", false, 110},
    {"mnuMi", "UntitledSeparator4", "-", "", false, 0},
    {"mnuMi", "TransmitTransmitAll", "Transmit All Data", "Ctrl+T", true, 165},
    {"mnuMi", "MidiTransmit", "Transmit", "", false, 0},
    {"MidiTransmit", "TransmitBankA", "Sound Bank A", "", false, 160},
    {"MidiTransmit", "TransmitBankB", "Sound Bank B", "", false, 161},
    {"MidiTransmit", "TransmitBankC", "Sound Bank C", "", false, 162},
    {"MidiTransmit", "TransmitBankX", "Sound Bank X", "", false, 163},
    {"MidiTransmit", "UntitledSeparator3", "-", "", false, 0},
    {"MidiTransmit", "TransmitDrumBankD", "Drum Bank D", "", false, 170},
    {"MidiTransmit", "TransmitDrumBankX", "Drum Bank X", "", false, 171},
    {"MidiTransmit", "UntitledSeparator10", "-", "", false, 0},
    {"MidiTransmit", "TransmitMultiBankA", "Multi Bank A", "", false, 150},
    {"MidiTransmit", "TransmitMultiBankX", "Multi Bank X", "", false, 151},
    {"mnuMi", "MidiTransmitMultiArrangement", "Transmit Multi Arrangement", "Ctrl+Shift+T", false, 122},
    {"mnuMi", "UntitledSeparator13", "-", "", false, 0},
    {"mnuMi", "mnuGS", "&Global Settings", "F3", false, 111}, // Ctrl+G is Sound Genetics'
    {"bar", "mnuTools", "&Tools", "", false, 0},
    {"mnuTools", "mnuPiano", "&V-Piano", "Ctrl+P", true, 114},
    {"mnuTools", "mnuJoy", "&CC Joystick", "", false, 0},
    {"bar", "Generator", "Generator", "", false, 0},
    {"Generator", "MnuGene", "Sound Genetics", "Ctrl+G", false, 117},
    {"Generator", "SoundGeneticsMorpher", "Morpher", "Ctrl+Shift+G", false, 0},
    {"bar", "mnuShot", "&Snapshots", "", false, 0},
    {"mnuShot", "mnuASS", "&Add Snapshot", "F7", false, 115},
    {"mnuShot", "mnuVSS", "&View Snapshots", "F8", false, 116},
    {"bar", "mnuml", "Mo&del", "", false, 0},
    {"mnuml", "mnuModel0", "MicroQ", "", false, 0},
    {"mnuml", "mnuModel1", "Q/QRack", "", false, 0},
    {"bar", "mnuh", "&Help", "", false, 0},
    {"mnuh", "HelpAbout", "About", "", false, 0},
    {"mnuh", "UntitledSeparator9", "-", "", false, 0},
    {"mnuh", "HelpHelpContents", "Help Contents", "", false, 0},
    {"mnuh", "HelpKeyboardAssignment", "Keyboard Assignment", "", false, 0},
};

class MainMenuTest : public MenusTest {};

TEST_F(MainMenuTest, BarHoldsEveryMenuAndEntryInOrder)
{
    QMain& w = Win::QMain();
    ASSERT_EQ(w.menuBar(), &Win::Menu_QMain()); // the shared bar is the one installed
    // The table is turned into MenuRow values and compared with listBar's whole listing, so order,
    // captions, shortcuts and icons all count.
    QList<MenuRow> expected;
    for (const Entry& e : MainBar)
        expected << MenuRow{QString::fromLatin1(e.parent), QString::fromLatin1(e.name),
                            QString::fromLatin1(e.caption), QString::fromLatin1(e.shortcut), e.icon};
    EXPECT_EQ(listBar(*w.menuBar()), expected);

    // Nothing is ticked when built but the model in use; only Quit has the quit role.
    for (QAction* a : Win::Menu_QMain().items()) {
        // Every entry is expected to be visible. Only mnuModel1 is exempt from the unchecked rule,
        // and the quit check holds when an entry has the quit role exactly if it is mnuEx.
        EXPECT_TRUE(a->isVisible()) << qPrintable(a->objectName());
        if (a != w.mnuModel1()) {
            EXPECT_FALSE(a->isChecked()) << qPrintable(a->objectName());
        }
        EXPECT_EQ(a->menuRole() == QAction::QuitRole, a == w.mnuEx()) << qPrintable(a->objectName());
    }
}

TEST_F(MainMenuTest, EachEntryPerformsItsAction)
{
    recordActions();
    QMain& w = Win::QMain();
    for (const Entry& e : MainBar) {
        if (e.action == 0)
            continue;
        performed.clear();
        QAction* a = w.item(QString::fromLatin1(e.name));
        ASSERT_NE(a, nullptr) << e.name;
        // performed must hold exactly the entry's own number, so an entry that does nothing, acts
        // twice or performs another entry's action fails.
        a->trigger();
        EXPECT_EQ(performed, QList<qint64>{e.action}) << e.name;
    }
    // Entries without a command do nothing, and stay dimmed.
    performed.clear();
    // Three entries with no command must stay disabled, and triggering them must add nothing to
    // performed.
    for (const char* name : {"mnuJoy", "SoundGeneticsMorpher", "HelpKeyboardAssignment"}) {
        QAction* a = w.item(QString::fromLatin1(name));
        EXPECT_FALSE(a->isEnabled()) << name;
        a->trigger();
    }
    EXPECT_TRUE(performed.isEmpty());
}

TEST_F(MainMenuTest, ShortcutsReachOneEntryEach)
{
    recordActions();
    QMain& w = Win::QMain();
    // The window is shown and made active before keys are sent, since Qt delivers window shortcuts
    // only to the active window.
    w.show();
    QApplication::setActiveWindow(&w);
    ASSERT_TRUE(QTest::qWaitForWindowActive(&w));

    // No two entries share a key: a shared one would reach neither.
    QHash<QKeySequence, QString> owners;
    // The first owner of each key is remembered, and a second action with the same key fails with
    // both object names.
    for (QAction* a : Win::Menu_QMain().items()) {
        if (a->shortcut().isEmpty())
            continue;
        EXPECT_FALSE(owners.contains(a->shortcut()))
            << qPrintable(a->objectName()) << " and " << qPrintable(owners.value(a->shortcut()));
        owners.insert(a->shortcut(), a->objectName());
    }

    // Only entries with both an action and a shortcut are pressed; Quit and Patch View have keys
    // but action 0. F8, for example, must record 116 and nothing else.
    for (const Entry& e : MainBar) {
        if (e.action == 0 || !*e.shortcut)
            continue;
        performed.clear();
        const QKeySequence key(QString::fromLatin1(e.shortcut));
        QTest::keySequence(&w, key);
        EXPECT_EQ(performed, QList<qint64>{e.action}) << e.shortcut;
    }
    performed.clear();
    QTest::keySequence(&w, QKeySequence(QStringLiteral("Ctrl+Shift+G"))); // Morpher: nothing
    EXPECT_TRUE(performed.isEmpty());
}

TEST_F(MainMenuTest, CommandsThatCannotRunYetAreDimmedUntilProvided)
{
    QMain& w = Win::QMain();
    QAction* global = w.item(QStringLiteral("mnuGS"));
    QAction* genetics = w.item(QStringLiteral("MnuGene"));
    // Nothing is registered for 111 at first, so Global Settings and Sound Genetics are both
    // dimmed, and F3 is pressed while its entry is off.
    ASSERT_FALSE(Menu_Module::ActionAvailable(111));
    EXPECT_FALSE(global->isEnabled());
    EXPECT_FALSE(genetics->isEnabled());
    QTest::keySequence(&w, QKeySequence(QStringLiteral("F3")));

    // When the window behind the action registers, the entry comes alive at once.
    int shown = 0;
    // Registering 111 enables Global Settings at once and leaves Sound Genetics (117) dimmed;
    // setting an empty function for 111 dims it again.
    EditorActions::set(111, [&] { ++shown; });
    EXPECT_TRUE(global->isEnabled());
    EXPECT_FALSE(genetics->isEnabled());
    global->trigger();
    EXPECT_EQ(shown, 1);
    EditorActions::set(111, {});
    EXPECT_FALSE(global->isEnabled());

    // Entries served by another subsystem's service follow that service.
    AppServices::services().showPatchView = {};
    // Enabling by service is checked again when the File menu is about to show, so the test emits
    // aboutToShow after each change to the services.
    emit w.item(QStringLiteral("mnuFile"))->menu()->aboutToShow();
    EXPECT_FALSE(w.item(QStringLiteral("FilePatchView"))->isEnabled());
    int patchView = 0, preload = 0;
    AppServices::services().showPatchView = [&] { ++patchView; };
    AppServices::services().preloadFactory = [&] { ++preload; };
    emit w.item(QStringLiteral("mnuFile"))->menu()->aboutToShow();
    w.item(QStringLiteral("FilePatchView"))->trigger();
    w.item(QStringLiteral("FilePreloadFactory"))->trigger();
    EXPECT_EQ(patchView, 1);
    EXPECT_EQ(preload, 1);
}

TEST_F(MainMenuTest, MidiMenuReachesTheRealDispatcher)
{
    // Registers the real subsystems; SendTap then receives each outgoing MIDI message, kept as
    // spaced hex.
    App_Module::wireSubsystems();
    QList<QByteArray> sent;
    Q_Midi::SendTap = [&sent](const QByteArray& m) { sent << m.toHex(' '); };
    QMain& w = Win::QMain();

    // In sound mode "Receive Multi Arrangement" asks for the sound edit buffer.
    QMODE = 0;
    sent.clear();
    w.item(QStringLiteral("MidiReceiveMultiArrangement"))->trigger();
    // One request message, byte for byte, is expected from this entry in sound mode.
    EXPECT_EQ(sent, QList<QByteArray>{"f0 3e 0f 00 00 20 00 00 f7"});

    // Bank transfers belong to the transfer dialogs, which the wiring registers: the entry
    // reaches them with its own number.
    QAction* drumX = w.item(QStringLiteral("ReceiveDrumBankX"));
    // The entry is already enabled by the wiring. The two registrations replace its handlers with
    // recorders, and triggering X then A must give 181 then 180, each entry passing its own
    // number.
    EXPECT_TRUE(drumX->isEnabled());
    QList<int> reached;
    for (int n : {180, 181})
        EditorActions::set(n, [&reached, n] { reached << n; });
    EXPECT_TRUE(drumX->isEnabled());
    drumX->trigger();
    w.item(QStringLiteral("ReceiveDrumBankA"))->trigger();
    EXPECT_EQ(reached, (QList<int>{181, 180}));
}

TEST_F(MainMenuTest, BarIsSharedAndRebuiltOnlyWithANewWindow)
{
    QMain& w = Win::QMain();
    // The bar is one shared object, returned again on a second call and held by the window as its
    // menu bar.
    Menu_QMain* bar = &Win::Menu_QMain();
    EXPECT_EQ(&Win::Menu_QMain(), bar);
    EXPECT_EQ(w.menuBarQMain(), bar);
    Win::destroyQMain();
    // The bar went with its window; the next window gets a complete new one.
    recordActions();
    // After the window is destroyed, a new one must list as many rows as MainBar, and its View
    // Snapshots entry must still record 116.
    QMain& again = Win::QMain();
    EXPECT_EQ(listBar(*again.menuBar()).size(), int(std::size(MainBar)));
    again.item(QStringLiteral("mnuVSS"))->trigger();
    EXPECT_EQ(performed, QList<qint64>{116});
}

TEST_F(MainMenuTest, Screenshot)
{
    // Skipped unless QFORGE_SCREENSHOTS is set, so ordinary runs write no images.
    if (qEnvironmentVariableIsEmpty("QFORGE_SCREENSHOTS"))
        GTEST_SKIP() << "QFORGE_SCREENSHOTS not set";
    App_Module::wireSubsystems(); // the commands that exist so far come alive
    QMain& w = Win::QMain();
    w.show();
    // The MIDI menu is captured with its Receive submenu open, then the File menu on its own.
    screenshotWithMenu(w, w.item(QStringLiteral("mnuMi")), "main_window_midi_menu", w.item(QStringLiteral("MidiReceive")));
    screenshotWithMenu(w, w.item(QStringLiteral("mnuFile")), "main_window_file_menu");
}

} // namespace
