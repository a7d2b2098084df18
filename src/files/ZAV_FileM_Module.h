#pragma once
// File dialogs prepared by a numbered kind, and whole-file reading and writing.
#include <QByteArray>
#include <QString>
#include <functional>
#include <optional>

namespace ZAV_FileM_Module {

// Settings of the next dialog and the path chosen in the last one.
inline QString FILEMANFileName;
inline QString FILEMANDefaultExt;
inline QString FILEMANFilter;
inline QString FILEMANDialogTitle;

// Dialog kinds.
enum Kind {
    SingleSoundLoad = 1,
    SingleSoundSave = 2,
    MultiArrangementLoad = 3,
    MultiArrangementSave = 4,
    SoundBankLoad = 5,
    SoundBankSave = 6,
    MultiBankLoad = 7,
    MultiBankSave = 8,
    LibraryLoad = 9,
    LibrarySave = 10,
    MultiLibraryLoad = 11, // the offline multi banks
    MultiLibrarySave = 12,
    EditorDataLoad = 20,
    EditorDataSave = 21,
    SingleDrumSave = 22,
    SingleDrumLoad = 23,
};

enum Mode { Open = 1, Save = 2 };

// Sets FILEMANFileName to name, then extension, filter and title for the kind. An unknown
// kind sets the file name only.
void Set_FileDial(int kind, const QString& name);

// Mode 2 shows a save dialog, any other mode an open dialog. True when a file was chosen
// and accepted; its path is then in FILEMANFileName. A save always yields a path ending
// in the default extension; an open refuses a file with another ending.
bool ShowMeOpen(int mode, const QString& suggestedName);

// What a dialog shows; the hook answers the chosen path or nothing when cancelled.
struct DialogRequest {
    bool save = false;
    QString title;
    QString filter; // the platform name filter, "Sound bank (*.qbs)"
    QString suggestedName;
};
using DialogFn = std::function<std::optional<QString>(const DialogRequest&)>;
// Replaces the platform dialogs (tests); an empty function restores them.
void setDialogHook(DialogFn hook);
// Shows the dialog (or asks the hook): the chosen path, or nothing when cancelled.
std::optional<QString> ChoosePath(const DialogRequest& request);

// The whole file, byte for byte; "" when it is missing, empty or unreadable.
QByteArray Load_File(const QString& path);
// The same; when the file is there but cannot be read, error says why (else it is cleared).
QByteArray Load_File(const QString& path, QString* error);

struct WriteResult {
    bool ok = false;
    QString error;
    explicit operator bool() const { return ok; }
};

// Replaces the file at path atomically: one zero byte, then data. On failure the old
// file is left as it was and error gives the system's reason.
WriteResult Save_Settings(const QString& path, const QByteArray& data);
// The same without the leading zero byte.
WriteResult Save_Settings_0(const QString& path, const QByteArray& data);

// Writes like Save_Settings (or Save_Settings_0 without the leading byte) and tells the
// user when it fails. True on success.
bool SaveReporting(const QString& path, const QByteArray& data, bool leadingZero = true);

// Forgets the last file dialog's name, extension, filter and title.
void ResetState();

} // namespace ZAV_FileM_Module
