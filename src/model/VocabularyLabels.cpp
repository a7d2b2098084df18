// Labels of the sound parameters (SndLab) and names of the 32 sound sections
// (SndGroup, by section number), the same for both models.
#include "model/Public_Properties_Module.h"
#include "model/Q__Micro.h"

using namespace Public_Properties_Module;

namespace {

// Writes the texts into consecutive SndLab entries from `first` on; for example, labels(0, ...)
// with seventeen texts fills entries 0 to 16.
void labels(int first, std::initializer_list<const char*> texts)
{
    int p = first;
    for (const char* t : texts)
        SndLab[p++] = QString::fromLatin1(t);
}

// Copies the block that starts at `source` into first..last. Each source entry must already be
// set: repeat(17, 32, 1) reads 1-16, which labels(0, ...) has just filled.
void repeat(int first, int last, int source)
{
    for (int p = first; p <= last; ++p)
        SndLab[p] = SndLab[source + p - first];
}

} // namespace

namespace Q__Micro {

void LoadQMicroLab()
{
    // Thirty-two names indexed by section number; the loop below reads exactly 32 of them, so this
    // array must keep that count.
    const char* groups[] = {"FORMAT",     "OSC 1",      "OSC 2",      "OSC 3",      "OSC Sync",
                            "Pitch Mode", "Glide",      "Sound",      "Mixer",      "Filter 1",
                            "Filter 2",   "Routing",    "AMP",        "HpHorm",     "FX 1",
                            "FX 2",       "LFO 1",      "LFO 2",      "LFO 3",      "Filter Env",
                            "Amp Env",    "Env 3",      "Env 4",      "Modifier 1", "Modifier 2",
                            "Modifier 3", "Modifier 4", "Slot Fast",  "Slot Stnd",  "Arp",
                            "Pattern",    "Sound Name"};
    for (int g = 0; g < 32; ++g)
        SndGroup[g] = QString::fromLatin1(groups[g]);

    // Entry 0 is the format and 1-16 are oscillator 1.
    labels(0, {"Format", "Octave", "Semitone", "Detune", "Bend Rg", "Keytrack", "FM Sr",
               "FM Amt", "Shape", "Pulse Wd", "PWM S", "PWM Amt", "Sub FqDiv", "Sub Vol", "-",
               "-", "-"});
    // Oscillator 2 (17-32) takes oscillator 1's sixteen labels unchanged.
    repeat(17, 32, 1);
    // Oscillator 3 (33-48) is written out instead of repeated, because its last five entries are
    // "-" where oscillator 1 has sub-oscillator labels.
    labels(33, {"Octave", "Semitone", "Detune", "Bend Rg", "Keytrack", "FM Sr", "FM Amt",
                "Shape", "Pulse Wdh", "PWM S", "PWM Amt", "-", "-", "-", "-", "-"});
    labels(49, {"Sync", "Source", "Amount", "-", "Active", "-", "-", "Mode", "Rate", "Mode",
                "Unis Det", "-"});
    labels(61, {"OSC1 Lev", "OSC1 Bal", "OSC2 Lev", "OSC2 Bal", "OSC3 Lev", "OSC3 Bal",
                "Noise Mix", "Noise Bal", "-", "-", "RingM Mix", "RingM Bal", "-", "-",
                "ExSel F1", "ExSel F2"});
    // Filter 1 takes twenty entries, 77-96; filter 2 (97-116) repeats them below.
    labels(77, {"Type", "Cutoff", "-", "Resonanc", "Drive", "-", "-", "-", "-", "Keytrack",
                "Env Modul", "Vel Modul", "Mod Sr", "Cutoff Md", "FM Sr", "FM Amnt", "Pan",
                "PanM Sr", "PanMdAmt", "-"});
    repeat(97, 116, 77);
    labels(117, {"Route", "Select", "-", "-", "Volume", "Velocity", "Source", "Amp Mod", "Mode",
                 "P. Bank", "P. Patch ", "Type", "Mix"});
    labels(144, {"Type", "Mix"});
    // LFO 1 is 160-171; LFO 2 and LFO 3 repeat its twelve labels at 172 and 184.
    labels(160, {"Shape", "Speed", "-", "Sync", "Clocked", "Start Ph", "Delay", "Fade", "-",
                 "-", "Keytrack", "-"});
    repeat(172, 183, 160);
    repeat(184, 195, 160);
    // Envelope 1 is 196-207; the three repeats fill the envelopes at 208, 220 and 232, up to 243.
    labels(196, {"Mode", "-", "-", "Attck", "Att L", "Dec", "Sus", "Dec2", "Sus2", "Rel", "-",
                 "-"});
    repeat(208, 219, 196);
    repeat(220, 231, 196);
    repeat(232, 243, 196);
    labels(244, {"Env Sel", "-"});
    // Four modifiers of four entries each, 246-261; k = 3 writes 258-261.
    for (int k = 0; k < 4; ++k)
        labels(246 + 4 * k, {"Source 1", "Source 2", "Operator", "Constant"});
    // The fast slots run from 262 (n = 1: "1F Source") to 283-285 (n = 8); the standard slots run
    // from 286 to 307-309.
    for (int n = 1; n <= 8; ++n) {
        const QString digit = QString::number(n);
        SndLab[259 + 3 * n] = digit + QStringLiteral("F Source");
        SndLab[260 + 3 * n] = digit + QStringLiteral("F Destin");
        SndLab[261 + 3 * n] = digit + QStringLiteral("F Amount");
        SndLab[283 + 3 * n] = digit + QStringLiteral("S Source");
        SndLab[284 + 3 * n] = digit + QStringLiteral("S Destin");
        SndLab[285 + 3 * n] = digit + QStringLiteral("S Amount");
    }
    labels(310, {"-", "-"});
    labels(312, {"Mode", "-", "Max Note", "Clock", "Length", "Range", "Directn", "Sort Order",
                 "Velo Mode", "T.Factor", "Notes Ovlp", "Pat Reset", "Pat Lengh", "-", "-",
                 "Tempo"});
    // p - 327 numbers the steps from 1, so 328 reads "Bk 1 Sp 1" and 343 reads "Bk 1 Sp 16".
    for (int p = 328; p <= 343; ++p)
        SndLab[p] = QStringLiteral("Bk 1 Sp ") + QString::number(p - 327);
    for (int p = 344; p <= 359; ++p)
        SndLab[p] = QStringLiteral("Bk 2 Sp ") + QString::number(p - 343);
    labels(360, {"-", "-", "-", "-"});
    // Each of the twenty name characters, 364-383, gets the same label.
    for (int p = 364; p <= 383; ++p)
        SndLab[p] = QStringLiteral("Sound Name");
    // Entries 388-397: voice mode and unison, then a mode and trigger pair for each of the four
    // envelopes.
    labels(388, {"Mode", "Unison", "Mode", "Trigger FE", "Mode", "Trigger AE", "Mode",
                 "Trigger E3", "Mode", "Trigger E4"});

    // The ranges are loaded last, and they depend on Q_Synth.
    LoadQMicroMinMax();
}

} // namespace Q__Micro
