#pragma once
#include <array>

// Arrays of the data model are declared by their upper bound and indexed from 0,
// so an array "of bound N" holds N + 1 elements.
template <typename T, int UpperBound>
using Arr = std::array<T, UpperBound + 1>;

template <typename T, int Rows, int Cols>
using Arr2 = std::array<std::array<T, Cols + 1>, Rows + 1>;
