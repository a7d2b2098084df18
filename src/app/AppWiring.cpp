#include <QKeyEvent>
#include <QMetaObject>
#include <QPointer>
#include <initializer_list>
#include <utility>

#include "app/AppServices.h"
#include "app/App_Module.h"
#include "app/EditorActions.h"
#include "app/KeyboardWiring.h"
#include "model/Actions.h"
#include "app/Menu_Module.h"
#include "app/BankBrowsers.h"
#include "app/QMain.h"
#include "app/intr.h"
#include "app/bars/mQSoundBarCon.h"
#include "banks/MBANK.h"
#include "banks/SoundBankCon.h"
#include "banks/TransferDialogs.h"
#include "drum/DrumEdit.h"
#include "drum/Drum_Module.h"
#include "banks/OfflineHooks.h"
#include "banks/PrgSel.h"
#include "banks/Snap.h"
#include "app/menus/Menu_Snap.h"
#include "app/menus/Menu_PhanMlt.h"
#include "app/menus/MenuGen.h"
#include "genetics/SndMut.h"
#include "banks/PhanMlt.h"
#include "files/File_Module.h"
#include "files/FileHooks.h"
#include "ui/NameBoxClass.h"
#include "global/Global_Module.h"
#include "global/QGlb.h"
#include "midi/A_____Aq_Transfer.h"
#include "multi/ArrangeWindow.h"
#include "multi/SaveMlt.h"
#include "midi/port/Midi_Module.h"
#include "midi/Q_Midi.h"
#include "midi/SysexViews.h"
#include "midi/Transfers.h"
#include "model/Listeners.h"
#include "model/Public_Properties_Module.h"
#include "pattern/PatternWindows.h"
#include "setup/MidiSetup.h"
#include "sound/Q_Sound.h"
#include "sound/SNDdsp.h"
#include "sound/SndSelector.h"
#include "sound/sections/SectionCopy.h"
#include "sound/writesnd.h"
#include "ui/ScreenPart.h"

using namespace Public_Properties_Module;

namespace App_Module {
namespace {

// Shows or hides a screen component through its own restore/hide operation when it has
// one, else plainly.
// The screen component a window of the mode switch is, if it is one.
std::optional<QMain::Screen> screenOf(SysexViews::Window window)
{
    using W = SysexViews::Window;
    switch (window) {
    case W::SoundBank: return QMain::Screen::SoundBank;
    case W::MultiEdit: return QMain::Screen::MultiEdit;
    case W::mQSoundBar: return QMain::Screen::mQSoundBar;
    case W::mQMultiBar: return QMain::Screen::mQMultiBar;
    default: return std::nullopt;
    }
}

void showComponent(SysexViews::Window window, bool show)
{
    const std::optional<QMain::Screen> screen = screenOf(window);
    QWidget* w = screen ? Win::QMain().component(*screen) : nullptr;
    if (!w)
        return;
    if (auto* part = dynamic_cast<ScreenPart*>(w))
        show ? part->RestoreME() : part->HideMe();
    else
        w->setVisible(show);
}

// Binds the window's own commands to its menu bar by entry name.
template <class W>
void bindWindowCommands(NamedMenuBar& bar, W& w, std::initializer_list<std::pair<const char*, void (W::*)()>> commands)
{
    QPointer<W> window(&w);
    MenuHandlers handlers;
    for (const auto& [name, command] : commands)
        handlers.insert(QString::fromLatin1(name), MenuHandler{[window, command = command] {
                                                                   if (window)
                                                                       (window.data()->*command)();
                                                               },
                                                               {}});
    bar.AddMenuHandlers(&w, handlers);
}

} // namespace

void wireSubsystems()
{
    // Messages from the synth reach the dispatcher, which talks to the main window; the
    // first such message creates the main window if start-up has not yet done so.
    Midi_Module::SysexReceiver = [](const QByteArray& m) { Q_Midi::MidiExclRec(m); };
    QObject* ctx = Listeners::Renew("AppWiring");
    SysexViews::Views* views = &SysexViews::views();
    using V = SysexViews::Views;
    QObject::connect(views, &V::MainStatus, ctx, [](const QString& text) { Win::QMain().StatA()->setText(text); });
    QObject::connect(views, &V::StartParameterTimer, ctx, [](int id) {
        QMain& w = Win::QMain();
        QTimer* t = id == 0x20 ? w.SndParTmr() : id == 0x21 ? w.MltParTmr() : id == 0x24 ? w.GlbParTmr() : nullptr;
        if (!t)
            return;
        // A running timer keeps running: restarting it on every change would hold a
        // steady stream back until it pauses.
        t->setSingleShot(id != 0x21);
        if (!t->isActive())
            t->start();
    });
    QObject::connect(views, &V::SetToolbarButton, ctx,
                     [](int button, bool pressed) { Win::QMain().ToolBarX()->SetValue(button, pressed); });
    // The screen components (the bars among them) and the offline multi banks; the
    // sound module hides its own windows.
    QObject::connect(views, &V::HideView, ctx, [](SysexViews::Window window) {
        if (window == SysexViews::Window::PhanMlt) {
            if (PhanMlt* w = Win::PhanMltOpen())
                w->hide();
        } else {
            showComponent(window, false);
        }
    });
    QObject::connect(views, &V::RestoreView, ctx, [](SysexViews::Window window) { showComponent(window, true); });
    // A received pattern edit-buffer dump opens the pattern windows and fills the editor.
    PatternWindows::Install();
    // The screens, the bars and the command dispatcher; the protocol's and the file
    // module's editor actions go to the dispatcher.
    Menu_Module::Install();

    // Sound and global edits, from the screen and from the synth, go through their
    // routing (the queues' decoders reach it through the SysEx layer's hooks).
    Q_Sound::Install();
    Global_Module::Install();
    // "Select From" in the section windows and panels opens the sound picker for its kind.
    Sections::PickSection = [](const QString& kind) { Win::SndSelector().ShowMe(kind); };
    // Drum-map edits and loads go through the drum routing; 125 on a drum bank shows its
    // window, the only place that builds it.
    Drum_Module::Install();
    EditorActions::set(Actions::SoundEditScreen, [] { Win::ShowDrumEdit(); });
    DrumViews::PlayKey = [](QKeyEvent* event) { Win::QMain().playKey(event->text(), event->key()); };
    DrumViews::ShowSoundPicker = [](int slot) { Win::PrgSel().ShowMeDrum(slot); };
    DrumViews::ShowArp = [] {
        DrumON = true;
        Q_Sound::Show_CNR(29);
        DrumON = false;
    };
    EditorActions::set(111, [] { GlobalSettings::Open(); });
    // The bank browsers: their screens, grid hooks and the file module's refreshes.
    BankBrowsers::Install();
    // Bank transfers and the multi arrangement transfer (110 and 122 reach the registry in
    // multi mode only): their chains, then their windows' actions.
    Transfers::Install();
    for (int n : {130, 131, 140, 141, 142, 143, 144, 145, 180, 181})
        EditorActions::set(n, [] { TransferDialogs::Receive(); });
    for (int n : {150, 151, 160, 161, 162, 163, 164, 165, 170, 171})
        EditorActions::set(n, [n] { TransferDialogs::Transmit(Transfers::KindOfAction(n)); });
    EditorActions::set(110, [] { TransferDialogs::ArrangementReceive(); });
    EditorActions::set(122, [] { TransferDialogs::ArrangementSend(); });

    // The snapshot window: its store hooks, its menu bar and action 116.
    Snap::Install();
    Snap::InstallMenuBar = [](Snap& w) {
        Menu_Snap& bar = Win::Menu_Snap();
        w.setMenuBar(&bar);
        bindWindowCommands<Snap>(bar, w, {{"mnuClear", &Snap::mnuClear}, {"mnuCopy", &Snap::mnuCopy},
                                          {"mnuPaste", &Snap::mnuPaste}, {"mnuRen", &Snap::mnuRen},
                                          {"FileExit", &Snap::FileExit}});
    };
    EditorActions::set(116, [] {
        Snap& w = Win::Snap();
        w.show();
        w.raise();
    });
    // Sound genetics (action 117): the rename dialog's row refresh, the window's menu bar
    // with its six commands (available whenever the window is in front).
    SndMut::Install();
    SndMut::InstallMenuBar = [](SndMut& w) {
        MenuGen& bar = Win::MenuGen();
        w.setMenuBar(&bar);
        bindWindowCommands<SndMut>(bar, w, {{"FileQuit", &SndMut::FileQuit}, {"FileLibrarian", &SndMut::FileLibrarian},
                                            {"FilePhantomProgramBanks", &SndMut::FilePhantomProgramBanks},
                                            {"EditCopy", &SndMut::EditCopy}, {"EditRename", &SndMut::EditRename},
                                            {"EditClearTopKits", &SndMut::EditClearTopKits}});
    };
    EditorActions::set(Actions::Genetics, [] {
        SndMut& w = Win::SndMut();
        w.show();
        w.raise();
        w.activateWindow();
    });
    // Computer-keyboard notes typed in the offline, picker, snapshot and genetics windows.
    OfflineHooks::PlayNoteON = [](const QString& key, int qtKey) {
        if (Win::QMainExists())
            Win::QMain().playKey(key, qtKey);
    };
    // The offline multi banks: the menu bar and its commands.
    PhanMlt::InstallMenuBar = [](PhanMlt& w) {
        Menu_PhanMlt& bar = Win::Menu_PhanMlt();
        w.setMenuBar(&bar);
        bindWindowCommands<PhanMlt>(
            bar, w,
            {{"mnLMB", &PhanMlt::mnLMB_Click}, {"mnuCB", &PhanMlt::mnuCB_Click}, {"mnuCopy", &PhanMlt::mnuCopy_Click},
             {"mnuDump", &PhanMlt::mnuDump_Click}, {"mnuIIM", &PhanMlt::mnuIIM_Click}, {"mnuLoad", &PhanMlt::mnuLoad_Click},
             {"mnuPaste", &PhanMlt::mnuPaste_Click}, {"mnuRen", &PhanMlt::mnuRen_Click},
             {"mnuSave", &PhanMlt::mnuSave_Click}, {"mnuIFMF", &PhanMlt::mnuIFMF_Click},
             {"mnuSort", &PhanMlt::mnuSort_Click}});
    };
    // The program picker, which the mode switch closes (the multi windows close their own).
    QObject::connect(views, &V::CloseView, ctx, [](SysexViews::Window window) {
        if (window == SysexViews::Window::PrgSel)
            if (PrgSel* w = Win::PrgSelOpen())
                w->close();
    });
    // A single-program file that was loaded goes into the synth's memory, and its
    // browser row shows it; without an output the status line says the synth lacks it.
    FileHooks::WriteSound = [](const mQ_SND& record, int bank, int program) {
        A_____Aq::SayIfSoundNotWritten(A_____Aq::Send_Wrt_Snd(record, bank, program, true), bank, program);
    };
    FileHooks::WriteDrum = [](const mQ_SND& record, int drumBank, int program) {
        A_____Aq::SayIfSoundNotWritten(A_____Aq::Send_Wrt_Drm(record, drumBank, program, true),
                                       drumBank + DrumRowFirst, program);
    };
    // The multi arrangement windows: load a file (200), save (201), write (103, multi mode).
    FileHooks::LoadMultiArrangement = Arrange::LoadFile;
    FileHooks::SaveMultiArrangement = Arrange::OpenSaveWindow;
    EditorActions::set(Actions::WriteMultiArrangement, Arrange::OpenWriteWindow);
    // Write Sound proposes the name the sound bar shows.
    writesnd::SoundBarName = [] {
        const auto* bar = Win::QMainExists() ? qobject_cast<mQSoundBarCon*>(Win::QMain().mQSoundBar()) : nullptr;
        return bar ? bar->CurSndT()->Text().toLatin1() : QByteArray();
    };
    // Computer-keyboard notes from every window, the V-Piano command.
    KeyboardWiring::Install();
    SNDdsp::PlayNoteON = [](const QString& key, int qtKey) { Win::QMain().playKey(key, qtKey); };
    SNDdsp::ReleaseNotes = [] {
        if (Win::QMainExists())
            Win::QMain().releaseAllNotes();
    };
    // The MIDI set-up window: status line, settings rows, and its command (F2, "Midi").
    MidiSetup::Install();
    MidiSetup::RunAction = [](qint64 n) { Menu_Module::EditorAction(n); };
    EditorActions::set(101, MidiSetup::Open);
    // The bank manager (action 120), shown only while a sound bank is current.
    BankManager::Install();
    BankManager::ActionAvailable = [](int action) { return Menu_Module::ActionAvailable(action); };
    EditorActions::set(120, [] { BankManager::Open(); });
    BankManager::SelectInBrowser = [](int bank, int prog) {
        if (!Win::QMainExists())
            return;
        if (auto* browser = qobject_cast<SoundBankCon*>(Win::QMain().SoundBank()))
            browser->SelectProgram(bank, prog);
    };
    // Its Help menu is the main window's.
    BankManager::ShowAbout = [] { Win::showAbout(); };
    BankManager::OpenHelp = [] { App_Module::openHelp(); };
}

} // namespace App_Module
