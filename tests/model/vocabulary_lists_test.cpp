// Multi value lists, arpeggiator step texts, pattern note lengths and the start-up lists.
#include <gtest/gtest.h>

#include "model/Public_Properties_Module.h"
#include "model/QLoadStr.h"
#include "model/Q__Micro.h"

using namespace Public_Properties_Module;

namespace {

// LoadQMicroPar fills MltParDes for the microQ. List 1 shows W: with 0 to 120 and W:GLB at 121.
// List 34 starts with GL and OM, then channels 1 to 19 at values 2 to 20. The list numbers 6, 8,
// 33, 41, 42, 48, 99, 103 and 127 stay empty.
TEST(MultiLists, TableOfTexts)
{
    Q_Synth = ModelMicroQ;
    Q__Micro::LoadQMicroPar();
    const struct {
        int list, v;
        const char* text;
    } cases[] = {
        {0, 0, "0"},       {0, 127, "127"},  {1, 0, "W:0"},    {1, 120, "W:120"},
        {1, 121, "W:GLB"}, {1, 122, ""},     {4, 121, "Z:GLB"}, {5, 3, "K+M"},
        {7, 7, "AUX"},     {34, 0, "GL"},    {34, 1, "OM"},     {34, 2, "1"},
        {34, 17, "16"},    {34, 20, "19"},   {34, 21, ""},      {35, 127, "127"},
        {36, 0, "-64"},    {37, 127, "63"},  {38, 3, "FX1"},    {39, 1, "Kbd"},
        {40, 0, "L64"},    {40, 63, "L1"},   {40, 64, "CNT"},   {40, 65, "R1"},
        {40, 127, "R63"},  {43, 0, "OFF"},   {43, 1, "1"},      {44, 0, "0"},
        {47, 127, "127"},  {100, 2, "Mid"},  {101, 3, "S+A"},   {102, 2, "SOLO"},
        {102, 3, ""},      {6, 0, ""},       {8, 0, ""},        {33, 0, ""},
        {41, 0, ""},       {42, 0, ""},      {48, 0, ""},       {99, 0, ""},
        {103, 0, ""},      {127, 0, ""},
    };
    for (const auto& c : cases)
        EXPECT_EQ(MltParDes[c.list][c.v], QString::fromLatin1(c.text)) << c.list << "/" << c.v;
    // Q_Synth is global and read by later tests, so it goes back to 0.
    Q_Synth = 0;
}

// The four arpeggiator step lists hold texts for values 0 to 7 and nothing from 8 on; the pattern
// note lengths run from 0 to 26.
TEST(ArpAndPatternTexts, StepBarsAndNoteLengths)
{
    Q_Synth = ModelQ;
    Q__Micro::LoadQMicroPar();
    EXPECT_EQ(AsssDes[0], "*");
    EXPECT_EQ(AsssDes[1], " ");
    EXPECT_EQ(AsssDes[6], "Chd");
    EXPECT_EQ(AaaaDes[4], "-0-");
    EXPECT_EQ(AaaaDes[7], "+45");
    EXPECT_EQ(AlllDes[0], "^");
    EXPECT_EQ(AtttDes[0], "?");
    EXPECT_EQ(AtttDes[7], ">>>");
    for (int v = 8; v <= 16; ++v)
        EXPECT_TRUE(AsssDes[v].isEmpty() && AaaaDes[v].isEmpty() && AlllDes[v].isEmpty() &&
                    AtttDes[v].isEmpty());

    EXPECT_EQ(PatParNote[0], "1/64");
    EXPECT_EQ(PatParNote[4], "1/32*"); // there is no "1/64*"
    EXPECT_EQ(PatParNote[17], "BAR");
    EXPECT_EQ(PatParNote[26], "4 BR");
    EXPECT_TRUE(PatParNote[27].isEmpty());
    Q_Synth = 0;
}

// Key names start at C-2 for 0 and move up an octave every 12 keys, so 60 is C3. They end at B8
// for 131; index 1000 is still inside the list and empty.
TEST(StartupLists, NoteNamesOutputsBanksAndPatternMasks)
{
    QLoadStr::LoadStrings();
    const struct {
        int key;
        const char* name;
    } keys[] = {{0, "C-2"}, {1, "C#-2"}, {11, "B-2"}, {12, "C-1"}, {24, "C0"},  {60, "C3"},
                {69, "A3"}, {127, "G8"}, {128, "G#8"}, {131, "B8"}, {132, ""}, {1000, ""}};
    for (const auto& c : keys)
        EXPECT_EQ(KeyListCol[c.key], QString::fromLatin1(c.name)) << c.key;
    EXPECT_EQ(MulColOut[0], "MAIN");
    EXPECT_EQ(MulColOut[7], "AUX");
    EXPECT_TRUE(MulColOut[8].isEmpty());

    // Bank letters and pattern masks have their own loaders, separate from LoadStrings.
    QLoadStr::LoadBankLetters();
    EXPECT_EQ(BankSName[3], "X");
    EXPECT_EQ(BankSName[5], "E");

    QLoadStr::LoadPatternMasks();
    // The masks are floats compared exactly; entries 0 and 16 are zero.
    EXPECT_EQ(PAT_VAL[0], 0.0f);
    EXPECT_EQ(PAT_VAL[1], 48059.0f);
    EXPECT_EQ(PAT_VAL[10], 56174.0f);
    EXPECT_EQ(PAT_VAL[15], 43674.0f);
    EXPECT_EQ(PAT_VAL[16], 0.0f);
}

} // namespace
