// The breeding run without a window: exact kids from scripted 0/1 draws, and the table of
// the 28 exclusion boxes.
#include <gtest/gtest.h>

#include <set>
#include <vector>

#include "controls/ParameterValues.h"
#include "model/Public_Properties_Module.h"
#include "model/Q__Micro.h"
#include "model/Qinitial.h"
#include "sound/Breeding.h"
#include "support/EditorTest.h"

namespace {

using Breeding::Method;

// Parent images whose bytes differ at every parameter (parent 1 all below 128).
QByteArray mother()
{
    QByteArray a(384, 0);
    for (int p = 0; p < 384; ++p)
        a[p] = char(p % 97);
    return a;
}
QByteArray father()
{
    QByteArray b(384, 0);
    for (int p = 0; p < 384; ++p)
        b[p] = char(100 + p % 23);
    return b;
}

// Counts the draws and answers a fixed irregular pattern.
struct Script {
    int calls = 0;
    std::vector<int> answers;
    Breeding::Draw source()
    {
        return [this] {
            const int c = (calls * 7 + calls / 5) % 3 == 0 ? 1 : 0;
            ++calls;
            answers.push_back(c);
            return c;
        };
    }
};

int byteAt(const QByteArray& image, int p) { return quint8(image[p]); }

TEST(Breeding, MorphStepsFromParentOneToParentTwoWithoutDraws)
{
    // Parameter, parent 1, parent 2, and the value expected for kids [from, to].
    struct Step {
        int from, to, value;
    };
    struct Case {
        int parameter, a, b;
        std::vector<Step> steps;
    } cases[] = {
        {5, 10, 7, {{0, 0, 10}, {1, 42, 9}, {43, 84, 8}, {85, 127, 7}}},
        {7, 7, 10, {{0, 42, 7}, {43, 84, 8}, {85, 126, 9}, {127, 127, 10}}},
        // Choices are one parent's or the other's, never a value between.
        {144, 5, 32, {{0, 63, 5}, {64, 127, 32}}},
        {196, 0, 36, {{0, 63, 0}, {64, 127, 36}}},
        // A parent byte above 127 is clamped once bred.
        {200, 200, 200, {{0, 127, 127}}},
    };
    QByteArray a = mother(), b = father();
    for (const Case& c : cases) {
        a[c.parameter] = char(c.a);
        b[c.parameter] = char(c.b);
    }
    Script script;
    const auto kids = Breeding::Breed(a, b, Method::Morph, {}, script.source());
    EXPECT_EQ(script.calls, 0);
    for (const Case& c : cases)
        for (const Step& s : c.steps)
            for (int i = s.from; i <= s.to; ++i)
                ASSERT_EQ(byteAt(kids[size_t(i)], c.parameter), s.value) << "parameter " << c.parameter << " kid " << i;
    EXPECT_EQ(kids[0].left(144), a.left(144));
    EXPECT_EQ(kids[127].mid(8, 130), b.mid(8, 130));
}

// Breeding with the real vocabulary of each model, from two parents that hold sensible
// sounds and differ in every field: the lowest named value of each parameter in one, the
// highest in the other.
class BreedingVocabulary : public EditorTest, public ::testing::WithParamInterface<int> {
protected:
    void SetUp() override
    {
        EditorTest::SetUp();
        Public_Properties_Module::Q_Synth = GetParam();
        Q__Micro::LoadQMicroPar();
    }

    static QByteArray parent(bool high)
    {
        using namespace Public_Properties_Module;
        QByteArray image = Qinitial::Initial_SND();
        for (int p = 1; p < 364; ++p) {
            const QList<int> named = ParameterValues::valueSet(p);
            if (!named.isEmpty())
                image[p] = char(high ? named.last() : named.first());
        }
        for (int osc : {0, 16, 32})
            image[osc + 1] = char(high ? 112 : 16); // octaves 128' and 1/2'
        image[58] = char(high ? 1 + 16 * 5 : 0);   // mono, the last unison; poly, off
        for (int env : {196, 208, 220, 232})
            image[env] = char(high ? 4 + 32 : 0); // "LOOP ALL", "SINGLE"; "ADSR", "NORMAL"
        for (int p = 328; p <= 363; ++p) // arpeggiator steps: packed fields
            image[p] = char(high ? 0x5A : 0x21);
        for (int p = 0; p < 16; ++p)
            image[364 + p] = high ? 'z' : 'A';
        return image;
    }
    // Why kid byte p is not a value the synth knows, or "" when it is.
    static std::string fault(const QByteArray& kid, const QByteArray& a, const QByteArray& b, int p)
    {
        using namespace Public_Properties_Module;
        using ParameterValues::soundText;
        const int v = byteAt(kid, p);
        auto named = [](int row, int value) { return !soundText(row, value).isEmpty(); };
        bool ok = true;
        if (p == 1 || p == 17 || p == 33)
            ok = v >= 16 && (v - 16) % 12 == 0 && named(1, (v - 16) / 12);
        else if (p == 58)
            ok = named(388, v % 16) && named(389, v / 16);
        else if (p == 196 || p == 208 || p == 220 || p == 232)
            ok = named(390, v % 32) && named(391, v / 32);
        else if ((p >= 130 && p <= 143) || (p >= 146 && p <= 159)) {
            const int type = p < 144 ? 128 : 144;
            const QByteArray& from = kid[type] == a[type] ? a : b;
            ok = kid[p] == from[p]; // the settings belong to the type the kid has
        } else if (p == 0 || (p >= 310 && p <= 311) || (p >= 328 && p <= 363) || p >= 380)
            ok = kid[p] == a[p] || kid[p] == b[p];
        else if (p >= 364 && p < 380)
            ok = v >= 0x20 && v <= 0x7E;
        else
            ok = v >= SP_Min[p] && v <= SP_Max[p] && ParameterValues::offered(p, v);
        return ok ? std::string() : "parameter " + std::to_string(p) + " value " + std::to_string(v);
    }
};

TEST_P(BreedingVocabulary, EveryKidByteIsAValueTheSynthKnows)
{
    const QByteArray a = parent(false), b = parent(true);
    for (int p = 0; p < 364; ++p) // the parents themselves pass the check
        ASSERT_EQ(fault(a, a, b, p) + fault(b, a, b, p), "") << p;
    for (Method m : {Method::Morph, Method::Mix, Method::Mutate}) {
        SCOPED_TRACE(int(m));
        const auto kids = Breeding::Breed(a, b, m, {}, Breeding::freshSource());
        for (int i = 0; i < 128; ++i)
            for (int p = 0; p < 384; ++p)
                ASSERT_EQ(fault(kids[size_t(i)], a, b, p), "") << "kid " << i;
    }
}

INSTANTIATE_TEST_SUITE_P(Models, BreedingVocabulary,
                         ::testing::Values(Public_Properties_Module::ModelQ, Public_Properties_Module::ModelMicroQ),
                         [](const auto& info) { return info.param == Public_Properties_Module::ModelQ ? "Q" : "microQ"; });

TEST(Breeding, MixAndMutateTakeOneParentPerDrawInKidThenParameterOrder)
{
    Breeding::Exclusions excluded{};
    Breeding::ApplyBox(excluded, 100, true); // the name, 364-379
    Breeding::ApplyBox(excluded, 5, true);   // pitch mod source, 50
    const QByteArray a = mother(), b = father();
    for (Method m : {Method::Mix, Method::Mutate}) {
        SCOPED_TRACE(int(m));
        Script script;
        const auto kids = Breeding::Breed(a, b, m, excluded, script.source());
        ASSERT_EQ(script.calls, 128 * (384 - 17));
        size_t k = 0;
        for (int i = 0; i < 128; ++i) {
            std::vector<int> parent(384, 0); // the parent drawn for each byte of this kid
            for (int p = 0; p < 384; ++p)
                if (!excluded[size_t(p)])
                    parent[size_t(p)] = script.answers[k++];
            // The parents' effect types differ, so each effect's settings follow its type.
            for (int p = 130; p <= 143; ++p)
                parent[size_t(p)] = parent[128];
            for (int p = 146; p <= 159; ++p)
                parent[size_t(p)] = parent[144];
            for (int p = 0; p < 384; ++p) {
                if (excluded[size_t(p)]) {
                    ASSERT_EQ(kids[size_t(i)][p], a[p]) << i << " " << p;
                    continue;
                }
                const int chosen = byteAt(parent[size_t(p)] == 0 ? a : b, p);
                const int expected = p == 144 && chosen >= 10 && chosen <= 31 ? 32 : std::min(chosen, 127);
                ASSERT_EQ(byteAt(kids[size_t(i)], p), expected) << i << " " << p;
            }
        }
    }
}

TEST(Breeding, ExcludedParametersKeepParentOneUnderEveryMethod)
{
    QByteArray a = mother(), b = father();
    a[150] = char(200); // an excluded byte is not clamped
    a[144] = char(20);  // but effect 2's missing types still become 32
    Breeding::Exclusions excluded{};
    Breeding::ApplyBox(excluded, 15, true); // "FX  2", 144-159
    for (Method m : {Method::Mix, Method::Morph, Method::Mutate}) {
        SCOPED_TRACE(int(m));
        Script script;
        const auto kids = Breeding::Breed(a, b, m, excluded, script.source());
        for (const QByteArray& kid : kids) {
            EXPECT_EQ(byteAt(kid, 144), 32);
            EXPECT_EQ(kid.mid(145, 15), a.mid(145, 15));
        }
    }
}

TEST(Breeding, IncompleteParentsBreedNothing)
{
    Script script;
    for (const auto& [a, b] : {std::pair{mother().left(383), father()}, std::pair{mother(), father() + 'x'}}) {
        const auto kids = Breeding::Breed(a, b, Method::Mix, {}, script.source());
        EXPECT_TRUE(kids[0].isEmpty());
    }
    EXPECT_EQ(script.calls, 0);
}

TEST(Breeding, FreshSourceDrawsBothValues)
{
    const Breeding::Draw draw = Breeding::freshSource();
    std::set<int> seen;
    for (int k = 0; k < 200; ++k)
        seen.insert(draw());
    EXPECT_EQ(seen, (std::set<int>{0, 1}));
}

TEST(ExclusionBoxes, EachBoxExcludesItsSectionOnly)
{
    struct Case {
        int index;
        const char* caption;
        int left, top, first, last;
    } cases[] = {
        {100, "Name", 456, 82, 364, 379},         {101, "Octave/Tune", 456, 102, 1, 3},
        {1, "Oscillator 1", 456, 122, 1, 16},     {2, "Oscillator 2", 456, 142, 17, 32},
        {3, "Oscillator 3", 456, 162, 33, 48},    {16, "LFO 1", 456, 182, 160, 171},
        {17, "LFO 2", 456, 202, 172, 183},        {18, "LFO 3", 456, 222, 184, 195},
        {9, "Filter 1", 456, 242, 77, 96},        {10, "Filter 2", 456, 262, 97, 116},
        {7, "Sound", 456, 282, 58, 60},           {11, "Routing", 456, 302, 117, 120},
        {8, "Mixer", 456, 322, 61, 76},           {12, "Amp", 456, 342, 121, 124},
        {19, "Filter Env", 583, 82, 196, 207},    {20, "Amp Env", 583, 102, 208, 219},
        {21, "Envelope 3", 583, 122, 220, 231},   {22, "Envelope 4", 583, 142, 232, 245},
        {13, "Hp Horm", 583, 162, 125, 127},      {6, "Glide", 583, 182, 53, 57},
        {5, "Pitch Mod", 583, 202, 50, 50},       {25, "ARP", 583, 222, 312, 327},
        {0, "Patterns", 583, 242, 328, 363},      {4, "Modifier Matrix", 583, 262, 246, 261},
        {23, "Slot Matrix", 583, 282, 262, 311},  {24, "Osc Sync", 583, 302, 49, 49},
        {14, "FX 1", 583, 322, 128, 143},         {15, "FX  2", 583, 342, 144, 159},
    };
    ASSERT_EQ(Breeding::ExclusionBoxes().size(), std::size(cases));
    Breeding::Exclusions all{};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.caption);
        const Breeding::ExclusionBox* box = Breeding::BoxOf(c.index);
        ASSERT_NE(box, nullptr);
        EXPECT_STREQ(box->caption, c.caption);
        EXPECT_EQ(Breeding::BoxLeft[box->column], c.left);
        EXPECT_EQ(box->top, c.top);
        Breeding::Exclusions one{};
        Breeding::ApplyBox(one, c.index, true);
        for (int p = 0; p <= Breeding::ExclusionBound; ++p)
            ASSERT_EQ(one[size_t(p)], p >= c.first && p <= c.last) << p;
        Breeding::ApplyBox(all, c.index, true);
    }
    // Never excluded: the format byte, the rest of pitch mod and the bytes after the name.
    std::vector<int> free;
    for (int p = 0; p < 384; ++p)
        if (!all[size_t(p)])
            free.push_back(p);
    EXPECT_EQ(free, (std::vector<int>{0, 51, 52, 380, 381, 382, 383}));
    EXPECT_EQ(Breeding::BoxOf(26), nullptr);
}

TEST(ExclusionBoxes, TheLastChangeWinsWhereRangesOverlap)
{
    Breeding::Exclusions excluded{};
    Breeding::ApplyBox(excluded, 1, true);    // "Oscillator 1"
    Breeding::ApplyBox(excluded, 101, true);  // "Octave/Tune" on ...
    Breeding::ApplyBox(excluded, 101, false); // ... and off: 1-3 are bred again
    for (int p = 1; p <= 16; ++p)
        EXPECT_EQ(excluded[size_t(p)], p > 3) << p;
}

} // namespace
