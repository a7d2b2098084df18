// Every hook a window or command needs is set by the app's own start-up, run as main runs
// it (settings, start-up steps, wiring, MIDI, then the splash that builds the main window),
// so no window depends on a hook that only tests set. Hooks that fall back to a real
// default when unset (message boxes, clocks, menus) are not listed.
#include <QFile>

#include "StartedAppFixture.h"
#include "app/intr.h"
#include "banks/BankBrowsers.h"
#include "banks/Librarian.h"
#include "banks/MBANK.h"
#include "banks/OfflineHooks.h"
#include "banks/PhanMlt.h"
#include "banks/RenWin.h"
#include "banks/RenameTargets.h"
#include "banks/Snap.h"
#include "drum/DrumEdit.h"
#include "files/FileHooks.h"
#include "genetics/SndMut.h"
#include "midi/SysexViews.h"
#include "midi/port/MidiSession.h"
#include "midi/port/Midi_Module.h"
#include "model/QSnapShots.h"
#include "multi/MultiViews.h"
#include "pattern/Pattern_Module.h"
#include "setup/MidiSetup.h"
#include "sound/SNDdsp.h"
#include "sound/ValueMenuApply.h"
#include "sound/sections/SectionCopy.h"
#include "sound/writesnd.h"
#include "ui/ScreenComponents.h"

namespace {

// Builds on StartedAppTest, the fixture that supplies runSplash.
class WiringHooksTest : public StartedAppTest {};

TEST_F(WiringHooksTest, StartUpSetsEveryHookTheWindowsAndCommandsNeed)
{
    // Event_Open runs the start-up steps that come before the splash, and it must report success.
    ASSERT_TRUE(App_Module::Event_Open());
    // The splash is then run; the check below confirms the main window exists.
    runSplash();
    ASSERT_TRUE(Win::QMainExists());

    // The hooks are read only after both stages, so what is checked is whatever start-up left
    // installed.
    const AppServices::Services& s = AppServices::services();
    // Each row pairs a printable name with whether the hook is set; for a std::function hook, bool
    // is true when a target is stored. A hook that start-up must install gets a row here.
    const std::pair<const char*, bool> hooks[] = {
        {"AppServices loadStrings", bool(s.loadStrings)},
        {"AppServices buildVocabulary", bool(s.buildVocabulary)},
        {"AppServices openMidi", bool(s.openMidi)},
        {"AppServices loadEditorData", bool(s.loadEditorData)},
        {"AppServices loadOfflineSounds", bool(s.loadOfflineSounds)},
        {"AppServices saveOfflineSounds", bool(s.saveOfflineSounds)},
        {"AppServices loadOfflineMultis", bool(s.loadOfflineMultis)},
        {"AppServices saveOfflineMultis", bool(s.saveOfflineMultis)},
        {"AppServices saveEditorData", bool(s.saveEditorData)},
        {"AppServices saveMidiSettings", bool(s.saveMidiSettings)},
        {"AppServices closeMidi", bool(s.closeMidi)},
        {"AppServices changeMode", bool(s.changeMode)},
        {"AppServices sendSysex", bool(s.sendSysex)},
        {"AppServices playNoteOn", bool(s.playNoteOn)},
        {"AppServices playNoteOff", bool(s.playNoteOff)},
        {"AppServices preloadFactory", bool(s.preloadFactory)},
        {"AppServices showPatchView", bool(s.showPatchView)},
        {"Midi_Module::SysexReceiver", bool(Midi_Module::SysexReceiver)},
        {"SysexViews::SoundEditorActive", bool(SysexViews::SoundEditorActive)},
        {"SysexViews::ReceiveAnswer", bool(SysexViews::ReceiveAnswer)},
        {"SysexViews::LateAnswer", bool(SysexViews::LateAnswer)},
        {"SysexViews::RecMultiLastOne", bool(SysexViews::RecMultiLastOne)},
        {"FileHooks::WriteSound", bool(FileHooks::WriteSound)},
        {"FileHooks::WriteDrum", bool(FileHooks::WriteDrum)},
        {"FileHooks::LoadMultiArrangement", bool(FileHooks::LoadMultiArrangement)},
        {"FileHooks::SaveMultiArrangement", bool(FileHooks::SaveMultiArrangement)},
        {"ScreenComponents::Lookup", bool(ScreenComponents::Lookup)},
        {"QSnapShots::SoundBankVisible", bool(QSnapShots::SoundBankVisible)},
        {"PopUP_Module::Apply", bool(PopUP_Module::Apply)},
        {"PopUP_Module::Sound_Parameter", bool(PopUP_Module::Sound_Parameter)},
        {"PopUP_Module::Drum_Parameter", bool(PopUP_Module::Drum_Parameter)},
        {"PopUP_Module::Drum_FX", bool(PopUP_Module::Drum_FX)},
        {"Sections::PickSection", bool(Sections::PickSection)},
        {"writesnd::SoundBarName", bool(writesnd::SoundBarName)},
        {"SNDdsp::PlayNoteON", bool(SNDdsp::PlayNoteON)},
        {"SNDdsp::ReleaseNotes", bool(SNDdsp::ReleaseNotes)},
        {"MultiViews::Owner", bool(MultiViews::Owner)},
        {"MultiViews::PlayKey", bool(MultiViews::PlayKey)},
        {"MultiViews::ShowProgramPicker", bool(MultiViews::ShowProgramPicker)},
        {"DrumViews::PlayKey", bool(DrumViews::PlayKey)},
        {"DrumViews::ShowSoundPicker", bool(DrumViews::ShowSoundPicker)},
        {"DrumViews::ShowArp", bool(DrumViews::ShowArp)},
        {"Pattern_Module::view.show", bool(Pattern_Module::view.show)},
        {"Pattern_Module::view.autoDump", bool(Pattern_Module::view.autoDump)},
        {"Pattern_Module::view.stopDumpTimer", bool(Pattern_Module::view.stopDumpTimer)},
        {"Pattern_Module::view.startDumpTimer", bool(Pattern_Module::view.startDumpTimer)},
        {"BankBrowsers::RunAction", bool(BankBrowsers::RunAction)},
        {"BankBrowsers::EditSound", bool(BankBrowsers::EditSound)},
        {"BankBrowsers::EditMulti", bool(BankBrowsers::EditMulti)},
        {"BankManager::SelectInBrowser", bool(BankManager::SelectInBrowser)},
        {"BankManager::ActionAvailable", bool(BankManager::ActionAvailable)},
        {"BankManager::ShowAbout", bool(BankManager::ShowAbout)},
        {"BankManager::OpenHelp", bool(BankManager::OpenHelp)},
        {"Library_Module::MesQAsker", bool(Library_Module::MesQAsker)},
        {"RenameTargets::RenamePanel", bool(RenameTargets::RenamePanel)},
        {"RenWinPlacement::SnapWindowFrame", bool(RenWinPlacement::SnapWindowFrame)},
        {"OfflineHooks::PlayNoteON", bool(OfflineHooks::PlayNoteON)},
        {"Snap::InstallMenuBar", bool(Snap::InstallMenuBar)},
        {"PhanMlt::InstallMenuBar", bool(PhanMlt::InstallMenuBar)},
        {"SndMut::InstallMenuBar", bool(SndMut::InstallMenuBar)},
        {"MidiSetup::RunAction", bool(MidiSetup::RunAction)},
    };
    // EXPECT rather than ASSERT, so a single run names every unset hook instead of stopping at the
    // first.
    for (const auto& [name, set] : hooks)
        EXPECT_TRUE(set) << name << " is not set by start-up";
}

} // namespace
