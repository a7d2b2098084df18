// The multi arrangement file: what the writer lays out and what the reader takes back.
#include <gtest/gtest.h>

#include <functional>

#include "files/ArrangementFile.h"

namespace {

using namespace ArrangementFile;

// Every byte is (tag * 11 + i) masked to 7 bits, so images stay within 0-127 and images with
// different tags differ. For example, tag 50 starts with 550 & 0x7F = 38.
QByteArray img(int tag, int size = BlockImage)
{
    QByteArray d(size, '\0');
    for (int i = 0; i < size; ++i)
        d[i] = char((tag * 11 + i) & 0x7F);
    return d;
}

// Instrument i gets image img(i + 1), bank i % 6 and program i * 6, so instrument 3 carries bank 3
// and program 18, the digits checked in the layout test.
std::array<Sound, InstrumentCount> allSounds()
{
    std::array<Sound, InstrumentCount> s;
    for (int i = 0; i < InstrumentCount; ++i)
        s[size_t(i)] = {img(i + 1), i % 6, i * 6};
    return s;
}

// A '<' lead opens and a '>' lead closes; each 15-character prefix below plus four digits makes a
// 20-byte tag.
QByteArray tag(char lead, const char* prefix, const QByteArray& digits) { return lead + QByteArray(prefix) + digits; }
QByteArray block(const char* prefix, const QByteArray& digits, const QByteArray& image)
{
    return tag('<', prefix, digits) + image + tag('>', prefix, digits);
}
const char* const Outer = "Q Multi Arrang ";
const char* const Multi = "Q Multi Data   ";
// Sound tag names end in the instrument number padded to two digits, so sound(3) ends in "03".
// Their digits are one bank digit followed by three program digits.
QByteArray sound(int i) { return QByteArray("Q Sound      ") + QByteArray::number(i).rightJustified(2, '0'); }
// The outer digits "0003" never become the multi program; the cases expect that number from the
// multi block's own digits.
QByteArray outer(const QByteArray& inside) { return tag('<', Outer, "0003") + inside + tag('>', Outer, "0003"); }

TEST(ArrangementWriter, LaysOutSizesTagsAndSkipsEmptyImages)
{
    const QByteArray multi = img(50), drum = img(60);
    auto sounds = allSounds();
    // The test prepends the lead byte because CompileMlt's output starts at the outer tag, which
    // is why the sizes below add 1.
    const QByteArray full = QByteArray(1, '\0') + CompileMlt(5, multi, sounds, drum);
    // 1 lead byte + 20 outer tag + 424 multi block + 16 sound blocks of 424 + 424 drum block + 20
    // closing tag = 7673.
    EXPECT_EQ(full.size(), 7673);
    EXPECT_EQ(full.left(21), QByteArray(1, '\0') + "<Q Multi Arrang 0005");
    EXPECT_EQ(full.mid(21, 20), "<Q Multi Data   0005");
    EXPECT_EQ(full.mid(41, 384), multi);
    EXPECT_EQ(full.mid(425, 20), ">Q Multi Data   0005");
    // Sound blocks start at offset 445, right after the multi block, one 424-byte block per
    // instrument.
    EXPECT_EQ(full.mid(445 + 424 * 3, 20), "<Q Sound      033018"); // instrument 3: bank 3, program 18
    EXPECT_EQ(full.mid(7229, 20), "<Q Drum         0005");
    EXPECT_EQ(full.right(20), ">Q Multi Arrang 0005");
    // The multi program number is the digit field of the outer, multi and drum tags, both opening
    // and closing, which makes six occurrences.
    EXPECT_EQ(full.count("0005"), 6);

    // Dropping the drum removes its 424 bytes (7673 - 424 = 7249). Dropping the sounds too leaves
    // the lead byte, the outer tags and the multi block: 1 + 40 + 424 = 465.
    EXPECT_EQ(CompileMlt(5, multi, sounds, {}).size() + 1, 7249);
    EXPECT_EQ(CompileMlt(5, multi, {}, {}).size() + 1, 465);

    // A sound with an empty image gets no block at all, so every later instrument moves up by 424
    // bytes.
    sounds[2].image.clear();
    const QByteArray skipped = CompileMlt(5, multi, sounds, {});
    EXPECT_EQ(skipped.size() + 1, 7249 - 424);
    // These offsets count without a lead byte, hence 444 rather than 445.
    EXPECT_EQ(skipped.mid(444 + 424 * 2, 16), "<Q Sound      03"); // instrument 3 follows 1
}

TEST(ArrangementWriter, RoundTrip)
{
    auto sounds = allSounds();
    // Instrument 7 is written without a block, so it must read back as not present.
    sounds[7].image.clear();
    const QByteArray file = QByteArray(1, '\0') + CompileMlt(42, img(50), sounds, img(60));
    const Contents c = Read(file);
    ASSERT_TRUE(c.arrangement);
    EXPECT_EQ(c.multi.image, img(50));
    EXPECT_EQ(c.multiProgram, 42);
    EXPECT_EQ(c.drum.image, img(60));
    for (int i = 0; i < InstrumentCount; ++i) {
        SCOPED_TRACE(i);
        const Block& b = c.sounds[size_t(i)];
        EXPECT_EQ(b.present, i != 7);
        if (i != 7) {
            EXPECT_EQ(b.image, sounds[size_t(i)].image);
            EXPECT_EQ(b.bank, sounds[size_t(i)].bank);
            EXPECT_EQ(b.program, sounds[size_t(i)].program);
        }
    }
    // Read finds the blocks whether or not the file starts with the lead byte.
    EXPECT_EQ(Read(file.mid(1)).sounds[3].image, c.sounds[3].image); // no lead byte
}

// Each scenario holds the bytes to parse and what Read must report for the arrangement flag, the
// multi block and instrument 0. Every other instrument must come back absent.
struct ReadCase {
    const char* what;
    QByteArray file;
    bool arrangement;
    bool multi;
    int multiProgram;
    bool sound0;
    int bank0;
    int program0;
};

// Each parameter is a function, so a case's bytes are built only when its test runs.
class ArrangementReader : public ::testing::TestWithParam<std::function<ReadCase()>> {};

TEST_P(ArrangementReader, TakesWhatTheTagsEnclose)
{
    const ReadCase c = GetParam()();
    SCOPED_TRACE(c.what);
    const Contents r = Read(c.file);
    EXPECT_EQ(r.arrangement, c.arrangement);
    EXPECT_EQ(r.multi.present, c.multi);
    EXPECT_EQ(r.multiProgram, c.multiProgram);
    EXPECT_EQ(r.sounds[0].present, c.sound0);
    if (c.sound0) {
        EXPECT_EQ(r.sounds[0].image.size(), BlockImage);
        EXPECT_EQ(r.sounds[0].bank, c.bank0);
        EXPECT_EQ(r.sounds[0].program, c.program0);
    }
    for (int i = 1; i < InstrumentCount; ++i)
        EXPECT_FALSE(r.sounds[size_t(i)].present) << i;
}

const QByteArray M = block(Multi, "0012", img(1));
QByteArray S0(int size = BlockImage, const QByteArray& digits = "1011") { return block(sound(0), digits, img(2, size)); }

// Only exact 384-byte images are accepted; 100, 101, 383 and 385 bytes are dropped. Only the first
// block of a name is taken, and unparsable digits give -1. Out-of-range digits come back
// unchanged, and nothing outside the outer tags counts. Outer content under 100 bytes leaves the
// file unread.
INSTANTIATE_TEST_SUITE_P(
    Cases, ArrangementReader,
    ::testing::Values(
        [] { return ReadCase{"whole", QByteArray(1, 0) + outer(M + S0()), true, true, 12, true, 1, 11}; },
        [] { return ReadCase{"no lead byte", outer(M + S0()), true, true, 12, true, 1, 11}; },
        [] { return ReadCase{"any order", outer(S0() + M), true, true, 12, true, 1, 11}; },
        [] { return ReadCase{"100-byte block", outer(M + S0(100)), true, true, 12, false, 0, 0}; },
        [] { return ReadCase{"101-byte block", outer(M + S0(101)), true, true, 12, false, 0, 0}; },
        [] { return ReadCase{"383-byte block", outer(M + S0(383)), true, true, 12, false, 0, 0}; },
        [] { return ReadCase{"385-byte block", outer(M + S0(385)), true, true, 12, false, 0, 0}; },
        [] { return ReadCase{"multi digits alone count", outer(block(Multi, "0012", QByteArray(1, '3') + img(1, 383))), true, true, 12, false, 0, 0}; },
        [] {
            // The empty img(2, 0) adds nothing, so only an image and a closing tag follow the
            // multi block.
            return ReadCase{"missing opening tag", outer(M + img(2, 0) + img(9) + tag('>', sound(0), "1011")),
                            true, true, 12, false, 0, 0};
        },
        [] { return ReadCase{"missing closing tag", outer(M + tag('<', sound(0), "1011") + img(2)), true, true, 12, false, 0, 0}; },
        [] {
            // A closing tag placed before the opening one bounds no block, even with image bytes
            // after both tags.
            return ReadCase{"closing before opening",
                            outer(M + tag('>', sound(0), "1011") + img(2) + tag('<', sound(0), "1011") + img(3)),
                            true, true, 12, false, 0, 0};
        },
        [] { return ReadCase{"first occurrence counts", outer(M + S0() + block(sound(0), "2022", img(3))), true, true, 12, true, 1, 11}; },
        [] {
            // The closing tag's "3099" differs from the opening "1011", yet bank and program are
            // taken from the opening tag.
            return ReadCase{"end-tag digits ignored",
                            outer(M + tag('<', sound(0), "1011") + img(2) + tag('>', sound(0), "3099")), true, true, 12, true, 1, 11};
        },
        [] { return ReadCase{"digits that are not digits", outer(block(Multi, "00x2", img(1)) + S0(384, "1a11")), true, true, -1, true, 1, -1}; },
        [] { return ReadCase{"out-of-range digits kept for the caller", outer(block(Multi, "0123", img(1)) + S0(384, "9150")), true, true, 123, true, 9, 150}; },
        [] { return ReadCase{"block outside the outer tags", S0() + outer(M), true, true, 12, false, 0, 0}; },
        [] { return ReadCase{"no outer opening tag", M + S0() + tag('>', Outer, "0003"), false, false, -1, false, 0, 0}; },
        [] { return ReadCase{"no outer closing tag", tag('<', Outer, "0003") + M + S0(), false, false, -1, false, 0, 0}; },
        [] { return ReadCase{"outer closing before opening", tag('>', Outer, "0003") + M + tag('<', Outer, "0003"), false, false, -1, false, 0, 0}; },
        [] { return ReadCase{"outer with 99 bytes", outer(img(4, 99)), false, false, -1, false, 0, 0}; },
        [] { return ReadCase{"outer with 100 bytes", outer(img(4, 100)), true, false, -1, false, 0, 0}; },
        [] { return ReadCase{"empty", QByteArray(), false, false, -1, false, 0, 0}; }));

} // namespace
