#pragma once
// What the file commands ask of windows and of the SysEx layer. Those parts set the hooks
// when they exist; an unset hook is skipped, so the file commands work (and test) alone.
#include "model/Records.h"

#include <QString>
#include <functional>

namespace FileHooks {

// The main window's bank browsers refill one bank's grid from the store.
inline std::function<void(int row)> SoundBankLoad;
inline std::function<void(int row)> MultiBankLoad;
// Both browsers refill all their grids and hide (after every bank was replaced).
inline std::function<void()> SoundBankReset;
inline std::function<void()> MultiBankReset;
// An editor action (127: multi screen, 128: sound-bank screen).
inline std::function<void(int action)> EditorAction;

// Writes a loaded program into the synth's memory and refreshes the views that show it
// (sound: bank 0-3; drum map: drum bank 0-1).
inline std::function<void(const mQ_SND& record, int bank, int program)> WriteSound;
inline std::function<void(const mQ_SND& record, int drumBank, int program)> WriteDrum;

// The multi-arrangement windows: load the chosen file / show the save window.
inline std::function<void(const QString& path)> LoadMultiArrangement;
inline std::function<void()> SaveMultiArrangement;

} // namespace FileHooks
