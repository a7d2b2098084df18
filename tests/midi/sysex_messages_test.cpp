// Byte-exact messages: requests, mode, parameter changes, dumps, microQ layout.
#include "midi/A_____Aq_Transfer.h"
#include "midi/qmidi.h"
#include "sysex_fixture.h"

using namespace Public_Properties_Module;

// An expected empty string means the builder must return an empty array.
TEST(SysexMessages, BuildersGiveExactBytes)
{
    struct Case {
        const char* what;
        QByteArray built;
        const char* expected;
    };
    // Parameter numbers are split into a high and a low 7-bit byte, so 200 is 01 48 (128 + 72) and
    // 383 is 02 7F. Above 245 the microQ numbers are one lower, and its 245 gives no message. A
    // multi value of 200 is clamped to 7F, and a multi index of 384 gives no message.
    const Case cases[] = {
        {"global request", Sysex::dumpRequest(15, 0, 4, 0, 0), "F0 3E 0F 00 04 00 00 00 F7"},
        {"instrument request microQ dev 3", Sysex::dumpRequest(16, 3, 0, 0x30, 5), "F0 3E 10 03 00 30 05 00 F7"},
        {"pattern memory request", Sysex::dumpRequest(15, 0, 3, 0x10, 0), "F0 3E 0F 00 03 10 00 00 F7"},
        {"drum bank request", Sysex::dumpRequest(15, 127, 2, 1, 19), "F0 3E 0F 7F 02 01 13 00 F7"},
        {"mode request", Sysex::modeRequest(15, 0), "F0 3E 0F 00 07 F7"},
        {"mode multi", Sysex::modeMessage(16, 2, 1), "F0 3E 10 02 17 01 F7"},
        {"sound par 200", Sysex::soundParChange(15, 0, 0, 200, 64), "F0 3E 0F 00 20 00 01 48 40 F7"},
        {"sound par 127", Sysex::soundParChange(15, 0, 5, 127, 1), "F0 3E 0F 00 20 05 00 7F 01 F7"},
        {"sound par 128", Sysex::soundParChange(15, 0, 0, 128, 1), "F0 3E 0F 00 20 00 01 00 01 F7"},
        {"sound par 383", Sysex::soundParChange(15, 0, 0, 383, 1), "F0 3E 0F 00 20 00 02 7F 01 F7"},
        {"Q par 246 unshifted", Sysex::soundParChange(15, 0, 0, 246, 0), "F0 3E 0F 00 20 00 01 76 00 F7"},
        {"microQ par 244 unshifted", Sysex::soundParChange(16, 0, 0, 244, 0), "F0 3E 10 00 20 00 01 74 00 F7"},
        {"microQ par 246 as 245", Sysex::soundParChange(16, 0, 0, 246, 0), "F0 3E 10 00 20 00 01 75 00 F7"},
        {"microQ par 383 as 382", Sysex::soundParChange(16, 0, 0, 383, 0), "F0 3E 10 00 20 00 02 7E 00 F7"},
        {"microQ par 245 absent", Sysex::soundParChange(16, 0, 0, 245, 9), ""},
        {"multi 300 microQ", Sysex::multiParChange(16, 0, 300, 5), "F0 3E 10 00 21 02 2C 05 F7"},
        {"multi 200", Sysex::multiParChange(15, 0, 200, 36), "F0 3E 0F 00 21 01 48 24 F7"},
        {"multi 128", Sysex::multiParChange(15, 0, 128, 0), "F0 3E 0F 00 21 01 00 00 F7"},
        {"multi 383", Sysex::multiParChange(15, 0, 383, 0), "F0 3E 0F 00 21 02 7F 00 F7"},
        {"multi value kept 7-bit", Sysex::multiParChange(15, 0, 0, 200), "F0 3E 0F 00 21 00 00 7F F7"},
        {"multi index outside", Sysex::multiParChange(15, 0, 384, 1), ""},
        {"pattern par", Sysex::patternParChange(15, 2, 300, 1), "F0 3E 0F 02 23 02 2C 01 F7"},
        {"global par device 7F", Sysex::globalParChange(15, 5, 3), "F0 3E 0F 7F 24 00 05 03 F7"},
        {"identity request", Sysex::identityRequest(), "F0 7E 7F 06 01 F7"},
    };
    // toHex(' ').toUpper() turns the bytes into the same spaced, uppercase form as the table, and
    // an empty array gives "".
    for (const Case& c : cases)
        EXPECT_EQ(c.built.toHex(' ').toUpper(), QByteArray(c.expected)) << c.what;
}

TEST(SysexMessages, MicroQLayoutBothWays)
{
    // Image index 245 has no place in the microQ window: packing drops it, moves later bytes down
    // by one and zeroes the last byte.
    QByteArray img(384, 0);
    img[245] = char(0x7F); // byte 246
    img[246] = char(0x12); // byte 247
    img[383] = char(0x55); // byte 384
    const QByteArray packed = Sysex::PackQMicro(img);
    ASSERT_EQ(packed.size(), 384);
    EXPECT_EQ(quint8(packed[245]), 0x12);
    EXPECT_EQ(quint8(packed[382]), 0x55);
    EXPECT_EQ(quint8(packed[383]), 0x00);
    // No 0x7F in the output shows that index 245 was dropped, not moved.
    EXPECT_FALSE(packed.contains(char(0x7F)));

    QByteArray back = Sysex::UnpackQMicro(packed);
    ASSERT_EQ(back.size(), 384);
    // Unpacking puts a zero back at index 245.
    EXPECT_EQ(quint8(back[245]), 0);
    EXPECT_EQ(quint8(back[246]), 0x12);
    EXPECT_EQ(quint8(back[383]), 0x55);

    // A full random image survives except byte 246; a non-zero last window byte is lost.
    QByteArray full = image(3);
    QByteArray expect = full;
    expect[245] = 0;
    EXPECT_EQ(Sysex::UnpackQMicro(Sysex::PackQMicro(full)), expect);
    QByteArray window = Sysex::PackQMicro(full);
    window[383] = 0x44;
    // The last window byte is ignored when unpacking, so setting it to 0x44 changes nothing.
    EXPECT_EQ(Sysex::UnpackQMicro(window), expect);
}

TEST(SysexMessages, ReceivedSoundNumbersFollowTheMicroQShift)
{
    // This is the inverse of the send-side shift: a microQ 245 is image parameter 246, and model
    // 15 numbers pass through unchanged.
    EXPECT_EQ(Sysex::soundParFromSynth(16, 245), 246);
    EXPECT_EQ(Sysex::soundParFromSynth(16, 244), 244);
    EXPECT_EQ(Sysex::soundParFromSynth(15, 245), 245);
}

TEST(SysexMessages, DisplayTextOfAMessage)
{
    // The length comes first in parentheses, then each byte in uppercase hex without a leading
    // zero, each followed by a space; 0F shows as F.
    EXPECT_EQ(qmidi::Display_Excl(hex("F0 3E 0F 00 17 01 F7")), "(7) F0 3E F 0 17 1 F7 ");
    EXPECT_EQ(qmidi::Display_Excl(hex("F0 7E 7F 06 01 F7")), "(6) F0 7E 7F 6 1 F7 ");
    EXPECT_EQ(qmidi::Display_Excl({}), "(0) ");
    // Up to 10 bytes are listed in full; a longer message ends in "...", and a 16-byte one lists
    // 15 bytes.
    EXPECT_FALSE(qmidi::Display_Excl(QByteArray(10, 1)).endsWith("..."));
    EXPECT_TRUE(qmidi::Display_Excl(QByteArray(11, 1)).endsWith("1 ..."));
    const QString sixteen = qmidi::Display_Excl(QByteArray(16, 2));
    EXPECT_EQ(sixteen, "(16) " + QString("2 ").repeated(15) + "...");
}

using SysexSend = SysexTest;

TEST_F(SysexSend, DumpWritersGiveExactMessages)
{
    mQ_SND zero;
    zero.Data = QByteArray(384, 0);
    // The 384 data bytes are followed by a checksum byte of 00 and F7.
    const QByteArray tail = QByteArray(384, 0) + hex("00 F7");

    // In sound mode the edit buffer goes to location 20, program 00, whatever instrument is named;
    // in multi mode it goes to location 30 with the instrument number.
    A_____Aq::Send_Bfr_Snd(zero, 5); // sound mode: edit buffer whatever instrument
    QMODE = 1;
    A_____Aq::Send_Bfr_Snd(zero, 3);
    QMODE = 0;
    A_____Aq::Send_Wrt_Snd(zero, 1, 9, false);
    ASSERT_EQ(sent.size(), 3);
    EXPECT_EQ(sent[0], hex("F0 3E 0F 00 10 20 00") + tail);
    EXPECT_EQ(sent[1], hex("F0 3E 0F 00 10 30 03") + tail);
    EXPECT_EQ(sent[2], hex("F0 3E 0F 00 10 01 09") + tail);

    sent.clear();
    // On the microQ, drum and multi data are sent unchanged and only the model byte becomes 10.
    Q_Synth = ModelMicroQ;
    mQ_SND drum;
    drum.Data = image(1);
    drum.Type = 1;
    A_____Aq::Send_Wrt_Drm(drum, 1, 0, false);
    mQ_MLT multi;
    multi.Data = image(2);
    A_____Aq::Send_Bfr_Mlt(multi);
    ASSERT_EQ(sent.size(), 2);
    EXPECT_EQ(sent[0], hex("F0 3E 10 00 12 01 00") + drum.Data + hex("00 F7"));
    EXPECT_EQ(sent[1], hex("F0 3E 10 00 11 20 00") + multi.Data + hex("00 F7"));
}

TEST_F(SysexSend, MicroQSoundIsSentPackedAndStoredInQLayout)
{
    Q_Synth = ModelMicroQ;
    mQ_SND snd;
    snd.Data = QByteArray(384, 0);
    snd.Data[245] = char(0x7F);
    snd.Data[246] = char(0x12);
    snd.Data[383] = char(0x55);
    A_____Aq::Send_Wrt_Snd(snd, 2, 4, false);
    ASSERT_EQ(sent.size(), 1);
    const QByteArray& m = sent[0];
    ASSERT_EQ(m.size(), 393);
    // Sysex::at takes one-based positions here: 253 is the 7 header bytes plus packed index 245,
    // plus one.
    EXPECT_EQ(Sysex::at(m, 253), 0x12);
    EXPECT_EQ(Sysex::at(m, 390), 0x55);
    EXPECT_EQ(Sysex::at(m, 391), 0x00);
    EXPECT_FALSE(m.contains(char(0x7F)));
    // The store keeps the Q layout that was sent, not the packed window.
    EXPECT_EQ(Q_SND[2][4].Data, snd.Data);
}

TEST_F(SysexSend, WrongKindOrSizeSendsAndStoresNothing)
{
    mQ_SND drum;
    drum.Data = image(1);
    drum.Type = 1;
    mQ_SND sound;
    sound.Data = image(2);
    mQ_SND shortSound;
    shortSound.Data = image(2, 383);
    mQ_MLT longMulti;
    longMulti.Data = image(2, 385);

    // Each call is of the wrong kind (a drum, Type 1, as a sound, or the reverse) or the wrong
    // size (383 or 385 bytes); none may send, report a status or store.
    A_____Aq::Send_Bfr_Snd(drum, 0);
    A_____Aq::Send_Wrt_Snd(drum, 0, 0, true);
    A_____Aq::Send_Bfr_Drm(sound);
    A_____Aq::Send_Wrt_Drm(sound, 0, 0, true);
    A_____Aq::Send_Bfr_Snd(shortSound, 0);
    A_____Aq::Send_Wrt_Snd(shortSound, 0, 1, true);
    A_____Aq::Send_Bfr_Mlt(longMulti);
    A_____Aq::Send_Wrt_Mlt(longMulti, 0, 0, true);
    A_____Aq::Send_Wrt_Snd(sound, 4, 0, true); // a drum-map row is no sound bank
    EXPECT_TRUE(sent.isEmpty());
    EXPECT_TRUE(events.isEmpty());
    EXPECT_TRUE(Q_SND[0][0].Data.isEmpty());
    EXPECT_TRUE(Q_SND[0][1].Data.isEmpty());
    EXPECT_TRUE(Q_SND[4][0].Data.isEmpty());
    EXPECT_TRUE(Q_MLT[0][0].Data.isEmpty());
}

TEST_F(SysexSend, DumpRequestAndSoundParameterSending)
{
    Q_Synth = ModelMicroQ;
    Dev_Num = 3;
    // The request uses the current model byte 10 and device number 3.
    qmidi::Dump_reqest(0, 0x30, 5);
    CUR_INS = 2;
    // The instrument byte follows CUR_INS (02), 246 goes out as 245 (01 75), and the value 200 is
    // clamped to 7F.
    Q_Midi::SendSoundParameter(246, 200);
    Q_Midi::SendSoundParameter(245, 1); // the microQ has no such parameter
    {
        // Nothing is sent while the guard is in scope, so only two messages reach `sent`.
        GonotGuard quiet;
        Q_Midi::SendSoundParameter(10, 1);
    }
    ASSERT_EQ(sent.size(), 2);
    EXPECT_EQ(sent[0], hex("F0 3E 10 03 00 30 05 00 F7"));
    EXPECT_EQ(sent[1], hex("F0 3E 10 03 20 02 01 75 7F F7"));
}
