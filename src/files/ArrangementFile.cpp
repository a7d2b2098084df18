/*
 * Writes and reads the arrangement text as nested blocks, each made of '<' + prefix + number, the
 * raw image, then '>' + prefix + number. CompileMlt puts the multi, each non-empty instrument
 * sound and an optional drum image inside one outer block numbered with the multi program. Read
 * finds the outer block first, then looks up each inner block by its prefix within that span only,
 * and parses the digits that follow the prefix.
 */
#include "files/ArrangementFile.h"

namespace ArrangementFile {
namespace {

// Each tag is TagSize (20) bytes: '<' or '>', a 15-byte prefix and 4 digits; sound tags use 13
// prefix bytes, 2 instrument digits, a bank digit and 3 program digits. ArfPrefixSize (16) is the
// part before the number.
const QByteArray ArfOuterTag = QByteArrayLiteral("Q Multi Arrang ");
const QByteArray ArfMultiTag = QByteArrayLiteral("Q Multi Data   ");
const QByteArray ArfSoundTag = QByteArrayLiteral("Q Sound      ");
const QByteArray ArfDrumTag = QByteArrayLiteral("Q Drum         ");
constexpr int ArfPrefixSize = 16;
constexpr int ArfOuterMinimum = 100;

// Zero-padded to width; longer numbers are cut to their leftmost digits, e.g. 12345 at width 4
// gives "1234".
QByteArray arfDigits(int value, int width) { return QByteArray::number(value).rightJustified(width, '0', true); }

// The prefix (without its first character) plus the instrument number for sound tags.
QByteArray arfSoundPrefix(int instrument) { return ArfSoundTag + arfDigits(instrument, 2); }

void arfAppendBlock(QByteArray& text, const QByteArray& prefix, const QByteArray& number, const QByteArray& image)
{
    text += '<' + prefix + number;
    text += image;
    text += '>' + prefix + number;
}

// The number in the digits, -1 when any of them is not a decimal digit.
int arfNumber(const QByteArray& field)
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

struct ArfSpan {
    qsizetype open = -1;   // where the opening tag begins
    qsizetype length = -1; // bytes between the opening and the closing tag
};

ArfSpan arfFind(const QByteArray& text, const QByteArray& prefix)
{
    const qsizetype open = text.indexOf('<' + prefix);
    const qsizetype close = text.indexOf('>' + prefix);
    // Only the first opening and the first closing tag are found; a closing tag that comes before
    // or inside the opening tag gives no span.
    if (open < 0 || close < 0 || close - open - TagSize < 0)
        return {};
    return {open, close - open - TagSize};
}

Block arfTake(const QByteArray& text, const QByteArray& prefix)
{
    const ArfSpan s = arfFind(text, prefix);
    Block b;
    // A span that is not exactly BlockImage (384) bytes, e.g. a cut-off image, counts as absent.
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
    const QByteArray m = arfDigits(multiProgram, 4);
    QByteArray text = '<' + ArfOuterTag + m;
    arfAppendBlock(text, ArfMultiTag, m, multiImage);
    for (int i = 0; i < InstrumentCount; ++i) {
        const Sound& s = sounds[size_t(i)];
        // An empty image writes no block, so Read leaves that instrument absent.
        if (!s.image.isEmpty())
            arfAppendBlock(text, arfSoundPrefix(i), arfDigits(s.bank, 1) + arfDigits(s.program, 3), s.image);
    }
    if (!drumImage.isEmpty())
        arfAppendBlock(text, ArfDrumTag, m, drumImage);
    text += '>' + ArfOuterTag + m;
    return text;
}

Contents Read(const QByteArray& file)
{
    Contents c;
    const ArfSpan outer = arfFind(file, ArfOuterTag);
    // Fewer than ArfOuterMinimum bytes inside the outer tags counts as no arrangement.
    if (outer.open < 0 || outer.length < ArfOuterMinimum)
        return c;
    c.arrangement = true;
    // Inner lookups search this copy, so their offsets are relative to it.
    const QByteArray inner = file.mid(outer.open + TagSize, outer.length);

    c.multi = arfTake(inner, ArfMultiTag);
    if (c.multi.present)
        c.multiProgram = arfNumber(inner.mid(arfFind(inner, ArfMultiTag).open + ArfPrefixSize, 4));
    for (int i = 0; i < InstrumentCount; ++i) {
        const QByteArray prefix = arfSoundPrefix(i);
        Block b = arfTake(inner, prefix);
        if (b.present) {
            // The bank is the digit just after the 16-byte prefix and the program the next three,
            // e.g. "2045" gives bank 2, program 45.
            const qsizetype at = arfFind(inner, prefix).open + ArfPrefixSize;
            b.bank = arfNumber(inner.mid(at, 1));
            b.program = arfNumber(inner.mid(at + 1, 3));
        }
        c.sounds[size_t(i)] = b;
    }
    c.drum = arfTake(inner, ArfDrumTag);
    return c;
}

} // namespace ArrangementFile
