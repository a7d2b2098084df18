/*
 * Saving and loading one program through single files: a file holds a zero byte, the opening
 * marker, one 384-byte image and the closing marker, with .q_s for sounds and .q_d for drum maps.
 * dialogAnswers answers the file dialogs in order, dialogs records each one shown, and the
 * FileHooks callbacks collect what is sent to the synth.
 */
#include "FilesFixture.h"

using namespace files_test;
using namespace Public_Properties_Module;

class SingleFiles : public FilesTest {};

TEST_F(SingleFiles, SoundSavesUnderItsNameAndLoadsIntoCurrentProgram)
{
    fillBanks();
    // The name's trailing spaces are dropped from the suggested file name and from the dialog
    // title.
    Q_SND[1][17].SetName("Warm Pad        ");
    const QByteArray saved = Q_SND[1][17].Data;
    Cur_SBn = 1;
    Cur_SPr = 17;
    // The answer has no extension; the save adds .q_s.
    dialogAnswers.push_back(path("Warm Pad"));
    File_Module::Save_Sound_Single();
    ASSERT_EQ(dialogs.size(), 1);
    EXPECT_EQ(dialogs[0].suggestedName, "Warm Pad");
    EXPECT_EQ(dialogs[0].title, "Save -Q- Sound: [Warm Pad]");
    const QByteArray file = readAll(path("Warm Pad.q_s"));
    EXPECT_EQ(file, QByteArray(1, '\0') + "Q Single Sound XXXX>" + saved + "<Q Single Sound XXXX");

    // Loading goes into the current program, not the one the file came from, and is sent once with
    // that bank and program.
    Cur_SBn = 2;
    Cur_SPr = 40;
    struct Written {
        QByteArray data;
        int bank, program;
    };
    QList<Written> writes;
    FileHooks::WriteSound = [&](const mQ_SND& r, int b, int p) { writes << Written{r.Data, b, p}; };
    dialogAnswers.push_back(path("Warm Pad.q_s"));
    File_Module::Load_Sound_Single_As();
    EXPECT_EQ(Q_SND[2][40].Data, saved);
    EXPECT_EQ(Q_SND[2][40].Type, 0);
    ASSERT_EQ(writes.size(), 1);
    EXPECT_EQ(writes[0].bank, 2);
    EXPECT_EQ(writes[0].program, 40);
    EXPECT_EQ(writes[0].data, saved);
}

TEST_F(SingleFiles, DrumMapUsesItsOwnDialogSectionAndSend)
{
    fillBanks();
    Cur_SBn = 4;
    Cur_SPr = 2;
    const QByteArray saved = Q_SND[4][2].Data;
    dialogAnswers.push_back(path("kit"));
    File_Module::Save_Sound_Single();
    EXPECT_EQ(readAll(path("kit.q_d")), QByteArray(1, '\0') + "Q Single Drum Map X>" + saved + "<Q Single Drum Map X");

    QList<QPair<int, int>> drumWrites;
    FileHooks::WriteDrum = [&](const mQ_SND& r, int b, int p) {
        EXPECT_EQ(r.Type, 1);
        drumWrites << qMakePair(b, p);
    };
    // The drum hook gets bank 1 for current bank 5 and checks that the record is typed as a drum
    // map.
    Cur_SBn = 5;
    Cur_SPr = 7;
    dialogAnswers.push_back(path("kit.q_d"));
    File_Module::Load_Sound_Single_As();
    EXPECT_EQ(dialogs.last().title, "Load Single -Q- Drum Map");
    EXPECT_EQ(Q_SND[5][7].Data, saved);
    EXPECT_EQ(Q_SND[5][7].Type, 1);
    EXPECT_EQ(Q_SND[5][7].Name(), saved.mid(368, 16));
    EXPECT_EQ(drumWrites, (QList<QPair<int, int>>{{1, 7}}));
}

TEST_F(SingleFiles, WrongOrShortSectionChangesAndSendsNothing)
{
    fillBanks();
    int sends = 0;
    FileHooks::WriteSound = [&](const mQ_SND&, int, int) { ++sends; };
    FileHooks::WriteDrum = [&](const mQ_SND&, int, int) { ++sends; };
    // A sound section under a .q_d name, loaded into drum bank 4, and an image one byte short are
    // both refused.
    writeAll(path("sound.q_d"), QByteArray(1, '\0') + "Q Single Sound XXXX>" + image(1) + "<Q Single Sound XXXX");
    writeAll(path("short.q_s"), QByteArray(1, '\0') + "Q Single Sound XXXX>" + image(1).left(383) + "<Q Single Sound XXXX");
    // A copy of every bank, compared after both loads to show nothing changed.
    const auto before = Q_SND;

    Cur_SBn = 4;
    ZAV_FileM_Module::FILEMANFileName = path("sound.q_d");
    File_Module::Load_Sound_Single(4, 0);
    ZAV_FileM_Module::FILEMANFileName = path("short.q_s");
    File_Module::Load_Sound_Single(0, 0);
    EXPECT_EQ(Q_SND, before);
    EXPECT_EQ(sends, 0);
}

TEST_F(SingleFiles, TargetIsFixedBeforeTheDialogOpens)
{
    fillBanks();
    const QByteArray replacement = image(777);
    writeAll(path("one.q_s"), QByteArray(1, '\0') + "Q Single Sound XXXX>" + replacement + "<Q Single Sound XXXX");
    Cur_SBn = 1;
    Cur_SPr = 3;
    // The target is read before the dialog opens, so changing the current bank and program inside
    // the dialog must not move the load.
    ZAV_FileM_Module::setDialogHook([&](const ZAV_FileM_Module::DialogRequest&) {
        Cur_SBn = 4; // a drum bank arrives over MIDI while the dialog is open
        Cur_SPr = 9;
        return std::optional<QString>(path("one.q_s"));
    });
    File_Module::Load_Sound_Single_As();
    EXPECT_EQ(Q_SND[1][3].Data, replacement);
    EXPECT_NE(Q_SND[4][9].Data, replacement);
}

TEST_F(SingleFiles, MultiArrangementCommandsOpenTheirWindows)
{
    QString loaded;
    int saveShown = 0;
    // Load passes the chosen path to its hook; save only shows its window.
    FileHooks::LoadMultiArrangement = [&](const QString& p) { loaded = p; };
    FileHooks::SaveMultiArrangement = [&] { ++saveShown; };
    dialogAnswers.push_back(path("live._qm"));
    File_Module::Load_Multi_Single_As();
    File_Module::Save_Multi_Single_As();
    EXPECT_EQ(loaded, path("live._qm"));
    EXPECT_EQ(saveShown, 1);
}
