#include "sound/Breeding.h"

#include <algorithm>
#include <bitset>
#include <random>

#include "model/RecordLayout.h"

namespace Breeding {

namespace {
constexpr int FxTwoType = 144;

// floor(numerator / 127) for either sign.
int floorDiv127(int numerator)
{
    return numerator >= 0 ? numerator / 127 : -((-numerator + 126) / 127);
}

// The bytes that name a choice (a shape, a source, a type, a mode) or pack several fields
// into one (envelope mode and trigger, play mode and unison, the arpeggiator's steps), and
// the bytes of no known use. A number between two such values is another choice or none,
// so a morph takes one parent's byte whole.
const std::bitset<Parameters>& breedingChoiceBytes()
{
    static const std::bitset<Parameters> bytes = [] {
        std::bitset<Parameters> b;
        auto set = [&b](std::initializer_list<int> ps) {
            for (int p : ps)
                b.set(size_t(p));
        };
        set({0}); // format
        for (int osc : {0, 16, 32})
            set({osc + 1, osc + 6, osc + 8, osc + 10}); // octave, FM source, shape, PWM source
        set({49, 50, 53, 56, 58}); // sync, pitch mod source, glide on and mode, play mode
        set({75, 76});             // external inputs
        for (int f : {77, 97})
            set({f, f + 12, f + 14, f + 17}); // filter type and its three sources
        set({117, 118, 123, 125, 126, 127});  // routing, amp mod source, HP horn, patch
        set({128, FxTwoType});                // effect types
        for (int l : {160, 172, 184})
            set({l, l + 3, l + 4});    // LFO shape, sync, clocked
        set({196, 208, 220, 232, 244}); // envelope mode and trigger, envelope select
        for (int k = 0; k < 4; ++k)
            set({246 + 4 * k, 247 + 4 * k, 248 + 4 * k}); // modifier sources and operator
        for (int k = 0; k < 16; ++k)
            set({262 + 3 * k, 263 + 3 * k}); // slot source and destination
        set({310, 311});
        set({312, 313, 318, 319, 320, 322, 323, 325}); // arpeggiator choices
        for (int p = 328; p <= 363; ++p) // arpeggiator steps
            b.set(size_t(p));
        for (int p = SoundRecord::NameIndex + NameSize; p < Parameters; ++p)
            b.set(size_t(p));
        return b;
    }();
    return bytes;
}

// An effect's type and the fourteen settings whose meaning it gives.
struct BreedingEffectBlock {
    int type, first, last;
};
constexpr BreedingEffectBlock BreedingEffects[] = {{128, 130, 143}, {FxTwoType, 146, 159}};
} // namespace

bool IsChoiceByte(int p) { return p >= 0 && p < Parameters && breedingChoiceBytes().test(size_t(p)); }

Draw freshSource()
{
    auto engine = std::make_shared<std::mt19937>(std::random_device{}());
    return [engine] { return std::uniform_int_distribution<int>(0, 1)(*engine); };
}

std::array<QByteArray, Kids> Breed(const QByteArray& parent1, const QByteArray& parent2, Method method,
                                   const Exclusions& excluded, const Draw& draw)
{
    std::array<QByteArray, Kids> kids;
    if (parent1.size() != Parameters || parent2.size() != Parameters)
        return kids;
    const auto* a = reinterpret_cast<const unsigned char*>(parent1.constData());
    const auto* b = reinterpret_cast<const unsigned char*>(parent2.constData());
    for (int i = 0; i < Kids; ++i) {
        QByteArray kid(Parameters, '\0');
        for (int p = 0; p < Parameters; ++p) {
            if (excluded[size_t(p)]) {
                kid[p] = char(a[p]);
                continue;
            }
            int v = 0;
            if (method != Method::Morph)
                v = draw() == 0 ? a[p] : b[p];
            else if (IsChoiceByte(p))
                v = i < Kids / 2 ? a[p] : b[p];
            else
                v = a[p] + floorDiv127((b[p] - a[p]) * i);
            kid[p] = char(std::clamp(v, 0, 127));
        }
        // An effect's settings mean something else under another type: where the parents'
        // types differ, the kid's settings come from the parent whose type it took.
        for (const BreedingEffectBlock& fx : BreedingEffects) {
            if (a[fx.type] == b[fx.type])
                continue;
            const int type = quint8(kid[fx.type]);
            const unsigned char* from = type == a[fx.type] ? a : (type == b[fx.type] ? b : nullptr);
            if (!from)
                continue;
            for (int p = fx.first; p <= fx.last; ++p)
                if (!excluded[size_t(p)])
                    kid[p] = char(std::min(int(from[p]), 127));
        }
        if (const int fx = quint8(kid[FxTwoType]); fx >= 10 && fx <= 31)
            kid[FxTwoType] = char(32);
        kids[size_t(i)] = kid;
    }
    return kids;
}

const std::array<ExclusionBox, BoxCount>& ExclusionBoxes()
{
    static const std::array<ExclusionBox, BoxCount> boxes{{
        {100, "Name", 0, 82, 8, SoundRecord::NameIndex, SoundRecord::NameIndex + NameSize - 1},
        {101, "Octave/Tune", 0, 102, 9, 1, 3},
        {1, "Oscillator 1", 0, 122, 13, 1, 16},
        {2, "Oscillator 2", 0, 142, 12, 17, 32},
        {3, "Oscillator 3", 0, 162, 15, 33, 48},
        {16, "LFO 1", 0, 182, 10, 160, 171},
        {17, "LFO 2", 0, 202, 11, 172, 183},
        {18, "LFO 3", 0, 222, 14, 184, 195},
        {9, "Filter 1", 0, 242, 26, 77, 96},
        {10, "Filter 2", 0, 262, 27, 97, 116},
        {7, "Sound", 0, 282, 28, 58, 60},
        {11, "Routing", 0, 302, 29, 117, 120},
        {8, "Mixer", 0, 322, 30, 61, 76},
        {12, "Amp", 0, 342, 31, 121, 124},
        {19, "Filter Env", 1, 82, 32, 196, 207},
        {20, "Amp Env", 1, 102, 33, 208, 219},
        {21, "Envelope 3", 1, 122, 34, 220, 231},
        {22, "Envelope 4", 1, 142, 35, 232, 245},
        {13, "Hp Horm", 1, 162, 36, 125, 127},
        {6, "Glide", 1, 182, 37, 53, 57},
        {5, "Pitch Mod", 1, 202, 38, 50, 50},
        {25, "ARP", 1, 222, 39, 312, 327},
        {0, "Patterns", 1, 242, 40, 328, 363},
        {4, "Modifier Matrix", 1, 262, 41, 246, 261},
        {23, "Slot Matrix", 1, 282, 42, 262, 311},
        {24, "Osc Sync", 1, 302, 43, 49, 49},
        {14, "FX 1", 1, 322, 44, 128, 143},
        {15, "FX  2", 1, 342, 45, 144, 159},
    }};
    return boxes;
}

const ExclusionBox* BoxOf(int index)
{
    for (const ExclusionBox& box : ExclusionBoxes())
        if (box.index == index)
            return &box;
    return nullptr;
}

void ApplyBox(Exclusions& excluded, int index, bool ticked)
{
    if (const ExclusionBox* box = BoxOf(index))
        for (int p = box->first; p <= box->last; ++p)
            excluded[size_t(p)] = ticked;
}

} // namespace Breeding
