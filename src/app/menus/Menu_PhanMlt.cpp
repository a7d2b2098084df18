/*
 * Builds the offline multi bank window's menu bar in its constructor. An ampersand in a caption
 * marks the mnemonic letter, and every title, entry and separator is registered by name so the
 * window can look entries up.
 */
#include "app/menus/Menu_PhanMlt.h"

#include <QMenu>

#include "ui/SingleWindows.h"

Menu_PhanMlt::Menu_PhanMlt(QWidget* parent) : NamedMenuBar(parent)
{
    setObjectName(QStringLiteral("Menu_PhanMlt"));
    QMenu* file = addTitle("mnuF", "&File");
    addEntry(file, "mnuLoad", "&Load Library Data");
    addEntry(file, "mnuSave", "&Save As");
    addSeparatorLine(file, "mnu52");
    addEntry(file, "mnuIFMF", "&Import From MIDI File");
    addSeparatorLine(file, "mnu1");
    addEntry(file, "mnLMB", "Load From Multi Bank");
    QMenu* edit = addTitle("mnuEdit", "&Edit");
    addEntry(edit, "mnuCopy", "&Copy Multi", "Cmd+C");
    addEntry(edit, "mnuPaste", "&Paste Multi", "Cmd+V");
    addEntry(edit, "mnuRen", "&Rename", "Cmd+R");
    addEntry(edit, "mnuIIM", "Insert Initial Multies");
    addEntry(edit, "mnuCB", "Clear Bank");
    addEntry(edit, "mnuSort", "&Sort A - B");
    QMenu* midi = addTitle("mnuM", "&MIDI");
    addEntry(midi, "mnuDump", "&Dump Bank");
    // Help is a title with no entries.
    addTitle("mnuHelp", "&Help");
}

namespace Win {
::Menu_PhanMlt& Menu_PhanMlt()
{
    // Kept as a QPointer so that a bar deleted with its window is never handed out again.
    static QPointer<::Menu_PhanMlt> bar;
    return SingleWindows::get(bar);
}
}
