// The start-up build of the vocabulary tables for the chosen model.
#include "model/Public_Properties_Module.h"
#include "model/Q__Micro.h"
#include "model/VocabularyRows.h"

using namespace Public_Properties_Module;

namespace VocabularyRows {

// Writes the texts into consecutive values starting at first. Values outside that run keep what
// they had, which lets a later call overwrite part of a list.
void list(int p, std::initializer_list<const char*> texts, int first)
{
    int v = first;
    for (const char* t : texts)
        SndParDes[p][v++] = QString::fromLatin1(t);
}

// numbers(314, 0, 15, 1) gives "1" to "16" for values 0-15.
void numbers(int p, int from, int to, int offset)
{
    for (int v = from; v <= to; ++v)
        SndParDes[p][v] = num(v + offset);
}

// Both ends are inclusive. It copies whatever src holds at the moment, so src must be filled
// first.
void copy(int dst, int src, int from, int to)
{
    for (int v = from; v <= to; ++v)
        SndParDes[dst][v] = SndParDes[src][v];
}

// v = 60 gives left + "4", v = 64 gives the centre text, and v = 70 gives right + "6".
QString centred(int v, const QString& left, const QString& centre, const QString& right)
{
    if (v < 64)
        return left + num(64 - v);
    if (v == 64)
        return centre;
    return right + num(v - 64);
}

} // namespace VocabularyRows

namespace {

template <typename Table>
void clearTexts(Table& table)
{
    for (auto& row : table)
        for (QString& s : row)
            if (!s.isEmpty())
                s.clear();
}

template <typename Row>
void clearRow(Row& row)
{
    for (auto& s : row)
        s = {};
}

// A rebuild for another model must not keep texts the new model lacks (the microQ has
// fewer effect types), so every table starts from its empty state.
void clearTables()
{
    clearTexts(SndParDes);
    clearTexts(MltParDes);
    clearRow(AsssDes);
    clearRow(AaaaDes);
    clearRow(AlllDes);
    clearRow(AtttDes);
    clearRow(PatParNote);
    clearRow(SndLab);
    clearRow(SndGroup);
    clearRow(SP_Min);
    clearRow(SP_Max);
    clearRow(SP_LSB);
    clearRow(SP_MSB);
}

void fillTexts(auto& table, std::initializer_list<const char*> texts)
{
    int v = 0;
    for (const char* t : texts)
        table[v++] = QString::fromLatin1(t);
}

void fillArpStepTexts()
{
    fillTexts(AsssDes, {"*", " ", "-", "<", ">", "<>", "Chd", "?"});
    fillTexts(AaaaDes, {"x", "-45", "-30", "-15", "-0-", "+15", "+30", "+45"});
    fillTexts(AlllDes, {"^", "<<<", "<<", "<", "-", ">", ">>", ">>>"});
    fillTexts(AtttDes, {"?", "<<<", "<<", "<", "-", ">", ">>", ">>>"});
}

void fillPatternNoteLengths()
{
    fillTexts(PatParNote, {"1/64", "1/64T", "1/32", "1/32T", "1/32*", "1/16", "1/16T",
                           "1/16*", "1/8",  "1/8T",  "1/8*",  "1/4",   "1/4T",  "1/4*",
                           "1/2",  "1/2T",  "1/2*",  "BAR",   "1.3B",  "1.5B",  "1.7B",
                           "2 BR", "2.5B",  "2.6B",  "3 BR",  "3.5B",  "4 BR"});
}

} // namespace

namespace Q__Micro {

void LoadAddressBytes()
{
    for (int p = 0; p <= 383; ++p) {
        // For parameter 300, LSB is 300 / 128 = 2 and MSB is 300 mod 128 = 44.
        SP_LSB[p] = p / 128;
        SP_MSB[p] = p % 128;
    }
}

void LoadQMicroPar()
{
    // Q_Synth is read once, so every step below works for the same model.
    const int model = Q_Synth;
    clearTables();
    // For any other model, SYNTH_TYPE keeps its previous text.
    if (model == ModelMicroQ)
        SYNTH_TYPE = QStringLiteral("microQ");
    else if (model == ModelQ)
        SYNTH_TYPE = QStringLiteral("Q-Synth ");
    fillArpStepTexts();
    fillPatternNoteLengths();
    LoadAddressBytes();
    // fillArpTexts runs last of the row fillers because it copies rows 0 and 49, which it does not
    // fill itself.
    VocabularyRows::fillMultiTexts();
    VocabularyRows::fillVoiceTexts(model);
    VocabularyRows::fillModulationTexts();
    VocabularyRows::fillArpTexts(model);
    // Effect value texts with the rest, so any effect control shows its text from the start.
    DispQMicroFX();
    // Labels, section names and ranges come last, after every value text.
    LoadQMicroLab();
}

} // namespace Q__Micro
