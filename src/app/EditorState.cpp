/*
 * Resets the editor in a fixed order. The main window and the single-instance windows are
 * destroyed first. Then the per-window and listener resets run, and the snapshot notifier loses
 * its connections. Only after that does each module's ResetState run.
 */
#include "app/EditorState.h"

#include "app/App_Module.h"
#include "app/QMain.h"
#include "banks/MBANK.h"
#include "banks/RenameTargets.h"
#include "banks/TransferDialogs.h"
#include "controls/PopUP_Module.h"
#include "files/FileHooks.h"
#include "files/Library_Module.h"
#include "files/PhantomStore.h"
#include "files/ZAV_FileM_Module.h"
#include "global/Global_Module.h"
#include "global/QGlb.h"
#include "keyboard/GrandPiano_Module.h"
#include "midi/Q_Multi.h"
#include "midi/SysexViews.h"
#include "midi/port/Midi_Module.h"
#include "model/A_____Aq.h"
#include "model/Listeners.h"
#include "model/Public_Properties_Module.h"
#include "model/QSnapShots.h"
#include "model/Q_Declar.h"
#include "pattern/Pattern_Module.h"
#include "pattern/PatternTimer.h"
#include "setup/MidiSetup.h"
#include "sound/Q_Sound.h"
#include "ui/FitText.h"
#include "ui/SingleWindows.h"

namespace EditorState {

void ResetAll()
{
    // Windows first: closing one may still read the state reset below.
    Win::destroyQMain();
    SingleWindows::destroyAll();
    SingleWindows::ResetState();
    MidiSetup::Reset();
    GlobalSettings::Reset();
    TransferDialogs::Reset();
    BankManager::Reset();
    // Then every module-wide listener: a fresh start connects anew.
    Listeners::ResetState();
    SysexViews::Reset();
    FileHooks::Reset();
    RenameTargets::Reset();
    // Drops every connection from every signal of the snapshot notifier to any receiver; the
    // notifier object itself stays.
    QObject::disconnect(&QSnapShots::Notifier(), nullptr, nullptr, nullptr);

    // Module state is reset only once no window or listener is left to react to the changes.
    // Swapping these stages would let a closing window or a live connection see state that is half
    // reset.
    Public_Properties_Module::ResetState();
    Q_Declar::ResetState();
    A_____Aq::ResetState();
    Midi_Module::ResetState();
    Q_Multi::ResetState();
    Library_Module::ResetState();
    ZAV_FileM_Module::ResetState();
    PhantomStore::ResetState();
    PopUP_Module::ResetState();
    Q_Sound::ResetState();
    Global_Module::ResetState();
    Pattern_Module::ResetState();
    PatternClock::ResetState();
    App_Module::ResetState();
    GrandPiano_Module::ResetState();
    FitText::ResetState();
}

} // namespace EditorState
