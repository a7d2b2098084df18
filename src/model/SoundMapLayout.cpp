/*
 * Keeps the sound map as compact tables, one per kind of unit, and expands them once into the full
 * box list. Osc, Lfo, Filter and Env each describe one oscillator, LFO, filter or envelope.
 * buildBoxes repeats each table for every copy of its unit, shifting the parameter numbers and x
 * positions by that copy's stride. It then appends the Others boxes unchanged and sorts everything
 * by number. Boxes() and Groups() keep their vectors as function-local statics and return them by
 * reference, so every caller reads the same data.
 */
#include "model/SoundMapLayout.h"

#include <algorithm>

namespace SoundMapLayout {
namespace {

// Oscillator 1; oscillator 2 is number + 16 and x + 101, oscillator 3 number + 32, x + 202.
const Box Osc[] = {
    {1, "Octave", 60, 70, 38},     {2, "Semitone", 60, 87, 38},  {3, "Detune", 60, 104, 38},
    {4, "Bend Rg", 60, 121, 38},   {5, "Keytrack", 60, 138, 38}, {6, "FM Sr", 43, 155, 55},
    {7, "FM Amt", 60, 172, 38},    {8, "Shape", 43, 189, 55},    {9, "Pulse Wd", 60, 206, 38},
    {10, "PWM S", 43, 223, 55},    {11, "PWM Amt", 60, 240, 38}, {12, "Sub FqDiv", 60, 257, 38},
    {13, "Sub Vol", 60, 274, 38},
};

// LFO rows: number of LFO 1 (LFO 2 + 12, LFO 3 + 24), label, y, and x/width per LFO.
struct LfoRow {
    int number;
    const char* label;
    int y;
    // Each LFO has its own x and width because the columns do not all step by the same amount (43,
    // 144, 245 but 59, 161, 262).
    int x[3];
    int w[3];
};
// For example, LFO 3's Speed is 161 + 24 = 185, at x 245 and y 330.
const LfoRow Lfo[] = {
    {160, "Shape", 313, {43, 144, 245}, {54, 55, 55}},   {161, "Speed", 330, {43, 144, 245}, {54, 55, 55}},
    {163, "Sync", 347, {59, 161, 262}, {38, 38, 38}},    {164, "Clocked", 364, {59, 161, 262}, {38, 38, 38}},
    {165, "Start Ph", 381, {59, 161, 262}, {38, 38, 38}}, {166, "Delay", 398, {59, 161, 262}, {38, 38, 38}},
    {167, "Fade", 415, {59, 161, 262}, {38, 38, 38}},    {170, "Keytrack", 432, {59, 161, 262}, {38, 38, 38}},
};

// Filter 1; filter 2 is number + 20 and x + 98.
const Box Filter[] = {
    {77, "Type", 345, 193, 55},      {78, "Cutoff", 362, 210, 38},    {80, "Resonanc", 362, 227, 38},
    {81, "Drive", 362, 244, 38},     {86, "Keytrack", 362, 261, 38},  {87, "Env Modul", 362, 278, 38},
    {88, "Vel Modul", 362, 295, 38}, {89, "Mod Sr", 345, 312, 55},    {90, "Cutoff Md", 362, 329, 38},
    {91, "FM Sr", 345, 346, 55},     {92, "FM Amnt", 362, 363, 38},   {93, "Pan", 362, 380, 38},
    {94, "PanM Sr", 349, 397, 51},   {95, "PanMdAmt", 362, 414, 38},
};

// Envelope rows: field offset from the envelope's first parameter (-1 mode, -2 trigger),
// label, y, and x/width per envelope.
struct EnvRow {
    // Offset from the envelope's base, which is 196 + 12 × envelope. The values -1 and -2 mark the
    // packed mode and trigger fields, which get the numbers 390-397 instead.
    int field;
    const char* label;
    int y;
    int x[4];
    int w[4];
};
// Each envelope has its own x because the four columns are 122 to 125 apart; the third envelope's
// Rel box is also one wider.
const EnvRow Env[] = {
    {-1, "Mode", 70, {364, 486, 611, 734}, {60, 60, 60, 60}},
    {-2, "Trigger", 87, {364, 486, 611, 734}, {60, 60, 60, 60}},
    {3, "Attck", 104, {338, 461, 584, 708}, {28, 28, 28, 28}},
    {4, "Att L", 104, {395, 517, 642, 765}, {29, 29, 29, 29}},
    {5, "Dec", 121, {338, 461, 584, 708}, {28, 28, 28, 28}},
    {6, "Sus", 121, {395, 517, 642, 765}, {29, 29, 29, 29}},
    {7, "Dec2", 138, {338, 461, 584, 708}, {28, 28, 28, 28}},
    {8, "Sus2", 138, {395, 517, 642, 765}, {29, 29, 29, 29}},
    {9, "Rel", 155, {338, 461, 584, 708}, {28, 28, 29, 28}},
};

// Boxes that occur only once, placed as they stand, including the packed fields 388 and 389.
const Box Others[] = {
    {61, "OSC1 Lev", 560, 192, 38},  {62, "OSC1 Bal", 560, 209, 38},  {63, "OSC2 Lev", 560, 226, 38},
    {64, "OSC2 Bal", 560, 243, 38},  {65, "OSC3 Lev", 560, 260, 38},  {66, "OSC3 Bal", 560, 277, 38},
    {67, "Noise Mix", 560, 294, 38}, {68, "Noise Bal", 560, 311, 38}, {71, "RingM Mix", 560, 328, 38},
    {72, "RingM Bal", 560, 345, 38}, {75, "ExSel F1", 551, 362, 47},  {76, "ExSel F2", 551, 379, 47},
    {117, "Route", 539, 415, 59},    {118, "Select", 560, 432, 38},   {121, "Volume", 659, 192, 38},
    {122, "Velocity", 659, 209, 38}, {123, "Source", 642, 226, 55},   {124, "Amp Mod", 659, 243, 38},
    {53, "Active", 660, 277, 37},    {56, "Mode", 643, 294, 54},      {50, "Source", 643, 328, 54},
    {51, "Amount", 660, 345, 37},    {125, "Mode", 742, 192, 54},     {126, "P. Bank", 759, 209, 37},
    {127, "P. Patch", 759, 226, 37}, {57, "Rate", 759, 277, 37},      {388, "Mode", 742, 294, 54},
    {389, "Unison", 742, 311, 54},   {59, "Unis Det", 759, 328, 37},  {49, "Sync", 759, 345, 37},
    {244, "Env Sel", 746, 362, 50},  {128, "Type", 643, 398, 81},     {129, "Mix", 756, 398, 40},
    {144, "Type", 643, 432, 81},     {145, "Mix", 756, 432, 40},
};

// Indexed by envelope, so each trigger box names its own envelope instead of showing the shared
// "Trigger" row label.
const char* const TriggerLabels[] = {"Trigger FE", "Trigger AE", "Trigger E3", "Trigger E4"};

std::vector<Box> buildBoxes()
{
    std::vector<Box> out;
    for (int k = 0; k < 3; ++k)
        for (const Box& b : Osc) {
            const char* label = b.label;
            // Only oscillator 3 changes labels: its pulse width reads "Pulse Wdh" and its
            // sub-oscillator boxes (44 and 45) read "-".
            if (k == 2 && b.number == 9)
                label = "Pulse Wdh";
            if (k == 2 && (b.number == 12 || b.number == 13))
                label = "-";
            // Oscillator 2's Octave becomes number 17 at x 161, and oscillator 3's becomes number
            // 33 at x 262; y and width stay the same.
            out.push_back({b.number + 16 * k, label, b.x + 101 * k, b.y, b.w});
        }
    for (int k = 0; k < 3; ++k)
        for (const LfoRow& r : Lfo)
            out.push_back({r.number + 12 * k, r.label, r.x[k], r.y, r.w[k]});
    for (int k = 0; k < 2; ++k)
        for (const Box& b : Filter)
            out.push_back({b.number + 20 * k, b.label, b.x + 98 * k, b.y, b.w});
    for (int k = 0; k < 4; ++k)
        for (const EnvRow& r : Env) {
            // For envelope 2 (k = 1), Attck is 196 + 12 + 3 = 211, Mode is 392 and Trigger is 393.
            // Envelope 4's mode and trigger are 396 and 397.
            const int number = r.field == -1 ? 390 + 2 * k : r.field == -2 ? 391 + 2 * k : 196 + 12 * k + r.field;
            out.push_back({number, r.field == -2 ? TriggerLabels[k] : r.label, r.x[k], r.y, r.w[k]});
        }
    for (const Box& b : Others)
        out.push_back(b);
    // This gives the ascending order that Boxes() promises. The numbers built above never repeat,
    // so the unstable sort still yields a single order.
    std::sort(out.begin(), out.end(), [](const Box& a, const Box& b) { return a.number < b.number; });
    return out;
}

} // namespace

const std::vector<Box>& Boxes()
{
    // Built on the first call, thread-safely as with every function-local static, and the same
    // vector is returned after that.
    static const std::vector<Box> boxes = buildBoxes();
    return boxes;
}

const std::vector<Group>& Groups()
{
    // Each place is a QRect of x, y, width and height on the 802 × 456 page; groups 1-3 are the
    // thin header strips.
    static const std::vector<Group> groups = {
        {1, "Arpeggiator", {0, 0, 304, 17}},
        {2, "Modifiers", {0, 18, 304, 17}},
        {3, "Modulation Matrix", {0, 35, 304, 17}},
        {4, "Osc 1", {0, 54, 100, 240}},
        {5, "Osc 2", {100, 54, 100, 240}},
        {6, "Osc 3", {200, 54, 100, 240}},
        {7, "LFO 1", {0, 295, 100, 240}},
        {8, "LFO 2", {100, 295, 100, 240}},
        {9, "LFO 3", {200, 295, 100, 240}},
        {10, "Filter 1", {305, 179, 98, 275}},
        {11, "Filter 2", {405, 179, 98, 275}},
        {12, "Filter Env", {305, 2, 123, 174}},
        {13, "Amp Env", {429, 2, 123, 174}},
        {14, "Env 3", {550, 2, 123, 174}},
        {15, "Env 4", {675, 2, 123, 174}},
        {16, "Amplifier", {603, 179, 98, 82}},
        {17, "Routing", {503, 399, 98, 55}},
        {18, "Glide", {603, 262, 98, 50}},
        {19, "Pitch Mod", {603, 314, 98, 67}},
        {20, "HP Horn", {703, 178, 98, 88}},
        {21, "Sound", {703, 262, 98, 119}},
        {22, "Effect 1", {603, 382, 197, 36}},
        {23, "Effect 2", {603, 419, 197, 35}},
        {24, "Mixer", {503, 178, 98, 220}},
    };
    return groups;
}

} // namespace SoundMapLayout
