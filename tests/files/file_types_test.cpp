/*
 * Checks that the file types agree with the dialogs and with the desktop's MIME description. The
 * multi-arrangement type is one shared object with extension "_qm". For each load dialog kind,
 * Set_FileDial's filter must name a type that FileTypes::find returns. That type's first extension
 * must be the dialog's default extension and have a glob in data/qforge-mime.xml.
 */
#include "files/FileTypes.h"
#include "files/ZAV_FileM_Module.h"

#include <QFile>
#include <QFileInfo>
#include <QXmlStreamReader>
#include <gtest/gtest.h>

TEST(FileTypes, EveryDialogFilterNamesADeclaredTypeAndTheDesktopKnowsIt)
{
    FileTypes::_Initialize();
    EXPECT_EQ(&FileTypes::ApplicationTessalyQM(), &FileTypes::ApplicationTessalyQM());
    EXPECT_EQ(FileTypes::ApplicationTessalyQM().Extensions, QStringList{"_qm"});
    EXPECT_EQ(FileTypes::nameFilter("application/tessaly _qm"), "Multi arrangement (*._qm)");

    // The MIME description installed for the desktop lists the same extensions.
    const QString xmlPath = QFileInfo(QString(__FILE__)).absolutePath() + "/../../data/qforge-mime.xml";
    // The path is built from this source file's folder via __FILE__, so it does not depend on the
    // working directory.
    QFile xml(xmlPath);
    ASSERT_TRUE(xml.open(QIODevice::ReadOnly)) << xmlPath.toStdString();
    QStringList globs;
    QXmlStreamReader reader(&xml);
    // The pattern attribute of every glob element, such as "*._qm", is collected.
    while (!reader.atEnd())
        if (reader.readNext() == QXmlStreamReader::StartElement && reader.name() == QLatin1String("glob"))
            globs << reader.attributes().value("pattern").toString();
    ASSERT_FALSE(reader.hasError()) << reader.errorString().toStdString();

    for (int kind : {1, 3, 5, 7, 9, 11, 20, 23}) {
        ZAV_FileM_Module::Set_FileDial(kind, "");
        const FileTypes::FileType* type = FileTypes::find(ZAV_FileM_Module::FILEMANFilter);
        ASSERT_NE(type, nullptr) << kind;
        EXPECT_EQ("." + type->Extensions.first(), ZAV_FileM_Module::FILEMANDefaultExt);
        EXPECT_TRUE(globs.contains("*" + ZAV_FileM_Module::FILEMANDefaultExt)) << kind;
    }
}
