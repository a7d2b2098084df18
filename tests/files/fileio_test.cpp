/*
 * Tests the whole-file helpers and the file dialog setup of ZAV_FileM_Module. Save_Settings writes
 * a zero byte before the data, while Save_Settings_0 writes the data alone. Load_File returns what
 * is on disk byte for byte, or an empty array when it cannot read a file. A failed write reports a
 * reason and keeps the old file. Set_FileDial picks the extension, filter and title for each
 * dialog kind, and ShowMeOpen uses them to fix the chosen name's extension and ask about replacing
 * a file.
 */
#include "FilesFixture.h"

#include <QDir>
#include <csignal>
#include <cstring>
#include <sys/resource.h>

using namespace files_test;
using namespace ZAV_FileM_Module;

class WholeFile : public FilesTest {};

TEST_F(WholeFile, WritersAndReaderKeepBytesExactly)
{
    ASSERT_TRUE(Save_Settings(path("a"), "ABC"));
    ASSERT_TRUE(Save_Settings_0(path("b"), "ABC"));
    EXPECT_EQ(readAll(path("a")), QByteArray("\0ABC", 4));
    EXPECT_EQ(readAll(path("b")), QByteArray("ABC"));
    // Load_File keeps the lead byte; stripping it is left to the caller.
    EXPECT_EQ(Load_File(path("a")), QByteArray("\0ABC", 4));

    // CR-LF, a zero, 0xFF and 0x1A are bytes a text-mode write or read could alter, so passing
    // them through shows both sides work in binary.
    const QByteArray binary = QByteArray("\r\n\0\xff\x1a", 5);
    ASSERT_TRUE(Save_Settings_0(path("b"), binary)); // replaces
    EXPECT_EQ(Load_File(path("b")), binary);

    writeAll(path("empty"), {});
    EXPECT_TRUE(Load_File(path("empty")).isEmpty());
    EXPECT_TRUE(Load_File(path("missing")).isEmpty());
    // An empty file, a missing file and a folder all give an empty array, so a caller cannot tell
    // them apart by the result.
    EXPECT_TRUE(Load_File(dir.path()).isEmpty()); // a folder
}

TEST_F(WholeFile, FailedWriteKeepsOldFileAndIsTold)
{
    writeAll(path("blocker"), "I am a file");
    const QString impossible = path("blocker") + "/x.qbs"; // parent is not a folder
    // The parent path is a regular file, so the new file cannot be created; the result has ok
    // false and a non-empty error.
    const WriteResult r = Save_Settings(impossible, "data");
    EXPECT_FALSE(r.ok);
    EXPECT_FALSE(r.error.isEmpty());

    // SaveReporting attempts the same write but also tells the user once, naming the file.
    EXPECT_FALSE(SaveReporting(impossible, "data"));
    ASSERT_EQ(told.size(), 1);
    EXPECT_TRUE(told[0].contains("x.qbs"));
    EXPECT_EQ(readAll(path("blocker")), QByteArray("I am a file"));
}

// A write the system cuts short (here the file-size limit, as a full disk would) fails
// with the system's own reason, not with the text of the cancelled save, and the old
// file stays.
TEST_F(WholeFile, WriteCutShortBySystemGivesItsReasonAndKeepsTheOldFile)
{
    writeAll(path("qdata.dat"), "old contents");
    rlimit saved{};
    ASSERT_EQ(::getrlimit(RLIMIT_FSIZE, &saved), 0);
    // SIGXFSZ is ignored so that passing the size limit makes the write fail with EFBIG instead of
    // ending the process.
    const auto oldSignal = std::signal(SIGXFSZ, SIG_IGN);
    rlimit small = saved;
    // A 64 KiB limit is below the 200 KiB written, so the write is cut short.
    small.rlim_cur = 64 * 1024;
    ASSERT_EQ(::setrlimit(RLIMIT_FSIZE, &small), 0);
    const WriteResult r = Save_Settings(path("qdata.dat"), QByteArray(200 * 1024, 'x'));
    ::setrlimit(RLIMIT_FSIZE, &saved);
    // Both the size limit and the signal handling are restored right after the write, before any
    // check can stop the test.
    std::signal(SIGXFSZ, oldSignal);

    EXPECT_FALSE(r.ok);
    EXPECT_EQ(r.error, QString::fromLocal8Bit(std::strerror(EFBIG)));
    EXPECT_EQ(readAll(path("qdata.dat")), QByteArray("old contents"));
    EXPECT_EQ(QDir(dir.path()).entryList(QDir::Files), QStringList{"qdata.dat"}); // no temporary left
}

class Dialogs : public FilesTest {};

TEST_F(Dialogs, KindsSetExtensionFilterAndTitle)
{
    using namespace Public_Properties_Module;
    // The current sound is bank 2 program 5 and the current multi is bank 1 program 9; their names
    // appear in the save titles.
    mQ_SND snd;
    snd.Data = image(1);
    snd.SetName("  Pad  Lead     ");
    Q_SND[2][5] = snd;
    Cur_SBn = 2;
    Cur_SPr = 5;
    mQ_MLT mlt;
    mlt.Data = image(2);
    mlt.SetName(" Live Set");
    Q_MLT[1][9] = mlt;
    Cur_MBn = 1;
    Cur_MPr = 9;

    struct Case {
        int kind;
        const char* ext;
        const char* title;
    } cases[] = {
        {1, ".q_s", "Load Single -Q- Sound"},
        {2, ".q_s", "Save -Q- Sound: [Pad  Lead]"},
        {3, "._qm", "Load -Q- Multi Arrangement"},
        {4, "._qm", "Save -Q- Multi: [Live Set]  Multi Arrangement"},
        {5, ".qbs", "Load Sound Bank"},
        {6, ".qbs", "Save -Q- Sound Banks"},
        {7, ".qbm", "Load Multi Bank"},
        {8, ".qbm", "Save -Q- Multi Bank"},
        {9, ".qls", "Load Sound Library"},
        {10, ".qls", "Save -Q- Sound Library"},
        {20, ".__q", "Load -Q- Data"},
        {21, ".__q", "Save -Q- Data"},
        {22, ".q_d", "Save -Q-  Drum Map: [Pad  Lead]"},
        {SingleDrumLoad, ".q_d", "Load Single -Q- Drum Map"},
    };
    // The filter is "application/tessaly " plus the extension without its dot. The title shows the
    // current name trimmed at both ends but with its inner spaces kept, as in "[Pad  Lead]".
    for (const auto& c : cases) {
        Set_FileDial(c.kind, "given");
        EXPECT_EQ(FILEMANFileName, "given");
        EXPECT_EQ(FILEMANDefaultExt, c.ext) << c.kind;
        EXPECT_EQ(FILEMANFilter, QString("application/tessaly ") + (c.ext + 1)) << c.kind;
        EXPECT_EQ(FILEMANDialogTitle, c.title) << c.kind;
    }

    Set_FileDial(5, "");
    // An unknown kind sets only the file name, leaving the extension and title from the previous
    // call.
    Set_FileDial(99, "other");
    EXPECT_EQ(FILEMANFileName, "other");
    EXPECT_EQ(FILEMANDefaultExt, ".qbs");
    EXPECT_EQ(FILEMANDialogTitle, "Load Sound Bank");
}

TEST_F(Dialogs, SaveAlwaysEndsInDefaultExtensionOpenRefusesOthers)
{
    // On save, the default extension is appended unless the name already ends in it, compared
    // without case, so "bank.qbm" becomes "bank.qbm.qbs".
    Set_FileDial(SoundBankSave, "");
    struct Case {
        QString chosen;
        QString expected;
    } saves[] = {
        {path("bank"), path("bank.qbs")},
        {path("bank.QbS"), path("bank.QbS")},
        {path("bank.qbm"), path("bank.qbm.qbs")},
    };
    for (const auto& c : saves) {
        dialogAnswers.push_back(c.chosen);
        EXPECT_TRUE(ShowMeOpen(Save, "proposed"));
        EXPECT_EQ(FILEMANFileName, c.expected);
    }
    // The dialog received the proposed name, the save mode and the sound-bank filter text.
    EXPECT_EQ(dialogs.last().suggestedName, "proposed");
    EXPECT_TRUE(dialogs.last().save);
    EXPECT_EQ(dialogs.last().filter, "Sound bank (*.qbs)");

    // On open, the suggested name is not passed on. A name with the wrong extension is refused
    // without a message, while a matching extension in any case is accepted.
    Set_FileDial(SoundBankLoad, "");
    dialogAnswers.push_back(path("x.QBS"));
    EXPECT_TRUE(ShowMeOpen(Open, "ignored"));
    EXPECT_TRUE(dialogs.last().suggestedName.isEmpty());
    dialogAnswers.push_back(path("x.qbm"));
    EXPECT_FALSE(ShowMeOpen(Open, ""));
    EXPECT_TRUE(told.isEmpty());

    Set_FileDial(SoundBankLoad, "");
    // An empty answer is a cancel: ShowMeOpen returns false and clears FILEMANFileName.
    dialogAnswers.push_back(QString());
    EXPECT_FALSE(ShowMeOpen(Open, ""));
    EXPECT_TRUE(asked.isEmpty()); // no file of an appended name existed
    EXPECT_EQ(FILEMANFileName, "");
    EXPECT_FALSE(ShowMeOpen(Save, "")); // cancelled save
}

TEST_F(Dialogs, AnExistingFileOfTheAppendedNameIsReplacedOnlyWhenTheUserSaysSo)
{
    // The save dialog asked about the name as typed; the name the extension makes is asked
    // about here. A name that already ends right was the dialog's to ask about.
    writeAll(path("bank.qbs"), "old");
    // Each case gives the name typed, the answer to the replace question, whether ShowMeOpen
    // succeeds, and how many questions it asks.
    struct Case {
        QString chosen;
        bool yes;
        bool saved;
        int questions;
    } cases[] = {
        {path("bank"), true, true, 1},
        {path("bank"), false, false, 1},
        {path("bank.qbs"), false, true, 0},
        {path("fresh"), false, true, 0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.chosen.toStdString());
        asked.clear();
        askAnswer = c.yes;
        Set_FileDial(SoundBankSave, "");
        dialogAnswers.push_back(c.chosen);
        EXPECT_EQ(ShowMeOpen(Save, "proposed"), c.saved);
        EXPECT_EQ(asked.size(), c.questions);
        if (c.questions) {
            EXPECT_TRUE(asked[0].contains("\"bank.qbs\" already exists")) << asked[0].toStdString();
        }
    }
    // ShowMeOpen only chooses the name, so the existing file is not written here.
    EXPECT_EQ(readAll(path("bank.qbs")), "old");
}
