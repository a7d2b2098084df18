#include "files/ArrangementFile.h"

namespace ArrangementFile {
namespace {

const QByteArray OuterTag = QByteArrayLiteral("Q Multi Arrang ");
const QByteArray MultiTag = QByteArrayLiteral("Q Multi Data   ");
const QByteArray SoundTag = QByteArrayLiteral("Q Sound      ");
const QByteArray DrumTag = QByteArrayLiteral("Q Drum         ");
constexpr int PrefixSize = 16;
constexpr int OuterMinimum = 100;

QByteArray digits(int value, int width) { return QByteArray::number(value).rightJustified(width, '0', true); }

// The prefix (without its first character) plus the instrument number for sound tags.
QByteArray soundPrefix(int instrument) { return SoundTag + digits(instrument, 2); }

void appendBlock(QByteArray& text, const QByteArray& prefix, const QByteArray& number, const QByteArray& image)
{
    text += '<' + prefix + number;
    text += image;
    text += '>' + prefix + number;
}

// The number in the digits, -1 when any of them is not a decimal digit.
int number(const QByteArray& field)
{
    if (field.isEmpty())
        return -1;
    int value = 0;
    for (char c : field) {
        if (c < '0' || c > '9')
            return -1;
        value = value * 10 + (c - '0');
    }
    return value;
}

struct Span {
    qsizetype open = -1;   // where the opening tag begins
    qsizetype length = -1; // bytes between the opening and the closing tag
};

Span find(const QByteArray& text, const QByteArray& prefix)
{
    const qsizetype open = text.indexOf('<' + prefix);
    const qsizetype close = text.indexOf('>' + prefix);
    if (open < 0 || close < 0 || close - open - TagSize < 0)
        return {};
    return {open, close - open - TagSize};
}

Block take(const QByteArray& text, const QByteArray& prefix)
{
    const Span s = find(text, prefix);
    Block b;
    if (s.open < 0 || s.length != BlockImage)
        return b;
    b.present = true;
    b.image = text.mid(s.open + TagSize, s.length);
    return b;
}

} // namespace

QByteArray CompileMlt(int multiProgram, const QByteArray& multiImage, const std::array<Sound, InstrumentCount>& sounds,
                      const QByteArray& drumImage)
{
    const QByteArray m = digits(multiProgram, 4);
    QByteArray text = '<' + OuterTag + m;
    appendBlock(text, MultiTag, m, multiImage);
    for (int i = 0; i < InstrumentCount; ++i) {
        const Sound& s = sounds[size_t(i)];
        if (!s.image.isEmpty())
            appendBlock(text, soundPrefix(i), digits(s.bank, 1) + digits(s.program, 3), s.image);
    }
    if (!drumImage.isEmpty())
        appendBlock(text, DrumTag, m, drumImage);
    text += '>' + OuterTag + m;
    return text;
}

Contents Read(const QByteArray& file)
{
    Contents c;
    const Span outer = find(file, OuterTag);
    if (outer.open < 0 || outer.length < OuterMinimum)
        return c;
    c.arrangement = true;
    const QByteArray inner = file.mid(outer.open + TagSize, outer.length);

    c.multi = take(inner, MultiTag);
    if (c.multi.present)
        c.multiProgram = number(inner.mid(find(inner, MultiTag).open + PrefixSize, 4));
    for (int i = 0; i < InstrumentCount; ++i) {
        const QByteArray prefix = soundPrefix(i);
        Block b = take(inner, prefix);
        if (b.present) {
            const qsizetype at = find(inner, prefix).open + PrefixSize;
            b.bank = number(inner.mid(at, 1));
            b.program = number(inner.mid(at + 1, 3));
        }
        c.sounds[size_t(i)] = b;
    }
    c.drum = take(inner, DrumTag);
    return c;
}

} // namespace ArrangementFile
