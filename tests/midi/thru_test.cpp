/*
 * Checks the MIDI thru path from a keyboard port to the synth port. Incoming bytes are split into
 * whole messages, each passed only when its filter allows, and none of them reaches the editor.
 * Each ThruCase sets the four MC_*On globals, delivers its chunks in order, lets the session
 * settle and compares the forwarded messages. TearDown switches the filters off again because they
 * are shared globals that later tests read.
 */
#include <gtest/gtest.h>

#include <QList>

#include "midi/port/Midi_Module.h"
#include "midi/port/MidiSession.h"
#include "support/LoopbackSession.h"
#include "support/Hex.h"

using namespace Midi_Module;
namespace Loopback = MidiPort::Loopback;

namespace {

struct Filters {
    bool cc, prg, clock, sysex;
};
constexpr Filters AllOn{true, true, true, true};
constexpr Filters AllOff{false, false, false, false};

struct ThruCase {
    const char* what;
    Filters filters;
    QList<QByteArray> deliveries;
    QList<QByteArray> passed;
};

class Thru : public ::testing::TestWithParam<ThruCase> {
protected:
    // Clearing all four filters keeps one case's settings from leaking into the next.
    void TearDown() override { MC_CCOn = MC_PrgOn = MC_ClockOn = MC_SysexOn = false; }
};

TEST_P(Thru, PassesWhatTheFiltersAllowMessageByMessage)
{
    const ThruCase& c = GetParam();
    LoopbackSession session;
    session.connectKeyboard(QStringLiteral("Keys"));
    MC_CCOn = c.filters.cc;
    MC_PrgOn = c.filters.prg;
    MC_ClockOn = c.filters.clock;
    MC_SysexOn = c.filters.sysex;
    for (const QByteArray& bytes : c.deliveries)
        Loopback::Deliver(QStringLiteral("Keys"), bytes);
    ASSERT_TRUE(session.settle());
    EXPECT_EQ(session.sentToSynth(), c.passed) << c.what;
    EXPECT_TRUE(session.received.isEmpty()) << "nothing reaches the editor";
}

// A complete SysEx message, from its F0 to its F7, used whole or split up in the cases below.
const QByteArray Sysex = Hex("F03E0F0020000148407F05F7");

// In these cases 9x is note-on, 8x note-off, Bx control change, Cx program change and F8 clock. In
// the running-status case, the data 3E64 reuses status 90 and is forwarded as the full 903E64. A
// clock byte that arrives inside a split SysEx is passed ahead of it.
INSTANTIATE_TEST_SUITE_P(
    Deliveries, Thru,
    ::testing::Values(
        ThruCase{"each kind with its filter on, order kept", AllOn, {Hex("903C64B00764C005")}, {Hex("903C64"), Hex("B00764"), Hex("C005")}},
        ThruCase{"all filters off: notes only", AllOff, {Hex("903C64"), Hex("B00764"), Hex("C005"), Hex("F8"), Sysex, Hex("803C00")},
                 {Hex("903C64"), Hex("803C00")}},
        ThruCase{"pressure and pitch bend never pass", AllOn, {Hex("E00040D040A03C40")}, {}},
        ThruCase{"running status: each note passes whole", AllOff, {Hex("903C64"), Hex("3E64"), Hex("3C004000")},
                 {Hex("903C64"), Hex("903E64"), Hex("903C00"), Hex("904000")}},
        ThruCase{"several messages in one delivery all pass", AllOff, {Hex("903C64803C00")}, {Hex("903C64"), Hex("803C00")}},
        ThruCase{"a note-off after SysEx with SysEx off still passes", AllOff, {Sysex + Hex("803C00")}, {Hex("803C00")}},
        ThruCase{"program change is two bytes", AllOn, {Hex("C5"), Hex("05")}, {Hex("C505")}},
        ThruCase{"SysEx split, with a clock byte between its parts", AllOn,
                 {Sysex.left(4), Sysex.mid(4, 3), Hex("F8"), Sysex.mid(7)}, {Hex("F8"), Sysex}},
        ThruCase{"clock needs its filter", Filters{true, true, false, true}, {Hex("F8FAFC"), Hex("903C64")}, {Hex("903C64")}},
        ThruCase{"an unfinished SysEx is dropped by the next F0", AllOn, {Hex("F00102"), Hex("F003F7")}, {Hex("F003F7")}},
        ThruCase{"data with no status is not a note", AllOn, {Hex("3C00"), Hex("0102F7")}, {}}));

TEST(ThruSysex, RemembersTheLastMessagePassed)
{
    LoopbackSession session;
    session.connectKeyboard(QStringLiteral("Keys"));
    MC_SysexOn = true;
    Loopback::Deliver(QStringLiteral("Keys"), Hex("F00102F7F00304F7"));
    ASSERT_TRUE(session.settle());
    // Two SysEx messages arrive in one delivery; MinmV holds only the second.
    EXPECT_EQ(MidiSession::MidiOSXPortKbd->MinmV, Hex("F00304F7"));
    MC_SysexOn = false;
}

} // namespace
