/*
 * Simulates the synth's side of the SysEx exchange. The constructor fills every bank and edit
 * buffer with seeded 7-bit filler plus a readable name. receive() logs each message, applies the
 * fault lists and hands it to answer(), which checks the frame, model and device, then builds
 * dumps through answerRequest() or stores incoming dumps and parameter changes. Sound images are
 * kept in native layout, which for the microQ drops byte 245 of the 384-byte Q image and pads the
 * end with a zero; toNative and toQLayout convert between the two. The front-panel builders change
 * the memory they describe, so later requests return the changed bytes.
 */
#include "support/FakeSynth.h"

namespace {

constexpr char F0 = char(0xF0);
constexpr char F7 = char(0xF7);
constexpr int MicroQGap = 245; // 0-based image byte the microQ has no counterpart for

// Deterministic 7-bit filler, different for every slot.
QByteArray filler(int size, unsigned seed)
{
    QByteArray out(size, 0);
    unsigned x = seed * 2654435761u + 12345u;
    for (int i = 0; i < size; ++i) {
        x = x * 1103515245u + 12345u;
        // Bits 16 to 22 of the state are taken, so every byte is a valid 7-bit data byte.
        out[i] = char((x >> 16) & 0x7F);
    }
    return out;
}

void putName(QByteArray& image, int at0, const QByteArray& name)
{
    // The name is cut or space-padded to exactly 16 bytes so the replace keeps the image size:
    // "A001 FAKE PATTERN" (17 bytes) is stored as "A001 FAKE PATTER".
    QByteArray n = name.left(16);
    n.append(QByteArray(16 - n.size(), ' '));
    image.replace(at0, 16, n);
}

QByteArray label(char letter, int program, const char* kind)
{
    // Letter, the 1-based program number padded to three digits, a space, then the kind: letter
    // 'B', program 6 and "FAKE SOUND" give "B007 FAKE SOUND".
    return QByteArray(1, letter) + QByteArray::number(program + 1).rightJustified(3, '0') + ' ' + kind;
}

int byteAt(const QByteArray& m, int position1)
{
    // Positions are 1-based, as in the messages. A position past the end gives -1, which no byte
    // equals, so a short message fails every byte test instead of reading out of range.
    return position1 - 1 < m.size() ? quint8(m[position1 - 1]) : -1;
}

} // namespace

FakeSynth::FakeSynth(int model, int device) : model_(model), device_(device)
{
    const char letters[] = {'A', 'B', 'C', 'X'};
    for (int b = 0; b < SoundBanks; ++b)
        for (int p = 0; p < Programs; ++p) {
            // Seeds 1000 + bank*100 + program stay distinct within a kind because program is below
            // 100; the other kinds start at 2000, 3000, 4000 and 5000.
            QByteArray img = filler(ImageSize, 1000u + b * 100u + p);
            putName(img, 364, label(letters[b], p, "FAKE SOUND"));
            // The gap byte is zeroed before conversion because toQLayout always puts a zero there,
            // so soundQLayout returns exactly the image built here, name included.
            if (model_ == ModelMicroQ)
                img[MicroQGap] = 0;
            sounds_[b][p] = toNative(img);
        }
    for (int b = 0; b < DrumBanks; ++b)
        for (int p = 0; p < DrumPrograms; ++p) {
            QByteArray img = filler(ImageSize, 2000u + b * 100u + p);
            putName(img, 368, label(b == 0 ? 'D' : 'E', p, "FAKE DRUMS"));
            drums_[b][p] = img;
        }
    for (int b = 0; b < MultiBanks; ++b)
        for (int p = 0; p < Programs; ++p) {
            QByteArray img = filler(ImageSize, 3000u + b * 100u + p);
            putName(img, 16, label(char('0' + b), p, "FAKE MULTI"));
            multis_[b][p] = img;
        }
    for (int b = 0; b < PatternBanks; ++b)
        for (int p = 0; p < Programs; ++p) {
            QByteArray img = filler(PatternSize, 4000u + b * 100u + p);
            putName(img, 8, label(char('0' + b), p, "FAKE PATTERN"));
            patterns_[b][p] = img;
        }
    // Each instrument's edit buffer starts as the program of the same number in bank 0, so
    // instrument 3 holds sound "A004".
    for (int i = 0; i < Instruments; ++i)
        soundEdit_[i] = sounds_[0][i];
    drumEdit_ = drums_[0][0];
    multiEdit_ = multis_[0][0];
    patternEdit_ = patterns_[0][0];
    globals_ = filler(GlobalCount, 5000u);
}

QByteArray FakeSynth::toNative(const QByteArray& qImage) const
{
    if (model_ != ModelMicroQ)
        return qImage;
    // For the microQ the gap byte is dropped and a zero appended, so the image stays 384 bytes and
    // every byte after 245 moves down by one: the name at 364 lands at 363.
    QByteArray out = qImage.left(MicroQGap) + qImage.mid(MicroQGap + 1);
    out.append(char(0));
    return out;
}

QByteArray FakeSynth::toQLayout(const QByteArray& native) const
{
    if (model_ != ModelMicroQ)
        return native;
    // Rebuilds 384 bytes: native bytes 0..244, a zero at 245, then native 245..382 (138 bytes).
    // Native byte 383 is not carried over.
    return native.left(MicroQGap) + QByteArray(1, 0) + native.mid(MicroQGap, ImageSize - 1 - MicroQGap);
}

QByteArray FakeSynth::soundQLayout(int bank, int program) const
{
    return toQLayout(sounds_.at(bank).at(program));
}

QByteArray FakeSynth::soundEditQLayout(int instrument) const
{
    return toQLayout(soundEdit_.at(instrument));
}

QByteArray FakeSynth::header(int id) const
{
    QByteArray h;
    // Every device message starts F0, 3E, model, device, id: five bytes before the body.
    h.append(F0).append(char(0x3E)).append(char(model_)).append(char(device_)).append(char(id));
    return h;
}

QByteArray FakeSynth::dump(int id, int location, int program, const QByteArray& data) const
{
    QByteArray m = header(id);
    // The layout is F0 3E model device id location program data checksum F7, so a 384-byte image
    // makes 393 bytes, the size answer() takes as a dump. The checksum is the low 7 bits of the
    // sum of the data bytes only: data 40 50 sums to 0x90 and gives 0x10.
    m.append(char(location)).append(char(program)).append(data);
    int sum = 0;
    for (char c : data)
        sum += quint8(c);
    m.append(char(sum & 0x7F)).append(F7);
    return m;
}

QByteArray FakeSynth::soundDump(int location, int program) const
{
    // Banks 0 to 3 give stored programs, and 0x30 gives the edit buffer of instrument `program`.
    // Any other location, 0x20 included, gives instrument 0's buffer.
    if (location >= 0 && location < SoundBanks)
        return dump(0x10, location, program, sounds_.at(location).at(program));
    if (location == 0x30)
        return dump(0x10, location, program, soundEdit_.at(program));
    return dump(0x10, location, program, soundEdit_[0]);
}

QByteArray FakeSynth::drumDump(int location, int program) const
{
    if (location >= 0 && location < DrumBanks)
        return dump(0x12, location, program, drums_.at(location).at(program));
    // Any location outside the drum banks, 0x20 or 0x30 alike, returns the single drum edit
    // buffer.
    return dump(0x12, location, program, drumEdit_);
}

QByteArray FakeSynth::multiDump(int location, int program) const
{
    if (location >= 0 && location < MultiBanks)
        return dump(0x11, location, program, multis_.at(location).at(program));
    return dump(0x11, location, program, multiEdit_);
}

QByteArray FakeSynth::patternDump(int location, int program) const
{
    if (location >= 0 && location < PatternBanks)
        return dump(0x13, location, program, patterns_.at(location).at(program));
    return dump(0x13, location, program, patternEdit_);
}

QByteArray FakeSynth::globalDump() const
{
    // There is no location, program or checksum here: five header bytes, 101 global bytes and F7,
    // 107 bytes in all.
    return header(0x14) + globals_ + QByteArray(1, F7);
}

QByteArray FakeSynth::identityReply() const
{
    QByteArray m;
    m.append(F0).append(char(0x7E)).append(char(device_)).append(char(0x06)).append(char(0x02));
    m.append(char(0x3E)).append(char(model_)).append(char(0)).append(char(0)).append(char(0));
    // The version is cut or space-padded to exactly four bytes: "2.2" becomes "2.2 " and "2.222"
    // becomes "2.22".
    m.append(version.left(4).leftJustified(4, ' ')).append(F7);
    return m;
}

QByteArray FakeSynth::soundParameterChange(int instrument, int nativeNumber, int value)
{
    // The edit buffer changes first, as the panel would, in native numbering. The number is sent
    // as two 7-bit bytes, so 300 goes out as 2 and 44.
    soundEdit_.at(instrument)[nativeNumber] = char(value);
    QByteArray m = header(0x20);
    m.append(char(instrument)).append(char(nativeNumber / 128)).append(char(nativeNumber % 128));
    return m.append(char(value)).append(F7);
}

QByteArray FakeSynth::multiParameterChange(int index, int value)
{
    multiEdit_[index] = char(value);
    QByteArray m = header(0x21);
    m.append(char(index / 128)).append(char(index % 128)).append(char(value));
    return m.append(F7);
}

QByteArray FakeSynth::globalParameterChange(int number, int value)
{
    // A number past the 101 globals leaves memory alone, but the message is still built.
    if (number < globals_.size())
        globals_[number] = char(value);
    QByteArray m;
    // The device byte is always 7F here, and the number sits in one byte after a zero, the layout
    // answer() reads for id 24.
    m.append(F0).append(char(0x3E)).append(char(model_)).append(char(0x7F)).append(char(0x24));
    m.append(char(0)).append(char(number)).append(char(value)).append(F7);
    return m;
}

QByteArray FakeSynth::modeMessage(int mode)
{
    mode_ = mode;
    return header(0x17).append(char(mode)).append(F7);
}

QByteArray FakeSynth::truncated(const QByteArray& message, int length)
{
    // The result is `length` bytes, the first length-1 of the message then F7: truncating a
    // 393-byte dump to 100 keeps bytes 1..99 and adds F7. A length of zero or less yields an empty
    // array.
    if (length <= 0)
        return {};
    return message.left(length - 1) + QByteArray(1, F7);
}

QByteArray FakeSynth::lengthened(const QByteArray& message, int extra)
{
    // The final byte gives way to `extra` 0x01 bytes and then F7; the checksum byte stays as it
    // was.
    return message.left(message.size() - 1) + QByteArray(extra, 0x01) + QByteArray(1, F7);
}

QByteArray FakeSynth::withByte(QByteArray message, int position1, int value)
{
    // position1 is 1-based, like byteAt.
    message[position1 - 1] = char(value);
    return message;
}

QList<QByteArray> FakeSynth::answerRequest(int kind, int location, int program)
{
    QList<QByteArray> out;
    switch (kind) {
    // Kinds 0 to 4 come from request ids 00 to 04. An unmatched location or program leaves the
    // list empty, which means no reply.
    case 0:
        if ((location < SoundBanks && program < Programs) || location == 0x20
            || (location == 0x30 && program < Instruments))
            out << soundDump(location, program);
        break;
    case 1:
        if ((location < MultiBanks && program < Programs) || location == 0x20)
            out << multiDump(location, program);
        break;
    case 2:
        // Drum location 0x20 always dumps with program 0, whatever program was asked for.
        if (location < DrumBanks && program < DrumPrograms)
            out << drumDump(location, program);
        else if (location == 0x20)
            out << drumDump(0x20, 0);
        else if (location == 0x30 && program < Instruments)
            out << drumDump(0x30, program); // the drum-map edit buffer, named by instrument
        break;
    case 3:
        // Location 0x10 asks for every pattern: 2 banks of 100, bank by bank, 200 dumps.
        if (location == 0x10) {
            for (int b = 0; b < PatternBanks; ++b)
                for (int p = 0; p < Programs; ++p)
                    out << patternDump(b, p);
        } else if ((location < PatternBanks && program < Programs) || location == 0x20) {
            out << patternDump(location, program);
        }
        break;
    case 4:
        // The global dump ignores location and program.
        out << globalDump();
        break;
    default:
        break;
    }
    return out;
}

void FakeSynth::takeDump(int id, int location, int program, const QByteArray& data)
{
    // Data is stored as given, in native layout. Locations other than the banks, 0x20 and, for
    // sounds only, 0x30 are dropped silently.
    switch (id) {
    case 0x10:
        if (location < SoundBanks && program < Programs)
            sounds_[location][program] = data;
        else if (location == 0x20)
            soundEdit_[0] = data;
        else if (location == 0x30 && program < Instruments)
            soundEdit_[program] = data;
        break;
    case 0x11:
        if (location < MultiBanks && program < Programs)
            multis_[location][program] = data;
        else if (location == 0x20)
            multiEdit_ = data;
        break;
    case 0x12:
        if (location < DrumBanks && program < DrumPrograms)
            drums_[location][program] = data;
        else if (location == 0x20)
            drumEdit_ = data;
        break;
    case 0x13:
        if (location < PatternBanks && program < Programs)
            patterns_[location][program] = data;
        else if (location == 0x20)
            patternEdit_ = data;
        break;
    default:
        break;
    }
}

QList<QByteArray> FakeSynth::receive(const QByteArray& message)
{
    // Every message is logged, including ones the fault lists swallow.
    log_ << message;
    // unanswered is checked first, and because of the short-circuit a message in both lists does
    // not consume its dropFirst entry. removeOne takes one entry, so listing a request twice drops
    // its first two arrivals. A swallowed message never reaches answer(), so a dump or parameter
    // change in it leaves memory unchanged.
    if (unanswered.contains(message) || dropFirst.removeOne(message))
        return {};
    QList<QByteArray> before;
    // Every sendBefore pair whose request matches adds its message, in list order, ahead of the
    // answer; these are sent even when answer() returns nothing.
    for (const auto& [request, stray] : sendBefore)
        if (request == message)
            before << stray;
    if (!before.isEmpty())
        return before + answer(message);
    return answer(message);
}

QList<QByteArray> FakeSynth::answer(const QByteArray& message)
{
    const int n = int(message.size());
    // The shortest accepted message is six bytes framed by F0 and F7; anything else is ignored.
    if (n < 6 || byteAt(message, 1) != 0xF0 || byteAt(message, n) != 0xF7)
        return {};

    // Universal identity request.
    if (byteAt(message, 2) == 0x7E) {
        const int dev = byteAt(message, 3);
        // An identity request must be exactly F0 7E dev 06 01 F7, with dev 7F or this device's
        // number.
        if (n == 6 && byteAt(message, 4) == 0x06 && byteAt(message, 5) == 0x01 && (dev == 0x7F || dev == device_))
            return {identityReply()};
        return {};
    }
    if (byteAt(message, 2) != 0x3E || byteAt(message, 3) != model_)
        return {};
    const int dev = byteAt(message, 4);
    // Device 7F addresses any device. The model must match too, so a microQ ignores Q messages.
    if (dev != device_ && dev != 0x7F)
        return {};

    const int id = byteAt(message, 5);
    const int b6 = byteAt(message, 6), b7 = byteAt(message, 7), b8 = byteAt(message, 8), b9 = byteAt(message, 9);
    switch (id) {
    case 0x00: case 0x01: case 0x02: case 0x03: case 0x04:
        // Requests are nine bytes, with the location in byte 6 and the program in byte 7; byte 8
        // is not read.
        if (n == 9)
            return answerRequest(id, b6, b7);
        return {};
    case 0x07:
        if (n == 6)
            return {header(0x17).append(char(mode_)).append(F7)};
        return {};
    case 0x10: case 0x11: case 0x12:
        // The 8 extra bytes are the five header bytes, location, program and checksum, plus F7
        // after them. The data starts at 0-based 7, and the checksum is not checked.
        if (n == 8 + ImageSize + 1)
            takeDump(id, b6, b7, message.mid(7, ImageSize));
        return {};
    case 0x13:
        if (n == 8 + PatternSize + 1)
            takeDump(id, b6, b7, message.mid(7, PatternSize));
        return {};
    case 0x17:
        if (n == 7)
            mode_ = b6;
        return {};
    case 0x20:
        // Sound parameter change: instrument in byte 6, number in two 7-bit bytes (2 and 44 give
        // 300), value in byte 9. An out-of-range instrument or number is ignored, and nothing is
        // answered.
        if (n == 10 && b6 < Instruments && b7 * 128 + b8 < ImageSize)
            soundEdit_[b6][b7 * 128 + b8] = char(b9);
        return {};
    case 0x21:
        if (n == 9 && b6 * 128 + b7 < ImageSize)
            multiEdit_[b6 * 128 + b7] = char(b8);
        return {};
    case 0x23:
        if (n == 9 && b6 * 128 + b7 < PatternSize)
            patternEdit_[b6 * 128 + b7] = char(b8);
        return {};
    case 0x24:
        // The global change reads its number from byte 7, since byte 6 is the zero that
        // globalParameterChange writes.
        if (n == 9 && b7 < globals_.size())
            globals_[b7] = char(b8);
        return {};
    default:
        return {};
    }
}
