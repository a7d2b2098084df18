#pragma once
// The two export commands of the Patch View: build the file, make sure of a path, write
// it and tell the user. No widgets: the window shows the text these return.
#include <QByteArray>

namespace PatchExports {

enum class Target { Cubase, Cakewalk };

// Builds the file for target and writes it to its stored path. An empty Cubase path takes
// the default first; a path still too short opens a save dialog, and the choice is kept in
// the path global (saved with the settings) once the file was written there. Returns the
// text built, whether or not it was written.
QByteArray exportFile(Target target);

} // namespace PatchExports
