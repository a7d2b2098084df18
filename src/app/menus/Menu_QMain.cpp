/*
 * Builds the main window's menu bar: the constructor runs the nine builders, one per menu, in the
 * order the menus appear. Each entry gets a name for QMain to bind a handler to, a caption,
 * shortcut text in the Cmd+ form that NamedMenuBar turns into Ctrl, and optionally a picture name
 * for its icon. Titles, submenus and separators are named too, so item() finds every part of the
 * bar.
 */
#include "app/menus/Menu_QMain.h"
#include "ui/SingleWindows.h"

#include <QMenu>

Menu_QMain::Menu_QMain(QWidget* parent) : NamedMenuBar(parent)
{
    setObjectName(QStringLiteral("Menu_QMain"));
    Untitled0();
    Untitled1();
    Untitled2();
    Untitled3();
    Untitled4();
    Untitled5();
    Untitled6();
    Untitled7();
    Untitled8();
}

void Menu_QMain::Untitled0()
{
    QMenu* m = addTitle("mnuFile", "&File");
    // Cmd+O becomes Ctrl+O, and i_open.bmp is fetched from Pictures as the entry's icon.
    addEntry(m, "FileLoadQData", "Load Q Data", "Cmd+O", "i_open.bmp");
    addEntry(m, "FileSaveQData", "Save Q Data", "Cmd+S", "i_save.bmp");
    addSeparatorLine(m, "UntitledSeparator0");
    addEntry(m, "LibrariansSoundLibrarian", "Sound Librarian", "Cmd+L", "i_Lib.bmp");
    addSeparatorLine(m, "UntitledSeparator8");
    addEntry(m, "FileLoadMultiArrangement", "Load Multi Arrangement", "Cmd+Shift+O");
    addEntry(m, "FileSaveMultiArrangement", "Save Multi Arrangement", "Cmd+Shift+S");
    addSeparatorLine(m, "UntitledSeparator12");
    addEntry(m, "FilePatchView", "Patch View", "Cmd+K");
    addSeparatorLine(m, "UntitledSeparator7");
    // The empty shortcut text is passed only to reach the icon argument; it sets no key.
    addEntry(m, "FilePreloadFactory", "Preload Factory", "", "i_Q.bmp");
    addSeparatorLine(m, "UntitledSeparator");
    addEntry(m, "FilePreferences", "Preferences");
    addSeparatorLine(m, "UntitledSeparator11");
    // QuitRole replaces the NoRole that addEntry sets, so on platforms with an application menu
    // Quit may move there.
    addEntry(m, "mnuEx", "Quit", "Cmd+Q")->setMenuRole(QAction::QuitRole);
}

void Menu_QMain::Untitled1()
{
    QMenu* m = addTitle("EditMenu", "Edit");
    // Sound commands take the plain Cmd shortcuts and the matching multi commands below add Shift:
    // Cmd+C copies a sound, Cmd+Shift+C a multi.
    addEntry(m, "EditCopySound", "Copy Sound", "Cmd+C", "i_copy.bmp");
    addEntry(m, "EditPasteSound", "Paste  Sound", "Cmd+V", "i_paste.bmp");
    addEntry(m, "EditRenameSound", "Rename Sound", "Cmd+N");
    addEntry(m, "EditWriteSound", "Write Sound", "Cmd+W", "i_write.bmp");
    addSeparatorLine(m, "UntitledSeparator6");
    addEntry(m, "EditCopyMulti", "Copy Multi", "Cmd+Shift+C", "i_copy.bmp");
    addEntry(m, "EditPasteMulti", "Paste Multi", "Cmd+Shift+V", "i_paste.bmp");
    addEntry(m, "EditRenameMulti", "Rename Multi", "Cmd+Shift+N");
    addEntry(m, "EditWriteMulti", "Write Multi", "Cmd+Shift+W", "i_write.bmp");
}

void Menu_QMain::Untitled2()
{
    QMenu* m = addTitle("mnuMod", "&Mode");
    addEntry(m, "mnuMode0", "&SOUND", "F5");
    addEntry(m, "mnuMode1", "&MULTI", "F6");
}

void Menu_QMain::Untitled3()
{
    QMenu* m = addTitle("mnuMi", "MIDI");
    addEntry(m, "MidiMidiSetup", "MIDI Setup", "F2", "i_ms.bmp");
    addSeparatorLine(m, "UntitledSeparator1");
    addEntry(m, "ReceiveAllData", "Receive All Data", "Cmd+R", "i_rec.bmp");
    // The submenu's own action is registered under MidiReceive, and this menu also refreshes entry
    // states when it is about to show.
    QMenu* receive = addSubmenu(m, "MidiReceive", "Receive");
    addEntry(receive, "ReceiveBankA", "Sound Bank A");
    addEntry(receive, "ReceiveBankB", "Sound Bank B");
    addEntry(receive, "ReceiveBankC", "Sound Bank C");
    addEntry(receive, "ReceiveBankD", "Sound Bank X");
    addSeparatorLine(receive, "UntitledSeparator2");
    addEntry(receive, "ReceiveDrumBankA", "Drum Bank A");
    addEntry(receive, "ReceiveDrumBankX", "Drum Bank X");
    addSeparatorLine(receive, "UntitledSeparator5");
    addEntry(receive, "ReceiveMultiBankA", "Multi Bank A");
    addEntry(receive, "ReceiveMultiBankX", "Multi Bank X");
    // Added to m, not to receive, so this entry sits in the MIDI menu after the submenu.
    addEntry(m, "MidiReceiveMultiArrangement", "Receive Multi Arrangement", "Cmd+Shift+R");
    addSeparatorLine(m, "UntitledSeparator4");
    addEntry(m, "TransmitTransmitAll", "Transmit All Data", "Cmd+T", "i_send.bmp");
    QMenu* transmit = addSubmenu(m, "MidiTransmit", "Transmit");
    addEntry(transmit, "TransmitBankA", "Sound Bank A");
    addEntry(transmit, "TransmitBankB", "Sound Bank B");
    addEntry(transmit, "TransmitBankC", "Sound Bank C");
    addEntry(transmit, "TransmitBankX", "Sound Bank X");
    addSeparatorLine(transmit, "UntitledSeparator3");
    addEntry(transmit, "TransmitDrumBankD", "Drum Bank D");
    addEntry(transmit, "TransmitDrumBankX", "Drum Bank X");
    addSeparatorLine(transmit, "UntitledSeparator10");
    addEntry(transmit, "TransmitMultiBankA", "Multi Bank A");
    addEntry(transmit, "TransmitMultiBankX", "Multi Bank X");
    addEntry(m, "MidiTransmitMultiArrangement", "Transmit Multi Arrangement", "Cmd+Shift+T");
    addSeparatorLine(m, "UntitledSeparator13");
    // Ctrl+G stays with "Sound Genetics"; F3 sits beside F2 of "MIDI Setup", as the
    // Global and MIDI buttons sit side by side on the tool bar.
    addEntry(m, "mnuGS", "&Global Settings", "F3");
}

void Menu_QMain::Untitled4()
{
    QMenu* m = addTitle("mnuTools", "&Tools");
    addEntry(m, "mnuPiano", "&V-Piano", "Cmd+P", "i_piano.bmp");
    addEntry(m, "mnuJoy", "&CC Joystick");
}

void Menu_QMain::Untitled5()
{
    QMenu* m = addTitle("Generator", "Generator");
    // Cmd+G and Cmd+Shift+G pair Sound Genetics with the Morpher, the same plain/Shift split that
    // the Edit menu uses.
    addEntry(m, "MnuGene", "Sound Genetics", "Cmd+G");
    addEntry(m, "SoundGeneticsMorpher", "Morpher", "Cmd+Shift+G");
}

void Menu_QMain::Untitled6()
{
    QMenu* m = addTitle("mnuShot", "&Snapshots");
    addEntry(m, "mnuASS", "&Add Snapshot", "F7");
    addEntry(m, "mnuVSS", "&View Snapshots", "F8");
}

void Menu_QMain::Untitled7()
{
    QMenu* m = addTitle("mnuml", "Mo&del");
    // Checkable only: neither entry is checked here, and QMain's chooseModel handler runs when
    // either one is triggered.
    addEntry(m, "mnuModel0", "MicroQ")->setCheckable(true);
    addEntry(m, "mnuModel1", "Q/QRack")->setCheckable(true);
}

void Menu_QMain::Untitled8()
{
    QMenu* m = addTitle("mnuh", "&Help");
    // QMain binds this entry to Win::showAbout, which opens the splash window in its About form.
    addEntry(m, "HelpAbout", "About");
    addSeparatorLine(m, "UntitledSeparator9");
    addEntry(m, "HelpHelpContents", "Help Contents");
    addEntry(m, "HelpKeyboardAssignment", "Keyboard Assignment");
}

namespace Win {
::Menu_QMain& Menu_QMain()
{
    // A function-local static, set on the first call rather than at program start.
    static QPointer<::Menu_QMain> bar;
    return SingleWindows::get(bar);
}
}
