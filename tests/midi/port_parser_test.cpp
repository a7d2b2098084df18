/*
 * Checks MidiParser, which turns raw input deliveries into whole SysEx messages and complete short
 * messages through its onSysex and onShort callbacks, along with the helpers ShortMessageLength
 * and IsFramedSysex. Feed builds a new parser for each call and feeds it every delivery in turn,
 * so a message may span deliveries but no state carries over between cases.
 */
#include <gtest/gtest.h>

#include <QList>

#include "midi/port/MidiBytes.h"
#include "midi/port/MidiParser.h"
#include "support/Hex.h"

using MidiPort::MidiParser;

namespace {

struct Parsed {
    QList<QByteArray> sysex;
    QList<QByteArray> shorts;
};

// The bound defaults to the parser's own, so only the oversize test passes a value.
Parsed Feed(const QList<QByteArray>& deliveries, qsizetype bound = MidiParser::DefaultSysexBound)
{
    Parsed out;
    MidiParser parser(bound);
    parser.onSysex = [&](const QByteArray& m) { out.sysex.append(m); };
    parser.onShort = [&](const QByteArray& m) { out.shorts.append(m); };
    for (const QByteArray& d : deliveries)
        parser.feed(d);
    return out;
}

struct AssemblyCase {
    const char* what;
    QList<QByteArray> deliveries;
    QList<QByteArray> sysex;
};

class Assembly : public ::testing::TestWithParam<AssemblyCase> {};

TEST_P(Assembly, DeliversWholeMessages)
{
    const AssemblyCase& c = GetParam();
    EXPECT_EQ(Feed(c.deliveries).sysex, c.sysex) << c.what;
}

// Nine bytes from F0 to F7, the message that most cases split apart.
const QByteArray Param = Hex("F03E0F0017000000F7");

INSTANTIATE_TEST_SUITE_P(
    Deliveries, Assembly,
    ::testing::Values(
        AssemblyCase{"one message in one delivery", {Param}, {Param}},
        AssemblyCase{"split into three", {Hex("F03E0F"), Hex("00170000"), Hex("00F7")}, {Param}},
        AssemblyCase{"cut right after F0 and right before F7", {Hex("F0"), Hex("3E0F00170000"), Hex("00"), Hex("F7")}, {Param}},
        AssemblyCase{"clock bytes inside and between deliveries",
                     {Hex("F03EF80F00"), Hex("F8"), Hex("1700FE0000F7F8")},
                     {Param}},
        AssemblyCase{"two messages in one delivery", {Hex("F07E000602F7F03E0F00F7")}, {Hex("F07E000602F7"), Hex("F03E0F00F7")}},
        AssemblyCase{"second starts in the delivery that ends the first",
                     {Hex("F0010203"), Hex("F7F00405"), Hex("06F7")},
                     {Hex("F0010203F7"), Hex("F0040506F7")}},
        AssemblyCase{"unfinished message replaced by a new F0", {Hex("F00102"), Hex("F003F7")}, {Hex("F003F7")}},
        AssemblyCase{"stray data and F7 without F0 are dropped", {Hex("0506F7"), Hex("F7"), Hex("F001F7")}, {Hex("F001F7")}},
        AssemblyCase{"channel message aborts an unfinished message", {Hex("F00102"), Hex("903C40"), Hex("03F7")}, {}},
        AssemblyCase{"message then a note in one delivery", {Hex("F00102F7903C40")}, {Hex("F00102F7")}},
        AssemblyCase{"empty deliveries change nothing", {QByteArray(), Hex("F001"), QByteArray(), Hex("F7")}, {Hex("F001F7")}}));

// The bound counts F0 and F7: 1 + 14 + 1 = 16 bytes fits, 17 is dropped even when split after 9
// bytes, and the following F003F7 still arrives.
TEST(AssemblyBound, DropsOversizeMessagesAndRecovers)
{
    const qsizetype bound = 16;
    const QByteArray fits = Hex("F0") + QByteArray(14, 0x11) + Hex("F7"); // exactly the bound
    const QByteArray tooLong = Hex("F0") + QByteArray(15, 0x22) + Hex("F7");
    const Parsed parsed = Feed({fits, tooLong.left(9), tooLong.mid(9), Hex("F003F7")}, bound);
    EXPECT_EQ(parsed.sysex, (QList<QByteArray>{fits, Hex("F003F7")}));

    // The default bound passes the longest dump of the protocol and more, but not 64 KiB + 1.
    const QByteArray huge = Hex("F0") + QByteArray(64 * 1024 - 1, 0x10) + Hex("F7");
    EXPECT_TRUE(Feed({huge}).sysex.isEmpty());
    const QByteArray big = Hex("F0") + QByteArray(64 * 1024 - 2, 0x10) + Hex("F7");
    EXPECT_EQ(Feed({big}).sysex, QList<QByteArray>{big});
}

TEST(ShortMessages, RunningStatusRealtimeAndStrays)
{
    // Traced: 3E then 00 completes 903E00 by running status and F8 goes out alone; 06 after C005
    // gives C006; E0 needs two data bytes, so the lone 7F is cut off by F0 and lost; 3C40 after
    // the SysEx and 0304 after F302 have no status and are dropped.
    const Parsed parsed = Feed({Hex("903C40"), Hex("3E"), Hex("00F8"), Hex("C005"), Hex("06"), Hex("E00040"), Hex("7F"),
                                Hex("F0"), Hex("01F7"), Hex("3C40"), Hex("F3"), Hex("02"), Hex("0304")});
    EXPECT_EQ(parsed.shorts,
              (QList<QByteArray>{Hex("903C40"), Hex("903E00"), Hex("F8"), Hex("C005"), Hex("C006"), Hex("E00040"),
                                 Hex("F302")}))
        << "running status carries notes and program changes; SysEx and system common cancel it";
    EXPECT_EQ(parsed.sysex, QList<QByteArray>{Hex("F001F7")});
}

TEST(ShortMessages, LengthByStatus)
{
    // Zero marks bytes that never begin a short message: F0, F7 and data bytes.
    const std::pair<int, int> cases[] = {{0x80, 3}, {0x9F, 3}, {0xA0, 3}, {0xB5, 3}, {0xC0, 2}, {0xDF, 2},
                                         {0xE0, 3}, {0xF1, 2}, {0xF2, 3}, {0xF3, 2}, {0xF6, 1}, {0xF8, 1},
                                         {0xFF, 1}, {0xF0, 0}, {0xF7, 0}, {0x3C, 0}};
    for (auto [status, length] : cases)
        EXPECT_EQ(MidiPort::ShortMessageLength(quint8(status)), length) << std::hex << status;
}

TEST(SysexFraming, OnlyWellFormedMessagesMayBeSent)
{
    EXPECT_TRUE(MidiPort::IsFramedSysex(Hex("F07E7F0601F7")));
    EXPECT_TRUE(MidiPort::IsFramedSysex(Hex("F0F7")));
    // Empty, unterminated and unstarted input is refused, as are bodies holding a status or
    // realtime byte; F0F7 with nothing between passes.
    for (const char* bad : {"", "F0", "7E7F0601F7", "F07E7F0601", "F07E90F7", "F07EF8F7"})
        EXPECT_FALSE(MidiPort::IsFramedSysex(Hex(bad))) << bad;
}

} // namespace
