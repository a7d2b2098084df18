#pragma once
// The editor's commands. Every menu item, tool bar button and bar button names its
// command by a number; EditorAction performs it. The screen switch, loading a stored
// program into the editor and the clipboard commands live beside it.
#include <QtGlobal>

class mQ_SND;
class mQ_MLT;

namespace Menu_Module {

// Builds the main window's screens and bars and connects the protocol's and the file
// module's hooks to them and to EditorAction. Called before the main window is made.
void Install();

// Performs command n; a number that names no command does nothing.
void EditorAction(qint64 n);
// True when command n can run in this build (its window or operation exists); menu
// items and buttons of other commands are shown disabled.
bool ActionAvailable(qint64 n);

// Shows screen n: 125 sound edit, 126 multi edit, 127 multi bank, 128 sound bank.
void Switch_Edit_Screen(qint64 n);

// Loads a stored sound or drum map (and shows its edit screen) or a multi into the
// editor, through the same parsers as a dump from the synth; send also puts it into
// the synth's edit buffer.
void Edit_Sound_Buffer(const mQ_SND& snd, bool send);
void Edit_Multi_Buffer(const mQ_MLT& mlt, bool send);

// Commands 300, 389, 399 (sound) and 400, 489, 499 (multi).
void CopySound();
void PasteSound();
void RenameSound();
void CopyMulti();
void PasteMulti();
void RenameMulti();

} // namespace Menu_Module
