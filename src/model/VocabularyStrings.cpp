// Start-up text lists and small tables that do not depend on the model.
#include "model/Public_Properties_Module.h"
#include "model/QLoadStr.h"

using namespace Public_Properties_Module;

namespace QLoadStr {

// Fills the key-name and output-name tables.
void LoadStrings()
{
    const char* names[] = {"C", "C#", "D", "D#", "E", "F", "F#", "G", "G#", "A", "A#", "B"};
    // The octave is n / 12 - 2, so 0 is "C-2", 60 is "C3" and 131 is "B8".
    for (int n = 0; n <= 131; ++n)
        KeyListCol[n] = QString::fromLatin1(names[n % 12]) + QString::number(n / 12 - 2);

    const char* outputs[] = {"MAIN", "SUB1", "SUB2", "FX1", "FX2", "FX3", "FX4", "AUX"};
    for (int i = 0; i < 8; ++i)
        MulColOut[i] = QString::fromLatin1(outputs[i]);
}

void LoadBankLetters()
{
    // The index is the bank position, so entry 3 is "X", between "C" and "D".
    const char* letters[] = {"A", "B", "C", "X", "D", "E"};
    for (int i = 0; i < 6; ++i)
        BankSName[i] = QString::fromLatin1(letters[i]);
}

void LoadPatternMasks()
{
    const int masks[15] = {0xBBBB, 0xA9A9, 0xABAB, 0xBABA, 0xADAD, 0xD6D6, 0xAAD5, 0xAB5A,
                           0xEEEE, 0xDB6E, 0xDB6A, 0xDADA, 0xAAD7, 0x9249, 0xAA9A};
    // The masks go into PAT_VAL from index 1 on; this function leaves index 0 as it was.
    for (int i = 0; i < 15; ++i)
        PAT_VAL[i + 1] = float(masks[i]);
}

} // namespace QLoadStr
