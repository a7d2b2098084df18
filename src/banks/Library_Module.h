#pragma once
// The sound library: sounds kept beside the banks, in 32 categories.
#include "model/Bounds.h"
#include "model/Records.h"

#include <functional>

namespace Library_Module {

constexpr int Categories = 32;
constexpr int CategoryBound = 10000; // positions 0-10000 of each category

// Category c holds its sounds in LIB_PATCH[c][0 .. LIB_SIZE[c] - 1], in order.
inline Arr2<mQ_SND, Categories - 1, CategoryBound> LIB_PATCH;
inline Arr<int, Categories - 1> LIB_SIZE{};
inline int CUR_CAT = 0;

// True once the library stored in "qdata.dat" has been read in this run (see
// File_Module::Load_SoundLib_Stored); from then on the library lives in memory.
inline bool LIB_LOADED = false;

// True when some category holds a sound; otherwise tells "Nothing in the Library!".
bool Libra_CheckYes();

// Refreshes the bank manager's category counters.
void Libra_DispNumsInCat();
// Makes the category current and refreshes the bank manager's library list.
void Libra_DisplayCat(int category);

// How the bank manager window follows the store; set by that window while it exists.
inline std::function<void()> OnCountsChanged;
inline std::function<void(int category)> OnDisplayCat;

} // namespace Library_Module
