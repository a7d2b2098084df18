/*
 * Keeps a compare copy of a fixed list of sound parameters for the current instrument. Take copies
 * them from Par_SND into Rpar_SND and notes the instrument. Swap exchanges the live and kept
 * values through Fpar_SND. Instruments and numbers out of range are skipped.
 */
#include "sound/sections/SectionCompare.h"

#include "model/Public_Properties_Module.h"
#include "sound/Q_Sound.h"

using namespace Public_Properties_Module;

namespace {
bool validRow()
{
    return CUR_INS >= 0 && CUR_INS < Instruments;
}
bool validNumber(int n)
{
    return n >= 0 && n <= Q_Sound::LastParameter;
}
} // namespace

SectionCompare::SectionCompare(QList<int> numbers)
    : numbers_(std::move(numbers))
{
}

void SectionCompare::Take()
{
    if (!validRow())
        return;
    for (int n : numbers_)
        if (validNumber(n))
            Rpar_SND[CUR_INS][n] = Par_SND[CUR_INS][n];
    instrument_ = CUR_INS;
}

bool SectionCompare::Swap()
{
    if (!validRow())
        return false;
    // On another instrument, a swap only takes a new copy and reports false.
    if (instrument_ != CUR_INS) {
        Take();
        return false;
    }
    auto& live = Par_SND[CUR_INS];
    auto& kept = Rpar_SND[CUR_INS];
    auto& scratch = Fpar_SND[CUR_INS];
    for (int n : numbers_) {
        if (!validNumber(n))
            continue;
        scratch[n] = live[n];
        live[n] = kept[n];
        kept[n] = scratch[n];
    }
    // Only the entries whose live value changed are sent.
    for (int n : numbers_)
        if (validNumber(n) && live[n] != scratch[n])
            Q_Sound::Sound_Parameter(n, live[n]);
    return true;
}
