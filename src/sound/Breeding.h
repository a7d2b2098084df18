#pragma once
// Breeding new sounds from two parents, without widgets: 128 kids by "Mix", "Morph" or
// "Mutate", with excluded parameters held at parent 1's value; and the 28 exclusion boxes
// of the genetics window as one table (caption, place, parameter range).
#include <QByteArray>
#include <array>
#include <functional>

#include "model/RecordLayout.h"

namespace Breeding {

enum class Method { Mix = 0, Morph = 1, Mutate = 2 };

constexpr int Kids = 128;
constexpr int Parameters = SoundImageSize;
constexpr int ExclusionBound = 400;
// True at p: sound parameter p is not bred (the kids keep parent 1's value).
using Exclusions = std::array<bool, ExclusionBound + 1>;
// One uniform draw of 0 or 1 per call.
using Draw = std::function<int()>;

// A fresh generator seeded from the system's entropy, as every run gets its own.
Draw freshSource();

// True for a byte that names a choice or packs several fields: a morph never makes a
// value between two of them.
bool IsChoiceByte(int p);

// The 128 kid images. Both parents must hold exactly 384 bytes (otherwise: no kids, an
// empty array). "Mix" and "Mutate" take one draw per parameter that is not excluded, kid
// by kid and parameter by parameter in ascending order, and take that parent's byte;
// "Morph" steps from parent 1 (kid 0) to parent 2 (kid 127) and draws nothing: a scale
// is interpolated, a choice byte is parent 1's in kids 0-63 and parent 2's in 64-127.
// Where the parents' effect types differ, a kid's effect settings come from the parent
// whose type it has, whatever was drawn. So every bred byte is a value one parent holds
// or, on a scale, one between theirs. Bred values are kept to 0-127; an excluded byte is
// parent 1's as it stands. Effect 2 types 10-31 name no effect and become 32 in every kid.
std::array<QByteArray, Kids> Breed(const QByteArray& parent1, const QByteArray& parent2, Method method,
                                   const Exclusions& excluded, const Draw& draw);

// One exclusion box: its index in the window's box array, caption, column (0 left at
// x 456, 1 right at x 583), top, tab index and the parameters it excludes.
struct ExclusionBox {
    int index;
    const char* caption;
    int column;
    int top;
    int tab;
    int first;
    int last;
};
constexpr int BoxCount = 28;
constexpr int BoxLeft[2] = {456, 583};

// The boxes in screen order (left column top to bottom, then the right one).
const std::array<ExclusionBox, BoxCount>& ExclusionBoxes();
// The box of an index, or null.
const ExclusionBox* BoxOf(int index);
// A box changed: writes its tick into its whole range (the last change wins where
// ranges overlap).
void ApplyBox(Exclusions& excluded, int index, bool ticked);

} // namespace Breeding
