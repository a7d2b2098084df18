#pragma once
// The offline sound and multi banks between runs: each kind in a file of its own in the
// data folder, in the offline bank file format ("PHANS", "PHANM"), read at start-up and
// written at quit.
#include <QString>

#include "files/ZAV_FileM_Module.h"

namespace PhantomStore {

enum class Banks { Sounds, Multis };

constexpr const char* FileName = "phantomsounds.dat";
constexpr const char* MultiFileName = "phantommultis.dat";

QString FilePath(Banks banks);
// The first backup of a damaged file ("<file>.bak"); later ones are numbered.
QString BackupPath(Banks banks);

// Start-up: fills the sixteen banks of the kind from its file. A file that does not read
// back whole (a section cut short, a broken marker, bytes between sections) or cannot be
// read is reported, kept as a backup, and the banks start empty. No file: empty banks.
void StartupLoad(Banks banks);

// Quit: writes the banks of the kind atomically. A stored file that is damaged is kept as
// a backup first (when that fails nothing is written); a stored file that this run never
// read is left alone. Tells nothing.
ZAV_FileM_Module::WriteResult Save(Banks banks);

// Forgets that the files were read (EditorState::ResetAll).
void ResetState();

} // namespace PhantomStore
