/*
 * Checks the FakeSynth test double on its own. It must answer identity and mode requests with its
 * own model and device id, and log every message, even one it does not answer. A bank dump request
 * must answer with a full dump, and that dump, with its location changed, must work as a memory
 * write. A pattern memory request must answer with one dump per pattern of both banks.
 */
#include <gtest/gtest.h>

#include "support/FakeSynth.h"

namespace {
// char(v) keeps the low 8 bits, so values such as 0xF0 fit into the array.
QByteArray bytes(std::initializer_list<int> values)
{
    QByteArray out;
    for (int v : values)
        out.append(char(v));
    return out;
}
} // namespace

TEST(FakeSynth, AnswersIdentityAndModeRequestsAndLogsEverything)
{
    FakeSynth synth(FakeSynth::ModelMicroQ, 3);
    const auto id = synth.receive(bytes({0xF0, 0x7E, 0x7F, 0x06, 0x01, 0xF7}));
    ASSERT_EQ(id.size(), 1);
    // The reply carries the synth's device id 3 in byte 2 and the microQ model byte 0x10 in byte
    // 6.
    EXPECT_EQ(id[0].left(7), bytes({0xF0, 0x7E, 0x03, 0x06, 0x02, 0x3E, 0x10}));
    EXPECT_EQ(id[0].size(), 15);

    synth.setMode(1);
    EXPECT_EQ(synth.receive(bytes({0xF0, 0x3E, 0x10, 0x03, 0x07, 0xF7})),
              QList<QByteArray>{bytes({0xF0, 0x3E, 0x10, 0x03, 0x17, 0x01, 0xF7})});
    // Another model's request goes unanswered but is still logged.
    EXPECT_TRUE(synth.receive(bytes({0xF0, 0x3E, 0x0F, 0x03, 0x07, 0xF7})).isEmpty());
    EXPECT_EQ(synth.log().size(), 3);
}

TEST(FakeSynth, BankRequestAndMemoryWriteRoundTripOnBothModels)
{
    for (int model : {FakeSynth::ModelQ, FakeSynth::ModelMicroQ}) {
        SCOPED_TRACE(model);
        FakeSynth synth(model, 0);
        const auto reply = synth.receive(bytes({0xF0, 0x3E, model, 0x00, 0x00, 0x02, 0x05, 0x00, 0xF7}));
        ASSERT_EQ(reply.size(), 1);
        // 393 bytes are a 7-byte header, 384 data bytes, a checksum byte and F7.
        ASSERT_EQ(reply[0].size(), 393);
        EXPECT_EQ(reply[0].mid(7, 384), synth.sound(2, 5));
        EXPECT_EQ(synth.soundQLayout(2, 5).mid(364, 4), "C006");

        QByteArray write = reply[0];
        // Byte 5 is the location and byte 6 the program, so the same dump now writes bank 3,
        // program 99.
        write[5] = 3; // bank X
        write[6] = 99;
        synth.receive(write);
        EXPECT_EQ(synth.sound(3, 99), synth.sound(2, 5));
        EXPECT_EQ(synth.toNative(synth.soundQLayout(3, 99)), synth.sound(3, 99));
    }
}

TEST(FakeSynth, PatternMemoryRequestAnswersBothBanks)
{
    FakeSynth synth;
    const auto replies = synth.receive(bytes({0xF0, 0x3E, 0x0F, 0x00, 0x03, 0x10, 0x00, 0x00, 0xF7}));
    // 200 replies are two banks of 100 patterns, ordered bank 0 first.
    ASSERT_EQ(replies.size(), 200);
    EXPECT_EQ(quint8(replies[0][5]), 0);
    EXPECT_EQ(quint8(replies[199][5]), 1);
    EXPECT_EQ(quint8(replies[199][6]), 99);
    EXPECT_EQ(replies[0].size(), 545);
}
