// A whole run with the real modules: first start on an empty data folder, the splash's
// steps, then a confirmed quit that leaves the data file and both settings files behind.
#include <QDir>
#include <QFile>
#include <QElapsedTimer>
#include <QLabel>
#include <QPointer>
#include <QMessageBox>
#include <QProgressDialog>
#include <QPushButton>
#include <QTest>
#include <QTimer>

#include <csignal>

#include "StartedAppFixture.h"
#include "banks/PhanSnd.h"
#include "genetics/SndMut.h"
#include "support/MenuCommand.h"
#include "files/File_Module.h"
#include "midi/port/Midi_Module.h"
#include "midi/port/MidiSession.h"
#include "support/FakeSynth.h"
#include "support/LoopbackSession.h"

namespace {

class LifecycleTest : public StartedAppTest {};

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

// A long message the synth ignores, numbered so the test can tell which ones arrived.
QByteArray Filler(int n)
{
    QByteArray m(400, char(n));
    m[0] = char(0xF0);
    m[1] = char(0x7D);
    m[399] = char(0xF7);
    return m;
}

int FillersReceived(const LoopbackSession& session)
{
    int n = 0;
    for (const QByteArray& m : session.sentToSynth())
        n += m.size() == 400 && quint8(m[1]) == 0x7D;
    return n;
}

// Watches for the quit's progress dialog; optionally presses its Stop button.
class ProgressWatcher : public QObject {
public:
    explicit ProgressWatcher(bool stop) : stop_(stop)
    {
        connect(&timer_, &QTimer::timeout, this, [this] {
            auto* dialog = qobject_cast<QProgressDialog*>(QApplication::activeModalWidget());
            if (!dialog)
                return;
            if (auto* label = dialog->findChild<QLabel*>())
                seen = label->text();
            if (stop_)
                dialog->cancel();
        });
        timer_.start(5);
    }
    QString seen;

private:
    bool stop_;
    QTimer timer_;
};

TEST_F(LifecycleTest, QueuedMessagesLeaveInSightAtQuit)
{
    ASSERT_TRUE(App_Module::Event_Open());
    runSplash();
    ASSERT_TRUE(session->settle());
    MidiSession::SetOutputRate(8000); // half a second of messages
    for (int i = 1; i <= 10; ++i)
        Midi_Module::Send_sysex(Filler(i));
    ASSERT_GT(MidiSession::outport->pending(), 5);

    BoxAnswerer yes(QMessageBox::Yes);
    ProgressWatcher watcher(false);
    EXPECT_FALSE(App_Module::QuitApp());
    EXPECT_EQ(watcher.seen, QStringLiteral("Sending the last MIDI messages to the synthesizer..."));
    EXPECT_EQ(FillersReceived(*session), 10) << "nothing queued was dropped";
    EXPECT_FALSE(MidiSession::OutputReady()) << "MIDI closed after the queue emptied";
}

TEST_F(LifecycleTest, StoppingTheLastMessagesAtQuitSaysWhatWasNotSent)
{
    ASSERT_TRUE(App_Module::Event_Open());
    runSplash();
    ASSERT_TRUE(session->settle());
    MidiSession::SetOutputRate(400); // a message a second
    for (int i = 1; i <= 10; ++i)
        Midi_Module::Send_sysex(Filler(i));

    QStringList seen;
    BoxAnswerer answers({QMessageBox::Yes, QMessageBox::Ok}, &seen);
    ProgressWatcher stop(true);
    EXPECT_FALSE(App_Module::QuitApp());
    const int arrived = FillersReceived(*session);
    EXPECT_LT(arrived, 10);
    ASSERT_EQ(seen.size(), 2);
    EXPECT_EQ(seen[1], QStringLiteral("%1 MIDI message(s) were not sent to the synthesizer.").arg(10 - arrived));
    EXPECT_TRUE(QFile::exists(folder + QStringLiteral("/qdata.dat"))) << "saved before MIDI";
}

TEST_F(LifecycleTest, ADesktopQuitSavesSendsTheQueueAndClosesWithoutAsking)
{
    ASSERT_TRUE(App_Module::Event_Open());
    runSplash();
    ASSERT_TRUE(session->settle());
    MidiSession::SetOutputRate(8000);
    for (int i = 1; i <= 6; ++i)
        Midi_Module::Send_sysex(Filler(i));

    App_Module::installDesktopQuit();
    QStringList seen;
    BoxAnswerer no(QMessageBox::No, &seen);
    ::raise(SIGTERM);
    QElapsedTimer clock;
    clock.start();
    while (!App_Module::ClosedDown && clock.elapsed() < 5000)
        QCoreApplication::processEvents(QEventLoop::AllEvents, 10);
    App_Module::removeDesktopQuit();

    EXPECT_TRUE(App_Module::ClosedDown);
    EXPECT_TRUE(seen.isEmpty()) << "no question";
    for (const char* name : {"qdata.dat", "tessaly141.ini"})
        EXPECT_TRUE(QFile::exists(folder + QLatin1Char('/') + QLatin1String(name))) << name;
    EXPECT_TRUE(QFile::exists(Midi_Module::SettingsFilePath()));
    EXPECT_EQ(FillersReceived(*session), 6);
    EXPECT_FALSE(MidiSession::OutputReady()) << "ports closed";

    // The desktop's later end of the event loop does not run the steps again.
    QFile::remove(folder + QStringLiteral("/qdata.dat"));
    App_Module::desktopQuit();
    EXPECT_FALSE(QFile::exists(folder + QStringLiteral("/qdata.dat")));
}

// Quit from the main window's menu while tool windows are open, two of which only hide when
// the user closes them: the event loop ends, every window is closed, the files are written
// once, and the windows main deletes afterwards are gone.
TEST_F(LifecycleTest, QuitEndsTheRunWhateverToolWindowsAreOpen)
{
    ASSERT_TRUE(App_Module::Event_Open());
    runSplash();
    QApplication::setQuitOnLastWindowClosed(false); // as main sets it
    int saves = 0;
    auto& services = AppServices::services();
    services.saveEditorData = [save = services.saveEditorData, &saves](QString* why) {
        ++saves;
        return save(why);
    };

    QMain& main = Win::QMain();
    std::vector<std::pair<const char*, QPointer<QWidget>>> tools;
    for (const char* entry : {"MnuGene", "mnuVSS", "MidiMidiSetup", "LibrariansSoundLibrarian"}) {
        const auto before = QApplication::topLevelWidgets();
        runMenuCommand(main, entry);
        for (QWidget* w : QApplication::topLevelWidgets())
            if (!before.contains(w) && w->isVisible())
                tools.emplace_back(entry, w);
    }
    ASSERT_NE(Win::SndMutOpen(), nullptr);
    runMenuCommand(*Win::SndMutOpen(), "FilePhantomProgramBanks");
    ASSERT_NE(Win::PhanSndOpen(), nullptr);
    tools.emplace_back("Phantom Sound Banks", Win::PhanSndOpen());
    tools.emplace_back("Program Genetics", Win::SndMutOpen());
    ASSERT_GE(tools.size(), 5u);

    App_Module::installDesktopQuit();
    BoxAnswerer yes(QMessageBox::Yes);
    QTimer::singleShot(0, &main, [&main] { runMenuCommand(main, "mnuEx"); });
    QTimer watchdog; // a run that doesn't end; stopped with the test, so it ends no later loop
    watchdog.setSingleShot(true);
    QObject::connect(&watchdog, &QTimer::timeout, [] { QCoreApplication::exit(99); });
    watchdog.start(10000);
    const int code = QApplication::exec();
    watchdog.stop();
    App_Module::removeDesktopQuit();
    QApplication::setQuitOnLastWindowClosed(true);

    EXPECT_EQ(code, 0) << "the event loop ended through the quit";
    for (const auto& [name, w] : tools)
        EXPECT_TRUE(w.isNull() || !w->isVisible()) << name;
    EXPECT_EQ(saves, 1);
    for (const char* name : {"qdata.dat", "tessaly141.ini", "phantomsounds.dat"})
        EXPECT_TRUE(QFile::exists(folder + QLatin1Char('/') + QLatin1String(name))) << name;

    App_Module::tearDown(); // what main does once the loop has ended
    for (const auto& [name, w] : tools)
        EXPECT_TRUE(w.isNull()) << name;
    EXPECT_FALSE(Win::QMainExists());
}

// Quit from the menu inside a real event loop, with ten queued messages on a slow output; a
// SIGTERM is raised while the progress of the last messages is shown or, after Stop, while
// the box saying what was not sent is open. Either way that quit ends the run once: the
// loop ends through it, the files are saved once and MIDI is closed once.
class SignalDuringQuitTest : public LifecycleTest {
protected:
    // Returns the texts of the quit's boxes, as they came up.
    QStringList quitWithASignal(bool stopSending)
    {
        EXPECT_TRUE(App_Module::Event_Open());
        runSplash();
        EXPECT_TRUE(session->settle());
        int saves = 0, midiCloses = 0;
        auto& services = AppServices::services();
        services.saveEditorData = [save = services.saveEditorData, &saves](QString* why) {
            ++saves;
            return save(why);
        };
        services.closeMidi = [close = services.closeMidi, &midiCloses] {
            ++midiCloses;
            close();
        };
        MidiSession::SetOutputRate(stopSending ? 400 : 8000);
        for (int i = 1; i <= 10; ++i)
            Midi_Module::Send_sysex(Filler(i));

        QStringList boxes;
        bool raised = false;
        QTimer poll;
        QObject::connect(&poll, &QTimer::timeout, [&] {
            QWidget* modal = QApplication::activeModalWidget();
            auto* box = qobject_cast<QMessageBox*>(modal);
            if (box && !boxes.contains(box->text()))
                boxes << box->text();
            if (box && box->text() == QLatin1String("Are you sure you want to exit?")) {
                box->button(QMessageBox::Yes)->click();
                return;
            }
            auto* progress = qobject_cast<QProgressDialog*>(modal);
            if (progress && stopSending)
                progress->cancel();
            else if ((progress || box) && !raised) {
                raised = true;
                ::raise(SIGTERM);
            }
        });
        poll.start(5);
        QApplication::setQuitOnLastWindowClosed(false); // as main sets it
        App_Module::installDesktopQuit();
        QMain& main = Win::QMain();
        QTimer::singleShot(0, &main, [&main] { runMenuCommand(main, "mnuEx"); });
        QTimer watchdog; // a run that doesn't end
        watchdog.setSingleShot(true);
        QObject::connect(&watchdog, &QTimer::timeout, [] { QCoreApplication::exit(99); });
        watchdog.start(15000);
        const int code = QApplication::exec();
        watchdog.stop();
        poll.stop();
        App_Module::removeDesktopQuit();
        QApplication::setQuitOnLastWindowClosed(true);

        EXPECT_TRUE(raised);
        EXPECT_EQ(code, 0) << "the event loop ended through the quit";
        EXPECT_EQ(saves, 1);
        EXPECT_EQ(midiCloses, 1);
        EXPECT_TRUE(App_Module::ClosedDown);
        EXPECT_FALSE(MidiSession::OutputReady());
        return boxes;
    }
};

TEST_F(SignalDuringQuitTest, WhileTheLastMessagesLeaveThatQuitSendsThemAndEnds)
{
    EXPECT_EQ(quitWithASignal(false), QStringList{"Are you sure you want to exit?"});
    EXPECT_EQ(FillersReceived(*session), 10) << "the quit under way sent what was queued";
}

TEST_F(SignalDuringQuitTest, WhileTheNotSentBoxIsOpenTheBoxClosesAndTheQuitEnds)
{
    const QStringList boxes = quitWithASignal(true);
    ASSERT_EQ(boxes.size(), 2);
    EXPECT_TRUE(boxes[1].endsWith(QStringLiteral("MIDI message(s) were not sent to the synthesizer.")));
}

} // namespace
