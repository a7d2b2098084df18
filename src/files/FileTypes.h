#pragma once
#include <QString>
#include <QStringList>

// The editor's document file types. Each joins a type name ("application/tessaly qbs")
// to one extension; a file dialog's filter names a type and offers only its extension.
namespace FileTypes {

struct FileType {
    QString Name;         // the key by which dialog filters name the type
    QStringList Extensions; // without the dot
    QString MacType;
    QString MacCreator;
    QString MimeType;
    bool Imported = true;
    QString ConformsTo;
    QString Description;  // what the dialog's filter list shows
};

// Builds the set; called once at start-up. Calling it again changes nothing.
void _Initialize();

const FileType& ApplicationTessalyQM();
const FileType& ApplicationTessalyQS();
const FileType& ApplicationTessalyQbs();
const FileType& ApplicationTessalyQbm();
const FileType& ApplicationTessalyQls();
const FileType& ApplicationTessalyQ();
const FileType& ApplicationTessalyQD();
const FileType& ApplicationTessalyQlm();

// The registered type of that name, or nullptr.
const FileType* find(const QString& name);

// The file dialog's name filter for a type name: "Sound bank (*.qbs)". A name that is no
// registered type is passed through unchanged.
QString nameFilter(const QString& typeName);

} // namespace FileTypes
