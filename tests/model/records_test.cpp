/*
 * Exercises name reading and writing of the sound, drum map, multi and pattern records on images
 * of exact, short and long length, plus the byte helpers StrFix, Qinitial::MidB and toRecordText.
 * The helpers nameOf and renamed build a record of the chosen kind around a copy of an image.
 * kinds lists each kind's image size and 1-based name position, so one loop covers all four.
 */
#include <gtest/gtest.h>

#include "model/Records.h"

namespace {

// An image whose every byte differs from its neighbours, so a write outside the name
// field shows up.
QByteArray patterned(int size)
{
    QByteArray image(size, '\0');
    // Bytes cycle through 1 to 100 and are never zero; index 364, the first sound name byte, holds
    // 65.
    for (int i = 0; i < size; ++i)
        image[i] = char(1 + i % 100);
    return image;
}

enum class Kind { Sound, Drum, Multi, Pattern };

struct KindCase {
    Kind kind;
    int size;
    int nameAt; // 1-based
};

// The drum map is read through mQ_SND with 1 as its last argument, the same record that with 0
// reads the sound name.
QByteArray nameOf(Kind kind, const QByteArray& data)
{
    switch (kind) {
    case Kind::Sound: return mQ_SND{data, 0, false, 0}.Name();
    case Kind::Drum: return mQ_SND{data, 0, false, 1}.Name();
    case Kind::Multi: return mQ_MLT{data, 0, false}.Name();
    case Kind::Pattern: return mQ_Pat{data, 0, false, 0}.Name();
    }
    // Reached only for a value outside the four enumerators.
    return {};
}

QByteArray renamed(Kind kind, const QByteArray& data, const QByteArray& name)
{
    switch (kind) {
    case Kind::Sound: { mQ_SND r{data, 0, false, 0}; r.SetName(name); return r.Data; }
    case Kind::Drum: { mQ_SND r{data, 0, false, 1}; r.SetName(name); return r.Data; }
    case Kind::Multi: { mQ_MLT r{data, 0, false}; r.SetName(name); return r.Data; }
    case Kind::Pattern: { mQ_Pat r{data, 0, false, 0}; r.SetName(name); return r.Data; }
    }
    return {};
}

// Drum and multi images share the sound image size of 384; only the pattern image is longer.
const KindCase kinds[] = {
    {Kind::Sound, 384, 365},
    {Kind::Drum, 384, 369},
    {Kind::Multi, 384, 17},
    {Kind::Pattern, 536, 9},
};

} // namespace

TEST(Records, NameIsReadOnlyFromAnImageOfTheValidLength)
{
    for (const KindCase& c : kinds) {
        // Size and position folded into one number, e.g. 384365 for the sound case, so a failure
        // tells which kind failed.
        SCOPED_TRACE(c.size * 1000 + c.nameAt);
        EXPECT_EQ(nameOf(c.kind, {}), QByteArray());
        // One byte short or one byte long gives no name at all, not a shifted one.
        EXPECT_EQ(nameOf(c.kind, patterned(c.size - 1)), QByteArray());
        EXPECT_EQ(nameOf(c.kind, patterned(c.size + 1)), QByteArray());
        EXPECT_EQ(nameOf(c.kind, patterned(c.size)), patterned(c.size).mid(c.nameAt - 1, 16));
    }
    // A pattern record does not take a sound-sized image.
    EXPECT_EQ(nameOf(Kind::Pattern, patterned(384)), QByteArray());
}

TEST(Records, NameKeepsBytesAsTheyStand)
{
    QByteArray image = patterned(384);
    // Index 364 is byte 365. The explicit length keeps the embedded zero byte, so the field holds
    // a zero, 0x7f and trailing spaces, all of which Name must return unchanged.
    image.replace(364, 16, QByteArray("Pad\0  x\x7f       ", 16));
    EXPECT_EQ(nameOf(Kind::Sound, image), QByteArray("Pad\0  x\x7f       ", 16));
}

TEST(Records, SetNameWritesOnlyTheNameFieldAndReadsBack)
{
    for (const KindCase& c : kinds) {
        SCOPED_TRACE(c.size * 1000 + c.nameAt);
        const QByteArray before = patterned(c.size);
        const QByteArray after = renamed(c.kind, before, "Bass");
        // ASSERT ends the test here, since the slices below assume the original size.
        ASSERT_EQ(after.size(), c.size);
        EXPECT_EQ(after.mid(c.nameAt - 1, 16), QByteArray("Bass            "));
        EXPECT_EQ(after.left(c.nameAt - 1), before.left(c.nameAt - 1));
        // nameAt + 15 is the first index after the 16-byte field, as nameAt - 1 is its first.
        EXPECT_EQ(after.mid(c.nameAt + 15), before.mid(c.nameAt + 15));
        EXPECT_EQ(nameOf(c.kind, after), QByteArray("Bass            "));
    }
}

TEST(Records, SetNameFitsTheNameTo16PrintableBytes)
{
    const QByteArray image = patterned(384);
    // Twenty bytes are cut to the first 16.
    EXPECT_EQ(renamed(Kind::Sound, image, "A twenty char name!!").mid(364, 16), QByteArray("A twenty char na"));
    EXPECT_EQ(renamed(Kind::Sound, image, "").mid(364, 16), QByteArray(16, ' '));
    // Image bytes travel in SysEx: nothing outside 0x20-0x7E may be written.
    EXPECT_EQ(renamed(Kind::Sound, image, QByteArray("a\0b\x7f\xc3\xa9", 6)).mid(364, 16),
              QByteArray("a?b???          "));
}

TEST(Records, SetNameIgnoresAnImageOfTheWrongLength)
{
    for (const KindCase& c : kinds) {
        SCOPED_TRACE(c.size * 1000 + c.nameAt);
        EXPECT_EQ(renamed(c.kind, {}, "Bass"), QByteArray());
        // A wrong-length image comes back byte for byte, neither resized nor renamed.
        EXPECT_EQ(renamed(c.kind, patterned(c.size - 1), "Bass"), patterned(c.size - 1));
    }
}

TEST(Records, StrFixPadsOrCutsBytes)
{
    // StrFix pads on the right with spaces or cuts on the right to exactly width bytes; width 0
    // gives an empty array.
    struct Case {
        QByteArray text;
        int width;
        QByteArray expected;
    } cases[] = {
        {"ABC", 5, "ABC  "},
        {"ABCDEFG", 4, "ABCD"},
        {"ABC", 3, "ABC"},
        {"ABC", 0, ""},
        {"", 3, "   "},
        {"\xc3\xa9t\xc3\xa9", 2, "\xc3\xa9"}, // counts bytes, not characters
    };
    for (const Case& c : cases)
        EXPECT_EQ(RB_Module::StrFix(c.text, c.width), c.expected) << c.text.toStdString() << " " << c.width;
}

TEST(Records, MidBOverwritesBytesInPlace)
{
    // position counts from 1: position 3 in "AB\0DE" replaces the zero byte at index 2.
    struct Case {
        QByteArray s;
        int position, count;
        QByteArray replacement, expected;
    } cases[] = {
        {QByteArray("AB\0DE", 5), 3, 1, " ", "AB DE"},
        {QByteArray("ABCD\0", 5), 5, 1, " ", "ABCD "},
        {"ABCDE", 2, 3, "x", "AxE"},       // shorter replacement shortens
        {"ABCDE", 2, 2, "wxyz", "AwxDE"},  // only count bytes are taken
        {"ABCDE", 2, 0, "xyz", "ABCDE"},
        {"AB", 5, 2, "xyz", "ABxy"},       // past the end appends
    };
    // Non-const, because MidB changes c.s in place.
    for (Case& c : cases) {
        Qinitial::MidB(c.s, c.position, c.count, c.replacement);
        EXPECT_EQ(c.s, c.expected) << c.position << "," << c.count;
    }
}

// Each QString character outside printable ASCII becomes one '?', tab and 0x7f included; a
// character outside the BMP, stored as two UTF-16 units, still gives a single '?'.
TEST(Records, RecordTextIsPrintableAscii)
{
    struct Case {
        QString text;
        QByteArray expected;
    } cases[] = {
        {"Bass 01 ~", "Bass 01 ~"},
        {QString::fromUtf8("Caf\xc3\xa9"), "Caf?"},
        {QString::fromUtf8("A\xf0\x9f\x8e\xb9" "B"), "A?B"}, // one character outside the BMP
        {QString("a\tb") + QChar(0x7f), "a?b?"},
        {"", ""},
    };
    for (const Case& c : cases)
        EXPECT_EQ(toRecordText(c.text), c.expected) << c.text.toStdString();
}
