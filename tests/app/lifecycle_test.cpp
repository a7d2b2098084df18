// A whole run with the real modules: first start on an empty data folder, the splash's
// steps, then a confirmed quit that leaves the data file and both settings files behind.
#include <QDir>
#include <QFile>
#include <QTest>

#include "AppFixture.h"
#include "files/File_Module.h"
#include "midi/port/Midi_Module.h"
#include "midi/port/MidiSession.h"
#include "support/FakeSynth.h"
#include "support/LoopbackSession.h"

namespace {

class LifecycleTest : public AppTest {
protected:
    void SetUp() override
    {
        AppTest::SetUp();
        session = std::make_unique<LoopbackSession>(QStringLiteral("Synth"),
                                                    [this](const QByteArray& m) { return synth.receive(m); });
        // Start-up opens MIDI itself; the session has chosen the loopback ports.
        MidiSession::KillMidi_OSX();
        folder = QString::fromUtf8(qgetenv("QFORGE_DATA_DIR"));
        QFile f(folder + QStringLiteral("/tessaly141.ini"));
        ASSERT_TRUE(f.open(QIODevice::WriteOnly));
        f.write("[Tessaly]\n\n\n0\n0\n0\n\n0\n15\n0\n\n100\n0\n1\n14\n15\n16\n17\n\n\n\n1\n1\n1\n0\n");
    }
    void TearDown() override
    {
        session.reset();
        AppTest::TearDown();
    }
    void runSplash()
    {
        intr& splash = Win::intr();
        splash.Timer3()->stop();
        for (int tick = 1; tick <= 9; ++tick)
            splash.Timer3_Action();
    }
    FakeSynth synth{FakeSynth::ModelQ};
    std::unique_ptr<LoopbackSession> session;
    QString folder;
};

TEST_F(LifecycleTest, FirstStartLoadsFactoryBanksAndQuitWritesEveryFile)
{
    ASSERT_TRUE(App_Module::Event_Open());
    ASSERT_FALSE(QFile::exists(folder + QStringLiteral("/qdata.dat")));
    runSplash();
    ASSERT_TRUE(Win::QMain().isVisible());
    EXPECT_EQ(Q_SND[0][0].Data.size(), 384);
    EXPECT_EQ(Q_MLT[0][99].Data.size(), 384);
    EXPECT_EQ(Q_SND[5][0].Type, 1);
    EXPECT_TRUE(session->settle());
    // The main window's opening told the synth its mode and asked for the synth's.
    const auto sent = session->sentToSynth();
    ASSERT_GE(sent.size(), 2);
    EXPECT_EQ(sent[0].toHex(' '), "f0 3e 0f 00 17 00 f7");
    EXPECT_EQ(sent[1].toHex(' '), "f0 3e 0f 00 07 f7");

    BoxAnswerer yes(QMessageBox::Yes);
    EXPECT_FALSE(App_Module::QuitApp());
    for (const char* name : {"qdata.dat", "tessaly141.ini"})
        EXPECT_TRUE(QFile::exists(folder + QLatin1Char('/') + QLatin1String(name))) << name;
    EXPECT_TRUE(QFile::exists(Midi_Module::SettingsFilePath()));
}

TEST_F(LifecycleTest, FailedDataSaveAtQuitIsReported)
{
    ASSERT_TRUE(App_Module::Event_Open());
    runSplash();
    // A folder where the data file should be: no save can replace it.
    QDir().mkdir(folder + QStringLiteral("/qdata.dat"));
    QStringList seen;
    BoxAnswerer answers({QMessageBox::Yes, QMessageBox::No}, &seen);
    EXPECT_TRUE(App_Module::QuitApp());
    ASSERT_EQ(seen.size(), 2);
    EXPECT_TRUE(seen[1].startsWith(QStringLiteral("The editor data could not be saved")));
}

} // namespace
