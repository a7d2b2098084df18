/*
 * Pins the built-in sound, multi and pattern images to fixed sizes and SHA-256 digests, then
 * spot-checks single bytes and the names the record types read from them. The sound and multi
 * images must also hold only values up to 0x7F. The multi test shows that its 16 instrument blocks
 * differ only in the first instrument's status byte. The pattern test finds the default step at
 * two offsets in the pattern.
 */
#include <QCryptographicHash>
#include <gtest/gtest.h>

#include "model/Qinitial.h"

namespace {

QByteArray sha256(const QByteArray& data)
{
    // The digest is compared as hex text, so a mismatch prints readably.
    return QCryptographicHash::hash(data, QCryptographicHash::Sha256).toHex();
}

bool allSevenBit(const QByteArray& data)
{
    // SysEx data bytes must stay below 0x80, or the images could not be sent as they are.
    return std::all_of(data.begin(), data.end(), [](char c) { return uchar(c) <= 0x7F; });
}

} // namespace

// The digests were taken from the published byte tables of the three images.
TEST(DefaultImages, SoundIsTheFixedImage)
{
    const QByteArray image = Qinitial::Initial_SND();
    ASSERT_EQ(image.size(), 384);
    EXPECT_EQ(sha256(image), "4c81861744c4ca954579780e6ddb3cb5e32d24d7854aa9d4db5edcd3e73bb11e");
    EXPECT_TRUE(allSevenBit(image));
    // A second call must produce the same bytes.
    EXPECT_EQ(Qinitial::Initial_SND(), image);

    // Parameter n is byte n, including values the vocabulary's ranges don't reach.
    const std::pair<int, int> spots[] = {{0, 1},    {5, 96},   {33, 52},  {82, 51},  {113, 127},
                                         {149, 105}, {244, 1},  {248, 64}, {261, 1},  {312, 1},
                                         {320, 12},  {323, 15}, {326, 57}, {343, 68}, {383, 116}};
    for (auto [param, value] : spots)
        EXPECT_EQ(uchar(image[param]), value) << "parameter " << param;

    mQ_SND record{image, 0, false, 0};
    // The name is the 16 bytes from 364. SetName pads "Lead" with spaces to 16 and leaves bytes
    // 380–383, which hold "Init", untouched.
    EXPECT_EQ(record.Name(), QByteArray("Init Sound 2.0  "));
    record.SetName("Lead");
    EXPECT_EQ(record.Data.mid(364), QByteArray("Lead            Init"));
}

TEST(DefaultImages, MultiIsTheFixedImage)
{
    const QByteArray image = Qinitial::Initial_Mlt();
    ASSERT_EQ(image.size(), 384);
    EXPECT_EQ(sha256(image), "0dbe661a6b34d9d506f6fa1d1ee31412043e5100ffcf92a96e31b3f15e4346c6");
    EXPECT_TRUE(allSevenBit(image));
    EXPECT_EQ((mQ_MLT{image, 0, false}.Name()), QByteArray("Init Multi V1.0 "));

    const std::pair<int, int> spots[] = {{0, 127}, {1, 2}, {4, 12}, {5, 55}, {32, 2}, {33, 99},
                                         {39, 1},  {44, 1}, {45, 127}, {61, 0}, {383, 0}};
    for (auto [byte, value] : spots)
        EXPECT_EQ(uchar(image[byte]), value) << "byte " << byte;

    // Instruments 2-16 are identical; instrument 1 differs in its status byte alone.
    const QByteArray second = image.mid(MultiRecord::instrumentByte(1, 0), MultiRecord::InstrumentBytes);
    for (int k = 2; k < 16; ++k)
        EXPECT_EQ(image.mid(MultiRecord::instrumentByte(k, 0), MultiRecord::InstrumentBytes), second) << "instrument " << k + 1;
    // The first instrument's 22 bytes start at 32, and its byte 7 is image byte 39, which is 1.
    QByteArray first = image.mid(32, 22);
    EXPECT_EQ(first[7], 1);
    first[7] = 0;
    EXPECT_EQ(first, second);
}

TEST(DefaultImages, PatternIsTheFixedImage)
{
    const QByteArray image = Qinitial::Initial_Pat();
    ASSERT_EQ(image.size(), 536);
    EXPECT_EQ(sha256(image), "8bb1553e76b894b7df2fe0615a4700051d92538fa17d14efa056a713de1d4850");
    EXPECT_EQ((mQ_Pat{image, 0, false, 0}.Name()), QByteArray("Free Pattern 1.0"));
    EXPECT_EQ(image.left(8), QByteArray::fromHex("001F003C001C0000"));

    const QByteArray step = Qinitial::Initial_PatStep();
    EXPECT_EQ(step, QByteArray::fromHex("00000000000000000000406440400808"));
    EXPECT_EQ(image.mid(24, 16), step);
    // 536 − 16 = 520, so the step image appears at offset 24 and in the last 16 bytes.
    EXPECT_EQ(image.mid(520, 16), step);
}
