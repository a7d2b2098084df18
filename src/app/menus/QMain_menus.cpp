// The main window's menu handlers and tool bar commands.
#include "app/AppServices.h"
#include "app/App_Module.h"
#include "app/EditorActions.h"
#include "app/QMain.h"
#include "app/intr.h"
#include "app/menus/MenuCommands.h"
#include "app/menus/Menu_QMain.h"
#include "model/Public_Properties_Module.h"

using namespace Public_Properties_Module;

namespace {

// Pairs a menu entry name with the editor action number that its handler performs.
struct NumberedEntry {
    const char* name;
    int action;
};
// Entries whose handler performs one editor action. "mnuGENE" serves the entry MnuGene.
constexpr NumberedEntry Numbered[] = {
    {"FileLoadQData", 109},
    {"FileSaveQData", 106},
    {"LibrariansSoundLibrarian", 120},
    {"FileLoadMultiArrangement", 200},
    {"FileSaveMultiArrangement", 201},
    {"FilePreferences", 700},
    {"EditCopySound", 300},
    {"EditPasteSound", 389},
    {"EditRenameSound", 399},
    {"EditWriteSound", 102},
    {"EditCopyMulti", 400},
    {"EditPasteMulti", 489},
    {"EditRenameMulti", 499},
    {"EditWriteMulti", 103},
    {"mnuMode0", 119},
    {"mnuMode1", 118},
    {"mnuPiano", 114},
    {"mnuGENE", 117},
    {"mnuASS", 115},
    {"mnuVSS", 116},
    // MIDI menu.
    {"MidiMidiSetup", 101},
    {"ReceiveAllData", 145},
    {"ReceiveBankA", 140},
    {"ReceiveBankB", 141},
    {"ReceiveBankC", 142},
    {"ReceiveBankD", 143},
    {"ReceiveDrumBankA", 180},
    {"ReceiveDrumBankX", 181},
    {"ReceiveMultiBankA", 130},
    {"ReceiveMultiBankX", 131},
    {"MidiReceiveMultiArrangement", 110},
    {"TransmitTransmitAll", 165},
    {"TransmitBankA", 160},
    {"TransmitBankB", 161},
    {"TransmitBankC", 162},
    {"TransmitBankX", 163},
    {"TransmitDrumBankD", 170},
    {"TransmitDrumBankX", 171},
    {"TransmitMultiBankA", 150},
    {"TransmitMultiBankX", 151},
    {"MidiTransmitMultiArrangement", 122},
    {"mnuGS", 111},
};

// Pairs a tool bar caption with an action number; several share numbers with menu entries, e.g.
// Receive and MidiReceiveMultiArrangement both use 110.
struct ToolBarCommand {
    const char* caption;
    int action;
};
constexpr ToolBarCommand ToolBarCommands[] = {
    {"Multi", 118}, {"Sound", 119},   {"Open", 107},    {"Save", 104},   {"Receive", 110},
    {"Send", 122},  {"Write M", 103}, {"Write S", 102}, {"Global", 111}, {"Midi", 101},
    {"Piano", 114}, // defined but not shown on the bar
};

// An entry served by a service that may not be there yet.
MenuHandler service(std::function<void()> AppServices::Services::*entry)
{
    // The service is looked up each time the entry runs, so one registered after the bar was bound
    // still works; the availability test disables the entry while the service is empty.
    return {[entry] {
                if (const auto& f = AppServices::services().*entry)
                    f();
            },
            [entry] { return bool(AppServices::services().*entry); }};
}

} // namespace

MenuHandlers QMain::menuHandlers()
{
    MenuHandlers h;
    // Each lambda keeps its own copy of n, so EditCopySound always performs 300 whatever the loop
    // does afterwards.
    for (const NumberedEntry& e : Numbered) {
        const int n = e.action;
        h.insert(QString::fromLatin1(e.name),
                 {[n] { MenuCommands::perform(n); }, [n] { return MenuCommands::available(n); }});
    }
    h.insert(QStringLiteral("FilePatchView"), service(&AppServices::Services::showPatchView));
    h.insert(QStringLiteral("FilePreloadFactory"), service(&AppServices::Services::preloadFactory));
    // An empty availability test leaves Quit, the model choices and the help entries always
    // enabled.
    h.insert(QStringLiteral("mnuEx"), {[] { App_Module::requestQuit(); }, {}});
    // Capturing this is bounded by the binding, since AddMenuHandlers ties each entry to this
    // window as context.
    h.insert(QStringLiteral("mnuModel0"), {[this] { chooseModel(ModelMicroQ); }, {}});
    h.insert(QStringLiteral("mnuModel1"), {[this] { chooseModel(ModelQ); }, {}});
    h.insert(QStringLiteral("HelpAbout"), {[] { Win::showAbout(); }, {}});
    h.insert(QStringLiteral("HelpHelpContents"), {[] { App_Module::openHelp(); }, {}});
    return h;
}

void QMain::AddMenuHandlers()
{
    menuBar_->AddMenuHandlers(this, menuHandlers());
    // Changes to editor actions re-run the availability tests, so the menus and tool bar follow
    // the editor's state without waiting for a menu to open.
    EditorActions::setChangedHook([this] { refreshMenuStates(); });
    refreshMenuStates();
}

QAction* QMain::item(const QString& name) const { return menuBar_ ? menuBar_->item(name) : nullptr; }

void QMain::refreshMenuStates()
{
    if (menuBar_)
        menuBar_->refreshStates();
    if (toolBar_) {
        // Tool bar buttons are matched by caption; a caption not found in ToolBarCommands is
        // tested as action 0.
        for (int i = 0; i <= toolBar_->ButCount(); ++i)
            toolBar_->setItemEnabled(i, MenuCommands::available(toolBarAction(toolBar_->Caption(i))));
    }
}

int QMain::toolBarAction(const QString& caption)
{
    // The match ignores letter case: "write m" gives 103, "Piano" gives 114 and an unknown caption
    // gives 0.
    for (const auto& [text, number] : ToolBarCommands)
        if (caption.compare(QLatin1String(text), Qt::CaseInsensitive) == 0)
            return number;
    return 0;
}

void QMain::ToolBarX_Click(const QString& caption)
{
    // Action 0, from an unknown caption, performs nothing.
    if (const int n = toolBarAction(caption))
        MenuCommands::perform(n);
}
