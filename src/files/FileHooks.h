#pragma once
// What the file commands tell windows, and ask of the SysEx layer. Refreshes are signals
// of `views()` (any number of windows connect); the writes and the multi-arrangement
// windows have one performer each and stay hooks. With no listener and unset hooks the
// file commands work (and test) alone.
#include "model/Listeners.h"
#include "model/Records.h"

#include <QString>
#include <functional>

namespace FileHooks {

class Views : public Producer {
    Q_OBJECT
signals:
    // The main window's bank browsers refill one bank's grid from the store.
    void SoundBankLoad(int row);
    void MultiBankLoad(int row);
    // Both browsers refill all their grids and hide (after every bank was replaced).
    void SoundBankReset();
    void MultiBankReset();
    // An editor action (127: multi screen, 128: sound-bank screen).
    void EditorAction(int action);
};

// The one producer of the file module's refreshes.
Views& views();

// Writes a loaded program into the synth's memory and refreshes the views that show it
// (sound: bank 0-3; drum map: drum bank 0-1).
inline std::function<void(const mQ_SND& record, int bank, int program)> WriteSound;
inline std::function<void(const mQ_SND& record, int drumBank, int program)> WriteDrum;

// The multi-arrangement windows: load the chosen file / show the save window.
inline std::function<void(const QString& path)> LoadMultiArrangement;
inline std::function<void()> SaveMultiArrangement;

// Drops every connection to views() and clears the hooks (EditorState::ResetAll).
void Reset();

} // namespace FileHooks
