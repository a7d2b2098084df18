// Labels, section names, ranges and address bytes of the sound parameters.
#include <gtest/gtest.h>

#include <set>

#include "model/Public_Properties_Module.h"
#include "model/Q__Micro.h"
#include "model/Qinitial.h"

using namespace Public_Properties_Module;

namespace {

// Sets the global model and rebuilds the parameter ranges, labels and texts for it.
void buildRangesFor(int model)
{
    Q_Synth = model;
    Q__Micro::LoadQMicroPar();
}

// Runs each test once per model; TearDown puts the global model back to 0.
class Ranges : public ::testing::TestWithParam<int> {
protected:
    void SetUp() override { buildRangesFor(GetParam()); }
    void TearDown() override { Q_Synth = 0; }
};

struct RangeCase {
    int p;
    int min;
    int maxQ;
    int maxMicroQ;
};

// Each case gives p, min, the max on the Q and the max on the microQ. Of these only 117 (127
// against 1) and 128 (9 against 7) differ. The octave rows 1 and 33 run from 16 to 112, and 385,
// 387, 398 and 400 have a range of 0 to 0.
const RangeCase kRanges[] = {
    {0, 1, 9, 9},       {1, 16, 112, 112},  {33, 16, 112, 112}, {2, 52, 76, 76},
    {20, 40, 88, 88},   {3, 0, 127, 127},   {22, 0, 14, 14},    {40, 0, 6, 6},
    {42, 0, 13, 13},    {44, 0, 31, 31},    {58, 0, 81, 81},    {59, 0, 95, 95},
    {97, 0, 11, 11},    {117, 0, 127, 1},   {127, 0, 100, 100}, {128, 0, 9, 7},
    {144, 0, 33, 33},   {184, 0, 5, 5},     {244, 0, 2, 2},     {259, 0, 48, 48},
    {260, 0, 64, 64},   {261, 0, 127, 127}, {283, 0, 13, 13},   {284, 0, 64, 64},
    {285, 0, 127, 127}, {307, 0, 48, 48},   {308, 0, 64, 64},   {309, 0, 127, 127},
    {310, 0, 127, 127}, {319, 0, 6, 6},     {320, 0, 12, 12},   {321, 0, 7, 7},
    {323, 0, 15, 15},   {326, 0, 100, 100}, {327, 0, 127, 127}, {328, 0, 127, 127},
    {359, 0, 127, 127}, {384, 0, 127, 127}, {385, 0, 0, 0},     {387, 0, 0, 0},
    {388, 0, 1, 1},     {389, 0, 5, 5},     {396, 0, 4, 4},     {397, 0, 1, 1},
    {398, 0, 0, 0},     {400, 0, 0, 0},
};

TEST_P(Ranges, TableOfRanges)
{
    const bool micro = GetParam() == ModelMicroQ;
    for (const RangeCase& c : kRanges) {
        EXPECT_EQ(SP_Min[c.p], c.min) << "parameter " << c.p;
        EXPECT_EQ(SP_Max[c.p], micro ? c.maxMicroQ : c.maxQ) << "parameter " << c.p;
    }
}

// Every byte of the 384-byte default sound must lie in its parameter's range on both models.
TEST_P(Ranges, DefaultSoundFitsEveryRange)
{
    const QByteArray image = Qinitial::Initial_SND();
    ASSERT_EQ(image.size(), 384);
    for (int p = 0; p < 384; ++p) {
        const int v = image.at(p);
        EXPECT_GE(v, SP_Min[p]) << "parameter " << p;
        EXPECT_LE(v, SP_Max[p]) << "parameter " << p;
    }
}

// Every value that a named text list shows lies inside the range. The plain number rows
// (the value or the value - 64, written for 0-127) are formats rather than lists, so
// parameters whose synth range is narrower keep it; the microQ's routing is two-valued.
TEST_P(Ranges, NamedValuesFitTheirRange)
{
    // On the microQ, 117 is skipped as well: its range ends at 1, yet it keeps the Q's texts, such
    // as "P1" at 63.
    std::set<int> numberFormats{0, 2, 18, 34, 4, 20, 36, 59, 321};
    if (GetParam() == ModelMicroQ)
        numberFormats.insert(117);
    // Runs to 400, past the 384-byte image, since the tables hold rows for the parameters above
    // it.
    for (int p = 0; p <= 400; ++p) {
        if (numberFormats.count(p))
            continue;
        for (int v = 0; v <= 127; ++v) {
            if (SndParDes[p][v].isEmpty())
                continue;
            // Octave rows store 16 + 12 * step: step 0 is 16 and step 8 is 112, the ends of their
            // range.
            const bool octave = p == 1 || p == 17 || p == 33;
            const int stored = octave ? 16 + 12 * v : v; // octave texts are indexed by step
            EXPECT_GE(stored, SP_Min[p]) << "parameter " << p << " value " << v;
            EXPECT_LE(stored, SP_Max[p]) << "parameter " << p << " value " << v;
        }
    }
}

// Names the instances Q and microQ in the test output.
INSTANTIATE_TEST_SUITE_P(BothModels, Ranges, ::testing::Values(ModelQ, ModelMicroQ),
                         [](const auto& info) { return info.param == ModelQ ? "Q" : "microQ"; });

// For each parameter below 384, SP_LSB holds p / 128 and SP_MSB holds p % 128, so 200 gives 1 and
// 72.
TEST(AddressBytes, HighByteFirstThenLow)
{
    // Zeroed first, so the zeros from 384 on show those entries are not written.
    SP_LSB.fill(0);
    SP_MSB.fill(0);
    buildRangesFor(ModelMicroQ);
    const struct {
        int p, high, low;
    } cases[] = {{0, 0, 0}, {127, 0, 127}, {128, 1, 0}, {200, 1, 72}, {255, 1, 127},
                 {256, 2, 0}, {383, 2, 127}, {384, 0, 0}, {400, 0, 0}};
    for (const auto& c : cases) {
        EXPECT_EQ(SP_LSB[c.p], c.high) << c.p;
        EXPECT_EQ(SP_MSB[c.p], c.low) << c.p;
    }
    // Running it again must give the same bytes.
    Q__Micro::LoadAddressBytes(); // the later start-up step may run it again
    EXPECT_EQ(SP_LSB[200], 1);
    EXPECT_EQ(SP_MSB[200], 72);
    Q_Synth = 0;
}

// The labels and section names are built for the Q here and compared with the microQ's at the end.
TEST(Labels, LabelsAndSectionNames)
{
    buildRangesFor(ModelQ);
    const struct {
        int p;
        const char* label;
    } labels[] = {
        {0, "Format"},        {9, "Pulse Wd"},       {25, "Pulse Wd"},     {41, "Pulse Wdh"},
        {12, "Sub FqDiv"},    {28, "Sub FqDiv"},     {44, "-"},            {58, "Mode"},
        {80, "Resonanc"},     {115, "PanMdAmt"},     {116, "-"},           {127, "P. Patch "},
        {129, "Mix"},         {130, ""},             {159, ""},            {183, "-"},
        {199, "Attck"},       {243, "-"},            {244, "Env Sel"},     {261, "Constant"},
        {262, "1F Source"},   {284, "8F Destin"},    {285, "8F Amount"},   {286, "1S Source"},
        {309, "8S Amount"},   {311, "-"},            {313, "-"},           {324, "Pat Lengh"},
        {327, "Tempo"},       {328, "Bk 1 Sp 1"},    {337, "Bk 1 Sp 10"},  {344, "Bk 2 Sp 1"},
        {359, "Bk 2 Sp 16"},  {360, "-"},            {364, "Sound Name"}, {383, "Sound Name"},
        {384, ""},            {388, "Mode"},         {389, "Unison"},      {397, "Trigger E4"},
        {398, ""},            {400, ""},
    };
    for (const auto& c : labels)
        EXPECT_EQ(SndLab[c.p], QString::fromLatin1(c.label)) << c.p;

    // Only groups 0 to 31 have names.
    EXPECT_EQ(SndGroup[0], "FORMAT");
    EXPECT_EQ(SndGroup[13], "HpHorm");
    EXPECT_EQ(SndGroup[23], "Modifier 1");
    EXPECT_EQ(SndGroup[27], "Slot Fast");
    EXPECT_EQ(SndGroup[29], "Arp");
    EXPECT_EQ(SndGroup[31], "Sound Name");
    for (int g = 32; g <= 400; ++g)
        EXPECT_TRUE(SndGroup[g].isEmpty()) << g;

    // The same for the microQ.
    const auto lab = SndLab;
    const auto groups = SndGroup;
    buildRangesFor(ModelMicroQ);
    EXPECT_EQ(lab, SndLab);
    EXPECT_EQ(groups, SndGroup);
    Q_Synth = 0;
}

} // namespace
