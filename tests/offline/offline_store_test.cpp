// The offline sound and multi banks between runs: written at quit beside the editor data,
// read at start-up, and a damaged file kept aside while its banks start empty.
#include <QDir>
#include <QFile>
#include <QFileInfo>

#include "app/App_Module.h"
#include "files/File_Module.h"
#include "files/PhantomStore.h"
#include "model/DataFolder.h"
#include "offline/OfflineFixture.h"

using namespace offlinetest;

namespace {

// These are helpers for reading the offline stores and for building the expected start-up message.
class OfflineStoreTest : public OfflineTest {
protected:
    // This is true only when every slot in every PhanS bank has empty Data. A single stored sound
    // makes it false.
    static bool banksEmpty()
    {
        for (const auto& bank : PhanS)
            for (const mQ_SND& r : bank)
                if (!r.Data.isEmpty())
                    return false;
        return true;
    }
    static bool multiBanksEmpty()
    {
        for (const auto& bank : PhanM)
            for (const mQ_MLT& r : bank)
                if (!r.Data.isEmpty())
                    return false;
        return true;
    }
    // It builds a 384-byte multi image filled with `fill` and given the name.
    static mQ_MLT namedMulti(const QByteArray& name, char fill)
    {
        mQ_MLT r;
        r.Data = QByteArray(384, fill);
        r.SetName(name);
        return r;
    }
    // How the start-up message tells where a damaged file's bytes went.
    static QString keptAs(const QString& file)
    {
        const QFileInfo info(file);
        return QString("The file was kept as %1.bak in %2; to bring it back, quit QForge and rename it to %1.")
            .arg(info.fileName(), QDir::toNativeSeparators(info.absolutePath()));
    }
    static void writeFile(const QString& path, const QByteArray& bytes)
    {
        // A fatal ASSERT inside this void helper ends only the helper. The calling test goes on
        // afterwards.
        QFile f(path);
        ASSERT_TRUE(f.open(QIODevice::WriteOnly));
        f.write(bytes);
    }
};

TEST_F(OfflineStoreTest, SoundBanksSurviveQuitAndADamagedFileStartsEmpty)
{
    const QString path = DataFolder::file("phantomsounds.dat");
    const auto& services = AppServices::services();

    // A stored file that this run never read is not replaced by the empty banks.
    writeFile(path, "left by an earlier run");
    ASSERT_TRUE(App_Module::saveFiles(false));
    // The file is still byte-for-byte what was written, because this run never loaded it.
    EXPECT_EQ(ZAV_FileM_Module::Load_File(path), "left by an earlier run");
    // Removing it makes the next load start with no file at all, which must give no message and
    // empty banks.
    ASSERT_TRUE(QFile::remove(path));

    services.loadOfflineSounds();
    EXPECT_TRUE(told.isEmpty());
    PhanS[0][0] = namedSound("First Bank", 2);
    PhanS[0][1] = namedSound("Drum Typed", 3);
    // A sound with a non-zero Type must round-trip as well.
    PhanS[0][1].Type = 1;
    PhanS[9][57] = namedSound("Middle Slot", 4);
    PhanS[15][99] = namedSound("Very Last", 5);
    const auto saved = PhanS;
    ASSERT_TRUE(App_Module::saveFiles(false));
    // The sound banks live in their own file. The editor's data file must not carry a
    // PhantomSounds section.
    EXPECT_FALSE(ZAV_FileM_Module::Load_File(File_Module::DataFilePath()).contains("PhantomSounds"));

    OfflineSounds::ResetStores();
    services.loadOfflineSounds();
    EXPECT_TRUE(told.isEmpty());
    // All 16 × 100 slots are compared, so the empty ones must stay empty too.
    for (int b = 0; b < 16; ++b)
        for (int p = 0; p < 100; ++p)
            ASSERT_EQ(PhanS[size_t(b)][size_t(p)].Data, saved[size_t(b)][size_t(p)].Data) << b << " " << p;

    // Damaged: a section cut short, or bytes after the last one.
    const QByteArray whole = ZAV_FileM_Module::Load_File(path);
    // There are two kinds of damage: the last 400 bytes cut off, or one extra byte after the end.
    for (const QByteArray& damaged : {whole.left(whole.size() - 400), whole + "x"}) {
        writeFile(path, damaged);
        // Removing the old backup and clearing told means each round checks only its own backup
        // and its own single message.
        QFile::remove(path + ".bak");
        told.clear();
        services.loadOfflineSounds();
        EXPECT_TRUE(banksEmpty());
        ASSERT_EQ(told.size(), 1);
        EXPECT_TRUE(told[0].contains("is damaged")) << told[0].toStdString();
        EXPECT_TRUE(told[0].endsWith(keptAs(path))) << told[0].toStdString();
        // The backup holds exactly the damaged bytes that were found.
        EXPECT_EQ(ZAV_FileM_Module::Load_File(path + ".bak"), damaged);
    }
    // The quit writes the banks as they now are, the backup stays.
    PhanS[3][3] = namedSound("After Damage", 6);
    ASSERT_TRUE(App_Module::saveFiles(false));
    OfflineSounds::ResetStores();
    services.loadOfflineSounds();
    // Names come back in the fixed 16-character form that StrFix gives.
    EXPECT_EQ(PhanS[3][3].Name(), RB_Module::StrFix("After Damage", 16));
    // The backup made in the second round, of the file with the extra byte, is not overwritten by
    // the save.
    EXPECT_EQ(ZAV_FileM_Module::Load_File(path + ".bak"), whole + "x");
}

TEST_F(OfflineStoreTest, MultiBanksSurviveQuitInTheirOwnFileAndADamagedOneStartsEmpty)
{
    const QString path = DataFolder::file("phantommultis.dat");
    const QString soundPath = DataFolder::file("phantomsounds.dat");
    const auto& services = AppServices::services();

    writeFile(path, "left by an earlier run");
    ASSERT_TRUE(App_Module::saveFiles(false));
    EXPECT_EQ(ZAV_FileM_Module::Load_File(path), "left by an earlier run");
    ASSERT_TRUE(QFile::remove(path));

    services.loadOfflineSounds();
    services.loadOfflineMultis();
    EXPECT_TRUE(told.isEmpty());
    PhanS[1][1] = namedSound("Sound Beside", 7);
    PhanM[0][0] = namedMulti("First Multi", 2);
    PhanM[7][42] = namedMulti("Middle Multi", 3);
    PhanM[15][99] = namedMulti("Last Multi", 4);
    const auto saved = PhanM;
    ASSERT_TRUE(App_Module::saveFiles(false));
    // Multis must appear neither in the editor's data file nor in the sound file.
    EXPECT_FALSE(ZAV_FileM_Module::Load_File(File_Module::DataFilePath()).contains("PhantomMulties"));
    EXPECT_FALSE(ZAV_FileM_Module::Load_File(soundPath).contains("PhantomMulties"));

    OfflineSounds::ResetStores();
    services.loadOfflineSounds();
    services.loadOfflineMultis();
    EXPECT_TRUE(told.isEmpty());
    for (int b = 0; b < 16; ++b)
        for (int p = 0; p < 100; ++p)
            ASSERT_EQ(PhanM[size_t(b)][size_t(p)].Data, saved[size_t(b)][size_t(p)].Data) << b << " " << p;
    // Loading the multis does not disturb the sound banks loaded beside them.
    EXPECT_EQ(PhanS[1][1].Name(), RB_Module::StrFix("Sound Beside", 16));

    // A damaged multi file is kept and reported; the sound banks and their file are untouched.
    const QByteArray whole = ZAV_FileM_Module::Load_File(path);
    const QByteArray sounds = ZAV_FileM_Module::Load_File(soundPath);
    const QByteArray damaged = whole.left(whole.size() - 400);
    writeFile(path, damaged);
    // Both stores load, but only the multi file is damaged. The single message must name the multi
    // banks.
    services.loadOfflineSounds();
    services.loadOfflineMultis();
    EXPECT_TRUE(multiBanksEmpty());
    ASSERT_EQ(told.size(), 1);
    EXPECT_TRUE(told[0].contains("is damaged")) << told[0].toStdString();
    EXPECT_TRUE(told[0].contains("Phantom Multi Banks")) << told[0].toStdString();
    EXPECT_TRUE(told[0].endsWith(keptAs(path))) << told[0].toStdString();
    EXPECT_EQ(ZAV_FileM_Module::Load_File(path + ".bak"), damaged);
    // No sound backup is made, because the sound file was read without fault.
    EXPECT_FALSE(QFile::exists(soundPath + ".bak"));
    EXPECT_EQ(PhanS[1][1].Name(), RB_Module::StrFix("Sound Beside", 16));

    PhanM[2][2] = namedMulti("After Damage", 5);
    ASSERT_TRUE(App_Module::saveFiles(false));
    // Saving leaves the sound file byte-for-byte as it was.
    EXPECT_EQ(ZAV_FileM_Module::Load_File(soundPath), sounds);
    OfflineSounds::ResetStores();
    // Only the multis are reloaded, from the file written after the damage.
    services.loadOfflineMultis();
    EXPECT_EQ(PhanM[2][2].Name(), namedMulti("After Damage", 5).Name());
    // The damaged load left the multi banks empty, so the save held only "After Damage". The
    // earlier slot 7/42 is gone.
    EXPECT_TRUE(PhanM[7][42].Data.isEmpty());
    EXPECT_EQ(ZAV_FileM_Module::Load_File(path + ".bak"), damaged);
}

} // namespace
