/*
 * Finds the per-user data folder: QFORGE_DATA_DIR, else Qt's app-data location, else ~/.qforge,
 * created on every call.
 */
#include "model/DataFolder.h"

#include <QDir>
#include <QStandardPaths>

namespace DataFolder {

QString path()
{
    QString dir = qEnvironmentVariable("QFORGE_DATA_DIR");
    if (dir.isEmpty())
        dir = QStandardPaths::writableLocation(QStandardPaths::AppDataLocation);
    if (dir.isEmpty())
        dir = QDir::homePath() + "/.qforge";
    QDir().mkpath(dir);
    dir = QDir::cleanPath(dir);
    // QDir::cleanPath drops any trailing slash, so it is added back here.
    if (!dir.endsWith('/'))
        dir += '/';
    return dir;
}

QString file(const QString& name) { return path() + name; }

} // namespace DataFolder
