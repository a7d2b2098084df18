/*
 * Finds backup names by trying base, then base1, base2 and so on up to MaxBackups-1. keep writes
 * the text to the first free name unless an earlier name already holds the same bytes; moveAside
 * renames the file to the first free name. Both return a path or an error, which told turns into
 * the user's message.
 */
#include "files/DataBackup.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>

#include "files/ZAV_FileM_Module.h"

namespace DataBackup {
namespace {

constexpr int MaxBackups = 1000;

QString backupName(const QString& base, int n) { return base + (n == 0 ? QString() : QString::number(n)); }

QString tooMany() { return QStringLiteral("there are %1 backups already").arg(MaxBackups); }

} // namespace

Kept keep(const QString& base, const QByteArray& text)
{
    for (int n = 0; n < MaxBackups; ++n) {
        const QString path = backupName(base, n);
        const QFileInfo info(path);
        // A broken symlink reports that it does not exist, so isSymLink is checked too and such a
        // name is never written through.
        if (!info.exists() && !info.isSymLink()) {
            const auto r = ZAV_FileM_Module::Save_Settings_0(path, text);
            return r ? Kept{path, {}} : Kept{{}, r.error};
        }
        // Size is compared first so a file is read only when it could match.
        if (info.size() == text.size() && ZAV_FileM_Module::Load_File(path) == text)
            return {path, {}};
    }
    return {{}, tooMany()};
}

QString told(const Kept& kept, const QString& file)
{
    if (!kept.error.isEmpty())
        return QStringLiteral("It could not be kept as a backup (%1) and will not be replaced.").arg(kept.error);
    // The copy goes back only after the quit, which writes the file anew.
    const QFileInfo backup(kept.path);
    return QStringLiteral("The file was kept as %1 in %2; to bring it back, quit QForge and rename it to %3.")
        .arg(backup.fileName(), QDir::toNativeSeparators(backup.absolutePath()), QFileInfo(file).fileName());
}

Kept moveAside(const QString& file, const QString& base)
{
    if (QFileInfo(file).isDir())
        return {{}, QStringLiteral("it is a folder")};
    for (int n = 0; n < MaxBackups; ++n) {
        const QString path = backupName(base, n);
        const QFileInfo info(path);
        if (info.exists() || info.isSymLink())
            continue;
        QFile f(file);
        if (f.rename(path))
            return {path, {}};
        // A failed rename stops at once with its error instead of trying the next name.
        return {{}, f.errorString()};
    }
    return {{}, tooMany()};
}

} // namespace DataBackup
