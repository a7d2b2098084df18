#pragma once
// The editor's data files: the editor data file "qdata.dat" with its factory fallback,
// the sound library, bank files and single-program files.
#include "files/Sections.h"
#include "files/ZAV_FileM_Module.h"

#include <QByteArray>
#include <QList>
#include <QString>

namespace File_Module {

constexpr const char* DataFileName = "qdata.dat";
// The first backup of the data file; later ones are numbered ("qdata.dat.bak1", ...), so
// no backup ever replaces an earlier one.
constexpr const char* BackupFileName = "qdata.dat.bak";

// "qdata.dat" in the data folder.
QString DataFilePath();

// ---- editor data
// The factory data of a model (15 Q, 16 microQ), read once from the resources; "" for
// another model or when it cannot be read.
QByteArray FactoryText(int model);

// Fills sound rows 0-3, drum-map rows 4-5 and multi row 0, section by section, from text,
// taking each missing or malformed section from the model's factory data. Multi row 1
// is left alone (StartupLoad reads it from "qdata.dat" the same way).
void PreLoadEditor(const QByteArray& text);

// Start-up: reads "qdata.dat" from the data folder into the banks (factory fallback). When
// some bank section or the library is missing or damaged, the file is first copied to a
// new backup and the user is told once; a file that cannot be read at all is moved to a
// new backup instead. Reads the library from it too when PF_LIBSAVE is 1 (the readable
// categories and sounds of a damaged library).
void StartupLoad();

// Replaces each bank whose section in the file is valid and refreshes its browser.
void Load_Editor(const QString& path);
void Load_Editor_As();
// Writes the eight bank sections to path; a failure is told. True on success.
bool Save_Editor(const QString& path);
// True when the file was written.
bool Save_Editor_As();

// Writes "qdata.dat": the banks, then the library from memory when PF_LIBSAVE is 1, else
// the library sections the file already holds, carried over (switching the saving off
// never erases the stored library). A file that cannot be read, or is damaged, is kept as
// a new backup before it is replaced; when that fails nothing is written. Tells nothing.
ZAV_FileM_Module::WriteResult PreSave_Editor();
// The quit path: PreSave_Editor, and on failure asks whether to quit all the same.
// True when quitting may go on.
bool SaveBeforeQuit();

// ---- sound library
QByteArray SetLibraryData(int category);
// Takes the category's sounds from text. A section cut short or with a broken marker gives
// the whole images that can be read.
void GetLibraryData(const QByteArray& text, int category);
// The categories whose library sections in text are damaged (a marker broken or missing,
// images cut short, more sounds than a category holds); -1 in the list: the text goes on
// after its last section, cut inside a marker. Empty for a file as the editor writes it.
QList<int> DamagedLibrary(const QByteArray& text);
// The library sections of text, for carrying them over into a new file: whole sections
// as they stand, damaged ones rebuilt from the images that can be read.
QByteArray StoredLibrarySections(const QByteArray& text);
// Reads every category the file holds (merging category by category) and refreshes the
// bank manager.
void Load_SoundLib(const QString& path);
// Reads the library kept in "qdata.dat" the first time it is asked in a run; later calls
// do nothing, so edits in memory are never replaced by the stored copy.
void Load_SoundLib_Stored();
void Load_SoundLib_As();
// True when the file was written.
bool Save_SoundLib_as();
bool Save_SoundLib();

// ---- bank files
void Save_Sound_Bank(int bank);
void Load_Sound_Bank_As(int bank, const QString& target);
void Load_Sound_Bank(int bank, const QString& target);
void Save_Multi_Bank(int bank);
void Load_Multi_Bank_As(int bank, const QString& target);
void Load_Multi_Bank(int bank, const QString& target);
void Reset_Bank_Controls();

// ---- single-program files
void Save_Sound_Single();
void Load_Sound_Single_As();
// Loads FILEMANFileName into the program given (taken when the command was given).
void Load_Sound_Single(int bank, int program);
void Load_Multi_Single_As();
void Save_Multi_Single_As();

} // namespace File_Module
