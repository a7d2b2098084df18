#include "files/Library_Module.h"
#include "files/DataBackup.h"
#include "model/DataFolder.h"
#include "files/FileHooks.h"
#include "files/File_Module.h"
#include "files/UserMessage.h"
#include "model/Public_Properties_Module.h"

#include <QFile>
#include <QFileInfo>

using namespace Public_Properties_Module;

namespace File_Module {
namespace {

struct Factory {
    bool tried = false;
    QByteArray text;
};

// Replaces all 100 entries of the kind's row with new records made from body: entry i
// gets the i-th image when the body holds one, an empty image otherwise.
void fillRow(const Sections::SectionKind& kind, const QByteArray& body)
{
    using Sections::ImageSize;
    for (int i = 0; i < Programs; ++i) {
        const QByteArray image = body.mid(qsizetype(i) * ImageSize, ImageSize);
        if (kind.store == Sections::Store::MultiRow) {
            mQ_MLT rec;
            rec.Data = image;
            Q_MLT[kind.row][i] = rec;
        } else {
            mQ_SND rec;
            rec.Data = image;
            rec.Type = kind.store == Sections::Store::DrumRow ? 1 : 0;
            Q_SND[kind.row][i] = rec;
        }
    }
}

bool allBanksValid(const QByteArray& text)
{
    for (const char* key : EditorDataKeys)
        if (GetEditorData(text, key).isEmpty())
            return false;
    return true;
}

bool dataFileDamaged(const QByteArray& text) { return !allBanksValid(text) || !DamagedLibrary(text).isEmpty(); }

using DataBackup::Kept;

QString backupBase() { return DataFolder::file(BackupFileName); }
Kept keepBackup(const QByteArray& text) { return DataBackup::keep(backupBase(), text); }
Kept moveAside(const QString& file) { return DataBackup::moveAside(file, backupBase()); }

QString dataPath() { return DataFilePath(); }
}

QString DataFilePath() { return DataFolder::file(DataFileName); }

QByteArray FactoryText(int model)
{
    static Factory q, micro;
    Factory* f = model == ModelQ ? &q : model == ModelMicroQ ? &micro : nullptr;
    if (!f)
        return {};
    if (!f->tried) {
        f->tried = true;
        QFile file(model == ModelQ ? ":/factory/editorQData.__q" : ":/factory/editormQData.__q");
        if (file.open(QIODevice::ReadOnly))
            f->text = file.readAll();
    }
    return f->text;
}

namespace {
// Multi bank X is read back from "qdata.dat" at start-up only; Preload Factory keeps it.
constexpr const char* StartupOnlyKey = "MLT1";

// One bank from text, or from the model's factory data when text lacks it.
void preloadBank(const QByteArray& text, const char* key)
{
    QByteArray body = GetEditorData(text, key);
    if (body.isEmpty())
        body = GetEditorData(FactoryText(Q_Synth), key);
    fillRow(*Sections::kindFor(key), body);
}
} // namespace

void PreLoadEditor(const QByteArray& text)
{
    for (const char* key : EditorDataKeys)
        if (qstrcmp(key, StartupOnlyKey) != 0)
            preloadBank(text, key);
}

void StartupLoad()
{
    const QString path = dataPath();
    QString readError;
    QByteArray text = ZAV_FileM_Module::Load_File(path, &readError);

    if (!readError.isEmpty()) {
        // Nothing can be taken from it, and the quit must not replace it: it goes aside.
        const Kept kept = moveAside(path);
        UserMessage::tell(QString("\"%1\" could not be read: %2\nThe banks have been taken from the factory "
                                  "data.\n%3")
                              .arg(path, readError, DataBackup::told(kept, path)));
        text.clear();
    } else if (QFileInfo::exists(path) && dataFileDamaged(text)) {
        QStringList what;
        if (!allBanksValid(text))
            what << "Some banks were missing or damaged and have been taken from the factory data.";
        if (!DamagedLibrary(text).isEmpty())
            what << "The sound library is damaged; the categories and sounds that could be read have been kept.";
        if (text.isEmpty()) {
            what << "The file is empty.";
        } else {
            what << DataBackup::told(keepBackup(text), path);
        }
        UserMessage::tell(QString("\"%1\" is damaged.\n%2").arg(path, what.join('\n')));
    }

    PreLoadEditor(text);
    preloadBank(text, StartupOnlyKey);
    if (PF_LIBSAVE == 1 && !Library_Module::LIB_LOADED) {
        Library_Module::LIB_LOADED = true;
        for (int c = 0; c < Library_Module::Categories; ++c)
            GetLibraryData(text, c);
    }
}

void Load_Editor(const QString& path)
{
    const QByteArray text = ZAV_FileM_Module::Load_File(path);
    for (const char* key : EditorDataKeys) {
        const QByteArray body = GetEditorData(text, key);
        if (body.isEmpty())
            continue;
        const auto kind = Sections::kindFor(key);
        fillRow(*kind, body);
        if (kind->store == Sections::Store::MultiRow)
            emit FileHooks::views().MultiBankLoad(kind->row);
        else
            emit FileHooks::views().SoundBankLoad(kind->row);
    }
}

void Load_Editor_As()
{
    ZAV_FileM_Module::Set_FileDial(ZAV_FileM_Module::EditorDataLoad, QString());
    if (ZAV_FileM_Module::ShowMeOpen(ZAV_FileM_Module::Open, QString()))
        Load_Editor(ZAV_FileM_Module::FILEMANFileName);
}

bool Save_Editor(const QString& path) { return ZAV_FileM_Module::SaveReporting(path, EditorDataText()); }

bool Save_Editor_As()
{
    return ZAV_FileM_Module::ShowMeOpen(ZAV_FileM_Module::Save, QString())
        && Save_Editor(ZAV_FileM_Module::FILEMANFileName);
}

ZAV_FileM_Module::WriteResult PreSave_Editor()
{
    const QString path = dataPath();
    QString readError;
    const QByteArray stored = ZAV_FileM_Module::Load_File(path, &readError);
    // The file about to be replaced is kept first when it could not be read or is
    // damaged (a backup made at start-up of the same bytes counts).
    if (!readError.isEmpty()) {
        if (const Kept kept = moveAside(path); !kept.error.isEmpty())
            return {false, QString("the file could not be read (%1) nor kept as a backup (%2)").arg(readError, kept.error)};
    } else if (!stored.isEmpty() && dataFileDamaged(stored)) {
        if (const Kept kept = keepBackup(stored); !kept.error.isEmpty())
            return {false, QString("the damaged file could not be kept as a backup: %1").arg(kept.error)};
    }

    QByteArray text = EditorDataText();
    if (PF_LIBSAVE == 1) {
        // A library never read in this run is still only in the file: read it before the
        // file is replaced, so it is written back rather than dropped.
        Load_SoundLib_Stored();
        qsizetype size = text.size();
        for (int n : Library_Module::LIB_SIZE)
            size += 64 + qsizetype(std::max(n, 0)) * Sections::ImageSize;
        text.reserve(size);
        for (int c = 0; c < Library_Module::Categories; ++c)
            text += SetLibraryData(c);
    } else {
        // Not saving this run's library means keeping the stored one, never erasing it.
        text += StoredLibrarySections(stored);
    }
    return ZAV_FileM_Module::Save_Settings(path, text);
}

bool SaveBeforeQuit()
{
    const auto r = PreSave_Editor();
    if (r)
        return true;
    return UserMessage::ask(QString("The banks could not be saved to \"%1\":\n%2\n\n"
                                    "Quit anyway? Changes since the last start will be lost.")
                                .arg(dataPath(), r.error));
}

} // namespace File_Module
