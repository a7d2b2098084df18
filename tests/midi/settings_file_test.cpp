/*
 * Tests the MIDI settings file that ReadWriteMidi("W") writes and ReadWriteMidi("R") reads back:
 * three port numbers, three port names, then 18 on/off flag lines, 24 lines in all. The fixture
 * points QFORGE_DATA_DIR at a fresh temporary directory and resets every one of those globals
 * before each test. The tests cover a full round trip, missing, short and overlong files, how
 * number and flag lines are parsed, a failed write, and a port name that holds a newline.
 */
#include <gtest/gtest.h>

#include <QFile>
#include <QTemporaryDir>

#include "midi/port/Midi_Module.h"

using namespace Midi_Module;

namespace {

bool* const AllFlags[] = {&MI_ClockOn, &MI_Update, &VF_SysexOn, &VF_CCOn, &VF_ClockOn, &VF_NoteOn,
                          &VF_PRGOn, &VFO_CCOn, &VFO_ClockOn, &VFO_NoteOn, &VFO_SysexOn, &MC_CCOn,
                          &MC_PrgOn, &MC_ClockOn, &MC_NoteOn, &MC_SysexOn, &VFO_MidiINOn, &VF_Update};

class SettingsFile : public ::testing::Test {
protected:
    void SetUp() override
    {
        // The settings path then resolves inside this test's own directory, so ReadWriteMidi,
        // writeFile and readFile all touch the same throwaway file.
        qputenv("QFORGE_DATA_DIR", dir.path().toUtf8());
        // SetUp is also called in the middle of a test to wipe the values before a read-back, so
        // it must reset every value the file holds.
        MIDI_IN_NUMBER = MIDI_OUT_NUMBER = MIDI_KBD_NUMBER = 0;
        MIDI_IN_STRING = MIDI_OUT_STRING = MIDI_KBD_STRING = "";
        for (bool* flag : AllFlags)
            *flag = false;
    }
    // Unsetting keeps the temporary path from leaking into later test suites.
    void TearDown() override { qunsetenv("QFORGE_DATA_DIR"); }

    // WriteOnly truncates, so each call replaces the whole file; a failed ASSERT returns from this
    // helper only.
    void writeFile(const QByteArray& text)
    {
        QFile file(SettingsFilePath());
        ASSERT_TRUE(file.open(QIODevice::WriteOnly));
        file.write(text);
    }
    QByteArray readFile()
    {
        QFile file(SettingsFilePath());
        // A missing file gives an empty array, so line counts come out as 0.
        return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
    }

    QTemporaryDir dir;
};

TEST_F(SettingsFile, WriteThenReadGivesBackEveryValue)
{
    MIDI_IN_NUMBER = 2;
    MIDI_OUT_NUMBER = -1;
    MIDI_KBD_NUMBER = 7;
    MIDI_IN_STRING = "Synth:Synth MIDI 1";
    MIDI_KBD_STRING = "Keys:Keys Port";
    MIDI_OUT_STRING = "Synth:Synth MIDI 1 (out)";
    // Alternate the flags so a swapped pair of lines shows.
    for (int i = 0; i < 18; ++i)
        *AllFlags[i] = i % 2 == 0;
    // 24 newlines are 6 port lines plus 18 flags, and the prefix shows flag 0 as "on" and flag 1
    // as "off".
    ASSERT_TRUE(ReadWriteMidi("W"));
    EXPECT_EQ(readFile().count('\n'), 24);
    EXPECT_TRUE(readFile().startsWith("2\n-1\n7\nSynth:Synth MIDI 1\nKeys:Keys Port\nSynth:Synth MIDI 1 (out)\non\noff\n"));

    // The file is kept; only the globals are reset before reading.
    SetUp();
    ReadWriteMidi("R");
    EXPECT_EQ(MIDI_IN_NUMBER, 2);
    EXPECT_EQ(MIDI_OUT_NUMBER, -1);
    EXPECT_EQ(MIDI_KBD_NUMBER, 7);
    EXPECT_EQ(MIDI_IN_STRING, "Synth:Synth MIDI 1");
    EXPECT_EQ(MIDI_KBD_STRING, "Keys:Keys Port");
    EXPECT_EQ(MIDI_OUT_STRING, "Synth:Synth MIDI 1 (out)");
    for (int i = 0; i < 18; ++i)
        EXPECT_EQ(*AllFlags[i], i % 2 == 0) << "flag on line " << 7 + i;
}

TEST_F(SettingsFile, NoFileLeavesTheValuesAndShortOrLongFilesAreReadSafely)
{
    MI_Update = true;
    MIDI_OUT_STRING = "kept";
    // With no file yet, reading must leave every value as it was.
    ReadWriteMidi("R");
    EXPECT_TRUE(MI_Update);
    EXPECT_EQ(MIDI_OUT_STRING, "kept");

    // Lines the file lacks take the starting values.
    MC_CCOn = MI_ClockOn = true;
    writeFile("3\r\n1\r\n");
    ReadWriteMidi("R");
    EXPECT_EQ(MIDI_IN_NUMBER, 3);
    EXPECT_EQ(MIDI_OUT_NUMBER, 1);
    EXPECT_EQ(MIDI_KBD_NUMBER, 0);
    EXPECT_EQ(MIDI_OUT_STRING, "");
    EXPECT_FALSE(MI_Update);
    EXPECT_FALSE(MC_CCOn);
    EXPECT_FALSE(MI_ClockOn);

    writeFile("");
    MI_Update = true;
    ReadWriteMidi("R");
    EXPECT_FALSE(MI_Update);

    // A long, garbled file: lines past 24 are ignored, junk in a line is no harm.
    QByteArray text = "1\n2\n3\n\xFF\xFE";
    // The NUL byte is appended as its own QByteArray because a string literal would end at it;
    // this garbled fourth line holds the input name.
    text += QByteArray(1, '\0') + "junk\nkbd\nout\n";
    for (int i = 0; i < 18; ++i)
        text += "on\n";
    for (int i = 0; i < 200; ++i)
        text += "off\n";
    writeFile(text);
    ReadWriteMidi("R");
    EXPECT_EQ(MIDI_OUT_STRING, "out");
    EXPECT_TRUE(VF_Update);
    EXPECT_TRUE(MC_SysexOn);

    ASSERT_TRUE(ReadWriteMidi("W"));
    EXPECT_EQ(readFile().count('\n'), 24) << "the next write keeps 24 lines";
}

TEST_F(SettingsFile, LinesAreReadAsTheyWereMeant)
{
    struct Case {
        const char* text;
        int number;
    };
    // A fraction is cut (2.9 gives 2), leading digits are kept, text without digits gives 0, and
    // an overflowing number is clamped to 2147483647.
    for (const Case& c : {Case{"-1", -1}, Case{"2.9", 2}, Case{"7abc", 7}, Case{"abc", 0}, Case{"", 0},
                          Case{"99999999999999", 2147483647}}) {
        writeFile(QByteArray(c.text) + "\n");
        ReadWriteMidi("R");
        EXPECT_EQ(MIDI_IN_NUMBER, c.number) << c.text;
    }

    struct FlagCase {
        const char* line7; // MI_ClockOn: "on" sets it, anything else leaves it
        const char* line8; // MI_Update: "off" clears it, anything else sets it
        const char* line9; // the rest: "on" sets, anything else clears
        bool clock, update, sysex;
    };
    const FlagCase flags[] = {{"ON", "OFF", "On", true, false, true},
                              {"off", "0", "yes", true, true, false},
                              {"x", "no", "1", true, true, false}};
    // Rows run in order: row 1's "ON" sets MI_ClockOn, and rows 2 and 3 then show that "off" and
    // "x" leave it true; "ON" and "OFF" show the match ignores case.
    MI_ClockOn = false;
    for (const FlagCase& c : flags) {
        writeFile(QByteArray("0\n0\n0\n\n\n\n") + c.line7 + "\n" + c.line8 + "\n" + c.line9 + "\n");
        ReadWriteMidi("R");
        EXPECT_EQ(MI_ClockOn, c.clock) << c.line7;
        EXPECT_EQ(MI_Update, c.update) << c.line8;
        EXPECT_EQ(VF_SysexOn, c.sysex) << c.line9;
    }
}

TEST_F(SettingsFile, WritingFailsCleanlyAndNamesCannotBreakLines)
{
    // The data folder can't be made (a file stands in its way): the write says so.
    writeFile("x");
    // A plain file now sits at the settings path, so a data directory beneath it cannot be
    // created.
    qputenv("QFORGE_DATA_DIR", SettingsFilePath().toUtf8() + "/sub");
    EXPECT_FALSE(ReadWriteMidi("W"));
    qputenv("QFORGE_DATA_DIR", dir.path().toUtf8());

    // The newline must be written as a space, or every line after the name would shift down by
    // one.
    MIDI_OUT_STRING = "two\nlines";
    MC_PrgOn = true;
    ASSERT_TRUE(ReadWriteMidi("W"));
    MC_PrgOn = false;
    ReadWriteMidi("R");
    EXPECT_EQ(MIDI_OUT_STRING, "two lines");
    EXPECT_TRUE(MC_PrgOn) << "the lines after the name stay in place";
}

} // namespace
