// Writes with no MIDI output, through the app's own wiring over the loopback: a command that
// promised the synth a program says that nothing went. Write Sound keeps its dialog and
// changes nothing; paste, a loaded single-program file and rename keep the program in the
// editor's bank and the main status line says the synth did not get it; Send says "Not
// sent". With an output the same commands reach the synth and the status line stays quiet.
#include <QComboBox>
#include <QFileInfo>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QTemporaryDir>
#include <QTest>
#include <functional>

#include "EditingFixture.h"

#include "app/Menu_Module.h"
#include "banks/RenWin.h"
#include "files/UserMessage.h"
#include "files/ZAV_FileM_Module.h"
#include "midi/Q_Multi.h"
#include "midi/Q___FIX.h"
#include "model/Actions.h"
#include "model/QLoadStr.h"
#include "sound/WriteSound.h"
#include "sound/writesnd.h"
#include "support/SynthWindowTest.h"

namespace editing {
namespace {

// The fixture fills every sound, drum and multi slot with its own seeded data, routes messages,
// questions and file dialogs to hooks, and then opens the loopback session and the main window.
class WritesWithoutOutput : public SynthWindowTest {
protected:
    void SetUp() override
    {
        SynthWindowTest::SetUp();
        ASSERT_TRUE(files_.isValid());
        QLoadStr::LoadBankLetters();
        // Rows from DrumRowFirst up hold drum maps. The seed b*100+p makes each slot different,
        // for example 205 for bank 2, program 5.
        for (int b = 0; b < SoundRows; ++b)
            for (int p = 0; p < Programs; ++p) {
                const QByteArray name = QStringLiteral("Prog %1 %2").arg(b).arg(p).toLatin1();
                Q_SND[b][p] = b >= DrumRowFirst ? drum(b * 100 + p, name) : sound(b * 100 + p, name);
            }
        // Multi seeds start at 1000, so no multi's data matches a sound's data.
        for (int b = 0; b < MultiRows; ++b)
            for (int p = 0; p < Programs; ++p)
                Q_MLT[b][p] = multi(1000 + b * 100 + p, QStringLiteral("Multi %1 %2").arg(b).arg(p).toLatin1());
        // Every message shown to the user is collected in told, and every question is answered
        // yes.
        UserMessage::setTellHook([this](const QString& text) { told << text; });
        UserMessage::setAskHook([](const QString&) { return true; });
        // Every file dialog picks the one single-sound file of the test.
        ZAV_FileM_Module::setDialogHook([this](const ZAV_FileM_Module::DialogRequest& r) {
            // A save is given the bare name "Saved", and an open is given "Saved.q_s", which is
            // the file that the save at 632 is checked to produce.
            return std::optional<QString>(files_.filePath(r.save ? "Saved" : "Saved.q_s"));
        });
        openSession();
        showMain();
    }
    void TearDown() override
    {
        UserMessage::setTellHook({});
        UserMessage::setAskHook({});
        ZAV_FileM_Module::setDialogHook({});
        SynthWindowTest::TearDown();
    }

    // This reads the main window's status line, where the "Not sent" texts appear.
    static QString status() { return Win::QMain().StatA()->text(); }
    static void select(int bank, int program)
    {
        Cur_SBn = bank;
        Cur_SPr = program;
    }
    // The name is set directly rather than typed, and OK is clicked to confirm it.
    static void rename(const QString& name)
    {
        RenWin* d = Win::RenWinOpen();
        ASSERT_NE(d, nullptr);
        d->RenName()->setText(name);
        QTest::mouseClick(d->PushOK(), Qt::LeftButton);
    }

    QStringList told;
    QTemporaryDir files_;
};

// Each case is run first with an output and then without one, and each time the store is restored
// from copies taken after the file was saved.
TEST_F(WritesWithoutOutput, CommandsKeepTheEditorsCopyAndSayTheSynthDidNotGetIt)
{
    const auto soundScreen = [] {
        QMODE = 0;
        Menu_Module::EditorAction(Actions::SoundBankScreen);
    };
    const auto multiScreen = [] {
        QMODE = 1;
        Menu_Module::EditorAction(Actions::MultiBankScreen);
    };
    // The file loaded into A010 holds C006.
    select(2, 5);
    // Saving C006 creates the single-sound file that the "load a sound file" case reads back into
    // A010.
    Menu_Module::EditorAction(Actions::SaveSoundFile);
    ASSERT_TRUE(QFileInfo::exists(files_.filePath("Saved.q_s")));
    const QByteArray c006 = Q_SND[2][5].Data;

    struct Case {
        const char* what;
        std::function<void()> prepare, act;
        QString status; // without an output
        // kept is checked with and without an output, so the change to the editor's copy does not
        // depend on sending.
        std::function<bool()> kept;
    };
    const Case cases[] = {
        {"send the edited sound", [] { QMODE = 0; select(0, 0); },
         [] { Menu_Module::EditorAction(Actions::SendEditBuffer); }, "Not sent: no MIDI output", [] { return true; }},
        {"send the edited drum map", [] { QMODE = 0; select(4, 0); },
         [] { Menu_Module::EditorAction(Actions::SendEditBuffer); }, "Not sent: no MIDI output", [] { return true; }},
        {"paste a sound into B008",
         [&] {
             soundScreen();
             select(2, 5);
             Menu_Module::EditorAction(Actions::CopySound);
             // Bank 1, program 7 is shown as B008.
             select(1, 7);
         },
         [] { Menu_Module::EditorAction(Actions::PasteSound); },
         "Not sent: no MIDI output (the synth did not get B008)", [&] { return Q_SND[1][7].Data == c006; }},
        {"paste a drum map into E020",
         [&] {
             soundScreen();
             select(4, 3);
             Menu_Module::EditorAction(Actions::CopySound);
             // Bank 5, program 19 is shown as E020, and the source at bank 4 is a drum map.
             select(5, 19);
         },
         [] { Menu_Module::EditorAction(Actions::PasteSound); },
         "Not sent: no MIDI output (the synth did not get E020)", [] { return Q_SND[5][19].Data == Q_SND[4][3].Data; }},
        {"load a sound file into A010", [] { QMODE = 0; select(0, 9); },
         [] { Menu_Module::EditorAction(Actions::LoadSoundFile); },
         "Not sent: no MIDI output (the synth did not get A010)", [&] { return Q_SND[0][9].Data == c006; }},
        {"rename X100", [&] { soundScreen(); select(3, 99); },
         [] {
             // The rename opens its dialog, and rename() then fills it in and confirms.
             Menu_Module::EditorAction(Actions::RenameSound);
             rename("Renamed");
         },
         "Not sent: no MIDI output (the synth did not get X100)",
         [] { return Q_SND[3][99].Name() == QByteArray("Renamed         "); }},
        {"paste a multi into X005",
         [&] {
             multiScreen();
             Cur_MBn = 0;
             Cur_MPr = 2;
             Menu_Module::EditorAction(Actions::CopyMulti);
             Cur_MBn = 1;
             // Multi bank 1, program 4 is shown as X005.
             Cur_MPr = 4;
         },
         [] { Menu_Module::EditorAction(Actions::PasteMulti); },
         "Not sent: no MIDI output (the synth did not get multi X005)",
         [] { return Q_MLT[1][4].Data == Q_MLT[0][2].Data; }},
        {"paste a sound into the edit buffer",
         [&] {
             soundScreen();
             select(2, 5);
             Menu_Module::EditorAction(Actions::CopySound);
             select(0, 0);
             // Opening the edit screen makes the paste go into the edit buffer rather than a bank
             // slot, so the status line names no program.
             Menu_Module::EditorAction(Actions::SoundEditScreen);
         },
         [] { Menu_Module::EditorAction(Actions::PasteSound); }, "Not sent: no MIDI output",
         [&] { return Q___FIX::Collect_SND() == c006; }},
        {"paste a drum map into the drum-map edit buffer",
         [&] {
             soundScreen();
             select(4, 3);
             Menu_Module::EditorAction(Actions::CopySound);
             // The copied slot is a drum map, so the paste goes to the drum-map edit buffer.
             Menu_Module::EditorAction(Actions::SoundEditScreen);
         },
         [] { Menu_Module::EditorAction(Actions::PasteSound); }, "Not sent: no MIDI output",
         [] { return Q_Declar::eQ_DRM.Data == Q_SND[4][3].Data; }},
        {"paste a multi into the multi edit buffer",
         [&] {
             multiScreen();
             Cur_MBn = 0;
             Cur_MPr = 2;
             Menu_Module::EditorAction(Actions::CopyMulti);
             // With the multi edit screen open, PasteMulti fills the multi editor, which
             // Collect_MLT reads back.
             Menu_Module::EditorAction(Actions::MultiEditScreen);
         },
         [] { Menu_Module::EditorAction(Actions::PasteMulti); }, "Not sent: no MIDI output",
         [] { return Q_Multi::Collect_MLT() == Q_MLT[0][2].Data; }},
        {"rename multi A001",
         [&] {
             multiScreen();
             Cur_MBn = 0;
             Cur_MPr = 0;
         },
         [] {
             Menu_Module::EditorAction(Actions::RenameMulti);
             rename("Renamed");
         },
         "Not sent: no MIDI output (the synth did not get multi A001)",
         [] { return Q_MLT[0][0].Name() == QByteArray("Renamed         "); }},
    };

    // The copies include the saved-file state and the seeded data, and each case starts again from
    // them.
    const auto sounds = Q_SND;
    const auto multis = Q_MLT;
    // The output runs come first because closeOutput is not undone inside this loop.
    for (const bool output : {true, false}) {
        if (!output)
            closeOutput();
        for (const Case& c : cases) {
            SCOPED_TRACE(std::string(c.what) + (output ? " with an output" : " without an output"));
            Q_SND = sounds;
            Q_MLT = multis;
            c.prepare();
            clearSent();
            // The status line is cleared so that text left by an earlier case cannot match.
            Win::QMain().StatA()->clear();
            c.act();
            EXPECT_TRUE(c.kept());
            if (output) {
                EXPECT_FALSE(sentRaw().empty());
                // With an output, something reaches the synth and the status line stays empty.
                EXPECT_EQ(status(), QString());
            } else {
                EXPECT_TRUE(sentRaw().empty());
                EXPECT_EQ(status(), c.status);
            }
        }
    }
    // No case shows a message box, because the failure is reported only in the status line.
    EXPECT_TRUE(told.isEmpty());
}

TEST_F(WritesWithoutOutput, WriteSoundKeepsItsDialogAndChangesNothing)
{
    QMODE = 0;
    select(1, 4);
    CUR_INS = 0;
    // The bank sound is loaded into the editor without sending, so the write starts from a known
    // edited name.
    Menu_Module::Edit_Sound_Buffer(Q_SND[1][4], false); // the sound being edited
    const QByteArray bankBefore = Q_SND[1][4].Data;
    const QByteArray nameBefore = WriteSound::EditedName();
    closeOutput();
    clearSent();
    Menu_Module::EditorAction(Actions::WriteSound);
    writesnd& d = Win::writesnd();
    ASSERT_TRUE(d.isVisible());
    // The bank combo starts at index 1.
    EXPECT_EQ(d.Combo2()->currentIndex(), 1);
    d.sper()->setText("Other");
    // PushButton2 confirms the write after the target name has been changed.
    QTest::mouseClick(d.PushButton2(), Qt::LeftButton);
    // The write reports the missing output through a message rather than through the status line.
    EXPECT_EQ(told, QStringList{"Not sent: no MIDI output"});
    EXPECT_TRUE(d.isVisible()); // with the user's choice, to write again once an output is chosen
    EXPECT_EQ(d.sper()->text(), "Other");
    // Neither the bank slot nor the edited name changes, and nothing is sent.
    EXPECT_EQ(Q_SND[1][4].Data, bankBefore);
    EXPECT_EQ(WriteSound::EditedName(), nameBefore);
    EXPECT_TRUE(sentRaw().empty());
}

} // namespace
} // namespace editing
