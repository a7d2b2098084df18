#pragma once
// The offline sound banks between runs: a file of their own in the data folder, in the
// offline bank file format ("PHANS"), read at start-up and written at quit.
#include <QString>

#include "files/ZAV_FileM_Module.h"

namespace PhantomStore {

constexpr const char* FileName = "phantomsounds.dat";
// The first backup of a damaged file; later ones are numbered.
constexpr const char* BackupFileName = "phantomsounds.dat.bak";

QString FilePath();

// Start-up: fills the sixteen banks from the file. A file that does not read back whole
// (a section cut short, a broken marker, bytes between sections) or cannot be read is
// reported, kept as a backup, and the banks start empty. No file: empty banks.
void StartupLoad();

// Quit: writes the banks atomically. A stored file that is damaged is kept as a backup
// first (when that fails nothing is written); a stored file that this run never read is
// left alone. Tells nothing.
ZAV_FileM_Module::WriteResult Save();

// Forgets that the file was read (EditorState::ResetAll).
void ResetState();

} // namespace PhantomStore
