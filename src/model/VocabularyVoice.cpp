// Sound value texts of the oscillators, sync, pitch modulation, glide, mixer, filters,
// routing, amplifier, HP horn and the effect types (sound parameters 0-159).
#include "model/Public_Properties_Module.h"
#include "model/VocabularyRows.h"

using namespace Public_Properties_Module;

namespace VocabularyRows {
namespace {

// Oscillator 1's sixteen parameters; oscillators 2 and 3 repeat them 16 and 32 higher.
void fillOscillator1()
{
    // The octave rows are indexed by octave step k (stored value 16 + 12k), not by value.
    list(1, {"128'", "64'", "32'", "16'", "8'", "4'", "2'", "1'", "1/2'"});
    numbers(2, 0, 127, -64);
    numbers(3, 0, 127, -64);
    numbers(4, 0, 127, -64);
    // Keytrack in percent: floor((v - 64) * 3.125).
    for (int v = 0; v <= 127; ++v)
        SndParDes[5][v] = num(floorDiv((v - 64) * 25, 8)) + QLatin1Char('%');
    list(6, {"OFF", "OSC1", "OSC2", "OSC3", "NOISE", "EXT L", "EXT R", "EXT L+R", "LFO1",
             "LFO2", "LFO3", "FLT ENV", "AMP ENV", "ENV 3", "ENV 4"});
    numbers(7, 0, 127);
    list(8, {"OSC OFF", "PULSE", "SAW", "TRIANG", "SINE", "ALT 1", "ALT 2"});
    numbers(9, 0, 127);
    list(10, {"OFF", "LFO1", "LFO1*Mw", "LFO2", "LFO2*Prs", "LFO3", "FILT ENV", "AmpEnv",
              "ENV 3", "ENV 4", "Velocity", "MOD WH", "PITCH BD", "Pressure"});
    numbers(11, 0, 127, -64);
    numbers(12, 0, 31, 1);
    for (int p = 13; p <= 16; ++p)
        numbers(p, 0, 127);
}

void fillOscillator(int base)
{
    // Every row of the block repeats oscillator 1's row; the tuning rows and the FM
    // amount are written directly, to the same texts.
    for (int n = 1; n <= 16; ++n)
        copy(base + n, n);
}

void fillFilter1()
{
    list(77, {"BYPASS", "24dB LP", "12dB LP", "24dB BP", "12dB BP", "24dB HP", "12dB HP",
              "24dB NH", "12dB NH", "COMB +", "COMB - ", "PPG"});
    for (int p : {78, 79, 80, 81, 82, 83, 84, 85, 92, 96})
        numbers(p, 0, 127);
    copy(86, 5);
    for (int p : {87, 88, 90, 95})
        copy(p, 2);
    for (int p : {89, 94})
        copy(p, 10, 0, 13);
    copy(91, 6, 0, 14);
    for (int v = 0; v <= 127; ++v)
        SndParDes[93][v] = centred(v, QStringLiteral("L"), QStringLiteral("CNT"), QStringLiteral("R"));
}

} // namespace

void fillVoiceTexts(int model)
{
    numbers(0, 0, 127);
    fillOscillator1();
    fillOscillator(16);
    fillOscillator(32);
    list(49, {"OFF", "ON"});
    copy(50, 10, 0, 13);
    copy(51, 2);
    copy(52, 0);
    copy(53, 49, 0, 1);
    copy(54, 0);
    copy(55, 0);
    list(56, {"PORTAM", "FngPortm", "Glissand", "FngGliss"});
    copy(57, 0);

    // 58 (sound mode) has no row: its two fields are shown through rows 388 and 389.
    for (int p : {59, 60, 61, 63, 65, 67, 69, 70, 71, 73, 74})
        numbers(p, 0, 127);
    // Balance between the filters: "F1-64" ... "F1-1", "MID", "F2-1" ... "F2-63".
    for (int v = 0; v <= 127; ++v)
        SndParDes[62][v] = centred(v, QStringLiteral("F1-"), QStringLiteral("MID"), QStringLiteral("F2-"));
    for (int p : {64, 66, 68, 72})
        copy(p, 62);
    list(75, {"NOISE", "EXT L", "EXT R", "EXT L+R"});
    list(76, {"NOISE", "EXT L", "EXT R", "EXT L+R"});

    fillFilter1();
    for (int p = 97; p <= 116; ++p)
        copy(p, p - 20);

    SndParDes[117][0] = QStringLiteral("PARALLEL");
    for (int v = 1; v <= 126; ++v)
        SndParDes[117][v] = centred(v, QStringLiteral("P"), QStringLiteral("CNT"), QStringLiteral("S"));
    SndParDes[117][127] = QStringLiteral("SERIAL");
    if (model == ModelMicroQ)
        SndParDes[117][1] = QStringLiteral("SERIAL"); // the microQ routes only parallel or serial
    list(118, {" -", " F1", " F2", " F1+F2"});
    numbers(119, 0, 127);
    numbers(120, 0, 127);
    numbers(121, 0, 127);
    copy(122, 2);
    copy(123, 10, 0, 13);
    copy(124, 2);
    list(125, {"OFF", "MOD WH", "Pressure"});
    list(126, {"A", "B", "C", "D"});
    for (int v = 0; v <= 100; ++v)
        SndParDes[127][v] = QStringLiteral("%1").arg(v, 2, 10, QLatin1Char('0'));

    // Effect types. The effects panel picks its page by these names, and the two models
    // number the types differently; an unknown model gets no types at all.
    if (model == ModelQ) {
        list(128, {"BYPASS", "CHORUS", "FLANGER", "PHASER", "DELAY", "OVERDRIVE", "FIVE FX",
                   "VOCODER", "REVERB", "TAB DELAY"});
        copy(144, 128, 0, 9);
    } else if (model == ModelMicroQ) {
        list(128, {"BYPASS", "CHORUS", "FLANGER", "PHASER", "OVERDRIVE", "FIVE FX", "VOCODER"});
        copy(144, 128, 0, 6);
        list(144, {"DELAY", "REVERB"}, 7);
    }
    if (model == ModelQ || model == ModelMicroQ)
        list(144, {"5.1 DELAY", "5.1 D.CLK"}, 32);
    numbers(129, 0, 127);
    numbers(145, 0, 127);
    // 130-143 and 146-159 depend on the effect type: see Qnew::FXPD.
}

} // namespace VocabularyRows
