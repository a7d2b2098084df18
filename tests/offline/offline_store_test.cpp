// The offline sound banks between runs: written at quit beside the editor data, read at
// start-up, and a damaged file kept aside while the banks start empty.
#include <QFile>

#include "app/App_Module.h"
#include "files/File_Module.h"
#include "files/PhantomStore.h"
#include "model/DataFolder.h"
#include "offline/OfflineFixture.h"

using namespace offlinetest;

namespace {

class OfflineStoreTest : public OfflineTest {
protected:
    static bool banksEmpty()
    {
        for (const auto& bank : PhanS)
            for (const mQ_SND& r : bank)
                if (!r.Data.isEmpty())
                    return false;
        return true;
    }
    static void writeFile(const QString& path, const QByteArray& bytes)
    {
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
    EXPECT_EQ(ZAV_FileM_Module::Load_File(path), "left by an earlier run");
    ASSERT_TRUE(QFile::remove(path));

    services.loadOfflineSounds();
    EXPECT_TRUE(told.isEmpty());
    PhanS[0][0] = namedSound("First Bank", 2);
    PhanS[0][1] = namedSound("Drum Typed", 3);
    PhanS[0][1].Type = 1;
    PhanS[9][57] = namedSound("Middle Slot", 4);
    PhanS[15][99] = namedSound("Very Last", 5);
    const auto saved = PhanS;
    ASSERT_TRUE(App_Module::saveFiles(false));
    EXPECT_FALSE(ZAV_FileM_Module::Load_File(File_Module::DataFilePath()).contains("PhantomSounds"));

    OfflineSounds::ResetStores();
    services.loadOfflineSounds();
    EXPECT_TRUE(told.isEmpty());
    for (int b = 0; b < 16; ++b)
        for (int p = 0; p < 100; ++p)
            ASSERT_EQ(PhanS[size_t(b)][size_t(p)].Data, saved[size_t(b)][size_t(p)].Data) << b << " " << p;

    // Damaged: a section cut short, or bytes after the last one.
    const QByteArray whole = ZAV_FileM_Module::Load_File(path);
    for (const QByteArray& damaged : {whole.left(whole.size() - 400), whole + "x"}) {
        writeFile(path, damaged);
        QFile::remove(path + ".bak");
        told.clear();
        services.loadOfflineSounds();
        EXPECT_TRUE(banksEmpty());
        ASSERT_EQ(told.size(), 1);
        EXPECT_TRUE(told[0].contains("is damaged")) << told[0].toStdString();
        EXPECT_TRUE(told[0].contains(path + ".bak")) << told[0].toStdString();
        EXPECT_EQ(ZAV_FileM_Module::Load_File(path + ".bak"), damaged);
    }
    // The quit writes the banks as they now are, the backup stays.
    PhanS[3][3] = namedSound("After Damage", 6);
    ASSERT_TRUE(App_Module::saveFiles(false));
    OfflineSounds::ResetStores();
    services.loadOfflineSounds();
    EXPECT_EQ(PhanS[3][3].Name(), RB_Module::StrFix("After Damage", 16));
    EXPECT_EQ(ZAV_FileM_Module::Load_File(path + ".bak"), whole + "x");
}

} // namespace
