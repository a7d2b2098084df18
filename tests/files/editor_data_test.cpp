/*
 * Exercises the whole editor-data file: saving every bank as eight marked sections and loading
 * back all or some of them. It also fills the banks from each model's factory data and follows the
 * start-up and quit paths through qdata.dat. Snapshots of both bank stores, taken before an
 * action, are compared row by row after it, with kindFor giving each section key's store and row.
 * Start-up loads each section on its own, so one damaged section falls back to factory data while
 * the rest come from the file.
 */
#include "FilesFixture.h"

#include <QDir>
#include <QFileInfo>
#include "support/ViewHooks.h"

using namespace files_test;
using namespace Public_Properties_Module;

namespace {
// Holds copies of both bank stores, taken before an action and compared afterwards.
struct Snapshot {
    Arr2<mQ_SND, SoundRows - 1, Programs - 1> snd;
    Arr2<mQ_MLT, MultiRows - 1, Programs - 1> mlt;
};
Snapshot snapshot() { return {Q_SND, Q_MLT}; }

// The rows a key fills.
bool rowMatches(const char* key, const Snapshot& s)
{
    // kindFor maps a key to its store and row. Only that row is compared, so rows filled by other
    // sections do not affect the result.
    const auto k = Sections::kindFor(key);
    if (k->store == Sections::Store::MultiRow)
        return Q_MLT[k->row] == s.mlt[k->row];
    return Q_SND[k->row] == s.snd[k->row];
}
}

class EditorData : public FilesTest {};

TEST_F(EditorData, SaveWritesEightSectionsAndLoadsBackByteForByte)
{
    fillBanks();
    const Snapshot saved = snapshot();
    ASSERT_TRUE(File_Module::Save_Editor(path("all.__q")));
    const QByteArray file = readAll(path("all.__q"));
    // The file is 1 lead byte, six sound-store sections with 38400-byte bodies and two multi
    // sections with 7680-byte bodies; each section also carries two 20-byte markers.
    EXPECT_EQ(file.size(), 1 + 6 * 38440 + 2 * 7720);
    EXPECT_EQ(file[0], '\0');
    EXPECT_EQ(file.mid(1, 20), "Q Sound Bank XXXX 0>");
    EXPECT_TRUE(file.endsWith("<Q Multi Bank XXXX 1"));

    // Clearing the state first ensures the values checked afterwards come from the file.
    resetState();
    File_Module::Load_Editor(path("all.__q"));
    for (const char* key : File_Module::EditorDataKeys)
        EXPECT_TRUE(rowMatches(key, saved)) << key;
    ASSERT_TRUE(File_Module::Save_Editor(path("again.__q")));
    // Saving the loaded banks gives identical bytes, so a load followed by a save loses nothing.
    EXPECT_EQ(readAll(path("again.__q")), file);
}

TEST_F(EditorData, LoadReplacesOnlyBanksPresentAndRefreshesThem)
{
    fillBanks(1);
    const Snapshot before = snapshot();
    QList<int> soundRefreshed, multiRefreshed;
    onlyListener(&FileHooks::Views::SoundBankLoad, [&](int row) { soundRefreshed << row; });
    onlyListener(&FileHooks::Views::MultiBankLoad, [&](int row) { multiRefreshed << row; });

    QByteArray drm;
    for (int i = 0; i < 20; ++i)
        drm += image(500 + i, true);
    // The file holds only the drum section for row 5, with 20 images.
    writeAll(path("drum.__q"), QByteArray(1, '\0') + Sections::frame("Q DrumM Bank XXXX 5>", drm, "<Q DrumM Bank XXXX 5"));
    File_Module::Load_Editor(path("drum.__q"));

    EXPECT_EQ(soundRefreshed, QList<int>{5});
    EXPECT_TRUE(multiRefreshed.isEmpty());
    // Every entry of row 5 becomes type 1, and entries past the 20 in the file are left empty.
    for (int i = 0; i < 100; ++i) {
        EXPECT_EQ(Q_SND[5][i].Type, 1);
        EXPECT_EQ(Q_SND[5][i].Data, i < 20 ? image(500 + i, true) : QByteArray()) << i;
    }
    for (const char* key : {"SND0", "SND1", "SND2", "SND3", "DRM4", "MLT0", "MLT1"})
        EXPECT_TRUE(rowMatches(key, before)) << key;

    // Loading a missing file changes nothing and refreshes no row.
    File_Module::Load_Editor(path("missing.__q"));
    EXPECT_EQ(soundRefreshed.size(), 1);
}

TEST_F(EditorData, FactoryDataFillsEveryStoreForBothModels)
{
    for (int model : {ModelQ, ModelMicroQ}) {
        resetState();
        Q_Synth = model;
        // The factory text of each model must have data for every section key.
        const QByteArray factory = File_Module::FactoryText(model);
        for (const char* key : File_Module::EditorDataKeys)
            EXPECT_FALSE(File_Module::GetEditorData(factory, key).isEmpty()) << model << key;

        File_Module::StartupLoad(); // no "qdata.dat": every bank from the factory data
        for (int row = 0; row < SoundRows; ++row) {
            const bool drum = row >= DrumRowFirst;
            // Drum rows hold DrumPrograms entries of type 1; the other rows hold Programs entries
            // of type 0.
            for (int i = 0; i < (drum ? DrumPrograms : Programs); ++i) {
                const mQ_SND& r = Q_SND[row][i];
                ASSERT_TRUE(r.isValid()) << model << " row " << row << " entry " << i;
                EXPECT_EQ(r.Type, drum ? 1 : 0);
                EXPECT_FALSE(r.Name().trimmed().isEmpty());
                for (char b : r.Data) // sendable: every data byte 0-127
                    ASSERT_GE(b, 0);
            }
        }
        EXPECT_EQ(Q_SND[4][0].Name(), "Init Drum Map   ");
        EXPECT_TRUE(Q_SND[4][20].Data.isEmpty());
        for (int row = 0; row < MultiRows; ++row)
            for (int i = 0; i < Programs; ++i)
                ASSERT_TRUE(Q_MLT[row][i].isValid() && !Q_MLT[row][i].Name().trimmed().isEmpty());
    }
    // Model 0 is neither of the models and has no factory text.
    EXPECT_TRUE(File_Module::FactoryText(0).isEmpty());
}

// Each bank section of "qdata.dat" missing, truncated or corrupted: that bank comes from
// the factory data, the others from the file; the original is kept as a backup and the
// user is told once.
TEST_F(EditorData, StartupFallsBackPerSectionAndKeepsBackup)
{
    fillBanks(7);
    const Snapshot user = snapshot();
    // The good file is the lead byte plus the editor data of the user banks, so each damaged copy
    // differs from it in one section only.
    const QByteArray good = QByteArray(1, '\0') + File_Module::EditorDataText();
    resetState();
    ASSERT_FALSE(QFile::exists(dataFile()));
    File_Module::StartupLoad();
    // Start-up without a data file gives the factory banks, which is the expected result for
    // whichever section gets damaged.
    const Snapshot factory = snapshot();

    enum Damage { Missing, Truncated, Corrupted };
    for (const char* key : File_Module::EditorDataKeys) {
        for (Damage damage : {Missing, Truncated, Corrupted}) {
            const auto k = Sections::kindFor(key);
            QByteArray bad = good;
            // at is the start of the section's opening marker, and size spans the body plus both
            // 20-byte markers.
            const qsizetype at = bad.indexOf(k->open);
            const qsizetype size = k->bodySize + 40;
            // Missing drops the whole section, Truncated removes one byte 1000 bytes into the
            // body, and Corrupted changes the last byte of the closing marker.
            if (damage == Missing)
                bad.remove(at, size);
            else if (damage == Truncated)
                bad.remove(at + 20 + 1000, 1);
            else
                bad[at + size - 1] = '9'; // closing marker no longer matches
            // The state, the messages and the backup are reset for each case, so the single
            // message and the backup checked belong to this case.
            resetState();
            told.clear();
            QFile::remove(path("qdata.dat.bak"));
            writeAll(dataFile(), bad);

            File_Module::StartupLoad();

            // Only the damaged key's row must equal the factory one; every other row keeps the
            // user's banks.
            for (const char* other : File_Module::EditorDataKeys)
                EXPECT_TRUE(rowMatches(other, qstrcmp(other, key) == 0 ? factory : user))
                    << key << " damage " << damage << " row " << other;
            // The backup holds the damaged file exactly as it was on disk.
            EXPECT_EQ(readAll(path("qdata.dat.bak")), bad) << key << damage;
            ASSERT_EQ(told.size(), 1) << key << damage;
            EXPECT_TRUE(told[0].endsWith(QString("The file was kept as qdata.dat.bak in %1; to bring it back, quit "
                                                 "QForge and rename it to qdata.dat.")
                                             .arg(QDir::toNativeSeparators(QFileInfo(dataFile()).absolutePath()))))
                << told[0].toStdString();
        }
    }
}

TEST_F(EditorData, StartupWithoutFileIsSilentAndWithGoodFileMakesNoBackup)
{
    // With no data file, start-up fills the banks from factory data without a message.
    File_Module::StartupLoad();
    EXPECT_TRUE(told.isEmpty());
    EXPECT_TRUE(Q_SND[0][0].isValid());
    EXPECT_FALSE(QFileInfo::exists(path("qdata.dat.bak")));

    fillBanks(3);
    const Snapshot user = snapshot();
    // PreSave_Editor writes the data file that start-up reads. A good file brings back the user
    // banks with no message and no backup.
    ASSERT_TRUE(File_Module::PreSave_Editor());
    resetState();
    File_Module::StartupLoad();
    EXPECT_TRUE(told.isEmpty());
    EXPECT_FALSE(QFileInfo::exists(path("qdata.dat.bak")));
    for (const char* key : File_Module::EditorDataKeys)
        EXPECT_TRUE(rowMatches(key, user)) << key;

    writeAll(dataFile(), {}); // an empty file is a damaged one
    File_Module::StartupLoad();
    EXPECT_EQ(told.size(), 1);
}

TEST_F(EditorData, PreloadFactoryReplacesValidBanksOfTheModel)
{
    Q_Synth = ModelMicroQ;
    fillBanks();
    const mQ_MLT bankX = Q_MLT[1][0];
    // PreLoadEditor overwrites the banks the given factory text holds. For example, sound row 2
    // entry 50 gets the 384 bytes starting at 50 * 384 of that text's SND2 section.
    File_Module::PreLoadEditor(File_Module::FactoryText(ModelMicroQ));
    EXPECT_EQ(Q_SND[2][50].Data, File_Module::GetEditorData(File_Module::FactoryText(ModelMicroQ), "SND2").mid(50 * 384, 384));
    EXPECT_EQ(Q_MLT[0][0].Name(), "Init Multi V1.0 ");
    // Multi bank X is not one of the banks the factory data replaces.
    EXPECT_EQ(Q_MLT[1][0], bankX);
}

TEST_F(EditorData, QuitSaveWithoutLibraryHoldsExactlyTheBanks)
{
    fillBanks();
    // A library sound exists but PF_LIBSAVE is 0, so the quit save must not append a library
    // section.
    Library_Module::LIB_SIZE[3] = 1;
    Library_Module::LIB_PATCH[3][0].Data = image(9);
    PF_LIBSAVE = 0;
    ASSERT_TRUE(File_Module::PreSave_Editor());
    EXPECT_EQ(readAll(dataFile()), QByteArray(1, '\0') + File_Module::EditorDataText());
}

TEST_F(EditorData, QuitSaveFailureLetsTheUserDecide)
{
    // A plain file named as the data folder makes saving qdata.dat fail.
    writeAll(path("notafolder"), "x");
    qputenv("QFORGE_DATA_DIR", path("notafolder").toUtf8());
    fillBanks();
    // When saving fails, the user is asked once, and the answer becomes SaveBeforeQuit's result.
    askAnswer = false;
    EXPECT_FALSE(File_Module::SaveBeforeQuit());
    ASSERT_EQ(asked.size(), 1);
    EXPECT_TRUE(asked[0].contains("qdata.dat"));
    askAnswer = true;
    EXPECT_TRUE(File_Module::SaveBeforeQuit());

    // With a usable folder the save succeeds and nothing is asked.
    qputenv("QFORGE_DATA_DIR", dir.path().toUtf8());
    asked.clear();
    EXPECT_TRUE(File_Module::SaveBeforeQuit());
    EXPECT_TRUE(asked.isEmpty());
}
