// The value texts of the global settings page, the microQ numbering and the menu lists.
#include <QStringList>
#include <array>
#include <gtest/gtest.h>

#include "global/GlobalTexts.h"

using namespace GlobalTexts;

namespace {

// Marker that show() returns for an empty optional, so the expected tables can say "no text" as an
// ordinary const char*.
constexpr const char* None = "<none>";

std::string show(const std::optional<QString>& text)
{
    return text ? text->toStdString() : std::string(None);
}

// All-zero globals for the table test. Only box 33 is checked for reading them, in
// ModeBoxReadsTheStoredMode.
std::array<int, 200> noGlobals{};

} // namespace

TEST(GlobalTexts, QBoxesByRuleAndList)
{
    struct Case {
        int box, value;
        const char* text;
    };
    // Worked cases. Box 13 is centred at 64 (0→-64, 127→63), box 12 adds 376 (64→440), and box 44
    // adds one. Box 36 shows OMNI for 0, box 37 pads to three digits, and box 69 pads and adds "
    // %". Switch boxes show ON for any nonzero value. List boxes give no text past their last
    // entry or for -1.
    const Case cases[] = {
        {13, 0, "-64"}, {13, 64, "0"}, {13, 127, "63"}, {4, 0, "-64"}, {8, 127, "63"},
        {5, 0, "0"}, {72, 127, "127"}, {40, 33, "33"}, {23, 100, "100"},
        {12, 0, "376"}, {12, 64, "440"}, {12, 127, "503"},
        {44, 0, "1"}, {44, 4, "5"},
        {32, 0, "INST: 1"}, {32, 15, "INST: 16"},
        {36, 0, "OMNI"}, {36, 1, "1"}, {36, 16, "16"},
        {37, 5, "005"}, {37, 127, "127"}, {69, 0, "000 %"}, {69, 64, "064 %"},
        {15, 0, "OFF"}, {15, 1, "ON"}, {15, 5, "ON"}, {70, 0, "OFF"}, {27, 1, "ON"}, {38, 127, "ON"},
        {7, 0, "OFF"}, {11, 7, "F2 CUTOFF"}, {7, 8, None},
        {14, 3, "CC n SX"}, {14, 4, None},
        {21, 2, "NUM+BANK"}, {46, 3, None},
        {31, 0, "INTERNAL"}, {31, 3, "AUTO-THRU"},
        {41, 8, "FIX 127"}, {41, 9, None}, {43, 0, "EXP 2"},
        {42, 0, "OFF"}, {42, 9, "FIX 127"}, {42, 10, None},
        {64, 4, "TOGGLE OPEN"}, {66, 5, None}, {65, 0, "SUSTAIN"}, {67, 6, "FOOT CNT"}, {67, 7, None},
        {68, 5, "IMPORT"}, {68, 6, None},
        {71, 0, "OFF"}, {71, 8, "SUB 2 OUT"}, {71, 9, None}, {7, -1, None},
        {39, 17, "2 Sec"},
        // No rule: the box keeps its text.
        {0, 5, None}, {45, 5, None}, {73, 1, None}, {100, 1, None},
    };
    for (const Case& c : cases) {
        // Labels each failing expectation with its box and value, since the loop shares one line
        // of source.
        SCOPED_TRACE(testing::Message() << "box " << c.box << " value " << c.value);
        EXPECT_EQ(show(QText(c.box, c.value, noGlobals)), c.text);
    }
}

TEST(GlobalTexts, ModeBoxReadsTheStoredMode)
{
    std::array<int, 200> globals{};
    // The mode box ignores the value it is given and reads globals[33]. A stored 0 or 1 gives
    // SOUND or MULTI for values 0, 1 and 5 alike, and a stored 2 gives no text.
    for (auto [stored, text] : {std::pair{0, "SOUND"}, {1, "MULTI"}, {2, None}}) {
        globals[33] = stored;
        for (int v : {0, 1, 5})
            EXPECT_EQ(show(QText(33, v, globals)), text) << "stored " << stored << " value " << v;
    }
}

TEST(GlobalTexts, BankAndNumberPairs)
{
    std::array<int, 200> g{};
    // Stored numbers for the two number boxes. Each case then sets only the bank.
    g[34] = 7;
    g[47] = 12;
    struct Case {
        int box, bank;
        int numberBox, bankBox;
        const char *number, *bankText;
    };
    // Either box of a pair (34/35 or 47/48) yields the same pair. Bank 1 gives "X007" for the 34
    // pair but "X:012" for the 47 pair. Bank 2 still yields a pair, but with no texts.
    const Case cases[] = {
        {34, 0, 34, 35, "I:007", "INTERNAL"}, {35, 1, 34, 35, "X007", "EXTERNAL"},
        {47, 0, 47, 48, "I:012", "INTERNAL"}, {48, 1, 47, 48, "X:012", "EXTERNAL"},
        {34, 2, 34, 35, None, None},          {47, 2, 47, 48, None, None},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << "box " << c.box << " bank " << c.bank);
        // Both bank boxes are set together, so whichever pair the case asks for sees the case's
        // bank.
        g[35] = g[48] = c.bank;
        const auto p = BankPair(c.box, g);
        ASSERT_TRUE(p);
        EXPECT_EQ(p->numberBox, c.numberBox);
        EXPECT_EQ(p->bankBox, c.bankBox);
        // The pair carries the stored number of its number box, not a copy of the case's figure.
        EXPECT_EQ(p->number, g[size_t(c.numberBox)]);
        EXPECT_EQ(p->bank, c.bank);
        EXPECT_EQ(show(p->numberText), c.number);
        EXPECT_EQ(show(p->bankText), c.bankText);
    }
    // Boxes outside the two pairs yield an empty optional.
    EXPECT_FALSE(BankPair(33, g));
    EXPECT_FALSE(BankPair(36, g));
}

// Every value against the ranges: a tenth per step inside a range, two between ranges,
// whole seconds without a decimal point.
TEST(GlobalTexts, SecondsForEveryValue)
{
    // Values at which the step grows to two tenths.
    const int starts[] = {0, 9, 14, 18, 23, 27, 31, 36, 40, 45, 49, 53, 59, 63, 67, 71, 76,
                          80, 84, 89, 93, 98, 102, 106, 111, 115, 120, 124};
    int tenths = 0;
    for (int v = 0; v <= 127; ++v) {
        const bool rangeStart = std::find(std::begin(starts), std::end(starts), v) != std::end(starts);
        // Value 0 starts at one tenth. Each range start adds two tenths and every other value adds
        // one. Trace: v=8 gives 9 tenths. v=9 is a start and gives 11. Up to 13 that reaches 15,
        // 14 gives 17, and 17 gives 20, so "2 Sec".
        tenths += v == 0 ? 1 : rangeStart ? 2 : 1;
        // A whole number of seconds drops the decimal point: 20 tenths prints "2", 21 prints
        // "2.1".
        const QString figure = tenths % 10 ? QStringLiteral("%1.%2").arg(tenths / 10).arg(tenths % 10)
                                           : QString::number(tenths / 10);
        EXPECT_EQ(show(SecondsText(v)), (figure + " Sec").toStdString()) << v;
    }
    // Fixed spots checked apart from the loop's formula. -1 and 128 lie outside 0..127 and give no
    // text.
    const std::pair<int, const char*> spots[] = {
        {0, "0.1 Sec"},  {8, "0.9 Sec"},   {9, "1.1 Sec"},   {17, "2 Sec"},    {58, "7 Sec"},
        {59, "7.2 Sec"}, {101, "12.3 Sec"}, {102, "12.5 Sec"}, {106, "13 Sec"}, {127, "15.5 Sec"},
        {-1, None},      {128, None},
    };
    for (auto [v, text] : spots)
        EXPECT_EQ(show(SecondsText(v)), text) << v;
    // MicroText number 28 uses the same seconds texts; box 39 pairs with number 28 below.
    EXPECT_EQ(show(MicroText(28, 17)), "2 Sec");
    EXPECT_EQ(show(MicroText(28, 128)), None);
}

TEST(GlobalTexts, MicroNumbersAndTexts)
{
    struct Case {
        int number, value;
        const char* text;
    };
    // Number 5 adds 376 like box 12, and number 6 is centred at 64. Numbers 8 and 15 show ON only
    // for 1, so 2 is OFF, unlike page switches. Number 58 gives "" for 8 but no text for 9.
    const Case cases[] = {
        {5, 64, "440"}, {5, 0, "376"}, {6, 52, "-12"}, {6, 64, "0"}, {33, 0, "1"}, {33, 4, "5"},
        {24, 0, "OMNI"}, {24, 16, "16"}, {25, 7, "007"}, {25, 127, "127"},
        {8, 1, "ON"}, {8, 0, "OFF"}, {8, 2, "OFF"}, {15, 1, "ON"}, {15, 2, "OFF"},
        {7, 3, "CNTR+SX"}, {7, 4, None}, {19, 2, "AUTO"}, {35, 0, "NONE"}, {35, 4, "Inst. 4"}, {35, 5, None},
        {57, 2, "NUM+BANK"}, {74, 3, None}, {58, 7, "FX 2 WET"}, {58, 8, ""}, {58, 9, None},
        {29, 9, "9"}, {53, 0, "0"}, {59, 127, "127"},
        {0, 5, None}, {60, 5, None}, {127, 5, None},
    };
    for (const Case& c : cases)
        EXPECT_EQ(show(MicroText(c.number, c.value)), c.text) << "number " << c.number << " value " << c.value;

    // The page's boxes and the microQ's numbers, both ways.
    const std::pair<int, int> pairs[] = {{12, 5},  {13, 6},  {14, 7},  {15, 8},  {21, 57}, {23, 53}, {24, 54},
                                         {25, 55}, {26, 56}, {31, 19}, {36, 24}, {37, 25}, {39, 28}, {40, 29},
                                         {44, 33}, {46, 74}, {71, 58}, {72, 59}, {73, 35}};
    // Each pair must map both ways.
    for (auto [box, number] : pairs) {
        EXPECT_EQ(MicroNumberOfBox(box), number) << box;
        EXPECT_EQ(BoxOfMicroNumber(number), box) << number;
    }
    // Arp Send is shown from the synth's reports but never sent.
    EXPECT_EQ(BoxOfMicroNumber(15), 27);
    // Number 15 maps to box 27, but box 27 maps back to -1, so the mapping is one way for this box
    // only.
    EXPECT_EQ(MicroNumberOfBox(27), -1);
    for (int box : {4, 11, 32, 33, 34, 35, 38, 41, 43, 47, 48, 64, 70})
        EXPECT_EQ(MicroNumberOfBox(box), -1) << box;
    // Number 0 has no box.
    EXPECT_EQ(BoxOfMicroNumber(0), -1);
}

TEST(GlobalTexts, MenusPerModel)
{
    // Entries are the value, a space and its text. Model 15 is ModelQ (0x0F in the window test's
    // bytes) and 16 is ModelMicroQ.
    EXPECT_EQ(MenuEntries(15, 42), (QStringList{"0 OFF", "1 EXP 2", "2 EXP 1", "3 LINEAR", "4 LOG 1", "5 LOG 2",
                                                "6 FIX 32", "7 FIX 64", "8 FIX 100", "9 FIX 127"}));
    EXPECT_EQ(MenuEntries(15, 14), (QStringList{"0 OFF", "1 CC", "2 SYSEX", "3 CC n SX"}));
    // The same box 14 list is worded differently per model: CC on 15, CNTR on 16.
    EXPECT_EQ(MenuEntries(16, 14), (QStringList{"0 OFF", "1 CNTR", "2 SYSEX", "3 CNTR+SX"}));
    EXPECT_EQ(MenuEntries(15, 71).size(), 9);
    EXPECT_EQ(MenuEntries(15, 71).first(), "0 OFF");
    EXPECT_EQ(MenuEntries(16, 71), (QStringList{"0 MAIN OUT", "1 SUB 1 OUT", "2 SUB 2 OUT", "3 INST 1 FX",
                                                "4 INST 2 FX", "5 INST 3 FX", "6 INST 4 FX", "7 FX 2 WET"}));
    EXPECT_EQ(MenuEntries(16, 46), (QStringList{"0 OFF", "1 NUMBER", "2 NUM+BANK"}));
    EXPECT_EQ(MenuEntries(15, 68).last(), "5 IMPORT");
    EXPECT_EQ(MenuEntries(15, 64).size(), 5);
    EXPECT_EQ(MenuEntries(15, 7).size(), 8);
    // These boxes have lists on model 15 (box 33 aside) but none on 16.
    for (int box : {7, 11, 41, 42, 43, 64, 66, 68, 33})
        EXPECT_TRUE(MenuEntries(16, box).isEmpty()) << box;
    for (int box : {65, 67, 12, 36})
        EXPECT_TRUE(MenuEntries(15, box).isEmpty()) << box;
    // An unknown model has no lists.
    EXPECT_TRUE(MenuEntries(0, 14).isEmpty());
}
