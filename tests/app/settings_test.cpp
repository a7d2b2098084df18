/*
 * Checks the settings file at App_Module::settingsPath, a 25-line text file headed "[Tessaly]"
 * with one global setting per line. ReadWriteIni with "W" writes the globals and with "R" reads
 * them back, and applySettingsLines applies a list of lines directly. The tests cover the round
 * trip, per-line parsing with clamps and fallbacks, short, overlong, garbage and missing files,
 * and a failed write.
 */
#include <QDir>
#include <QFile>

#include "AppFixture.h"

namespace {

class SettingsTest : public AppTest {
protected:
    void writeFile(const QByteArray& contents)
    {
        // Opening WriteOnly truncates the file; the contents are on disk once f closes at the end
        // of the function.
        QFile f(App_Module::settingsPath());
        ASSERT_TRUE(f.open(QIODevice::WriteOnly));
        f.write(contents);
    }
    // A file in the written layout with one line replaced.
    static QStringList linesWith(int line, const QString& text)
    {
        QStringList lines(25);
        lines[0] = QStringLiteral("[Tessaly]");
        lines[8] = QStringLiteral("15");
        lines[line] = text;
        return lines;
    }
};

TEST_F(SettingsTest, WrittenFileReadsBackTheSameSettings)
{
    // Every written global gets a distinctive value, including a negative MDinVal and a path with
    // a space and a non-ASCII letter, and is reset or cleared before the read so each checked
    // value must come from the file.
    sss[1] = QStringLiteral("reserved one");
    sss[2] = QStringLiteral("reserved two");
    MDinVal = -3;
    MDoutVal = 4;
    MDkbdVal = 5;
    QMODE = 1;
    Q_Synth = 16;
    Dev_Num = 17;
    MidiVolume = 90;
    Midi_CH = 9;
    NoInI = 1;
    TimeIntS = 11;
    TimeIntM = 12;
    TimeIntTS = 13;
    TimeIntTM = 14;
    CubasePatchFileName = QStringLiteral("/home/me/Q patches ü.txt");
    PathcScriptOption = QStringLiteral("opt");
    CakePatchFileName = QStringLiteral("/tmp/cake.ins");
    PF_NEWPIANO = 0;
    PF_CKEY = 1;
    PF_LIBSAVE = 0;
    MDkbd_ON = true;
    ASSERT_TRUE(App_Module::ReadWriteIni(QStringLiteral("W")));

    QFile f(App_Module::settingsPath());
    ASSERT_TRUE(f.open(QIODevice::ReadOnly));
    const QList<QByteArray> lines = f.readAll().split('\n');
    ASSERT_EQ(lines.size(), 26); // 25 lines, each ended by a line break
    EXPECT_EQ(lines[0], "[Tessaly]");
    EXPECT_EQ(lines[6], "");
    EXPECT_EQ(lines[10], "");
    EXPECT_EQ(lines[24], "1");

    resetGlobals();
    MDinVal = MDoutVal = MDkbdVal = TimeIntS = TimeIntM = TimeIntTS = TimeIntTM = 0;
    CubasePatchFileName.clear();
    PathcScriptOption.clear();
    CakePatchFileName.clear();
    MDkbd_ON = false;
    App_Module::ReadWriteIni(QStringLiteral("R"));
    EXPECT_EQ(sss[1], QStringLiteral("reserved one"));
    EXPECT_EQ(sss[2], QStringLiteral("reserved two"));
    EXPECT_EQ(MDinVal, -3);
    EXPECT_EQ(MDoutVal, 4);
    EXPECT_EQ(MDkbdVal, 5);
    EXPECT_EQ(QMODE, 1);
    EXPECT_EQ(Q_Synth, 16);
    EXPECT_EQ(Dev_Num, 17);
    EXPECT_EQ(MidiVolume, 90);
    EXPECT_EQ(Midi_CH, 9);
    EXPECT_EQ(NoInI, 1);
    EXPECT_EQ(TimeIntS, 11);
    EXPECT_EQ(TimeIntM, 12);
    EXPECT_EQ(TimeIntTS, 13);
    EXPECT_EQ(TimeIntTM, 14);
    EXPECT_EQ(CubasePatchFileName, QStringLiteral("/home/me/Q patches ü.txt"));
    EXPECT_EQ(PathcScriptOption, QStringLiteral("opt"));
    EXPECT_EQ(CakePatchFileName, QStringLiteral("/tmp/cake.ins"));
    EXPECT_EQ(PF_NEWPIANO, 0);
    EXPECT_EQ(PF_CKEY, 1);
    EXPECT_EQ(PF_LIBSAVE, 0);
    EXPECT_TRUE(MDkbd_ON);
}

TEST_F(SettingsTest, EachLineIsReadDefensively)
{
    struct Case {
        int line;
        const char* text;
        int* global;
        int expected;
    };
    // Each case replaces one line of a fresh linesWith file. Q_Synth takes only 0, 15 or 16,
    // anything else giving 0; other values are clamped (200 to 127, 16 to 15, 500 to 100),
    // decimals cut toward zero (7.9 to 7, -7.9 to -7), trailing letters after leading spaces
    // skipped (" 5x" to 5), and an overflowing NoInI stops at 2147483647.
    const Case cases[] = {
        {8, "16", &Q_Synth, 16},  {8, "15", &Q_Synth, 15},   {8, "0", &Q_Synth, 0},      {8, "15.5", &Q_Synth, 0},
        {8, "17", &Q_Synth, 0},   {8, "abc", &Q_Synth, 0},   {8, "", &Q_Synth, 0},       {7, "2", &QMODE, 1},
        {7, "-1", &QMODE, 0},     {7, "1", &QMODE, 1},       {9, "200", &Dev_Num, 127},  {9, "-4", &Dev_Num, 0},
        {9, " 5x", &Dev_Num, 5},  {12, "16", &Midi_CH, 15},  {12, "3", &Midi_CH, 3},    {3, "7.9", &MDinVal, 7},
        {3, "-7.9", &MDinVal, -7}, {14, "500", &TimeIntS, 100}, {22, "5", &PF_CKEY, 1}, {23, "-2", &PF_LIBSAVE, 0},
        {13, "99999999999", &NoInI, 2147483647},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << "line " << c.line << " = \"" << c.text << '"');
        App_Module::applySettingsLines(linesWith(c.line, QString::fromLatin1(c.text)));
        EXPECT_EQ(*c.global, c.expected);
    }

    App_Module::applySettingsLines(linesWith(24, QStringLiteral("2")));
    EXPECT_TRUE(MDkbd_ON);
    EXPECT_TRUE(App_Module::settingsText().endsWith("\n1\n"));
    App_Module::applySettingsLines(linesWith(24, QStringLiteral("0")));
    EXPECT_FALSE(MDkbd_ON);
}

TEST_F(SettingsTest, MissingFileKeepsEverySetting)
{
    PF_CKEY = PF_LIBSAVE = 1;
    Dev_Num = 3;
    // With no file present the read changes nothing: the values set just before it stay, and the
    // model stays 0.
    App_Module::ReadWriteIni(QStringLiteral("R"));
    EXPECT_EQ(Q_Synth, 0);
    EXPECT_EQ(PF_CKEY, 1);
    EXPECT_EQ(PF_LIBSAVE, 1);
    EXPECT_EQ(Dev_Num, 3);
}

// A short file, or lines that hold no number, keep the values the editor starts with:
// a damaged file must not switch off the saving of the library.
TEST_F(SettingsTest, ShortFileKeepsTheStartValuesOfMissingLines)
{
    PF_CKEY = PF_LIBSAVE = 1;
    Midi_CH = 2;
    CubasePatchFileName = QStringLiteral("/kept");
    writeFile("[Tessaly]\n\n\n1\n2\n3\n\n1\n16\n4\n");
    App_Module::ReadWriteIni(QStringLiteral("R"));
    EXPECT_EQ(Q_Synth, 16);
    EXPECT_EQ(Dev_Num, 4);
    EXPECT_EQ(QMODE, 1);
    EXPECT_EQ(PF_CKEY, 1);
    EXPECT_EQ(PF_LIBSAVE, 1);
    EXPECT_EQ(Midi_CH, 2);
    EXPECT_EQ(CubasePatchFileName, QStringLiteral("/kept"));

    writeFile("[Tessaly]\n\n\n1\n2\n3\n\n1\n16\n4\n\n\nx\n\n\n\n\n\n\n\n\n\n\n\n");
    App_Module::ReadWriteIni(QStringLiteral("R"));
    EXPECT_EQ(PF_LIBSAVE, 1);
    EXPECT_EQ(Midi_CH, 2);
    EXPECT_TRUE(CubasePatchFileName.isEmpty()); // the line is there, empty
}

TEST_F(SettingsTest, OverLongLinesAreCut)
{
    QByteArray text = "[Tessaly]\n" + QByteArray(3 * 1024 * 1024, 'x') + "\n\n0\n0\n0\n\n0\n15\n7\n";
    writeFile(text);
    App_Module::ReadWriteIni(QStringLiteral("R"));
    EXPECT_EQ(sss[1].size(), 4096);
    EXPECT_EQ(Q_Synth, 15);
    EXPECT_EQ(Dev_Num, 7);
    EXPECT_LT(App_Module::settingsText().size(), 5000);
}

TEST_F(SettingsTest, LongFileIsReadForItsFirstLines)
{
    QByteArray text = "[Tessaly]\n\n\n0\n0\n0\n\n0\n15\n7\n";
    for (int i = 10; i < 60; ++i)
        text += "1\n";
    writeFile(text);
    App_Module::ReadWriteIni(QStringLiteral("R"));
    EXPECT_EQ(Q_Synth, 15);
    EXPECT_EQ(Dev_Num, 7);
    EXPECT_EQ(sss[40], QStringLiteral("1"));
}

TEST_F(SettingsTest, GarbageFileGivesNoModel)
{
    QByteArray junk;
    // Whatever these 4000 bytes hold, no model is set and Dev_Num and Midi_CH stay within their
    // ranges.
    for (int i = 0; i < 4000; ++i)
        junk += char((i * 37) % 256);
    writeFile(junk);
    App_Module::ReadWriteIni(QStringLiteral("R"));
    EXPECT_EQ(Q_Synth, 0);
    EXPECT_GE(Dev_Num, 0);
    EXPECT_LE(Dev_Num, 127);
    EXPECT_GE(Midi_CH, 0);
    EXPECT_LE(Midi_CH, 15);
}

TEST_F(SettingsTest, FailedWriteIsReportedAndKeepsThePreviousFile)
{
    writeFile("[Tessaly]\nold\n");
    // The folder cannot take the temporary file the save goes through.
    QFile::setPermissions(dir_.path(), QFileDevice::ReadOwner | QFileDevice::ExeOwner);
    // Probes whether the permission change took effect by creating a file in the same folder.
    const bool canStillWrite = QFile(dataPath(QStringLiteral("probe"))).open(QIODevice::WriteOnly);
    if (canStillWrite) {
        // Running as root: make the target a folder instead, which no save can replace.
        QFile::setPermissions(dir_.path(), QFileDevice::ReadOwner | QFileDevice::WriteOwner | QFileDevice::ExeOwner);
        QFile::remove(App_Module::settingsPath());
        QDir().mkdir(App_Module::settingsPath());
    }
    QString why;
    EXPECT_FALSE(App_Module::ReadWriteIni(QStringLiteral("W"), &why));
    EXPECT_FALSE(why.isEmpty());
    // Permissions are restored before the check so the old file can be read back.
    QFile::setPermissions(dir_.path(), QFileDevice::ReadOwner | QFileDevice::WriteOwner | QFileDevice::ExeOwner);
    if (!canStillWrite) {
        QFile f(App_Module::settingsPath());
        ASSERT_TRUE(f.open(QIODevice::ReadOnly));
        // The failed save must leave the earlier contents byte for byte.
        EXPECT_EQ(f.readAll(), "[Tessaly]\nold\n");
    }
}

} // namespace
