#pragma once
// One reset for the whole editor: every module's mutable state back as at program start
// and every single-instance window ended. Start-up runs it first; each test starts and
// ends with it (tests/support/EditorTest.h), so no test sees another's leftovers.
namespace EditorState {

// Ends the main window and the single-instance windows, then resets each module's state
// (stores, edit buffers, selections, model, flags, queues, clipboards, library, MIDI
// set-up values). Hooks and the vocabulary tables are kept: wiring and the model's
// vocabulary build set those.
void ResetAll();

} // namespace EditorState
