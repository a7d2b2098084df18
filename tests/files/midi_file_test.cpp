// Reading the SysEx events of a Standard MIDI File: every event kind the tracks hold is
// stepped over correctly, SysEx comes out one whole message at a time however the events
// hold it, and a damaged file is refused whole.
#include <gtest/gtest.h>

#include "files/MidiFile.h"
#include "support/SmfBytes.h"

namespace {

// Three whole SysEx messages, each running from F0 to F7 and each of a different length; reads are
// checked byte for byte against them.
const QByteArray midiFirst = QByteArray::fromHex("F03E0F0011000001020304F7");
const QByteArray midiSecond = QByteArray::fromHex("F03E0F001100017F7F7FF7");
const QByteArray midiThird = QByteArray::fromHex("F07E7F0601F7");

// The third track holds midiFirst again, but the header names only two tracks, so midiFirst comes
// out once; the three zero bytes at the end are not read either.
TEST(MidiFileTest, SysexOfEveryTrackInOrderPastOtherEvents)
{
    // Track 1: tempo, a note with running status, a program change, a SysEx in two
    // packets, an escaped message outside any SysEx. Track 2: one SysEx; an unknown chunk
    // between the tracks is passed over.
    const QByteArray track1 = QByteArray::fromHex("00FF510307A120") + QByteArray::fromHex("00903C40") + QByteArray::fromHex("103C00")
        + QByteArray::fromHex("00C005") + smf::sysexInPackets(midiFirst, 4) + QByteArray::fromHex("00F702F801")
        + smf::endOfTrack();
    // Two SysEx events in one track come out in the order they stand, after the messages of track
    // 1.
    const QByteArray track2 = smf::sysex(midiSecond) + smf::sysex(midiThird) + smf::endOfTrack();
    // What follows a track's end-of-track event, and the named tracks, is not read.
    const QByteArray file = smf::header(1, 2) + smf::track(track1 + QByteArray::fromHex("F8F8")) + "XTRA"
        + smf::bigEndian(3, 4) + "abc" + smf::track(track2) + smf::track(smf::sysex(midiFirst)) + QByteArray(3, '\0');

    // ReadSysex takes the whole file and answers ok, an error text for the user, and the messages
    // in file order.
    const MidiFile::SysexEvents got = MidiFile::ReadSysex(file);
    ASSERT_TRUE(got.ok) << got.error.toStdString();
    EXPECT_EQ(got.messages, (QList<QByteArray>{midiFirst, midiSecond, midiThird}));
    // A format 0 file of one track is read as well.
    EXPECT_TRUE(MidiFile::ReadSysex(smf::file(0, {smf::sysex(midiSecond)})).ok);
}

TEST(MidiFileTest, EveryWholeMessageOfAnEventOrAnEscape)
{
    // One event at delta zero: the lead byte, the body length as a variable-length quantity, then
    // the body as given.
    const auto event = [](quint8 lead, const QByteArray& body) {
        return smf::varLength(0) + char(lead) + smf::varLength(quint32(body.size())) + body;
    };
    // An F0 event's body leaves out its own F0, as the .mid(1) cases show, while an F7 escape
    // carries raw bytes; a message split over events must be joined back, and one event may end a
    // message and start the next.
    struct Case {
        const char* what;
        QByteArray events;
        QList<QByteArray> expected;
    } cases[] = {
        {"an escape holding a whole message", event(0xF7, midiFirst), {midiFirst}},
        {"an escape holding two", event(0xF7, midiFirst + midiSecond), {midiFirst, midiSecond}},
        {"one SysEx event holding three", event(0xF0, (midiFirst + midiSecond + midiThird).mid(1)), {midiFirst, midiSecond, midiThird}},
        {"an escape opening a message an F7 packet ends",
         event(0xF7, midiFirst.left(5)) + event(0xF7, midiFirst.mid(5)), {midiFirst}},
        {"a packet ending one message and holding the next",
         event(0xF0, midiFirst.mid(1, 4)) + event(0xF7, midiFirst.mid(5) + midiSecond), {midiFirst, midiSecond}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        // Each case stands alone in a one-track format 0 file closed by an end-of-track event.
        const MidiFile::SysexEvents got = MidiFile::ReadSysex(smf::file(0, {c.events + smf::endOfTrack()}));
        ASSERT_TRUE(got.ok) << got.error.toStdString();
        EXPECT_EQ(got.messages, c.expected);
    }
}

// Every damaged case puts a whole SysEx before the damage, yet messages must come out empty: one
// fault discards everything already read.
TEST(MidiFileTest, DamagedFilesAreRefusedWhole)
{
    const QByteArray before = smf::sysex(midiFirst);
    const QByteArray whole = smf::file(0, {before + smf::sysex(midiSecond)});
    // Dropping the file's last byte shortens only the second track, so the error names track 2;
    // tracks are numbered from 1.
    QByteArray secondTrackLong = smf::file(1, {before, smf::sysex(midiSecond)});
    secondTrackLong.chop(1);
    const char* unreadable = "This MIDI file is damaged: track 1 cannot be read.";
    const char* cutMessage = "This MIDI file is damaged: a SysEx message in track 1 is cut short.";
    // A track ending early gives "cut short", events that cannot be parsed give unreadable, and a
    // SysEx left open gives cutMessage; left(20) keeps the 14-byte header chunk and 6 of the 8
    // bytes of the track's chunk header.
    struct Case {
        const char* what;
        QByteArray file;
        const char* error;
    } cases[] = {
        {"cut inside the second SysEx", whole.left(whole.size() - 3), "This MIDI file is damaged: track 1 is cut short."},
        {"track length past the end", smf::header(0, 1) + "MTrk" + smf::bigEndian(5000, 4) + before,
         "This MIDI file is damaged: track 1 is cut short."},
        {"the second track cut short", secondTrackLong, "This MIDI file is damaged: track 2 is cut short."},
        {"cut inside a chunk header", smf::file(0, {before}).left(20), "This MIDI file is damaged: track 1 is cut short."},
        {"an unknown chunk past the end", smf::header(0, 1) + "XTRA" + smf::bigEndian(10, 4) + "abc",
         "This MIDI file is damaged: it is cut short."},
        {"a header with no track", smf::header(1, 3), "This MIDI file is damaged: it holds 0 of the 3 tracks its header names."},
        {"running status with no status", smf::file(0, {before + QByteArray::fromHex("003C40") + smf::sysex(midiSecond)}), unreadable},
        {"a delta of five bytes", smf::file(0, {before + QByteArray::fromHex("8181818101") + smf::sysex(midiSecond)}), unreadable},
        {"a system message in a track", smf::file(0, {before + QByteArray::fromHex("00F8") + smf::sysex(midiSecond)}), unreadable},
        {"a note cut by the track's end", smf::file(0, {before + QByteArray::fromHex("00903C")}), unreadable},
        {"a meta length past the track", smf::file(0, {before + QByteArray::fromHex("00FF017F41")}), unreadable},
        {"a SysEx never closed", smf::file(0, {before + QByteArray::fromHex("00F0033E0F00")}), cutMessage},
        {"a SysEx open at the end of track", smf::file(0, {QByteArray::fromHex("00F0033E0F00") + smf::endOfTrack()}), cutMessage},
        {"a SysEx started again before its F7", smf::file(0, {QByteArray::fromHex("00F0033E0F00") + before}), cutMessage},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        const MidiFile::SysexEvents got = MidiFile::ReadSysex(c.file);
        EXPECT_FALSE(got.ok);
        EXPECT_EQ(got.error, c.error);
        EXPECT_TRUE(got.messages.isEmpty());
    }
}

// Files that are not Standard MIDI Files, or are of format 2, fail with a reason and no messages.
TEST(MidiFileTest, OtherFilesAreRefusedWithAReason)
{
    QByteArray format2 = smf::file(2, {smf::sysex(midiFirst)});
    QByteArray shortHeader = smf::file(0, {smf::sysex(midiFirst)});
    // The header chunk's length field, bytes 4 to 7, is set to 5, fewer than the six bytes a
    // header holds, so the file is not taken as a Standard MIDI File.
    shortHeader.replace(4, 4, smf::bigEndian(5, 4));
    // An empty file, a RIFF wrapper and a bare MThd with nothing after it all get the same reason.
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
