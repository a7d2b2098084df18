/*
 * Builds and checks the synth's system-exclusive messages. header starts each message with F0, the
 * manufacturer, model, device and message id, and each builder appends its bytes through data7 and
 * closes with F7. Parameter changes carry an index split into two bytes of base 128. PackQMicro,
 * UnpackQMicro and soundParFromSynth convert between the 384-byte image and the microQ layout,
 * which lacks the byte at MicroQGap. expectedLength, isFromSynth and isIdentityReply check
 * received messages.
 */
#include "midi/SysexMessages.h"

namespace Sysex {

namespace {
constexpr char F0 = char(0xF0);
constexpr char F7 = char(0xF7);
constexpr int ModelMicroQ = 16;
} // namespace

QByteArray header(int model, int device, int id)
{
    QByteArray m;
    // Room for a full dump is reserved up front, since dump appends a whole image to this header.
    m.reserve(DumpLength);
    m.append(F0).append(char(Manufacturer)).append(data7(model)).append(data7(device)).append(data7(id));
    return m;
}

QByteArray identityRequest()
{
    return QByteArray("\xF0\x7E\x7F\x06\x01\xF7", 6);
}

QByteArray dumpRequest(int model, int device, int kind, int location, int program)
{
    // A zero byte precedes F7 in dump requests, as it does in dumps.
    return header(model, device, kind).append(data7(location)).append(data7(program)).append('\0').append(F7);
}

QByteArray modeRequest(int model, int device)
{
    return header(model, device, ModeRequest).append(F7);
}

QByteArray modeMessage(int model, int device, int mode)
{
    return header(model, device, Mode).append(data7(mode)).append(F7);
}

QByteArray dump(int model, int device, int id, int location, int program, const QByteArray& data)
{
    const int size = id == PatternDump ? PatternSize : ImageSize;
    // Data of the wrong size yields an empty message rather than a short dump.
    if (data.size() != size)
        return {};
    QByteArray m = header(model, device, id).append(data7(location)).append(data7(program));
    for (char c : data)
        m.append(data7(quint8(c)));
    return m.append('\0').append(F7);
}

QByteArray soundParChange(int model, int device, int instrument, int number, int value)
{
    if (number < 0 || number >= ImageSize)
        return {};
    // The microQ has no parameter at MicroQGap, so that number yields an empty message. Numbers
    // above it move down by one, so MicroQGap+1 goes out as MicroQGap.
    if (model == ModelMicroQ) {
        if (number == MicroQGap)
            return {};
        if (number > MicroQGap - 1)
            --number;
    }
    return header(model, device, SoundParChange)
        .append(data7(instrument))
        .append(char(number / 128))
        .append(char(number % 128))
        .append(data7(value))
        .append(F7);
}

QByteArray multiParChange(int model, int device, int index, int value)
{
    if (index < 0 || index >= ImageSize)
        return {};
    return header(model, device, MultiParChange)
        .append(char(index / 128))
        .append(char(index % 128))
        .append(data7(value))
        .append(F7);
}

QByteArray patternParChange(int model, int device, int index, int value)
{
    if (index < 0 || index >= PatternSize)
        return {};
    return header(model, device, PatternParChange)
        .append(char(index / 128))
        .append(char(index % 128))
        .append(data7(value))
        .append(F7);
}

QByteArray globalParChange(int model, int number, int value)
{
    // Global changes go to AllDevices, with a zero byte before the setting number.
    return header(model, AllDevices, GlobalParChange).append('\0').append(data7(number)).append(data7(value)).append(F7);
}

QByteArray PackQMicro(const QByteArray& image)
{
    // Image bytes 1-245, then 247-384, then one 00.
    QByteArray out = image.left(MicroQGap);
    // The guard handles a short image. A full image comes out at ImageSize bytes: MicroQGap, plus
    // ImageSize-MicroQGap-1, plus the trailing zero.
    if (image.size() > MicroQGap + 1)
        out.append(image.mid(MicroQGap + 1, ImageSize - MicroQGap - 1));
    return out.append('\0');
}

QByteArray UnpackQMicro(const QByteArray& window)
{
    // Window bytes 1-245, one 00, then window bytes 246-383; byte 384 is dropped.
    QByteArray out = window.left(MicroQGap);
    out.append('\0');
    // The output regains ImageSize bytes with a zero at MicroQGap. The window's last byte is left
    // out.
    if (window.size() > MicroQGap)
        out.append(window.mid(MicroQGap, ImageSize - MicroQGap - 1));
    return out;
}

int soundParFromSynth(int model, int number)
{
    // This reverses the downward shift that soundParChange applies for the microQ.
    return model == ModelMicroQ && number > MicroQGap - 1 ? number + 1 : number;
}

int expectedLength(int id)
{
    switch (id) {
    case SoundDump:
    case MultiDump:
    case DrumDump:
        return DumpLength;
    case PatternDump:
        return PatternDumpLength;
    case Mode:
        return 7;
    case SoundParChange:
        return 10;
    case MultiParChange:
    case PatternParChange:
    case GlobalParChange:
        return 9;
    default:
        // An unknown id gives 0, which isFromSynth treats as a mismatch.
        return 0;
    }
}

bool dataBytesOnly(const QByteArray& m)
{
    // The first and last bytes, the F0 and F7, are skipped; every byte between them must have its
    // high bit clear.
    for (qsizetype i = 1; i + 1 < m.size(); ++i)
        if (quint8(m[i]) > 0x7F)
            return false;
    return true;
}

bool isFromSynth(const QByteArray& m, int model)
{
    // at takes 1-based positions here: position 1 is the F0 and position m.size() is the F7. The
    // id sits at position 5, after manufacturer, model and device.
    if (m.size() < 6 || at(m, 1) != 0xF0 || at(m, int(m.size())) != 0xF7)
        return false;
    if (at(m, 2) != Manufacturer || at(m, 3) != model)
        return false;
    const int id = at(m, 5);
    // A global dump has one byte per setting, as many as the synth's system has; the
    // receiver takes the ones it knows.
    if (id != GlobalDump) {
        const int length = expectedLength(id);
        if (length == 0 || m.size() != length)
            return false;
    }
    return dataBytesOnly(m);
}

bool isIdentityReply(const QByteArray& m)
{
    // Position 3 is not checked, so a reply from any device number passes.
    return m.size() >= 6 && at(m, 1) == 0xF0 && at(m, 2) == 0x7E && at(m, 4) == 0x06 && at(m, 5) == 0x02
        && at(m, int(m.size())) == 0xF7 && dataBytesOnly(m);
}

} // namespace Sysex
