/*
 * Builds the default images from fixed bytes and text, a fresh copy on every call. The sound comes
 * whole from one hex table. The multi is a 16-byte header, a 16-byte name and sixteen copies of
 * one 22-byte instrument block (16 + 16 + 16 × 22 = 384). The pattern is an 8-byte header, a
 * 16-byte name and 32 copies of the step block (8 + 16 + 32 × 16 = 536). These offsets match
 * RecordLayout.h, so the name getters find each name.
 */
#include "model/Qinitial.h"

namespace Qinitial {

QByteArray Initial_SND()
{
    // Byte n is sound parameter n. The last 20 bytes spell "Init Sound 2.0  " (the
    // name) and "Init".
    static const char hex[] =
        "01 40 40 40 42 60 00 00 01 64 00 40 00 00 00 00" // 0-15
        "00 40 40 40 42 60 00 00 00 64 00 40 00 00 00 00" // 16-31
        "00 34 40 40 42 60 00 00 00 64 00 40 00 00 00 00" // 32-47
        "00 00 00 40 00 00 00 00 00 14 00 0A 00 7F 40 00" // 48-63
        "40 00 40 00 40 40 00 00 40 00 01 00 00 00 7F 40" // 64-79
        "00 00 33 00 40 40 40 40 40 01 40 00 00 00 00 40" // 80-95
        "00 00 7F 40 00 00 40 40 40 40 40 40 40 01 40 00" // 96-111
        "00 7F 00 40 00 00 03 00 00 7F 7F 00 40 00 00 00" // 112-127
        "00 00 14 40 7F 00 7F 7F 7F 7F 7F 7F 7F 7F 7F 7F" // 128-143
        "00 00 7F 7F 00 69 64 64 7F 01 00 00 0F 40 7F 7F" // 144-159
        "00 2D 40 00 00 00 00 40 00 00 40 00 00 28 40 00" // 160-175
        "00 00 00 40 00 00 40 00 00 1E 40 00 00 00 00 40" // 176-191
        "00 00 40 01 00 40 00 00 7F 32 7F 00 7F 00 00 00" // 192-207
        "00 40 00 00 7F 34 60 00 7F 0F 00 00 00 40 00 00" // 208-223
        "7F 40 40 00 7F 40 00 00 00 40 00 00 7F 40 40 00" // 224-239
        "7F 40 00 00 01 00 00 00 40 00 00 00 40 00 00 00" // 240-255
        "40 00 00 00 40 01 01 40 03 04 40 05 07 40 00 00" // 256-271
        "40 00 00 40 00 00 40 00 00 40 00 00 40 00 00 40" // 272-287
        "00 00 40 00 00 40 00 00 40 00 00 40 00 00 40 00" // 288-303
        "00 40 00 00 40 40 00 00 01 0F 09 07 01 00 00 01" // 304-319
        "0C 00 01 0F 00 00 39 04 04 04 04 04 04 04 04 04" // 320-335
        "04 04 04 04 04 04 04 44 44 44 44 44 44 44 44 44" // 336-351
        "44 44 44 44 44 44 44 44 00 00 00 00 49 6E 69 74" // 352-367
        "20 53 6F 75 6E 64 20 32 2E 30 20 20 49 6E 69 74"; // 368-383
    // fromHex skips the blanks between the pairs, so the 384 pairs give a 384-byte image, the size
    // mQ_SND::isValid asks for.
    return QByteArray::fromHex(hex);
}

QByteArray Initial_Mlt()
{
    // Volume 127, controllers W X Y Z = 2 4 11 12, then the name; every instrument
    // plays C100 on the global channel at level 100, centred, full key and velocity
    // range. Only instrument 1 receives from the keyboard (status 1).
    QByteArray image = QByteArray::fromHex("7F 02 04 0B 0C 37 00 00 00 00 00 00 00 00 00 00");
    // The name fills bytes 16-31 (MultiRecord::NameIndex), so the instrument blocks start at 32,
    // which is FirstInstrument.
    image += "Init Multi V1.0 ";
    const QByteArray block = QByteArray::fromHex("02 63 00 64 40 40 00 00 40 00 00 00 01 7F 00 7F 00 00 00 00 00 00");
    // Same offset as MultiRecord::Status. Instrument k's block starts at 32 + 22 × k, so
    // instrument 1's status is image byte 39.
    constexpr int StatusOffset = 7;
    for (int k = 0; k < 16; ++k) {
        QByteArray b = block;
        if (k == 0)
            b[StatusOffset] = 1;
        image += b;
    }
    return image;
}

QByteArray Initial_PatStep()
{
    return QByteArray::fromHex("00 00 00 00 00 00 00 00 00 00 40 64 40 40 08 08");
}

QByteArray Initial_Pat()
{
    QByteArray image = QByteArray::fromHex("00 1F 00 3C 00 1C 00 00");
    // The name fills bytes 8-23 (PatternRecord::NameIndex), and the steps follow from 24, which is
    // FirstStep.
    image += "Free Pattern 1.0";
    const QByteArray step = Initial_PatStep();
    for (int block = 0; block < 32; ++block)
        image += step;
    return image;
}

} // namespace Qinitial
