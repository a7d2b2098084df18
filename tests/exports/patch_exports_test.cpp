// The patch-name files and bank listings, byte for byte. The expected files are put
// together here line by line from the format tables, not from the builders, for a small
// fixture: named, empty, blank-padded and zero-byte names, and banks that must not appear.
#include "support/EditorTest.h"

#include "files/PatchExports.h"
#include "model/Public_Properties_Module.h"
#include "model/SafeSave.h"

#include <QDir>
#include <QFile>
#include <QTemporaryDir>
#include <gtest/gtest.h>
#include <map>
#include <vector>

using namespace Public_Properties_Module;

namespace {

using Lines = std::vector<QByteArray>;

// Ends every line, the last one too, with a lone carriage return and no line feed. An empty list
// gives an empty array, and an empty entry gives a bare "\r" line.
QByteArray joined(const Lines& lines)
{
    QByteArray out;
    for (const QByteArray& l : lines)
        out += l + '\r';
    return out;
}

QByteArray num3(int n)
{
    // Zero-pads to three digits: 7 gives "007" and 100 stays "100". Wider numbers are not cut,
    // since rightJustified is called without truncation.
    return QByteArray::number(n).rightJustified(3, '0');
}

QByteArray name16(const QByteArray& s)
{
    // With truncation on, the result is always exactly 16 bytes: "Pad" becomes "Pad" plus 13
    // blanks, and longer text is cut at 16.
    return s.leftJustified(16, ' ', true);
}

// Names the fixture stores apart from the default "S<row>-<program>" sounds and
// "M<row>-<program>" multis (both blank-padded to 16 bytes). An empty QByteArray()
// stands for a record without a complete image.
const std::map<std::pair<int, int>, QByteArray>& specialSounds()
{
    // Built once on first use. {2,24} has a zero byte inside "Ze\0ro" and 11 trailing zeros, 16
    // bytes in all. {0,1} is empty, that is, no image. {2,99} starts with blanks, which exports
    // that trim will drop.
    static const std::map<std::pair<int, int>, QByteArray> m{
        {{0, 0}, "Named Sound 1234"},
        {{0, 1}, QByteArray()},
        {{1, 5}, name16("Pad")},
        {{2, 24}, QByteArray("Ze\0ro", 5) + QByteArray(11, '\0')},
        {{2, 99}, name16("  Lead In")},
    };
    return m;
}

const std::map<std::pair<int, int>, QByteArray>& specialMultis()
{
    // {0,0} has leading blanks. {0,7} is an empty record. {0,99} and {1,3} carry a zero byte
    // between two letters and 13 blanks, so the listings can show which outputs keep zero bytes.
    static const std::map<std::pair<int, int>, QByteArray> m{
        {{0, 0}, name16("  Lead Multi")},
        {{0, 7}, QByteArray()},
        {{0, 99}, QByteArray("M\0X", 3) + QByteArray(13, ' ')},
        {{1, 3}, QByteArray("Y\0Z", 3) + QByteArray(13, ' ')},
    };
    return m;
}

QByteArray storedSoundName(int row, int n)
{
    const auto it = specialSounds().find({row, n});
    if (it != specialSounds().end())
        return it->second;
    // Unlisted entries get a default name. Row 1, program 7 gives "S1-7" plus 12 blanks, which is
    // how the tests can search the text for "S3-" or "S4-".
    return name16("S" + QByteArray::number(row) + "-" + QByteArray::number(n));
}

QByteArray storedMultiName(int row, int n)
{
    const auto it = specialMultis().find({row, n});
    if (it != specialMultis().end())
        return it->second;
    return name16("M" + QByteArray::number(row) + "-" + QByteArray::number(n));
}

QByteArray storedPatternName(int n)
{
    // Only pattern 4 has a name. Every other slot is empty, which `fillFixture` turns into a
    // record without data.
    return n == 4 ? name16("Groove") : QByteArray();
}

// Takes its argument by value and keeps the length, changing only zero bytes to blanks: "Ze\0ro"
// becomes "Ze ro".
QByteArray blanked(QByteArray s)
{
    for (char& c : s)
        if (c == '\0')
            c = ' ';
    return s;
}

// Overwrites every sound and multi record and the first pattern row from the name tables, so the
// expected texts below can be derived from the same tables.
void fillFixture()
{
    for (int row = 0; row < SoundRows; ++row) {
        for (int n = 0; n < Programs; ++n) {
            mQ_SND& r = Q_SND[row][n];
            const QByteArray name = storedSoundName(row, n);
            // Rows from 4 on are given `Type` 1. The name offset below follows the same row split.
            r.Type = row >= 4 ? 1 : 0;
            if (name.isEmpty()) {
                // An empty name stands for a record without an image, so `Data` is cleared instead
                // of getting filler.
                r.Data.clear();
                continue;
            }
            r.Data = QByteArray(384, '\x11');
            // The 16-byte name replaces filler at 364, or at 368 for rows 4 and up, leaving the
            // record 384 bytes long.
            r.Data.replace(row >= 4 ? 368 : 364, 16, name);
        }
    }
    for (int row = 0; row < MultiRows; ++row) {
        for (int n = 0; n < Programs; ++n) {
            const QByteArray name = storedMultiName(row, n);
            mQ_MLT& r = Q_MLT[row][n];
            // Multi images are 384 bytes of 0x22 with the name at offset 16.
            r.Data = name.isEmpty() ? QByteArray() : QByteArray(384, '\x22').replace(16, 16, name);
        }
    }
    for (int n = 0; n < 100; ++n) {
        const QByteArray name = storedPatternName(n);
        // Only pattern row 0 is filled: 536-byte images with the name at offset 8.
        Q_PAT[0][n].Data = name.isEmpty() ? QByteArray() : QByteArray(536, '\x33').replace(8, 16, name);
    }
}

// The Cubase patch-name script as its format tables describe it.
QByteArray expectedCubase(const QByteArray& model)
{
    // These 13 head lines, blanks included, are the count the test adds before the blocks. The
    // device-name line is index 6.
    Lines l{"[cubase parse file]", "[parser version 0001]", "",
            "[creators first name]Brindlecot ", "[creators last name]",
            "[device manufacturer]Waldorf", "[device name]" + model, "[script name]" + model,
            "[script version]version 1.00", "", "[define patchnames]", "", "[mode] Sounds"};
    // `first` and `second` are printed after the program index in each "[p3, …]" line. `row` picks
    // the store row, and `multi` switches to multi names and adds a mode line first.
    struct Block {
        QByteArray title, prefix;
        int first, second;
        bool multi;
        int row;
    };
    // Only sound rows 0–2 and multi row 0 are exported. The title "Multies " keeps its trailing
    // blank.
    const Block blocks[] = {{"Programs A", "A", 0, 0, false, 0},
                            {"Programs B", "B", 0, 1, false, 1},
                            {"Programs C", "C", 0, 2, false, 2},
                            {"Multies ", "", 32, 96, true, 0}};
    // The first group heading carries extra blanks and the other three carry one. The test checks
    // "[g2]        A001 - A025" against this.
    const char* g2Heads[] = {"[g2]        ", "[g2] ", "[g2] ", "[g2] "};
    for (const Block& b : blocks) {
        if (b.multi)
            l.push_back("[mode] Multies");
        l.push_back("[g1] " + b.title);
        // Four groups of 25: g = 1 gives "026 - 050". A block is one g1 line plus 4 × (1 heading +
        // 25 entries), which is 105 lines.
        for (int g = 0; g < 4; ++g) {
            l.push_back(g2Heads[g] + b.prefix + num3(25 * g + 1) + " - " + b.prefix + num3(25 * g + 25));
            for (int n = 25 * g; n < 25 * g + 25; ++n) {
                // Multi names are trimmed, while sound names keep their padding. Both have zero
                // bytes blanked, and an empty record leaves only the two blanks after the number.
                const QByteArray name = b.multi ? storedMultiName(b.row, n).trimmed()
                                                : storedSoundName(b.row, n);
                // Traced for block C, n = 24: "[p3, 24, 0, 2] C025  Ze ro" followed by 11 blanks,
                // the 11 trailing zero bytes.
                l.push_back("[p3, " + QByteArray::number(n) + ", " + QByteArray::number(b.first)
                            + ", " + QByteArray::number(b.second) + "] " + b.prefix + num3(n + 1)
                            + "  " + blanked(name));
            }
        }
    }
    l.push_back("[end]");
    return joined(l);
}

// The Cakewalk instrument definition as its line table describes it.
QByteArray expectedCakewalk(const QByteArray& model)
{
    // The test checks that this separator line is 72 bytes long.
    const QByteArray sep = "; ----------------------------------------------------------------------";
    Lines l{sep, "", "", ".Patch Names", ""};
    // Each of banks A–C from rows 0–2 takes a title, 100 entries and a blank line: 102 lines. Bank
    // B's entries therefore start at index 108 and bank C's at 210.
    for (int b = 0; b < 3; ++b) {
        const QByteArray letter(1, char('A' + b));
        l.push_back("[Waldorf " + model + " Sound Bank " + letter + "]");
        for (int n = 0; n < 100; ++n)
            l.push_back(QByteArray::number(n) + "=" + letter + num3(n + 1) + " "
                        + blanked(storedSoundName(b, n).trimmed()));
        l.push_back("");
    }
    l.push_back("");
    l.push_back("");
    l.push_back("[Waldorf " + model + " Multi Bank]");
    for (int n = 0; n < 100; ++n)
        l.push_back(QByteArray::number(n) + "=" + num3(n + 1) + " "
                    + blanked(storedMultiName(0, n).trimmed()));
    // The tail adds 15 lines, bringing the total to 429. The Patch values at 422–424 and 426
    // repeat list titles, and the two empty strings at the end give the "\r\r\r" ending.
    for (const QByteArray& s :
         Lines{"", "", sep, "", "", ".Instrument Definitions", "", "[Waldorf " + model + " Sounds]",
               "Patch[0]=Waldorf " + model + " Sound Bank A", "Patch[1]=Waldorf " + model + " Sound Bank B",
               "Patch[2]=Waldorf " + model + " Sound Bank C", "[Waldorf " + model + " Multies]",
               "Patch[4192]=Waldorf " + model + " Multi Bank", "", ""})
        l.push_back(s);
    return joined(l);
}

// Splits on carriage returns only. A final "\r" adds no empty entry and an empty text gives no
// lines, so a stray line feed would stay inside a line.
Lines splitLines(const QByteArray& text)
{
    Lines out;
    qsizetype start = 0;
    for (qsizetype i = 0; i < text.size(); ++i) {
        if (text[i] == '\r') {
            out.push_back(text.mid(start, i - start));
            start = i + 1;
        }
    }
    // A text that does not end in "\r" keeps its last piece as an extra line.
    if (start != text.size())
        out.push_back(text.mid(start)); // unterminated tail: makes a missing NL visible
    return out;
}

// Parameterised by the model string, which becomes the device name in the expected texts. The
// fixture is refilled for every test.
class PatchExportsTest : public EditorTest, public ::testing::WithParamInterface<const char*> {
protected:
    void SetUp() override
    {
        EditorTest::SetUp();
        SYNTH_TYPE = QString::fromLatin1(GetParam());
        fillFixture();
    }
};

TEST_P(PatchExportsTest, CubaseScriptMatchesTheFormatByteForByte)
{
    const QByteArray model(GetParam());
    const QByteArray text = PatchExports::cubaseScript();
    // The whole text is compared first. The checks below narrow down where a mismatch is.
    EXPECT_EQ(text, expectedCubase(model));

    // The text alone: no zero byte before the first tag, no line feed, NL after "[end]".
    EXPECT_TRUE(text.startsWith("[cubase parse file]\r"));
    EXPECT_FALSE(text.contains('\n'));
    EXPECT_FALSE(text.contains('\0'));
    EXPECT_TRUE(text.endsWith("\r[end]\r"));

    const Lines lines = splitLines(text);
    EXPECT_EQ(lines[6], "[device name]" + model);
    // Four blocks of 105 lines after the 13 head lines, with one mode line before the multis.
    ASSERT_EQ(lines.size(), size_t(13 + 3 * 105 + 1 + 105 + 1));
    // Block C starts at 13 + 2 × 105 with its g1 line. The first g2 heading follows, then entries
    // 0 to 24, so program 24 is 26 lines in.
    EXPECT_EQ(lines[13 + 2 * 105 + 1 + 24 + 1], "[p3, 24, 0, 2] C025  Ze ro           ");
    EXPECT_EQ(lines[13 + 1], "[g2]        A001 - A025");
    // The multi block begins one line after the mode line that follows the three sound blocks.
    EXPECT_EQ(lines[13 + 3 * 105 + 1], "[g1] Multies ");
    EXPECT_EQ(lines[13 + 3 * 105 + 2], "[g2]        001 - 025");
    // The leading blanks of "  Lead Multi" are trimmed away in the script.
    EXPECT_EQ(lines[13 + 3 * 105 + 3], "[p3, 0, 32, 96] 001  Lead Multi");
    EXPECT_EQ(lines[13 + 2], "[p3, 0, 0, 0] A001  Named Sound 1234");
    EXPECT_EQ(lines[13 + 3], "[p3, 1, 0, 0] A002  "); // empty record
    // These default-name prefixes would appear only if sound row 3, a drum row, or multi row 1 had
    // been exported.
    EXPECT_FALSE(text.contains("S3-")) << "bank X exported";
    EXPECT_FALSE(text.contains("S4-")) << "drum bank exported";
    EXPECT_FALSE(text.contains("M1-")) << "multi bank X exported";
}

TEST_P(PatchExportsTest, CakewalkDefinitionMatchesTheFormatByteForByte)
{
    const QByteArray model(GetParam());
    const QByteArray text = PatchExports::cakewalkDefinition();
    EXPECT_EQ(text, expectedCakewalk(model));

    const Lines lines = splitLines(text);
    ASSERT_EQ(lines.size(), size_t(429));
    // The two empty strings closing the definition add two more carriage returns after the last
    // Patch line.
    EXPECT_TRUE(text.endsWith("Multi Bank\r\r\r"));
    EXPECT_FALSE(text.contains('\n'));
    EXPECT_FALSE(text.contains('\0'));
    EXPECT_EQ(lines[0].size(), 72);
    EXPECT_EQ(lines[5], "[Waldorf " + model + " Sound Bank A]");
    EXPECT_EQ(lines[6], "0=A001 Named Sound 1234");
    EXPECT_EQ(lines[7], "1=A002 "); // empty record
    // Bank B's title is at 107, so entry 5 is at 108 + 5. Its "Pad" has lost its 13 blanks.
    EXPECT_EQ(lines[108 + 5], "5=B006 Pad");                       // padding trimmed
    EXPECT_EQ(lines[210 + 24], "24=C025 Ze ro           ");       // zeros kept in length
    EXPECT_EQ(lines[210 + 99], "99=C100 Lead In");
    // The zero byte of the multi name {0,99} becomes a blank, and the trailing blanks are trimmed.
    EXPECT_EQ(lines[314 + 99], "99=100 M X");
    // Each instrument names a list title exactly.
    for (int i : {422, 423, 424})
        EXPECT_TRUE(text.contains("[" + lines[i].mid(lines[i].indexOf('=') + 1) + "]\r"));
    EXPECT_TRUE(text.contains("[" + lines[426].mid(lines[426].indexOf('=') + 1) + "]\r"));
}

// The first value has a hyphen and a blank, which gtest does not allow in test names, so names are
// picked by index.
INSTANTIATE_TEST_SUITE_P(Models, PatchExportsTest, ::testing::Values("Q-Synth ", "microQ"),
                         [](const auto& info) {
                             return std::string(info.index == 0 ? "Q" : "microQ");
                         });

class PatchListingTest : public EditorTest {
protected:
    void SetUp() override
    {
        EditorTest::SetUp();
        fillFixture();
    }
    // Finds a bank by its caption. An unknown caption throws, which fails the test.
    static const PatchExports::BankButton& bank(const char* caption)
    {
        for (const auto& b : PatchExports::bankButtons())
            if (QByteArray(b.caption) == caption)
                return b;
        throw std::runtime_error("no such bank button");
    }
};

TEST_F(PatchListingTest, ListsEachBankWithItsNumberingAndLength)
{
    struct Case {
        const char* caption;
        size_t lines;
        QByteArray first, last;
    };
    // A sound or multi listing is the caption, a blank line and 100 entries: 102 lines. Drum banks
    // list 20 entries: 22 lines. Sound entries number from 001 with the bank letter, and multi and
    // pattern entries from 000.
    const Case cases[] = {
        {"Bank A", 102, "A001  Named Sound 1234", "A100  S0-99           "},
        {"Bank C", 102, "C001  S2-0            ", "C100    Lead In       "},
        {"Bank X", 102, "X001  S3-0            ", "X100  S3-99           "},
        {"Drum Map Bank D", 22, "D001  S4-0            ", "D020  S4-19           "},
        {"Drum Map Bank E", 22, "E001  S5-0            ", "E020  S5-19           "},
        {"Multi Bank A", 102, "000    Lead Multi    ", QByteArray("099  M\0X", 8) + QByteArray(13, ' ')},
        {"Multi Bank X", 102, "000  M1-0            ", "099  M1-99           "},
        {"Pattern Bank A", 102, "000  ", "099  "},
        {"Pattern Bank X", 102, "000  ", "099  "},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.caption);
        const auto& b = bank(c.caption);
        const QByteArray text = PatchExports::listing(b);
        EXPECT_TRUE(text.endsWith('\r'));
        const Lines lines = splitLines(text);
        ASSERT_EQ(lines.size(), c.lines);
        EXPECT_EQ(lines[0], c.caption);
        EXPECT_EQ(lines[1], "");
        EXPECT_EQ(lines[2], c.first);
        EXPECT_EQ(lines.back(), c.last);
        EXPECT_EQ(PatchExports::listingTitle(b), QStringLiteral("Patch View - ") + c.caption);
        // A second call must give the same bytes.
        EXPECT_EQ(PatchExports::listing(b), text) << "listing twice differs";
    }
}

TEST_F(PatchListingTest, SoundListingsBlankZeroBytesOthersKeepThem)
{
    const Lines sounds = splitLines(PatchExports::listing(bank("Bank C")));
    EXPECT_EQ(sounds[2 + 24], "C025  Ze ro           ");
    // A 6-byte prefix (letter, three digits, two blanks) plus the untrimmed 16-byte name.
    EXPECT_EQ(sounds[2 + 24].size(), 6 + 16);
    const Lines multis = splitLines(PatchExports::listing(bank("Multi Bank X")));
    // Unlike sound listings, multi listings keep the zero byte in "Y\0Z" along with the padding.
    EXPECT_EQ(multis[2 + 3], QByteArray("003  Y\0Z", 8) + QByteArray(13, ' '));
    const Lines patterns = splitLines(PatchExports::listing(bank("Pattern Bank A")));
    EXPECT_EQ(patterns[2 + 4], "004  Groove          ");
    EXPECT_EQ(patterns[2 + 5], "005  "); // a slot without a pattern lists an empty name
}

TEST_F(PatchListingTest, MicroQOffersFiveBanks)
{
    QStringList offered;
    for (const auto& b : PatchExports::bankButtons())
        if (b.onMicroQ)
            offered << b.caption;
    EXPECT_EQ(offered, (QStringList{"Bank A", "Bank B", "Bank C", "Drum Map Bank D", "Multi Bank A"}));
    // Ten bank buttons exist in all. Only the five above are marked for the microQ.
    EXPECT_EQ(PatchExports::bankButtons().size(), 10u);
}

TEST(PatchExportShown, CutsAfter32000Bytes)
{
    const QByteArray exact(32000, 'x');
    // A text of exactly 32000 bytes is shown unchanged.
    EXPECT_EQ(PatchExports::shownText(exact), exact);
    const QByteArray longer = exact + 'y';
    // One byte more cuts the text back to 32000 and appends "\r" and the cut marker.
    EXPECT_EQ(PatchExports::shownText(longer), exact + "\r--------------Cut--------------");
}

class PatchExportWriteTest : public EditorTest {
protected:
    QTemporaryDir dir;
    void SetUp() override
    {
        EditorTest::SetUp();
        ASSERT_TRUE(dir.isValid());
        // Points the data folder at the temporary directory, so relative export paths land there.
        qputenv("QFORGE_DATA_DIR", dir.path().toUtf8());
    }
    void TearDown() override
    {
        // Clearing the fail hook here stops a failing test from leaving later writes broken.
        SafeSave::setFailHook({});
        qunsetenv("QFORGE_DATA_DIR");
        EditorTest::TearDown();
    }
    static QByteArray read(const QString& path)
    {
        QFile f(path);
        // The marker keeps a missing file from comparing equal to an expected empty text.
        return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray("<missing>");
    }
};

TEST_F(PatchExportWriteTest, PathsOfTenBytesAreUsedShorterOnesAreNot)
{
    EXPECT_FALSE(PatchExports::pathUsable(""));
    // Nine bytes is one short of the threshold.
    EXPECT_FALSE(PatchExports::pathUsable("123456789"));
    EXPECT_TRUE(PatchExports::pathUsable("1234567890"));
    // Four two-byte UTF-8 characters are 8 bytes, so the path is too short. Two more ASCII bytes
    // reach 10.
    EXPECT_FALSE(PatchExports::pathUsable(QString::fromUtf8("\xc3\xa4\xc3\xa4\xc3\xa4\xc3\xa4")));
    EXPECT_TRUE(PatchExports::pathUsable(QString::fromUtf8("\xc3\xa4\xc3\xa4\xc3\xa4\xc3\xa4xx")));
    EXPECT_TRUE(PatchExports::pathUsable(PatchExports::defaultCubasePath()));
}

TEST_F(PatchExportWriteTest, WritesTheTextAloneRelativePathsInTheDataFolder)
{
    const QByteArray text = "[cubase parse file]\r[end]\r";
    const auto r = PatchExports::write("1234567890", text);
    ASSERT_TRUE(r.ok) << r.error.toStdString();
    // A relative path resolves inside the data folder.
    EXPECT_EQ(r.fullPath, QDir(dir.path()).filePath("1234567890"));
    EXPECT_EQ(read(r.fullPath), text);

    const QString absolute = dir.filePath("sub-abs.ins");
    const auto a = PatchExports::write(absolute, "x\r");
    ASSERT_TRUE(a.ok);
    // An absolute path is used as given.
    EXPECT_EQ(a.fullPath, absolute);
    EXPECT_EQ(read(absolute), "x\r");
    EXPECT_TRUE(PatchExports::cubaseCreatedMessage(r.fullPath).endsWith(r.fullPath));
}

TEST_F(PatchExportWriteTest, AFailedWriteKeepsTheOldFileAndSaysWhichAndWhy)
{
    const QString path = dir.filePath("Waldorf .txt");
    ASSERT_TRUE(PatchExports::write(path, "old\r").ok);
    // The hook makes every write fail with this reason.
    SafeSave::setFailHook([](const QString&) { return QStringLiteral("No space left on device"); });
    const auto r = PatchExports::write(path, "new\r");
    EXPECT_FALSE(r.ok);
    // The failed write leaves the earlier content in place.
    EXPECT_EQ(read(path), "old\r");
    const QString msg = PatchExports::writeFailedMessage(r);
    EXPECT_TRUE(msg.contains(path));
    EXPECT_TRUE(msg.contains("No space left on device"));

    SafeSave::setFailHook({});
    // Without the hook, a folder that does not exist still fails with a non-empty error.
    const auto missing = PatchExports::write(dir.filePath("no/such/folder/file.txt"), "x\r");
    EXPECT_FALSE(missing.ok);
    EXPECT_FALSE(missing.error.isEmpty());
}

} // namespace
