// Sound value texts of the LFOs, envelopes, modifiers and modulation slots (sound
// parameters 160-311), the same for both models.
#include "model/Public_Properties_Module.h"
#include "model/VocabularyRows.h"

using namespace Public_Properties_Module;

namespace VocabularyRows {
namespace {

// Start phase in degrees: value 1 is 0 degrees, 127 is 360 degrees. The degree sign is
// the synth's own byte 0xBA, shown as its Latin-1 character.
QString startPhase(int v)
{
    // Value 0 is the free-running phase and gets no degree text.
    if (v == 0)
        return QStringLiteral("FREE");
    // The result is padded to three digits, so value 1 gives "000", 65 gives 64*183/64 = "183",
    // and 127 gives 23058/64, which truncates to "360".
    return QStringLiteral("%1").arg((v - 1) * 183 / 64, 3, 10, QLatin1Char('0')) + QChar(0xBA);
}

// Copies from rows 0, 2, 5 and 49, so the voice rows must already hold their texts when this runs.
void fillLfo1()
{
    // Six shapes, values 0-5, which matches the largest value 5 in the ranges.
    list(160, {"SINE", "TRIANG", "SQUARE", "SAW", "RANDOM", "S~H"});
    // Row 0 holds the plain decimals 0-127.
    for (int p : {161, 162, 166, 168, 169, 171})
        copy(p, 0);
    // Only values 0 and 1 take "OFF" and "ON" from row 49.
    copy(163, 49, 0, 1);
    copy(164, 49, 0, 1);
    for (int v = 0; v <= 127; ++v)
        SndParDes[165][v] = startPhase(v);
    // Row 2 gives the -64..63 texts and row 5 gives the keytrack percentages.
    copy(167, 2);
    copy(170, 5);
}

void fillModifiers()
{
    // Forty-nine sources, values 0-48.
    list(246, {"OFF", "LFO1", "LFO1*MW", "LFO2", "LFO2*Prs", "LFO3", "FilterEnv", "AmpEnv",
               "Env3", "Env4", "Keytrack", "Velocity", "Rel Velocity", "Pressure",
               "Poly Pressure", "PitchBend", "Modwheel", "Sust. Contr", "Foot Contr",
               "Breath Contr", "Control W", "Control X", "Control Y", "Control Z",
               "Ctr Delay", "Mod 1", "Mod 2", "Mod 3", "Mod 4", "MIN", "MAX", "Button 1",
               "Button 2", "Last Button", "Prev Button", "Seq Cutoff", "Seq CV1",
               "Seq CV1 Run", "Seq CV2", "Seq CV2 Run", "Seq Step", "Seq Steplen",
               "Seq Notelen", "Voice Num", "Voice %16", "Voice %8", "Voice %4", "Voice %2",
               "Unisono Voice"});
    // The operand row shares the first 29 sources (0-28, up to "Mod 4"); the list below then
    // writes its own texts for 29-48.
    copy(247, 246, 0, 28);
    list(247, {"MINIMUM", "MAXIMUM", "PLUS ", "MINUS", "*", "AND", "OR", "XOR", "MAX", "MIN",
               "Off", "Osc1", "Osc2", "Osc3", "Noise", "Ext Left", "Ext Right", "Ext L+R",
               "LFO1", "LFO2"},
         29);
    list(248, {" + ", " _ ", " * ", "AND", "OR", "XOR", "MAX", "MIB"});
    copy(249, 2);
    // Modifiers 2-4 copy only the value ranges that modifier 1 has texts for; the constant rows
    // copy the whole of row 2.
    for (int k = 1; k <= 3; ++k) {
        copy(246 + 4 * k, 246, 0, 48);
        copy(247 + 4 * k, 247, 0, 48);
        copy(248 + 4 * k, 248, 0, 7);
        copy(249 + 4 * k, 2);
    }
}

void fillSlots()
{
    // Fast slots 1F-8F (262-285) and standard slots 1S-8S (286-309): source,
    // destination, amount.
    list(262, {"OFF", "LFO1", "LFO1*MW", "LFO2", "LFO2*Prs", "LFO3", "FilterEnv", "AmpEnv",
               "Env3", "Env4", "Velocity", "ModWheel", "Pitchbend", "Pressure"});
    // Thirty-one destinations, values 0-30.
    list(263, {"Pitch", "O1 Pitch", "O1 FM", "O1 PW", "O2 Pitch", "O2 FM", "O2 PW",
               "O3 Pitch", "O3 FM", "O3 PW", "O1 Level", "O1 Bal", "O2 Level", "O2 Bal",
               "O3 Level", "O3 Bal", "Ring Level", "Ring Bal", "N/E Level", "N/E Bal",
               "F1 Cutoff", "F1 Res", "F1 FM", "F1 Drive", "F1 Pan", "F2 Cutoff", "F2 Res",
               "F2 FM", "F2 Drive", "F2 Pan", "MidiVolume"});
    // Standard sources take the modifier sources 0-30 (through "MAX"), then values 31-39 are
    // replaced by the voice and unison sources.
    copy(286, 246, 0, 30);
    list(286, {"Voice Num", "Voice %16", "Voice %8", "Voice %4", "Voice %2", "Unisono Voice",
               "U. Detune", "U. De-Pan", "U. De-Oct"},
         31);
    // Standard destinations keep the fast ones 0-29, dropping "MidiVolume", and add 28 more as
    // values 30-57.
    copy(287, 263, 0, 29);
    list(287, {"Volume", "LFO1 Speed", "LFO2 Speed", "LFO3 Speed", "FE Attack", "FE Decay",
               "FE Sustain", "FE Release", "AE Attack", "AE Decay", "AE Sustain",
               "AE Release", "Env3 Attack", "Env3 Decay", "Env3 Sustain", "Env3 Release",
               "Env4 Attack", "Env4 Decay", "Env4 Sustain", "Env4 Release", "M1F Amount",
               "M2F Amount", "M1S Amount", "M2S Amount", "O1 Sub Div", "O1 Sub Volume",
               "O2 Sub Div", "O2 Sub Volume"},
         30);
    // Slot k = 0 is the source row itself; the others copy its filled ranges. Every slot's amount
    // row copies row 2.
    for (int k = 0; k <= 7; ++k) {
        if (k > 0) {
            copy(262 + 3 * k, 262, 0, 13);
            copy(263 + 3 * k, 263, 0, 30);
            copy(286 + 3 * k, 286, 0, 39);
            copy(287 + 3 * k, 287, 0, 57);
        }
        copy(264 + 3 * k, 2);
        copy(288 + 3 * k, 2);
    }
    // 310 and 311 belong to no slot and have no texts.
}

} // namespace

void fillModulationTexts()
{
    fillLfo1();
    // This must follow fillLfo1, because LFO 2 (172-183) and LFO 3 (184-195) copy LFO 1's rows as
    // they are at this point.
    for (int p = 160; p <= 171; ++p) {
        copy(p + 12, p);
        copy(p + 24, p);
    }
    // The four envelopes; their mode rows (196, 208, 220, 232) are copied from row 390
    // at the end of the build.
    for (int e = 0; e < 4; ++e)
        for (int p = 197 + 12 * e; p <= 207 + 12 * e; ++p)
            copy(p, 0);
    // Values 0-2, which matches the range 0-2 set for parameter 244.
    list(244, {" -", "FIL/AMP", "ENV 3/4"});
    copy(245, 0);
    fillModifiers();
    fillSlots();
}

} // namespace VocabularyRows
