/*
 * Builds the snapshot window's menu bar from four builders that the constructor runs in bar order;
 * the blank titles have empty captions.
 */
#include "app/menus/Menu_Snap.h"
#include "ui/SingleWindows.h"

#include <QMenu>

Menu_Snap::Menu_Snap(QWidget* parent) : NamedMenuBar(parent)
{
    setObjectName(QStringLiteral("Menu_Snap"));
    Untitled0();
    Untitled1();
    Untitled2();
    Untitled3();
}

void Menu_Snap::Untitled0()
{
    QMenu* m = addTitle("FileMenu", "File");
    addEntry(m, "FileExit", "Exit", "Cmd+W");
}

void Menu_Snap::Untitled1() { addTitle("UntitledMenu0", ""); }

void Menu_Snap::Untitled2()
{
    QMenu* m = addTitle("mnuEdit", "Edit");
    addEntry(m, "mnuCopy", "&Copy", "Cmd+C");
    addEntry(m, "mnuPaste", "&Paste", "Cmd+V");
    addEntry(m, "mnuRen", "&Rename", "Cmd+R");
    addSeparatorLine(m, "UntitledSeparator");
    addEntry(m, "mnuClear", "&Clear Snaps");
    // An entry with an empty caption; if no handler is bound by its name, it is disabled once the
    // window binds its handlers.
    addEntry(m, "UntitledMenu2", "");
}

void Menu_Snap::Untitled3() { addTitle("UntitledMenu1", ""); }

namespace Win {
::Menu_Snap& Menu_Snap()
{
    static QPointer<::Menu_Snap> bar;
    return SingleWindows::get(bar);
}
}
