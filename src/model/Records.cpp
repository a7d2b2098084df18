/*
 * Implements the record helpers: fixed-width padding, a 1-based byte overwrite and text
 * conversion. It also holds the Name/SetName pairs of the three record classes, which all share
 * one reader and one writer, given the expected image size and the name offset. A drum map keeps a
 * sound-sized image but has its name at 368 instead of 364.
 */
#include "model/Records.h"

namespace RB_Module {
QByteArray StrFix(const QByteArray& text, qsizetype width)
{
    if (width <= 0)
        return {};
    // StrFix("Pad", 5) gives "Pad  ", and StrFix("Long name", 4) gives "Long".
    QByteArray fitted = text.left(width);
    if (fitted.size() < width)
        fitted.append(QByteArray(width - fitted.size(), ' '));
    return fitted;
}
}

namespace Qinitial {
void MidB(QByteArray& s, qsizetype position, qsizetype count, const QByteArray& replacement)
{
    if (position < 1 || count < 0)
        return;
    // A position past the end is clamped to the size, so the replacement is appended.
    // MidB("abcdef", 2, 3, "XYZW") keeps "a" and "ef" and puts "XYZ" between them, giving
    // "aXYZef". A replacement shorter than count makes s shorter.
    const qsizetype start = std::min(position - 1, s.size());
    const QByteArray head = s.left(start);
    const QByteArray tail = start + count < s.size() ? s.mid(start + count) : QByteArray();
    s = head + replacement.left(count) + tail;
}
}

namespace {
bool isPrintableAscii(uint c) { return c >= 0x20 && c <= 0x7E; }
}

QByteArray toRecordText(const QString& text)
{
    QByteArray out;
    out.reserve(text.size());
    for (char32_t c : text.toUcs4())
        out.append(isPrintableAscii(c) ? char(c) : '?');
    return out;
}

namespace {
QByteArray readName(const QByteArray& data, int validSize, int at)
{
    if (data.size() != validSize)
        return {};
    return data.mid(at, NameSize);
}

void writeName(QByteArray& data, int validSize, int at, const QByteArray& name)
{
    if (data.size() != validSize)
        return;
    QByteArray fitted = RB_Module::StrFix(name, NameSize);
    // Only the bytes of the name itself can fail this test; the blanks added by StrFix pass.
    for (char& c : fitted)
        if (!isPrintableAscii(uchar(c)))
            c = '?';
    data.replace(at, NameSize, fitted);
}
}

QByteArray mQ_SND::Name() const
{
    return readName(Data, SoundImageSize, Type == 0 ? SoundRecord::NameIndex : DrumRecord::NameIndex);
}

void mQ_SND::SetName(const QByteArray& name)
{
    writeName(Data, SoundImageSize, Type == 0 ? SoundRecord::NameIndex : DrumRecord::NameIndex, name);
}

QByteArray mQ_MLT::Name() const { return readName(Data, MultiImageSize, MultiRecord::NameIndex); }
void mQ_MLT::SetName(const QByteArray& name) { writeName(Data, MultiImageSize, MultiRecord::NameIndex, name); }

QByteArray mQ_Pat::Name() const { return readName(Data, PatternImageSize, PatternRecord::NameIndex); }
void mQ_Pat::SetName(const QByteArray& name) { writeName(Data, PatternImageSize, PatternRecord::NameIndex, name); }
