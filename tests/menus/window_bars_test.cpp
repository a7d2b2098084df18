// The genetics and snapshot menu bars, hosted by a bare window as their windows will host
// them.
#include <QMainWindow>
#include <QTest>

#include "app/menus/MenuGen.h"
#include "app/menus/Menu_Snap.h"
#include "menus_fixture.h"

namespace {

// Takes the menu fixture unchanged, so each test gets its set-up and the hooks it clears on
// tear-down.
class WindowBarsTest : public MenusTest {};

// Turns a braced list into a QList that compares directly with listBar's result; rows given as
// four strings leave icon false, so every expected row also asserts that the entry has no icon.
QList<MenuRow> rows(std::initializer_list<MenuRow> list) { return QList<MenuRow>(list); }

TEST_F(WindowBarsTest, GeneticsBarEntries)
{
    QMainWindow host;
    host.setMenuBar(&Win::MenuGen());
    EXPECT_EQ(&Win::MenuGen(), host.menuBar()); // one shared instance
    // Rows come depth first: each menu's entries follow its title before the next bar entry, and
    // untitled entries show an empty caption and no shortcut.
    EXPECT_EQ(listBar(*host.menuBar()),
              rows({
                  {"bar", "FileMenu", "File", ""},
                  {"FileMenu", "FileLibrarian", "Librarian", "Ctrl+L"},
                  {"FileMenu", "FilePhantomProgramBanks", "Phantom Sound Banks", "Ctrl+Shift+L"},
                  {"FileMenu", "FileQuit", "Close", "Ctrl+W"},
                  {"FileMenu", "UntitledMenu3", "", ""},
                  {"FileMenu", "UntitledMenu2", "", ""},
                  {"bar", "UntitledMenu0", "", ""},
                  {"bar", "EditMenu", "Edit", ""},
                  {"EditMenu", "EditCopy", "Copy", "Ctrl+C"},
                  {"EditMenu", "EditRename", "Rename ", "Ctrl+N"},
                  {"EditMenu", "UntitledSeparator", "-", ""},
                  {"EditMenu", "EditClearTopKits", "Clear Top Kits", ""},
                  {"bar", "UntitledMenu1", "", ""},
              }));
    // The blank entry has the application-specific role, which tells Qt not to merge it into the
    // platform's application menu.
    EXPECT_EQ(Win::MenuGen().item(QStringLiteral("UntitledMenu2"))->menuRole(), QAction::ApplicationSpecificRole);
}

TEST_F(WindowBarsTest, SnapshotBarEntries)
{
    QMainWindow host;
    host.setMenuBar(&Win::Menu_Snap());
    // Captions keep their ampersands as written, since listMenu reads text() unchanged.
    EXPECT_EQ(listBar(*host.menuBar()), rows({
                                            {"bar", "FileMenu", "File", ""},
                                            {"FileMenu", "FileExit", "Exit", "Ctrl+W"},
                                            {"bar", "UntitledMenu0", "", ""},
                                            {"bar", "mnuEdit", "Edit", ""},
                                            {"mnuEdit", "mnuCopy", "&Copy", "Ctrl+C"},
                                            {"mnuEdit", "mnuPaste", "&Paste", "Ctrl+V"},
                                            {"mnuEdit", "mnuRen", "&Rename", "Ctrl+R"},
                                            {"mnuEdit", "UntitledSeparator", "-", ""},
                                            {"mnuEdit", "mnuClear", "&Clear Snaps", ""},
                                            {"mnuEdit", "UntitledMenu2", "", ""},
                                            {"bar", "UntitledMenu1", "", ""},
                                        }));
}

// Binds a recorder under each name, the way the window binds its handlers.
MenuHandlers recorder(const QStringList& names, QStringList& log)
{
    MenuHandlers h;
    // Each callback captures its name by value and the log by reference, so the log must outlive
    // the bar's bindings.
    for (const QString& name : names)
        h.insert(name, {[&log, name] { log << name; }, {}});
    return h;
}

TEST_F(WindowBarsTest, HandlersBindByNameAndKeysReachThem)
{
    // One row per bar: an accessor returning it, the entries to bind, and each shortcut paired
    // with the handler it should reach.
    struct Case {
        NamedMenuBar* (*bar)();
        QStringList handlers;
        QList<std::pair<const char*, const char*>> keys; // key -> handler reached
    };
    const Case cases[] = {
        {[]() -> NamedMenuBar* { return &Win::MenuGen(); },
         {"FileQuit", "FileLibrarian", "FilePhantomProgramBanks", "EditCopy", "EditClearTopKits", "EditRename"},
         {{"Ctrl+W", "FileQuit"},
          {"Ctrl+L", "FileLibrarian"},
          {"Ctrl+Shift+L", "FilePhantomProgramBanks"},
          {"Ctrl+C", "EditCopy"},
          {"Ctrl+N", "EditRename"}}},
        {[]() -> NamedMenuBar* { return &Win::Menu_Snap(); },
         {"mnuClear", "mnuCopy", "mnuPaste", "mnuRen", "FileExit"},
         {{"Ctrl+W", "FileExit"}, {"Ctrl+C", "mnuCopy"}, {"Ctrl+V", "mnuPaste"}, {"Ctrl+R", "mnuRen"}}},
    };
    for (const Case& c : cases) {
        QMainWindow host;
        NamedMenuBar* bar = c.bar();
        host.setMenuBar(bar);
        host.show();
        // Window-context shortcuts fire only in the active window, so the keys sent below need the
        // host active first.
        QApplication::setActiveWindow(&host);
        ASSERT_TRUE(QTest::qWaitForWindowActive(&host));

        QStringList log;
        // AddMenuHandlers returns the names it found no entry for, so the extra name is reported
        // back rather than bound.
        EXPECT_EQ(bar->AddMenuHandlers(&host, recorder(c.handlers + QStringList{"NoSuchEntry"}, log)),
                  QStringList{"NoSuchEntry"});
        for (const QString& name : c.handlers)
            bar->item(name)->trigger();
        EXPECT_EQ(log, c.handlers);

        log.clear();
        for (const auto& [key, handler] : c.keys) {
            QTest::keySequence(&host, QKeySequence(QString::fromLatin1(key)));
            // value() gives an empty string when the log is empty, so a key that reached no
            // handler fails here instead of reading out of range.
            EXPECT_EQ(log.value(log.size() - 1), QString::fromLatin1(handler)) << key;
        }
        // Equal counts show that each key fired its handler exactly once.
        EXPECT_EQ(log.size(), c.keys.size());

        host.resize(320, 200);
        // Only the genetics case lists FileQuit first, which picks the picture's file name.
        screenshotWithMenu(host, bar->item(QStringLiteral("FileMenu")),
                           c.handlers.first() == QLatin1String("FileQuit") ? "genetics_bar" : "snapshot_bar");

        // Blank entries carry no command; a new binding replaces the old one.
        EXPECT_FALSE(bar->item(QStringLiteral("UntitledMenu2"))->isEnabled());
        QStringList second;
        // Binds only the first name, into a fresh log; the old log must stay empty, and the last
        // entry, left out of this binding, ends up disabled.
        bar->AddMenuHandlers(&host, recorder({c.handlers.first()}, second));
        log.clear();
        bar->item(c.handlers.first())->trigger();
        bar->item(c.handlers.last())->trigger();
        EXPECT_TRUE(log.isEmpty());
        EXPECT_EQ(second, QStringList{c.handlers.first()});
        EXPECT_FALSE(bar->item(c.handlers.last())->isEnabled());
    }
}

} // namespace
