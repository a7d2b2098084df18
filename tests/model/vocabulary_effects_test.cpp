// Effect value texts: the rows by kind of value, the choice by effect type, the 5.1
// delay formatters and the pan text.
#include <gtest/gtest.h>

#include <QStringList>

#include "model/Fixes220.h"
#include "model/Public_Properties_Module.h"
#include "model/Q__Micro.h"
#include "model/Qnew_FXPD.h"

using namespace Public_Properties_Module;

namespace {

// DispQMicroFX fills the global SndParFX rows; another test here clears them, so each fixture test
// rebuilds them first.
class EffectTexts : public ::testing::Test {
protected:
    void SetUp() override { Q__Micro::DispQMicroFX(); }
};

// Each SndParFX row is one kind of value, indexed by the stored value. Row 2 ends after 29, while
// row 3 runs to 130, past the 0-127 range. Row 5 switches from kHz to Hz between 108 and 109, and
// row 7 from Hz to kHz between 78 and 79.
TEST_F(EffectTexts, RowsByKindOfValue)
{
    const struct {
        int row, v;
        const char* text;
    } cases[] = {
        {0, 1, "NEGATIVE"}, {0, 2, ""},          {1, 1, "ON"},        {2, 0, "1/128"},
        {2, 2, "1/128*"},   {2, 20, "2/4*"},     {2, 22, "3/4T"},     {2, 23, "3/4*"},
        {2, 28, "8/4T"},    {2, 29, "8/4*"},     {2, 30, ""},         {3, 0, "INTERNAL"},
        {3, 25, "90"},      {3, 26, "91"},       {3, 101, "170"},     {3, 127, "300"},
        {3, 130, "315"},    {3, 131, ""},        {4, 0, "1.4 mS"},    {4, 50, "231.5 mS"}, {4, 105, "1.01 S"},
        {4, 127, "1.48 S"}, {5, 0, "44.1 kHz"},  {5, 1, "43.4 kHz"},  {5, 64, "11.0 kHz"},
        {5, 67, "10.0 kHz"}, {5, 68, "9.68 kHz"}, {5, 108, "1.07 kHz"}, {5, 109, "971.7 Hz"},
        {5, 126, "10.7 Hz"}, {5, 127, "2.6 Hz"},  {6, 8, "SUB 2 IN"}, {6, 9, ""},
        {7, 0, "10.9 Hz"},  {7, 14, "24.5 Hz"},  {7, 52, "220.0 Hz"}, {7, 61, "370.0 Hz"},
        {7, 64, "440.0 Hz"}, {7, 75, "830.7 Hz"}, {7, 78, "987.8 Hz"}, {7, 79, "1.04 kHz"},
        {7, 85, "1.48 kHz"}, {7, 118, "9.95 kHz"}, {7, 119, "10.5 kHz"}, {7, 127, "16.7 kHz"},
        {8, 0, "-128"},     {8, 32, "-32"},      {8, 33, "-31"},      {8, 64, "0"},
        {8, 94, "30"},      {8, 95, "32"},       {8, 127, "128"},     {9, 0, "0"},
        {9, 1, "0.7"},      {9, 64, "50.0"},     {9, 91, "71.1"},     {9, 101, "78.9"},
        {9, 126, "98.4"},   {9, 127, "100"},     {10, 0, "0.0"},      {10, 1, "2.3"},
        {10, 45, "106.3"},  {10, 64, "151.1"},   {10, 125, "295.3"},  {10, 127, "300.0"},
        {11, 0, "3.0"},     {11, 64, "16.6"},    {11, 103, "24.9"},   {11, 127, "30.0"},
        {12, 0, ""},
    };
    for (const auto& c : cases)
        EXPECT_EQ(SndParFX[c.row][c.v], QString::fromLatin1(c.text)) << c.row << "/" << c.v;
}

// Row 9 must rise strictly. The loop covers the pairs up to 125/126, and the last check covers
// 126/127, where "100" carries no decimal.
TEST_F(EffectTexts, RowsRiseAtEveryStep)
{
    for (int v = 1; v <= 126; ++v)
        EXPECT_LT(SndParFX[9][v - 1].toDouble(), SndParFX[9][v].toDouble()) << v;
    EXPECT_LT(SndParFX[9][126].toDouble(), SndParFX[9][127].toDouble());
    // Row 8 goes from "30" at 94 to "32" at 95, so "31" must never appear.
    for (int v = 0; v <= 127; ++v)
        EXPECT_NE(SndParFX[8][v], "31");
}

// The frequency row and the 5.1 delay's filter texts describe the same scale: one is
// computed with its rounding exceptions, the other is a fixed table.
TEST_F(EffectTexts, FrequencyRowMatchesTheFilterTable)
{
    for (int v = 0; v <= 127; ++v) {
        if (v == 108) // the table's own value there is the rounded one
            continue;
        EXPECT_EQ(SndParFX[7][v], Fixes220::D5LPHP(v)) << v;
    }
    // Pins the table value that the loop skips.
    EXPECT_EQ(Fixes220::D5LPHP(108), "5.59 kHz");
}

// type is an effect type name, p a sound parameter number and v the stored value.
struct FxCase {
    const char* type;
    int p, v;
    const char* text;
};

// Names are matched exactly, case included: "chorus" gives nothing while "CHORUS" gives the plain
// value. A value outside a row, such as PHASER 134 at 200, leaves only the unit " %".
const FxCase kFx[] = {
    {"BYPASS", 131, 64, ""},
    {"", 131, 64, ""},
    {"chorus", 131, 64, ""}, // names arrive exactly as the type list writes them
    {"CHORUS", 131, 64, "64"},
    {"OVERDRIVE", 200, 5, "5"},
    {"FLANGER", 134, 64, "50.0 %"},
    {"FLANGER", 150, 127, "100 %"},
    {"PHASER", 138, 1, "NEGATIVE"},
    {"PHASER", 138, 2, ""},
    {"PHASER", 134, 200, " %"},
    {"DELAY", 132, 0, "INTERNAL"},
    {"DELAY", 148, 26, "91"},
    {"DELAY", 133, 127, "1.48 S"},
    {"DELAY", 133, 64, "378.5 mS"},
    {"DELAY", 137, 1, "ON"},
    {"DELAY", 155, 0, "OFF"},
    {"DELAY", 138, 0, "POSITIVE"},
    {"DELAY", 156, 2, "1/128*"},
    {"DELAY", 131, 7, "7"},
    {"FIVE FX", 134, 0, "44.1 kHz"},
    {"FIVE FX", 152, 8, "SUB 2 IN"},
    {"VOCODER", 130, 0, "2"},
    {"VOCODER", 147, 1, "AUX"},
    {"VOCODER", 132, 64, "440.0 Hz"},
    {"VOCODER", 134, 95, "32"},
    {"VOCODER", 136, 0, "-64"},
    {"VOCODER", 143, 127, "63"},
    {"VOCODER", 141, 5, "5"},
    {"REVERB", 130, 0, "3.0 m"},
    {"REVERB", 149, 127, "300.0 mS"},
    {"REVERB", 131, 10, "10"},
    {"TAB DELAY", 130, 15, "1/4"},
    {"TAB DELAY", 147, 64, "50.0 %"},
    {"TAB DELAY", 133, 64, "50.0 %"},
    {"TAB DELAY", 149, 0, "0 %"},
    {"5.1 DELAY", 135, 10, ""},
    {"5.1 DELAY", 146, 0, "   1.4 mS"},
    {"5.1 DELAY", 147, 64, "50.0 %"},
    {"5.1 DELAY", 149, 64, "440.0 Hz"},
    {"5.1 DELAY", 150, 13, "6.2 %"},
    {"5.1 DELAY", 151, 10, "10"},
    {"5.1 DELAY", 158, 127, "400.0 %"},
    {"5.1 DELAY", 160, 1, ""},
    {"5.1 D.CLK", 146, 0, "1/128"},
    {"5.1 D.CLK", 148, 0, "10.9 Hz"},
    {"5.1 D.CLK", 159, 3, "3"},
    {"5.1 D.CLK", 130, 0, ""},
};

// FXPD picks the text by type name and parameter number, then by the value.
TEST_F(EffectTexts, TextByTypeNameParameterAndValue)
{
    for (const FxCase& c : kFx)
        EXPECT_EQ(Qnew::FXPD(QString::fromLatin1(c.type), c.p, c.v), QString::fromLatin1(c.text))
            << c.type << " " << c.p << " " << c.v;
}

// There is no fixture here: the rows are cleared by hand, so this shows what FXPD gives while the
// tables are empty.
TEST(EffectTextsBeforeBuild, EmptyOrBareUnit)
{
    for (auto& row : SndParFX)
        for (QString& s : row)
            s.clear();
    EXPECT_EQ(Qnew::FXPD("DELAY", 132, 0), "");
    // With an empty row, REVERB 130 keeps only its unit.
    EXPECT_EQ(Qnew::FXPD("REVERB", 130, 0), " m");
    EXPECT_EQ(Qnew::FXPD("CHORUS", 130, 3), "3"); // plain numbers need no table
}

// D5Dly pads with three spaces before mS and one before S. Value 128 gives a zero text from every
// formatter, and -1 does so from D5Dly and D5LPHP.
TEST(Delay51, WorkedValues)
{
    using namespace Fixes220;
    const struct {
        // Each case names one of the four formatters, so one loop checks them all.
        QString (*f)(int);
        int v;
        const char* text;
    } cases[] = {
        {D5Dly, 0, "   1.4 mS"},   {D5Dly, 50, "   231.5 mS"}, {D5Dly, 104, "   997.0 mS"},
        {D5Dly, 105, " 1.01 S"},   {D5Dly, 117, " 1.25 S"},    {D5Dly, 118, " 1.26 S"},
        {D5Dly, 125, " 1.41 S"},   {D5Dly, 126, " 1.46 S"},    {D5Dly, 127, " 1.48 S"},
        {D5Dly, 128, " .00 S"},    {D5Dly, -1, " .00 S"},      {D5Feed, 0, "0.0 %"},
        {D5Feed, 1, "0.7 %"},      {D5Feed, 6, "4.6 %"},       {D5Feed, 64, "50.0 %"},
        {D5Feed, 90, "70.3 %"},    {D5Feed, 91, "71.1 %"},     {D5Feed, 92, "71.8 %"},
        {D5Feed, 101, "78.9 %"},   {D5Feed, 107, "83.6 %"},    {D5Feed, 126, "98.4 %"},
        {D5Feed, 127, "100.0 %"},  {D5Feed, 128, "0.0 %"},     {D5LPHP, 0, "10.9 Hz"},
        {D5LPHP, 64, "440.0 Hz"},  {D5LPHP, 78, "987.8 Hz"},   {D5LPHP, 79, "1.04 kHz"},
        {D5LPHP, 80, "1.10 kHz"},  {D5LPHP, 118, "9.95 kHz"},  {D5LPHP, 119, "10.5 kHz"},
        {D5LPHP, 127, "16.7 kHz"}, {D5LPHP, 128, "0.0 kHz"},   {D5LPHP, -1, "0.0 kHz"},
        {D5DlyLR, 0, "0.0 %"},     {D5DlyLR, 1, "0.5 %"},      {D5DlyLR, 13, "6.2 %"},
        {D5DlyLR, 17, "8.0 %"},    {D5DlyLR, 18, "8.3 %"},     {D5DlyLR, 36, "16.6 %"},
        {D5DlyLR, 43, "20.0 %"},   {D5DlyLR, 44, "21.0 %"},    {D5DlyLR, 57, "33.3 %"},
        {D5DlyLR, 64, "40.0 %"},   {D5DlyLR, 75, "52.0 %"},    {D5DlyLR, 83, "66.6 %"},
        {D5DlyLR, 88, "75.0 %"},   {D5DlyLR, 95, "88.0 %"},    {D5DlyLR, 96, "90.0 %"},
        {D5DlyLR, 119, "140.0 %"}, {D5DlyLR, 120, "150.0 %"},  {D5DlyLR, 124, "250.0 %"},
        {D5DlyLR, 127, "400.0 %"}, {D5DlyLR, 128, "0.0 %"},
    };
    for (const auto& c : cases)
        EXPECT_EQ(c.f(c.v), QString::fromLatin1(c.text)) << c.v << " -> " << c.text;
}

// The piecewise rules join without a step back.
TEST(Delay51, PercentTextsRiseAtEveryStep)
{
    // Takes the number before the first space, e.g. 6.2 from "6.2 %".
    const auto number = [](const QString& text) { return text.split(' ').first().toDouble(); };
    // Every neighbouring pair is checked, including the joins between rules, such as 43 "20.0 %"
    // to 44 "21.0 %".
    for (int v = 1; v <= 127; ++v) {
        EXPECT_LT(number(Fixes220::D5DlyLR(v - 1)), number(Fixes220::D5DlyLR(v))) << v;
        EXPECT_LT(number(Fixes220::D5Feed(v - 1)), number(Fixes220::D5Feed(v))) << v;
    }
}

TEST(Pan, LeftCentreRight)
{
    // 64 is the centre; below it the text is L and 64 - v, above it R and v - 64.
    EXPECT_EQ(Qnew::PanSet(0), "L64");
    EXPECT_EQ(Qnew::PanSet(63), "L1");
    EXPECT_EQ(Qnew::PanSet(64), "CNT");
    EXPECT_EQ(Qnew::PanSet(65), "R1");
    EXPECT_EQ(Qnew::PanSet(127), "R63");
}

} // namespace
