#pragma once
#include <QString>

// The per-user folder that holds the editor's own files ("qdata.dat", settings).
// QFORGE_DATA_DIR overrides it (tests point it at a temporary folder).
namespace DataFolder {

// The folder's path, ending with "/". The folder is created when it does not exist.
QString path();

// path() + name.
QString file(const QString& name);

} // namespace DataFolder
