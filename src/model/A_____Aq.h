#pragma once
// State of the genetics breeder.
#include "model/Bounds.h"
#include "model/Records.h"

namespace A_____Aq {
inline Arr<mQ_SND, 128> MW_Kid; // children of the last run, 0-127
inline mQ_SND drag_Prg;         // copy of the child being dragged to "Top Offspring"
inline int TopKidsCount = 0;

// No children, nothing dragged (program start).
inline void ResetState()
{
    MW_Kid.fill(mQ_SND{});
    drag_Prg = mQ_SND{};
    TopKidsCount = 0;
}
}
