/*
 * Tests the app's start-up and quit flow with every outside hook in AppServices replaced by
 * recorders that append a tag to `calls`, so each test can compare the order in which hooks ran.
 * Event_Open shows a modal model dialog when the settings file gives no model, and
 * chooseModelWhenAsked answers it from a polling timer. The tests then check the globals, the
 * settings file and the QuitApp return value. StartupWiring restores the real string and
 * vocabulary hooks and checks that start-up itself connects every hook the modules call.
 */
#include <QFile>
#include <QTest>
#include <stdexcept>

#include "AppFixture.h"
#include "app/SelectQ.h"
#include "files/File_Module.h"
#include "files/Sections.h"
#include "files/ZAV_FileM_Module.h"
#include "midi/Q_Midi.h"

namespace {

// Fixture whose hooks only record, so no real tables, MIDI ports or files beyond the settings file
// are touched.
class StartupTest : public AppTest {
protected:
    void SetUp() override
    {
        // The base set-up runs first; the recording hooks below are then set over whatever it
        // leaves in place.
        AppTest::SetUp();
        auto& s = AppServices::services();
        s.loadStrings = [this] { calls << QStringLiteral("strings"); };
        s.buildVocabulary = [this] {
            // Q_Synth is read when the hook runs, so "vocabulary 16" proves the model was chosen
            // before the build; SYNTH_TYPE is set per model, keeping the trailing space of
            // "Q-Synth ".
            calls << QStringLiteral("vocabulary %1").arg(Q_Synth);
            SYNTH_TYPE = Q_Synth == ModelQ ? QStringLiteral("Q-Synth ") : QStringLiteral("microQ");
        };
        s.openMidi = [this] { calls << QStringLiteral("midi"); };
        // A true return means the save worked; the QString out-parameter carries the reason on
        // failure, as FailedSaveAtQuitIsReportedAndMayCancel shows.
        s.saveEditorData = [this](QString*) {
            calls << QStringLiteral("save data");
            return true;
        };
        s.saveMidiSettings = [this](QString*) {
            calls << QStringLiteral("save midi");
            return true;
        };
        s.closeMidi = [this] { calls << QStringLiteral("close midi"); };
    }
    // Presses a model button as soon as the model dialog is up.
    void chooseModelWhenAsked(int button)
    {
        // Event_Open blocks in the dialog's own event loop, so a repeating 5 ms timer owned by
        // qApp is what fires while the dialog is open.
        auto* poll = new QTimer(qApp);
        QObject::connect(poll, &QTimer::timeout, poll, [this, poll, button] {
            // When no modal widget is up, or it is not a SelectQ, the cast gives null and the poll
            // waits for the next tick.
            auto* dialog = qobject_cast<SelectQ*>(QApplication::activeModalWidget());
            if (!dialog)
                return;
            asked = true;
            // Neither Escape nor the window's close request ends it without a choice.
            QTest::keyClick(dialog, Qt::Key_Escape);
            dialog->close();
            // Both attempts above must leave the dialog open, which is what the comment above
            // asserts.
            EXPECT_TRUE(dialog->isVisible());
            // The button index picks the model; the tests use index 0 and index 1.
            dialog->PushButton1(button)->click();
            // Deleting the timer stops the polling, so the dialog is answered once.
            poll->deleteLater();
        });
        poll->start(5);
    }
    // Tags in the order the hooks ran.
    QStringList calls;
    // Set once the model dialog has been seen, so a test can tell whether start-up asked.
    bool asked = false;
};

TEST_F(StartupTest, FirstRunAsksForTheModelThenSecondRunReadsItBack)
{
    chooseModelWhenAsked(0); // "MicroQ"
    ASSERT_TRUE(App_Module::Event_Open());
    EXPECT_TRUE(asked);
    // Button 0 gives model value 16 and its three-byte header.
    EXPECT_EQ(Q_Synth, 16);
    EXPECT_EQ(QHEAD, QByteArray("\xF0\x3E\x10", 3));
    // The vocabulary is built for the chosen model, after the dialog, before MIDI opens.
    EXPECT_EQ(calls, (QStringList{"strings", "vocabulary 16", "midi"}));
    // First-run defaults, set when there is no settings file to read.
    EXPECT_EQ(PF_CKEY, 1);
    EXPECT_EQ(PF_LIBSAVE, 1);
    EXPECT_EQ(PF_NEWPIANO, 1);
    EXPECT_EQ(PF_MDUMP, 1);
    EXPECT_EQ(PF_BYTEAJ, 0);
    EXPECT_EQ(MidiVolume, 100);
    EXPECT_EQ(octave, 48);
    // NoInI is 0 on the first run and 16 after the settings are read back.
    EXPECT_EQ(NoInI, 0);
    EXPECT_EQ(BankSName[3], QStringLiteral("X"));
    EXPECT_EQ(PAT_VAL[1], 48059.0f);
    EXPECT_EQ(PAT_VAL[15], 43674.0f);
    EXPECT_EQ(PAT_VAL[16], 0.0f);

    // Quit with Yes writes the settings; a new run then starts without asking.
    MidiVolume = 64;
    // The second run expects 100 and 1 again for these two, so they do not come back from the
    // written file.
    PF_NEWPIANO = 0;
    {
        // The answerer replies to message boxes only while in scope; the braces end it before the
        // reload.
        BoxAnswerer yes(QMessageBox::Yes);
        // QuitApp returns false when the quit goes ahead and true when it is cancelled.
        EXPECT_FALSE(App_Module::QuitApp());
    }
    ASSERT_TRUE(QFile::exists(App_Module::settingsPath()));
    // Globals go back to their start state, as for a new process, before the settings are read
    // back.
    resetGlobals();
    calls.clear();
    asked = false;
    ASSERT_TRUE(App_Module::Event_Open());
    // The file now holds the model, so no dialog is shown.
    EXPECT_FALSE(asked);
    EXPECT_EQ(Q_Synth, 16);
    EXPECT_EQ(QHEAD, QByteArray("\xF0\x3E\x10", 3));
    EXPECT_EQ(MidiVolume, 100);
    EXPECT_EQ(PF_NEWPIANO, 1);
    EXPECT_EQ(NoInI, 16);
}

TEST_F(StartupTest, CorruptSettingsFileAsksForTheModel)
{
    QFile f(App_Module::settingsPath());
    ASSERT_TRUE(f.open(QIODevice::WriteOnly));
    // 800 bytes of non-settings data, so reading fails and the model must be asked again.
    f.write(QByteArray("\x00\xff\xfe garbage\r\n\x80\x81\n", 16).repeated(50));
    f.close();
    // Button 1 gives a header that differs from button 0's in its last byte.
    chooseModelWhenAsked(1); // "Q/Qrack"
    ASSERT_TRUE(App_Module::Event_Open());
    EXPECT_TRUE(asked);
    EXPECT_EQ(QHEAD, QByteArray("\xF0\x3E\x0F", 3));
}

TEST_F(StartupTest, FailedStepIsReportedAndStopsBeforeTheHeader)
{
    // No model is preset; the file must supply it, because no dialog answerer is armed here.
    Q_Synth = 0;
    QFile f(App_Module::settingsPath());
    ASSERT_TRUE(f.open(QIODevice::WriteOnly));
    f.write("[Tessaly]\n\n\n0\n0\n0\n\n0\n15\n0\n");
    f.close();
    // Vocabulary building fails; the exception text must reach the one message box shown.
    AppServices::services().buildVocabulary = [] { throw std::runtime_error("table broken"); };
    QStringList seen;
    BoxAnswerer ok(QMessageBox::Ok, &seen);
    EXPECT_FALSE(App_Module::Event_Open());
    ASSERT_EQ(seen.size(), 1);
    EXPECT_TRUE(seen[0].contains(QStringLiteral("table broken")));
    // The header stays empty and MIDI is never opened, because start-up stops at the failing step.
    EXPECT_TRUE(QHEAD.isEmpty());
    EXPECT_FALSE(calls.contains(QStringLiteral("midi")));
}

TEST_F(StartupTest, QuitAsksAndSavesInOrder)
{
    // A model is set so the quit path has something to save.
    Q_Synth = 15;
    // No: nothing is saved.
    {
        BoxAnswerer no(QMessageBox::No);
        EXPECT_TRUE(App_Module::QuitApp());
    }
    // Answering No runs no hook and writes no settings file.
    EXPECT_TRUE(calls.isEmpty());
    EXPECT_FALSE(QFile::exists(App_Module::settingsPath()));

    // Yes: data, offline sound and multi banks, settings, MIDI, in that order.
    AppServices::services().saveEditorData = [this](QString*) {
        calls << QStringLiteral("save data");
        // The three save hooks check that the settings file does not exist yet and the MIDI save
        // checks that it does, pinning the settings write between them.
        EXPECT_FALSE(QFile::exists(App_Module::settingsPath()));
        return true;
    };
    AppServices::services().saveOfflineSounds = [this](QString*) {
        calls << QStringLiteral("save offline");
        EXPECT_FALSE(QFile::exists(App_Module::settingsPath()));
        return true;
    };
    AppServices::services().saveOfflineMultis = [this](QString*) {
        calls << QStringLiteral("save multis");
        EXPECT_FALSE(QFile::exists(App_Module::settingsPath()));
        return true;
    };
    AppServices::services().saveMidiSettings = [this](QString*) {
        calls << QStringLiteral("save midi");
        EXPECT_TRUE(QFile::exists(App_Module::settingsPath()));
        return true;
    };
    BoxAnswerer yes(QMessageBox::Yes);
    EXPECT_FALSE(App_Module::QuitApp());
    // MIDI closes last, after every save.
    EXPECT_EQ(calls, (QStringList{"save data", "save offline", "save multis", "save midi", "close midi"}));
}

TEST_F(StartupTest, FailedSaveAtQuitIsReportedAndMayCancel)
{
    Q_Synth = 15;
    AppServices::services().saveEditorData = [](QString* why) {
        *why = QStringLiteral("disk full");
        return false;
    };
    QStringList seen;
    {
        // "Are you sure" Yes, then "Quit anyway?" No: the quit is cancelled before the
        // settings are touched.
        BoxAnswerer answers({QMessageBox::Yes, QMessageBox::No}, &seen);
        EXPECT_TRUE(App_Module::QuitApp());
    }
    // Two boxes: the confirmation and the "Quit anyway?" question that carries the reason.
    ASSERT_EQ(seen.size(), 2);
    EXPECT_TRUE(seen[1].contains(QStringLiteral("disk full")));
    EXPECT_FALSE(QFile::exists(App_Module::settingsPath()));
    EXPECT_FALSE(calls.contains(QStringLiteral("close midi")));

    // Answering "Quit anyway?" with Yes goes on with the other steps.
    seen.clear();
    // One Yes answers both boxes, so the quit goes on despite the failed save.
    BoxAnswerer yes(QMessageBox::Yes, &seen);
    EXPECT_FALSE(App_Module::QuitApp());
    // Still two boxes, because the editor data save fails again.
    EXPECT_EQ(seen.size(), 2);
    EXPECT_TRUE(QFile::exists(App_Module::settingsPath()));
    EXPECT_TRUE(calls.contains(QStringLiteral("close midi")));
}

TEST_F(StartupTest, QuitCommandEndsTheRunOnlyOnYes)
{
    Q_Synth = 15;
    QMain& w = Win::QMain();
    w.show();
    {
        BoxAnswerer no(QMessageBox::No);
        // The exit command asks through the same confirmation; No leaves the window shown and
        // nothing recorded.
        w.mnuEx()->trigger();
    }
    EXPECT_TRUE(w.isVisible());
    EXPECT_FALSE(QMain::appQuitting);
    EXPECT_TRUE(calls.isEmpty());

    // A note still sounding is released before MIDI closes.
    notes['z'] = 1;
    AppServices::services().playNoteOff = [this](int code) {
        notes[code] = 0;
        calls << QStringLiteral("note off %1").arg(QChar(code));
    };
    BoxAnswerer yes(QMessageBox::Yes);
    w.mnuEx()->trigger();
    EXPECT_TRUE(QMain::appQuitting);
    EXPECT_FALSE(w.isVisible());
    // Order: release notes, saves, then close MIDI.
    EXPECT_EQ(calls, (QStringList{"note off z", "save data", "save midi", "close midi"}));
    EXPECT_TRUE(QFile::exists(App_Module::settingsPath()));
}

} // namespace

namespace {

// The start-up of the app itself, not a test's own wiring, connects every hook that the
// modules built so far call. (Hooks for windows still to come stay empty by design:
// the receive and mixer views.)
class StartupWiring : public StartupTest {
protected:
    void TearDown() override
    {
        // The sound editor window is closed only if a test created it, and deferred deletes are
        // flushed so it is gone before the base tear-down.
        if (Win::SNDdspExists()) {
            Win::SNDdsp().close();
            QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        }
        // The send tap is cleared so a later test's messages are not collected into a list that no
        // longer exists.
        Q_Midi::SendTap = {};
        StartupTest::TearDown();
    }
};

TEST_F(StartupWiring, EveryHookAModuleCallsIsSetAndWorks)
{
    // The sound editor window below needs the real tables.
    AppServices::services().loadStrings = AppServices::defaults().loadStrings;
    AppServices::services().buildVocabulary = AppServices::defaults().buildVocabulary;
    chooseModelWhenAsked(1); // "Q"
    ASSERT_TRUE(App_Module::Event_Open());
    const auto& services = AppServices::services();
    // Each entry pairs a hook's name with whether it is set, so a failure names the unset hook.
    const std::pair<const char*, bool> hooks[] = {
        {"FileHooks::WriteSound", bool(FileHooks::WriteSound)},
        {"FileHooks::WriteDrum", bool(FileHooks::WriteDrum)},
        {"FileHooks::SoundBankLoad", FileHooks::views().connected(&FileHooks::Views::SoundBankLoad)},
        {"FileHooks::MultiBankLoad", FileHooks::views().connected(&FileHooks::Views::MultiBankLoad)},
        {"FileHooks::SoundBankReset", FileHooks::views().connected(&FileHooks::Views::SoundBankReset)},
        {"FileHooks::MultiBankReset", FileHooks::views().connected(&FileHooks::Views::MultiBankReset)},
        {"FileHooks::EditorAction", FileHooks::views().connected(&FileHooks::Views::EditorAction)},
        {"FileHooks::LoadMultiArrangement", bool(FileHooks::LoadMultiArrangement)},
        {"FileHooks::SaveMultiArrangement", bool(FileHooks::SaveMultiArrangement)},
        {"writesnd::SoundBarName", bool(writesnd::SoundBarName)},
        {"AppServices playNoteOn", bool(services.playNoteOn)},
        {"AppServices playNoteOff", bool(services.playNoteOff)},
        {"SNDdsp::PlayNoteON", bool(SNDdsp::PlayNoteON)},
        {"SNDdsp::ReleaseNotes", bool(SNDdsp::ReleaseNotes)},
        {"action 114", EditorActions::has(114)},
        {"Midi_Module::SysexReceiver", bool(Midi_Module::SysexReceiver)},
        {"SysexViews::MainStatus", SysexViews::views().connected(&SysexViews::Views::MainStatus)},
        {"SysexViews::StartParameterTimer", SysexViews::views().connected(&SysexViews::Views::StartParameterTimer)},
        {"SysexViews::EditorAction", SysexViews::views().connected(&SysexViews::Views::EditorAction)},
        {"SysexViews::HideView", SysexViews::views().connected(&SysexViews::Views::HideView)},
        {"SysexViews::RestoreView", SysexViews::views().connected(&SysexViews::Views::RestoreView)},
        {"SysexViews::SetToolbarButton", SysexViews::views().connected(&SysexViews::Views::SetToolbarButton)},
        {"SysexViews::SoundEditorActive", bool(SysexViews::SoundEditorActive)},
        {"SysexViews::SetGridName", SysexViews::views().connected(&SysexViews::Views::SetGridName)},
        {"SysexViews::RepaintGrid", SysexViews::views().connected(&SysexViews::Views::RepaintGrid)},
        {"SysexViews::SetSoundBarLabel", SysexViews::views().connected(&SysexViews::Views::SetSoundBarLabel)},
        {"SysexViews::SetSoundBarName", SysexViews::views().connected(&SysexViews::Views::SetSoundBarName)},
        {"SysexViews::SetMultiBarLabel", SysexViews::views().connected(&SysexViews::Views::SetMultiBarLabel)},
        {"SysexViews::SetMultiBarName", SysexViews::views().connected(&SysexViews::Views::SetMultiBarName)},
        {"SysexViews::SetInstrumentRow", SysexViews::views().connected(&SysexViews::Views::SetInstrumentRow)},
        {"SysexViews::SoundParameter", SysexViews::views().connected(&SysexViews::Views::SoundParameter)},
        {"SysexViews::SoundParameterRec", SysexViews::views().connected(&SysexViews::Views::SoundParameterRec)},
        {"SysexViews::EnvelopesPaintOff", SysexViews::views().connected(&SysexViews::Views::EnvelopesPaintOff)},
        {"SysexViews::SoundMapLoaded", SysexViews::views().connected(&SysexViews::Views::SoundMapLoaded)},
        {"SysexViews::GlobalDump", SysexViews::views().connected(&SysexViews::Views::GlobalDump)},
        {"SysexViews::GlobalParameter", SysexViews::views().connected(&SysexViews::Views::GlobalParameter)},
        {"SysexViews::PatternEditorLoad", SysexViews::views().connected(&SysexViews::Views::PatternEditorLoad)},
        {"SysexViews::PatternParameter", SysexViews::views().connected(&SysexViews::Views::PatternParameter)},
    };
    for (const auto& [name, set] : hooks)
        EXPECT_TRUE(set) << name << " is left unset by start-up";

    // A single-program file goes into the synth's memory.
    QList<QByteArray> sent;
    // Collects each message Q_Midi sends.
    Q_Midi::SendTap = [&](const QByteArray& m) { sent << m; };
    mQ_SND record;
    // 384 bytes, each of value 3, under a set name.
    record.Data = QByteArray(384, 3);
    record.SetName("From A File");
    QFile file(dataPath("one.qsd"));
    ASSERT_TRUE(file.open(QIODevice::WriteOnly));
    file.write(File_Module::SingleSection(record));
    file.close();
    ZAV_FileM_Module::FILEMANFileName = file.fileName();
    File_Module::Load_Sound_Single(1, 7);
    ASSERT_EQ(sent.size(), 1);
    // The load targets 1 and 7 appear at offsets 5 and 6, after one byte at offset 4, and the
    // record's data follows unchanged from offset 7.
    EXPECT_EQ(sent[0].mid(4, 3).toHex(' '), "10 01 07");
    EXPECT_EQ(sent[0].mid(7, 384), record.Data);

    // Write Sound proposes the sound bar's name.
    Win::QMain();
    emit SysexViews::views().SetSoundBarName("On The Bar");
    EXPECT_EQ(writesnd::SoundBarName().trimmed(), "On The Bar");

    // The note keys play, from the main window and from the sound editor window, and a
    // note played in the sound editor ends when that window loses focus.
    ASSERT_EQ(PF_CKEY, 1);
    QTest::keyPress(&Win::QMain(), Qt::Key_Z, Qt::NoModifier);
    EXPECT_EQ(notes['z'], 1);
    EXPECT_TRUE(Win::QMain().TimerNote()->isActive());
    EXPECT_TRUE(Win::QMain().StatC()->text().startsWith("Play Chn: 1")) << Win::QMain().StatC()->text().toStdString();
    // Releasing all notes clears the one pressed on the main window.
    Win::QMain().releaseAllNotes();
    EXPECT_EQ(notes['z'], 0);
    SNDdsp& editor = Win::SNDdsp();
    QTest::keyPress(&editor, Qt::Key_X, Qt::NoModifier);
    EXPECT_EQ(notes['x'], 1);
    QEvent deactivated(QEvent::ActivationChange);
    // The editor is not the active window, so this activation change ends the note held there.
    QCoreApplication::sendEvent(&editor, &deactivated); // it is not the active window
    EXPECT_EQ(notes['x'], 0);
}

} // namespace
