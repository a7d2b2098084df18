#include "files/Library_Module.h"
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
void fillRow(const Sections::Kind& kind, const QByteArray& body)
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

QString dataPath() { return DataFolder::file(DataFileName); }
}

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

void PreLoadEditor(const QByteArray& text)
{
    for (const char* key : EditorDataKeys) {
        const auto kind = Sections::kindFor(key);
        QByteArray body = GetEditorData(text, key);
        if (body.isEmpty())
            body = GetEditorData(FactoryText(Q_Synth), key);
        fillRow(*kind, body);
    }
}

void StartupLoad()
{
    const QString path = dataPath();
    const bool exists = QFileInfo::exists(path);
    const QByteArray text = ZAV_FileM_Module::Load_File(path);

    if (exists && !allBanksValid(text)) {
        const QString backup = DataFolder::file(BackupFileName);
        QString note;
        if (text.isEmpty()) {
            note = QString("\"%1\" is empty or could not be read.").arg(DataFileName);
        } else if (const auto r = ZAV_FileM_Module::Save_Settings_0(backup, text); !r) {
            note = QString("The file could not be copied to \"%1\": %2").arg(BackupFileName, r.error);
        } else {
            note = QString("The original file was kept as \"%1\".").arg(BackupFileName);
        }
        UserMessage::tell(QString("Some banks in \"%1\" were missing or damaged and have been "
                                  "taken from the factory data.\n%2")
                              .arg(DataFileName, note));
    }

    PreLoadEditor(text);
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
        const auto& refresh = kind->store == Sections::Store::MultiRow ? FileHooks::MultiBankLoad
                                                                       : FileHooks::SoundBankLoad;
        if (refresh)
            refresh(kind->row);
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
    }
    return ZAV_FileM_Module::Save_Settings(dataPath(), text);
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
