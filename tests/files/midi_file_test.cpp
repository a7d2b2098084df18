// Reading the SysEx events of a Standard MIDI File: every event kind the tracks hold is
// stepped over correctly, and a damaged file gives what came before the damage.
#include <gtest/gtest.h>

#include "files/MidiFile.h"
#include "support/SmfBytes.h"

namespace {

const QByteArray midiFirst = QByteArray::fromHex("F03E0F0011000001020304F7");
const QByteArray midiSecond = QByteArray::fromHex("F03E0F001100017F7F7FF7");
const QByteArray midiThird = QByteArray::fromHex("F07E7F0601F7");

TEST(MidiFileTest, SysexOfEveryTrackInOrderPastOtherEvents)
{
    // Track 1: tempo, a note with running status, a program change, a SysEx in two
    // packets, an escaped message outside any SysEx. Track 2: one SysEx; an unknown chunk
    // between the tracks is passed over.
    const QByteArray track1 = QByteArray::fromHex("00FF510307A120") + QByteArray::fromHex("00903C40") + QByteArray::fromHex("103C00")
        + QByteArray::fromHex("00C005") + smf::sysexInPackets(midiFirst, 4) + QByteArray::fromHex("00F702F801")
        + smf::endOfTrack();
    const QByteArray track2 = smf::sysex(midiSecond) + smf::sysex(midiThird) + smf::endOfTrack();
    const QByteArray file = smf::header(1, 2) + smf::track(track1) + "XTRA" + smf::bigEndian(3, 4) + "abc" + smf::track(track2);

    const MidiFile::SysexEvents got = MidiFile::ReadSysex(file);
    ASSERT_TRUE(got.ok) << got.error.toStdString();
    EXPECT_EQ(got.messages, (QList<QByteArray>{midiFirst, midiSecond, midiThird}));
    EXPECT_TRUE(MidiFile::ReadSysex(smf::file(0, {smf::sysex(midiSecond)})).ok);
}

TEST(MidiFileTest, DamagedTracksKeepTheEventsBeforeTheDamage)
{
    const QByteArray before = smf::sysex(midiFirst);
    const QByteArray whole = smf::file(0, {before + smf::sysex(midiSecond)});
    struct Case {
        const char* what;
        QByteArray file;
        QList<QByteArray> expected;
    } cases[] = {
        {"cut inside the second SysEx", whole.left(whole.size() - 3), {midiFirst}},
        {"track length past the end", smf::header(0, 1) + "MTrk" + smf::bigEndian(5000, 4) + before, {midiFirst}},
        {"running status with no status", smf::file(0, {before + QByteArray::fromHex("003C40") + smf::sysex(midiSecond)}), {midiFirst}},
        {"a delta of five bytes", smf::file(0, {before + QByteArray::fromHex("8181818101") + smf::sysex(midiSecond)}), {midiFirst}},
        {"a system message in a track", smf::file(0, {before + QByteArray::fromHex("00F8") + smf::sysex(midiSecond)}), {midiFirst}},
        {"a SysEx never closed", smf::file(0, {before + QByteArray::fromHex("00F0033E0F00")}), {midiFirst}},
        {"a meta length past the track", smf::file(0, {before + QByteArray::fromHex("00FF017F41")}), {midiFirst}},
        {"a header with no track", smf::header(1, 3), {}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        const MidiFile::SysexEvents got = MidiFile::ReadSysex(c.file);
        EXPECT_TRUE(got.ok);
        EXPECT_EQ(got.messages, c.expected);
    }
}

TEST(MidiFileTest, OtherFilesAreRefusedWithAReason)
{
    QByteArray format2 = smf::file(2, {smf::sysex(midiFirst)});
    QByteArray shortHeader = smf::file(0, {smf::sysex(midiFirst)});
    shortHeader.replace(4, 4, smf::bigEndian(5, 4));
    const std::pair<QByteArray, QString> cases[] = {
        {{}, "This file is not a Standard MIDI File."},
        {"RIFF....RMIDdata", "This file is not a Standard MIDI File."},
        {"MThd", "This file is not a Standard MIDI File."},
        {shortHeader, "This file is not a Standard MIDI File."},
        {format2, "This MIDI file is of format 2; only formats 0 and 1 can be read."},
    };
    for (const auto& [file, error] : cases) {
        const MidiFile::SysexEvents got = MidiFile::ReadSysex(file);
        EXPECT_FALSE(got.ok);
        EXPECT_EQ(got.error, error);
        EXPECT_TRUE(got.messages.isEmpty());
    }
}

} // namespace
