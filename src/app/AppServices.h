#pragma once
// What the application windows call in other subsystems, each one a narrow seam. The
// defaults (AppServices.cpp) call the real modules; tests replace single entries. An
// entry left empty means the subsystem is not there: the commands that need it are
// disabled and start-up skips the step.
#include <QByteArray>
#include <QString>
#include <functional>

namespace AppServices {

struct Services {
    // Start-up.
    std::function<void()> loadStrings;     // model-independent text lists
    std::function<void()> buildVocabulary; // the vocabulary of the model in Q_Synth
    std::function<void()> openMidi;        // reads the MIDI settings, opens the ports
    std::function<void()> loadEditorData;  // "qdata.dat", missing sections from factory data
    std::function<void()> loadOfflineSounds; // the offline sound banks' own file
    std::function<void()> loadOfflineMultis; // the offline multi banks' own file
    // Quit. Each returns false with a reason when it could not save.
    std::function<bool(QString*)> saveEditorData;
    std::function<bool(QString*)> saveOfflineSounds;
    std::function<bool(QString*)> saveOfflineMultis;
    std::function<bool(QString*)> saveMidiSettings;
    std::function<void()> closeMidi; // lets queued messages out, closes the ports
    // Main window.
    std::function<void(int)> changeMode;
    std::function<void(const QByteArray&)> sendSysex;
    std::function<void(const QString&)> playNoteOn; // a computer key went down
    std::function<void(int)> playNoteOff;           // release the note of a character code
    std::function<void()> preloadFactory;           // factory banks of Q_Synth, views reset
    std::function<void()> showPatchView;
};

Services& services();
// The real modules' entry points, as far as they exist.
Services defaults();
void reset(); // back to the defaults

} // namespace AppServices
