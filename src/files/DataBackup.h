#pragma once
// Backups of the editor's own files in the data folder, kept before a damaged or
// unreadable file is replaced. Backups are "<base>", then "<base>1", "<base>2", ...: no
// backup ever replaces an earlier one.
#include <QByteArray>
#include <QString>

namespace DataBackup {

struct Kept {
    QString path;  // the backup that holds the file
    QString error; // why none could be made
};

// Keeps text in the first free backup name. A backup that already holds exactly these
// bytes is kept as it is (a second start with the same damaged file makes no copy).
Kept keep(const QString& base, const QByteArray& text);

// For the user, in one sentence: the backup's name and folder and how to put it back in
// place of file, or why no backup could be made (file is then not replaced at quit).
QString told(const Kept& kept, const QString& file);

// Moves a file that cannot be read to the first free backup name: only a rename can keep
// it. A folder in the file's place is left where it is.
Kept moveAside(const QString& file, const QString& base);

} // namespace DataBackup
