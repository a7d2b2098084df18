/*
 * Checks that the layout constants and byte helpers for sound, drum map, multi and pattern images
 * match the dump format's byte numbers, and that each record's SetName writes at the index the
 * layout gives. The first test compares 0-based indexes with 1-based bytes, then checks that the
 * last field of each block ends where the image or the next block begins. The second renames an
 * image filled with 'x' through each record type and compares it with the same image whose name
 * field was replaced by hand.
 */
#include <gtest/gtest.h>

#include "model/RecordLayout.h"
#include "model/Records.h"

// Each named place pinned to the byte the synth's dump puts it at, counted from 1 as the
// dump format is written down; a slip by one in either direction fails here.
TEST(RecordLayout, EveryNamedFieldSitsAtItsDumpByte)
{
    struct Case {
        const char* what;
        int index; // 0-based, as the accessor gives it
        int byte;  // 1-based
    };
    // The cases fix the strides: drum slots are 9 bytes apart (slot 2 bank at byte 10). Multi
    // instruments are 22 bytes apart from index 32 (instrument 16 bank: 32 + 15 * 22 = 362, byte
    // 363). Pattern steps are 16 bytes apart from index 24 (step 32 field 16: 24 + 31 * 16 + 15 =
    // 535, byte 536).
    const Case cases[] = {
        {"sound name", SoundRecord::NameIndex, 365},
        {"drum map name", DrumRecord::NameIndex, 369},
        {"drum slot 1 bank", DrumRecord::slotByte(0, DrumRecord::Bank), 1},
        {"drum slot 1 sound", DrumRecord::slotByte(0, DrumRecord::Program), 2},
        {"drum slot 2 bank", DrumRecord::slotByte(1, DrumRecord::Bank), 10},
        {"drum slot 32 volume", DrumRecord::slotByte(31, DrumRecord::Volume), 286},
        {"drum slot 5 key", DrumRecord::slotByte(4, DrumRecord::Key), 41},
        {"drum effects", DrumRecord::EffectsIndex, 289},
        {"drum arpeggiator", DrumRecord::ArpIndex, 321},
        {"multi name", MultiRecord::NameIndex, 17},
        {"instrument 1 bank", MultiRecord::bankByte(0), 33},
        {"instrument 1 program", MultiRecord::programByte(0), 34},
        {"instrument 16 bank", MultiRecord::bankByte(15), 363},
        {"instrument 16 program", MultiRecord::programByte(15), 364},
        {"instrument 5 level", MultiRecord::instrumentByte(4, MultiRecord::Level), 124},
        {"instrument 16 receive flags", MultiRecord::instrumentByte(15, MultiRecord::ReceiveFlags), 379},
        {"channel parameter", MultiRecord::parameterOf(MultiRecord::Channel), 35},
        {"key zone parameters", MultiRecord::parameterOf(MultiRecord::KeyLow), 47},
        {"pattern length", PatternRecord::LengthIndex, 2},
        {"pattern line parameter", PatternRecord::LineParameterIndex, 6},
        {"pattern name", PatternRecord::NameIndex, 9},
        {"step 1 field 1", PatternRecord::stepByte(0, 0), 25},
        {"step 2 field 9", PatternRecord::stepByte(1, 8), 49},
        {"step 32 field 16", PatternRecord::stepByte(31, 15), 536},
    };
    // Adding one turns the accessor's 0-based index into the dump's byte number, so "sound name"
    // needs index 364.
    for (const Case& c : cases)
        EXPECT_EQ(c.index + 1, c.byte) << c.what;

    // The last fields end their images exactly.
    EXPECT_EQ(DrumRecord::NameIndex + NameSize, SoundImageSize);
    // One instrument past the last starts at 32 + 16 * 22 = 384, which must be the multi image
    // size.
    EXPECT_EQ(MultiRecord::instrumentByte(MultiRecord::Instruments, 0), MultiImageSize);
    // One step past the last starts at 24 + 32 * 16 = 536, the pattern image size.
    EXPECT_EQ(PatternRecord::stepByte(PatternRecord::Steps, 0), PatternImageSize);
    // Slot 33 would start at 32 * 9 = 288, the effects index itself, so equality passes and any
    // overlap fails.
    EXPECT_LE(DrumRecord::slotByte(DrumRecord::Slots, 0), DrumRecord::EffectsIndex);
}

// The records read and write their names where the layout says.
TEST(RecordLayout, RecordsNameTheFieldTheLayoutNames)
{
    struct Case {
        const char* what;
        int size;
        int nameIndex;
        // The lambdas capture nothing, so they convert to this plain function pointer; each takes
        // the image by value and returns the record's Data after renaming.
        QByteArray (*rename)(QByteArray);
    };
    const Case cases[] = {
        {"sound", SoundImageSize, SoundRecord::NameIndex,
         [](QByteArray d) { mQ_SND r{d, 0, false, 0}; r.SetName("Renamed"); return r.Data; }},
        {"drum map", SoundImageSize, DrumRecord::NameIndex,
         [](QByteArray d) { mQ_SND r{d, 0, false, 1}; r.SetName("Renamed"); return r.Data; }},
        {"multi", MultiImageSize, MultiRecord::NameIndex,
         [](QByteArray d) { mQ_MLT r{d, 0, false}; r.SetName("Renamed"); return r.Data; }},
        {"pattern", PatternImageSize, PatternRecord::NameIndex,
         [](QByteArray d) { mQ_Pat r{d, 0, false, 0}; r.SetName("Renamed"); return r.Data; }},
    };
    for (const Case& c : cases) {
        const QByteArray before(c.size, 'x');
        QByteArray expected = before;
        // The name is padded with spaces to 16 bytes and replaces the field without changing the
        // image size.
        expected.replace(c.nameIndex, NameSize, "Renamed         ");
        EXPECT_EQ(c.rename(before), expected) << c.what;
    }
}
