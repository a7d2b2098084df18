/*
 * Prepares and shows file dialogs and reads and writes whole files. Set_FileDial stores the
 * extension, filter and title in the FILEMAN globals. ShowMeOpen then builds a DialogRequest from
 * those globals and asks ChoosePath, which uses the hook or QFileDialog. The accepted path is left
 * in FILEMANFileName for the caller to pass to Load_File or SaveReporting. Every write goes
 * through SafeSave::replace, optionally after a zero byte.
 */
#include "files/ZAV_FileM_Module.h"

#include "files/FileTypes.h"
#include "files/UserMessage.h"
#include "model/Public_Properties_Module.h"
#include "model/SafeSave.h"

#include <QApplication>
#include <QDir>
#include <QFile>
#include <QFileDialog>
#include <QFileInfo>

using namespace Public_Properties_Module;

namespace ZAV_FileM_Module {
namespace {
// A function-local static, so the hook exists before any dialog is shown.
DialogFn& dialogHook()
{
    static DialogFn hook;
    return hook;
}

// Stored names are Latin-1 and may carry padding spaces, which trimming removes.
QString trimmedName(const QByteArray& name) { return QString::fromLatin1(name).trimmed(); }

QString currentProgramName()
{
    // An out-of-range current program gives an empty name, so the title shows "[]".
    if (Cur_SBn < 0 || Cur_SBn >= SoundRows || Cur_SPr < 0 || Cur_SPr >= Programs)
        return {};
    return trimmedName(Q_SND[Cur_SBn][Cur_SPr].Name());
}

QString currentMultiName()
{
    if (Cur_MBn < 0 || Cur_MBn >= MultiRows || Cur_MPr < 0 || Cur_MPr >= Programs)
        return {};
    return trimmedName(Q_MLT[Cur_MBn][Cur_MPr].Name());
}

void setDialog(const QString& ext, const QString& title)
{
    // "q_s" becomes ".q_s". Every kind's extension is three characters, so the stored extension is
    // four, which ShowMeOpen's right(4) comparison depends on.
    FILEMANDefaultExt = "." + ext;
    FILEMANFilter = "application/tessaly " + ext;
    FILEMANDialogTitle = title;
}

WriteResult write(const QString& path, const QByteArray& data, bool leadingZero)
{
    // The zero byte is joined to the data before the atomic replace, so the file never holds one
    // without the other.
    const SafeSave::Result r = SafeSave::replace(path, leadingZero ? QByteArray(1, '\0') + data : data);
    return {r.ok, r.error};
}
}

void Set_FileDial(int kind, const QString& name)
{
    // The name is set before the switch, which is why an unknown kind still changes it.
    FILEMANFileName = name;
    switch (kind) {
    case SingleSoundLoad: setDialog("q_s", "Load Single -Q- Sound"); break;
    case SingleSoundSave: setDialog("q_s", "Save -Q- Sound: [" + currentProgramName() + "]"); break;
    case MultiArrangementLoad: setDialog("_qm", "Load -Q- Multi Arrangement"); break;
    case MultiArrangementSave:
        setDialog("_qm", "Save -Q- Multi: [" + currentMultiName() + "]  Multi Arrangement");
        break;
    case SoundBankLoad: setDialog("qbs", "Load Sound Bank"); break;
    case SoundBankSave: setDialog("qbs", "Save -Q- Sound Banks"); break;
    case MultiBankLoad: setDialog("qbm", "Load Multi Bank"); break;
    case MultiBankSave: setDialog("qbm", "Save -Q- Multi Bank"); break;
    case LibraryLoad: setDialog("qls", "Load Sound Library"); break;
    case LibrarySave: setDialog("qls", "Save -Q- Sound Library"); break;
    case MultiLibraryLoad: setDialog("qlm", "Load Multi Library"); break;
    case MultiLibrarySave: setDialog("qlm", "Save Phantom Multi Banks"); break;
    case EditorDataLoad: setDialog("__q", "Load -Q- Data"); break;
    case EditorDataSave: setDialog("__q", "Save -Q- Data"); break;
    case SingleDrumSave: setDialog("q_d", "Save -Q-  Drum Map: [" + currentProgramName() + "]"); break;
    case SingleDrumLoad: setDialog("q_d", "Load Single -Q- Drum Map"); break;
    default: break;
    }
}

void setDialogHook(DialogFn hook) { dialogHook() = std::move(hook); }

std::optional<QString> ChoosePath(const DialogRequest& request)
{
    std::optional<QString> chosen;
    if (dialogHook()) {
        chosen = dialogHook()(request);
    } else {
        QWidget* parent = QApplication::activeWindow();
        const QString path = request.save
            ? QFileDialog::getSaveFileName(parent, request.title, request.suggestedName, request.filter)
            : QFileDialog::getOpenFileName(parent, request.title, QString(), request.filter);
        // Cancelling a Qt dialog gives an empty path, which stays "nothing".
        if (!path.isEmpty())
            chosen = path;
    }
    // A hook answering an empty string counts as a cancel too.
    if (!chosen || chosen->isEmpty())
        return std::nullopt;
    return chosen;
}

bool ShowMeOpen(int mode, const QString& suggestedName)
{
    DialogRequest request;
    request.save = mode == Save;
    request.title = FILEMANDialogTitle;
    request.filter = FileTypes::nameFilter(FILEMANFilter);
    request.suggestedName = request.save ? suggestedName : QString();

    const std::optional<QString> chosen = ChoosePath(request);
    if (!chosen)
        return false;

    FILEMANFileName = QDir::toNativeSeparators(*chosen);
    // The comparison ignores case, so "bank.QBS" ends right for ".qbs".
    const bool endsRight = FILEMANFileName.right(4).toLower() == FILEMANDefaultExt.toLower();
    if (request.save) {
        if (!endsRight) {
            // The extension is appended whatever the name ends with, so "x.txt" becomes
            // "x.txt.qbs".
            FILEMANFileName += FILEMANDefaultExt;
            // The dialog asked about the name as typed, not about this one.
            if (QFileInfo::exists(FILEMANFileName)
                && !UserMessage::ask(QString("\"%1\" already exists.\nDo you want to replace it?")
                                         .arg(QFileInfo(FILEMANFileName).fileName())))
                return false;
        }
        return true;
    }
    // An open with the wrong ending returns false, but FILEMANFileName still holds that path.
    return endsRight;
}

QByteArray Load_File(const QString& path) { return Load_File(path, nullptr); }

QByteArray Load_File(const QString& path, QString* error)
{
    if (error)
        error->clear();
    // An empty path and a missing file both return empty with the error cleared. A caller
    // therefore cannot tell them from an empty file.
    if (path.isEmpty())
        return {};
    QFile file(path);
    if (!file.exists())
        return {};
    if (!file.open(QIODevice::ReadOnly)) {
        if (error)
            *error = file.errorString();
        return {};
    }
    QByteArray data = file.readAll();
    // A read error is checked after readAll, so partly read data is never returned.
    if (file.error() != QFileDevice::NoError) {
        if (error)
            *error = file.errorString();
        return {};
    }
    return data;
}

WriteResult Save_Settings(const QString& path, const QByteArray& data) { return write(path, data, true); }
WriteResult Save_Settings_0(const QString& path, const QByteArray& data) { return write(path, data, false); }

bool SaveReporting(const QString& path, const QByteArray& data, bool leadingZero)
{
    const WriteResult r = write(path, data, leadingZero);
    // The message names only the file, not its folder.
    if (!r)
        UserMessage::tell(QString("Could not save \"%1\": %2").arg(QFileInfo(path).fileName(), r.error));
    return r.ok;
}

void ResetState()
{
    FILEMANFileName.clear();
    FILEMANDefaultExt.clear();
    FILEMANFilter.clear();
    FILEMANDialogTitle.clear();
}

} // namespace ZAV_FileM_Module
