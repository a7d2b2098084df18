/*
 * Builds the genetics window's menu bar; the constructor calls the four menu builders in bar
 * order.
 */
#include "app/menus/MenuGen.h"
#include "ui/SingleWindows.h"

#include <QMenu>

MenuGen::MenuGen(QWidget* parent) : NamedMenuBar(parent)
{
    setObjectName(QStringLiteral("MenuGen"));
    Untitled0();
    Untitled1();
    Untitled2();
    Untitled3();
}

void MenuGen::Untitled0()
{
    QMenu* m = addTitle("FileMenu", "File");
    addEntry(m, "FileLibrarian", "Librarian", "Cmd+L");
    // Ctrl+Alt+L locks the screen on many desktops.
    addEntry(m, "FilePhantomProgramBanks", "Phantom Sound Banks", "Cmd+Shift+L");
    addEntry(m, "FileQuit", "Close", "Cmd+W");
    addEntry(m, "UntitledMenu3", "");
    // Set after addEntry, this role replaces the NoRole that addEntry gives every entry, so the
    // platform may place this blank entry elsewhere.
    addEntry(m, "UntitledMenu2", "")->setMenuRole(QAction::ApplicationSpecificRole);
}

void MenuGen::Untitled1() { addTitle("UntitledMenu0", ""); }

void MenuGen::Untitled2()
{
    QMenu* m = addTitle("EditMenu", "Edit");
    addEntry(m, "EditCopy", "Copy", "Cmd+C");
    addEntry(m, "EditRename", "Rename ", "Cmd+N");
    addSeparatorLine(m, "UntitledSeparator");
    addEntry(m, "EditClearTopKits", "Clear Top Kits");
}

void MenuGen::Untitled3() { addTitle("UntitledMenu1", ""); }

namespace Win {
::MenuGen& MenuGen()
{
    // Null again once the window owning the bar deletes it, so the next call gets a fresh bar.
    static QPointer<::MenuGen> bar;
    return SingleWindows::get(bar);
}
}
