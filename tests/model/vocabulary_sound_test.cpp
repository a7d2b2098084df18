// Value texts of the sound parameters for both models.
#include <gtest/gtest.h>
#include <memory>

#include "model/Public_Properties_Module.h"
#include "model/Q__Micro.h"

using namespace Public_Properties_Module;

namespace {

using SoundTable = decltype(SndParDes);

// The table is megabytes large: copies live on the heap.
std::unique_ptr<SoundTable> snapshot() { return std::make_unique<SoundTable>(SndParDes); }

// Sets the global model and rebuilds all tables for it, SndParDes among them.
void buildFor(int model)
{
    Q_Synth = model;
    Q__Micro::LoadQMicroPar();
}

// One sampled entry of SndParDes: p is the parameter and v the value.
struct TextCase {
    int p;
    int v;
    const char* q;      // text on the Q
    const char* microQ; // nullptr: the same as on the Q
};

// A sample of every row family, with the edges that are easy to get wrong.
const TextCase kTexts[] = {
    {0, 0, "0", nullptr},
    {0, 127, "127", nullptr},
    {1, 0, "128'", nullptr}, // octave rows are indexed by step, not stored value
    {1, 8, "1/2'", nullptr},
    {1, 9, "", nullptr},
    {1, 16, "", nullptr},
    {17, 4, "8'", nullptr},
    {33, 8, "1/2'", nullptr},
    {2, 63, "-1", nullptr},
    {2, 64, "0", nullptr},
    {2, 65, "1", nullptr},
    {51, 127, "63", nullptr},
    {5, 0, "-200%", nullptr}, // keytrack floors on both sides of the centre
    {5, 1, "-197%", nullptr},
    {5, 4, "-188%", nullptr},
    {5, 63, "-4%", nullptr},
    {5, 64, "0%", nullptr},
    {5, 65, "3%", nullptr},
    {5, 68, "12%", nullptr},
    {5, 127, "196%", nullptr},
    {6, 11, "FLT ENV", nullptr},
    {6, 15, "", nullptr},
    {10, 6, "FILT ENV", nullptr},
    {10, 14, "", nullptr},
    {8, 6, "ALT 2", nullptr},
    {8, 7, "", nullptr},
    {12, 0, "1", nullptr},
    {12, 31, "32", nullptr},
    {12, 32, "", nullptr},
    {44, 31, "32", nullptr},
    {49, 1, "ON", nullptr},
    {49, 2, "", nullptr},
    {56, 3, "FngGliss", nullptr},
    {56, 4, "", nullptr},
    {62, 0, "F1-64", nullptr},
    {62, 63, "F1-1", nullptr},
    {62, 64, "MID", nullptr},
    {62, 65, "F2-1", nullptr},
    {72, 127, "F2-63", nullptr},
    {75, 3, "EXT L+R", nullptr},
    {77, 10, "COMB - ", nullptr},
    {97, 11, "PPG", nullptr},
    {86, 70, "18%", nullptr},
    {93, 63, "L1", nullptr},
    {93, 64, "CNT", nullptr},
    {113, 65, "R1", nullptr},
    {117, 0, "PARALLEL", nullptr},
    {117, 1, "P63", "SERIAL"},
    {117, 63, "P1", nullptr},
    {117, 64, "CNT", nullptr},
    {117, 126, "S62", nullptr},
    {117, 127, "SERIAL", nullptr},
    {118, 0, " -", nullptr},
    {118, 3, " F1+F2", nullptr},
    {125, 2, "Pressure", nullptr},
    {126, 3, "D", nullptr},
    {127, 0, "00", nullptr},
    {127, 5, "05", nullptr},
    {127, 100, "100", nullptr},
    {127, 101, "", nullptr},
    // Effect types: the effects panel picks its page by these names.
    {128, 4, "DELAY", "OVERDRIVE"},
    {128, 6, "FIVE FX", "VOCODER"},
    {128, 7, "VOCODER", ""},
    {128, 9, "TAB DELAY", ""},
    {128, 10, "", nullptr},
    {144, 7, "VOCODER", "DELAY"},
    {144, 8, "REVERB", nullptr},
    {144, 9, "TAB DELAY", ""},
    {144, 10, "", nullptr},
    {144, 31, "", nullptr},
    {144, 32, "5.1 DELAY", nullptr},
    {144, 33, "5.1 D.CLK", nullptr},
    {144, 34, "", nullptr},
    {160, 5, "S~H", nullptr},
    {184, 6, "", nullptr},
    {165, 0, "FREE", nullptr},
    {165, 127, "360\u00BA", nullptr},
    {163, 1, "ON", nullptr},
    {188, 2, "", nullptr},
    {167, 0, "-64", nullptr},
    {199, 127, "127", nullptr},
    {244, 0, " -", nullptr},
    {244, 2, "ENV 3/4", nullptr},
    {244, 3, "", nullptr},
    {246, 48, "Unisono Voice", nullptr},
    {247, 29, "MINIMUM", nullptr},
    {247, 31, "PLUS ", nullptr},
    {259, 48, "LFO2", nullptr},
    {248, 1, " _ ", nullptr},
    {260, 7, "MIB", nullptr},
    {261, 0, "-64", nullptr},
    {262, 10, "Velocity", nullptr},
    {283, 12, "Pitchbend", nullptr},
    {286, 10, "Keytrack", nullptr},
    {307, 39, "U. De-Oct", nullptr},
    {307, 40, "", nullptr},
    {263, 30, "MidiVolume", nullptr},
    {284, 31, "", nullptr},
    {287, 30, "Volume", nullptr},
    {308, 57, "O2 Sub Volume", nullptr},
    {308, 58, "", nullptr},
    {309, 127, "63", nullptr},
    {313, 1, "USER", nullptr},
    {313, 16, "15", nullptr},
    {313, 17, "", nullptr},
    {315, 127, "130", nullptr},
    {316, 0, "Legato", nullptr},
    {316, 1, "1", nullptr},
    {319, 6, "VEL HI->LO", nullptr},
    {326, 0, "OFF", nullptr},
    {326, 100, "100", nullptr},
    {327, 0, "40 bpm", nullptr},
    {327, 24, "88 bpm", nullptr},
    {327, 25, "90 bpm", nullptr},
    {327, 100, "165 bpm", nullptr},
    {327, 101, "170 bpm", nullptr},
    {327, 127, "300 bpm", nullptr},
    {388, 1, "MONO", nullptr},
    {389, 1, "DUAL", nullptr},
    {389, 2, "D2", "3"},
    {389, 5, "D5", "6"},
    {389, 6, "", nullptr},
    {208, 4, "LOOP ALL", nullptr},
    {232, 5, "", nullptr},
    {396, 1, "ADS1DS2R", nullptr},
    {397, 1, "SINGLE", nullptr},
};

// Runs each test for both models and puts the global model back to 0 afterwards.
class SoundTexts : public ::testing::TestWithParam<int> {
protected:
    void SetUp() override { buildFor(GetParam()); }
    void TearDown() override { Q_Synth = 0; }
};

TEST_P(SoundTexts, SampleOfEveryRowFamily)
{
    const bool micro = GetParam() == ModelMicroQ;
    for (const TextCase& c : kTexts) {
        // The microQ text is used only on the microQ, and only where the case gives one.
        const char* expected = micro && c.microQ ? c.microQ : c.q;
        EXPECT_EQ(SndParDes[c.p][c.v], QString::fromUtf8(expected)) << "parameter " << c.p << " value " << c.v;
    }
}

// Start-phase rows show degrees with the Latin-1 byte 0xBA. Value 1 is "000", 64 is "180" and 65
// already "183", so "182" never appears; value 0 is "FREE".
TEST_P(SoundTexts, StartPhaseUsesTheDegreeByteAndSkips182)
{
    const QString deg = QString(QChar(0xBA));
    EXPECT_EQ(SndParDes[165][1], "000" + deg);
    EXPECT_EQ(SndParDes[177][2], "002" + deg);
    EXPECT_EQ(SndParDes[189][64], "180" + deg);
    EXPECT_EQ(SndParDes[165][65], "183" + deg);
    // toLatin1 shows that the sign stays the single byte 0xBA.
    EXPECT_EQ(SndParDes[165][127].toLatin1(), QByteArray("360\xBA"));
    for (int v = 1; v <= 127; ++v)
        EXPECT_NE(SndParDes[165][v], "182" + deg);
}

// Rows filled as copies of a first block must match it value for value. The loop runs to 128, so
// one value past the range is covered too.
TEST_P(SoundTexts, RepeatedBlocksEqualTheirFirstBlock)
{
    for (int v = 0; v <= 128; ++v) {
        for (int n = 1; n <= 16; ++n) {
            // Parameters 1 to 16 repeat at 17 to 32 and at 33 to 48.
            EXPECT_EQ(SndParDes[n + 16][v], SndParDes[n][v]) << n << "/" << v;
            EXPECT_EQ(SndParDes[n + 32][v], SndParDes[n][v]) << n << "/" << v;
        }
        for (int p = 77; p <= 96; ++p)
            EXPECT_EQ(SndParDes[p + 20][v], SndParDes[p][v]) << p << "/" << v;
        // 64, 66, 68 and 72 share the texts of 62.
        for (int p : {64, 66, 68, 72})
            EXPECT_EQ(SndParDes[p][v], SndParDes[62][v]);
        for (int p = 160; p <= 171; ++p) {
            EXPECT_EQ(SndParDes[p + 12][v], SndParDes[p][v]);
            EXPECT_EQ(SndParDes[p + 24][v], SndParDes[p][v]);
        }
        // These rows share the texts of 390.
        for (int p : {196, 208, 220, 232, 392, 394, 396})
            EXPECT_EQ(SndParDes[p][v], SndParDes[390][v]);
        // The source and destination rows of the slots that start at 262 and 286 repeat every 3
        // parameters, seven more times.
        for (int k = 1; k <= 7; ++k) {
            EXPECT_EQ(SndParDes[262 + 3 * k][v], SndParDes[262][v]);
            EXPECT_EQ(SndParDes[263 + 3 * k][v], SndParDes[263][v]);
            EXPECT_EQ(SndParDes[286 + 3 * k][v], SndParDes[286][v]);
            EXPECT_EQ(SndParDes[287 + 3 * k][v], SndParDes[287][v]);
        }
    }
}

TEST_P(SoundTexts, UnwrittenRowsAndValuesStayEmpty)
{
    // Values 128 to 1000 are empty in every row. ASSERT stops at the first filled entry, so a
    // wrong fill does not print thousands of failures.
    for (int p = 0; p <= 400; ++p)
        for (int v = 128; v <= 1000; ++v)
            ASSERT_TRUE(SndParDes[p][v].isEmpty()) << p << "/" << v;
    std::vector<int> empty{58, 310, 311, 398, 399, 400};
    // 130 to 143 and 146 to 159 are the parameter numbers the effect tests pass to Qnew::FXPD;
    // they have no text here.
    for (int p = 130; p <= 143; ++p)
        empty.push_back(p);
    for (int p = 146; p <= 159; ++p)
        empty.push_back(p);
    // The block from 328 to 387, which includes the name bytes 364 to 383, has no value texts.
    for (int p = 328; p <= 387; ++p)
        empty.push_back(p);
    for (int p : empty)
        for (int v = 0; v <= 127; ++v)
            ASSERT_TRUE(SndParDes[p][v].isEmpty()) << p << "/" << v;
}

INSTANTIATE_TEST_SUITE_P(BothModels, SoundTexts, ::testing::Values(ModelQ, ModelMicroQ),
                         [](const auto& info) { return info.param == ModelQ ? "Q" : "microQ"; });

// Copies the Q table to the heap, rebuilds for the microQ and compares every other row. Only
// routing 117, the effect type rows 128 and 144 and unison 389 may differ.
TEST(SoundTextsByModel, OnlyRoutingEffectTypesAndUnisonDiffer)
{
    buildFor(ModelQ);
    const auto q = snapshot();
    buildFor(ModelMicroQ);
    for (int p = 0; p <= 400; ++p) {
        if (p == 117 || p == 128 || p == 144 || p == 389)
            continue;
        for (int v = 0; v <= 127; ++v)
            ASSERT_EQ(SndParDes[p][v], (*q)[p][v]) << p << "/" << v;
    }
    Q_Synth = 0;
}

TEST(SoundTextsByModel, RebuildForAnotherModelKeepsNothingOfThePrevious)
{
    buildFor(ModelQ);
    buildFor(ModelMicroQ);
    const auto afterSwitch = snapshot();
    // Value 9 of row 128 is "TAB DELAY" on the Q, and it must be gone after the microQ build.
    EXPECT_TRUE(SndParDes[128][9].isEmpty()); // "TAB DELAY" of the Q must not linger
    EXPECT_EQ(SndParDes[117][1], "SERIAL");

    buildFor(ModelMicroQ);
    // Uses EXPECT_TRUE on == so a failure does not print the whole table.
    EXPECT_TRUE(*afterSwitch == SndParDes);
    buildFor(ModelQ);
    EXPECT_EQ(SndParDes[117][1], "P63");
    EXPECT_EQ(SndParDes[389][5], "D5");
    Q_Synth = 0;
}

TEST(SoundTextsByModel, ModelNameAndUnknownModel)
{
    // Cleared first, so the name must come from the build.
    SYNTH_TYPE.clear();
    buildFor(ModelQ);
    // The Q's name ends with a space.
    EXPECT_EQ(SYNTH_TYPE, "Q-Synth ");
    buildFor(ModelMicroQ);
    EXPECT_EQ(SYNTH_TYPE, "microQ");

    // Another model number keeps the name, has no effect types and otherwise the Q's texts.
    buildFor(3);
    // Model 3 leaves the previous model's name in place.
    EXPECT_EQ(SYNTH_TYPE, "microQ");
    for (int v = 0; v <= 127; ++v) {
        EXPECT_TRUE(SndParDes[128][v].isEmpty());
        EXPECT_TRUE(SndParDes[144][v].isEmpty());
    }
    // Apart from the empty effect types, model 3 gets the Q's texts.
    EXPECT_EQ(SndParDes[117][1], "P63");
    EXPECT_EQ(SndParDes[389][2], "D2");
    Q_Synth = 0;
}

} // namespace
