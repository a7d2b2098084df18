/*
 * Builds the table of default service entry points, each a lambda that forwards to one real
 * module, and keeps one process-wide copy that services() returns. That copy is built from
 * defaults() on first use, and reset() overwrites it with a fresh set. The save entries return the
 * module's success flag and, when saving fails, can also report the file path and the module's
 * error text.
 */
#include "app/AppServices.h"

#include "banks/PatchView.h"
#include "files/File_Module.h"
#include "files/PhantomStore.h"
#include "keyboard/GrandPiano_Module.h"
#include "midi/port/Midi_Module.h"
#include "midi/Q_Midi.h"
#include "midi/port/MidiSession.h"
#include "model/QLoadStr.h"
#include "model/Public_Properties_Module.h"
#include "model/Q__Micro.h"

namespace AppServices {

Services defaults()
{
    Services s;
    s.loadStrings = [] { QLoadStr::LoadStrings(); };
    s.buildVocabulary = [] { Q__Micro::LoadQMicroPar(); };
    s.openMidi = [] { MidiSession::Initialize_Midi_OSX(); };
    s.saveMidiSettings = [](QString* why) { return Midi_Module::ReadWriteMidi(QStringLiteral("W"), why); };
    s.closeMidi = [] { MidiSession::KillMidi_OSX(); };
    s.loadEditorData = [] { File_Module::StartupLoad(); };
    s.saveEditorData = [](QString* why) {
        const auto result = File_Module::PreSave_Editor();
        // The reason is written only when saving failed and the caller passed somewhere to put it;
        // a null why still gets the false result.
        if (!result && why)
            *why = QStringLiteral("\"%1\": %2").arg(File_Module::DataFilePath(), result.error);
        return bool(result);
    };
    // One helper serves both offline bank kinds; the sound and multi save entries capture it by
    // value and differ only in the Banks argument.
    const auto saveOffline = [](PhantomStore::Banks banks, QString* why) {
        const auto result = PhantomStore::Save(banks);
        if (!result && why)
            *why = QStringLiteral("\"%1\": %2").arg(PhantomStore::FilePath(banks), result.error);
        return bool(result);
    };
    s.loadOfflineSounds = [] { PhantomStore::StartupLoad(PhantomStore::Banks::Sounds); };
    s.saveOfflineSounds = [saveOffline](QString* why) { return saveOffline(PhantomStore::Banks::Sounds, why); };
    s.loadOfflineMultis = [] { PhantomStore::StartupLoad(PhantomStore::Banks::Multis); };
    s.saveOfflineMultis = [saveOffline](QString* why) { return saveOffline(PhantomStore::Banks::Multis, why); };
    // The factory banks of the model the editor runs with.
    s.preloadFactory = [] {
        // The factory text is chosen by Q_Synth at call time, so the model must be set before this
        // entry runs.
        File_Module::PreLoadEditor(File_Module::FactoryText(Public_Properties_Module::Q_Synth));
        File_Module::Reset_Bank_Controls();
    };
    s.changeMode = [](int mode) { Q_Midi::ChangeMode(mode); };
    s.sendSysex = [](const QByteArray& message) { Q_Midi::Send(message); };
    s.playNoteOn = [](const QString& key) { GrandPiano_Module::PlayNoteON(key); };
    s.playNoteOff = [](int code) { GrandPiano_Module::PlayNoteOff(code); };
    s.showPatchView = [] { PatchView::Open(); };
    return s;
}

Services& services()
{
    // A function-local static is built on the first call, so every entry holds its default until
    // someone assigns over it.
    static Services s = defaults();
    return s;
}

// Assigning a fresh defaults() replaces every entry, including any a test swapped in.
void reset() { services() = defaults(); }

} // namespace AppServices
