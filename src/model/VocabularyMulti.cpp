// Value lists of the multi parameter controls (MltParDes), the same for both models.
// A list's number is the multi parameter it describes (32 + byte of an instrument's
// block for the instrument parameters); lists 100-102 are the three two-bit fields of
// instrument parameter 39.
#include "model/Public_Properties_Module.h"
#include "model/VocabularyRows.h"

using namespace Public_Properties_Module;
using VocabularyRows::num;

namespace {

void put(int list, std::initializer_list<const char*> texts)
{
    int v = 0;
    for (const char* t : texts)
        MltParDes[list][v++] = QString::fromLatin1(t);
}

void listNumbers(int list, int to, int offset = 0)
{
    for (int v = 0; v <= to; ++v)
        MltParDes[list][v] = num(v + offset);
}

} // namespace

namespace VocabularyRows {

void fillMultiTexts()
{
    for (int list : {0, 35, 43, 44, 45, 46, 47})
        listNumbers(list, 127);
    MltParDes[43][0] = QStringLiteral("OFF");

    const char* prefixes[] = {"W:", "X:", "Y:", "Z:"};
    for (int i = 0; i < 4; ++i) {
        const QString prefix = QString::fromLatin1(prefixes[i]);
        for (int v = 0; v <= 120; ++v)
            MltParDes[1 + i][v] = prefix + num(v);
        MltParDes[1 + i][121] = prefix + QStringLiteral("GLB");
    }

    for (int list : {5, 39, 100})
        put(list, {"OFF", "Kbd", "Mid", "K+M"});
    for (int list : {7, 38})
        put(list, {"MAIN", "SUB1", "SUB2", "FX1", "FX2", "FX3", "FX4", "AUX"});
    put(101, {"OFF", "DIR", "SEQ", "S+A"});
    put(102, {"PLAY", "MUTE", "SOLO"});

    MltParDes[34][0] = QStringLiteral("GL");
    MltParDes[34][1] = QStringLiteral("OM");
    for (int v = 2; v <= 20; ++v)
        MltParDes[34][v] = num(v - 1);

    listNumbers(36, 127, -64);
    listNumbers(37, 127, -64);
    for (int v = 0; v <= 127; ++v)
        MltParDes[40][v] = centred(v, QStringLiteral("L"), QStringLiteral("CNT"), QStringLiteral("R"));
}

} // namespace VocabularyRows
