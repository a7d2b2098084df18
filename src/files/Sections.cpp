/*
 * Builds and reads the fixed-length sections of the editor's data files. kindFor turns a
 * four-letter key into the markers, record count, store and row of a section. GetEditorData finds
 * a section with between and accepts its body only at the exact length. SetEditorData builds a
 * body from the Q_SND or Q_MLT row, or the current program, and frames it. EditorDataText joins
 * the sections of EditorDataKeys in that order.
 */
#include "files/Sections.h"

#include "files/FactoryImages.h"
#include "model/Public_Properties_Module.h"

using namespace Public_Properties_Module;

namespace Sections {
namespace {
// Only digits '0' to '5' reach here through kindFor. The title must stay 18 bytes so that the
// marker is MarkerSize long.
QByteArray bankMarker(const char* title, QChar digit)
{
    // "Q Sound Bank XXXX " is 18 bytes; the digit and ">" make 20.
    return QByteArray(title) + char(digit.toLatin1()) + '>';
}
// Drops the trailing '>' and puts '<' in front, so the close is also 20 bytes: "Q Sound Bank XXXX
// 2>" gives "<Q Sound Bank XXXX 2".
QByteArray closeOf(const QByteArray& open) { return '<' + open.left(MarkerSize - 1); }

SectionKind makeKind(QByteArray open, qsizetype records, Store store, int row)
{
    SectionKind k;
    // The close is taken before open is moved from; swapping these two lines would build the close
    // from an emptied array.
    k.close = closeOf(open);
    k.open = std::move(open);
    k.records = int(records);
    // A single-program kind has records 1, so its body is one 384-byte image.
    k.bodySize = records * ImageSize;
    k.store = store;
    k.row = row;
    return k;
}
}

std::optional<SectionKind> kindFor(const QString& key)
{
    // Upper-casing is what makes "drm4" and "DRM4" the same key.
    const QString k = key.toUpper();
    if (k == "SNDX")
        return makeKind("Q Single Sound XXXX>", 1, Store::Single, 0);
    if (k == "DRMX")
        return makeKind("Q Single Drum Map X>", 1, Store::Single, 0);
    // The length check must come before at(3), which needs a fourth character.
    if (k.size() != 4)
        return std::nullopt;
    const QString prefix = k.left(3);
    const QChar digit = k.at(3);
    // The row is the digit itself, so sound banks are Q_SND rows 0 to 3.
    if (prefix == "SND" && digit >= '0' && digit <= '3')
        return makeKind(bankMarker("Q Sound Bank XXXX ", digit), Programs, Store::SoundRow,
                        digit.digitValue());
    // Drum map banks are Q_SND rows 4 and 5, the same store as the sound banks, not rows 0 and 1.
    if (prefix == "DRM" && (digit == '4' || digit == '5'))
        return makeKind(bankMarker("Q DrumM Bank XXXX ", digit), DrumPrograms, Store::DrumRow,
                        digit.digitValue());
    // The row can reach 3 here; SetEditorData compares it with MultiRows before indexing Q_MLT.
    if (prefix == "MLT" && digit >= '0' && digit <= '3')
        return makeKind(bankMarker("Q Multi Bank XXXX ", digit), Programs, Store::MultiRow,
                        digit.digitValue());
    return std::nullopt;
}

std::optional<QByteArray> between(const QByteArray& text, const QByteArray& open, const QByteArray& close)
{
    const qsizetype p = text.indexOf(open);
    if (p < 0)
        return std::nullopt; // a closing marker alone is no section
    const qsizetype q = text.indexOf(close);
    const qsizetype start = p + open.size();
    // This one test covers both a missing close (q is -1) and a close that starts before the
    // opening marker ends. A close right after the open gives an empty body.
    if (q < start)
        return std::nullopt;
    return text.mid(start, q - start);
}

QByteArray frame(const QByteArray& open, const QByteArray& body, const QByteArray& close)
{
    QByteArray out;
    // One allocation for the whole section.
    out.reserve(open.size() + body.size() + close.size());
    out += open;
    out += body;
    out += close;
    return out;
}

QByteArray libraryOpen(int category)
{
    // The category is padded to two digits, so 7 gives "Q Sound Library C07>", 20 bytes; a
    // category of 100 or more would give three digits and a longer marker.
    return "Q Sound Library C" + QByteArray::number(category).rightJustified(2, '0') + '>';
}

QByteArray libraryClose(int category)
{
    return "<Q Sound Library C" + QByteArray::number(category).rightJustified(2, '0');
}

} // namespace Sections

namespace File_Module {

QByteArray GetEditorData(const QByteArray& text, const QString& kind)
{
    const auto k = Sections::kindFor(kind);
    if (!k)
        return {};
    const auto body = Sections::between(text, k->open, k->close);
    // The exact-length test rejects a body cut short and one with extra bytes before the close,
    // and an empty result tells callers to change nothing.
    if (!body || body->size() != k->bodySize)
        return {};
    return *body;
}

namespace {
void appendImage(QByteArray& out, const QByteArray& image, const QByteArray& fallback)
{
    // A record whose image has the wrong length is written as the fallback image. The section
    // therefore always gets exactly records images and keeps bodySize.
    out += image.size() == Sections::ImageSize ? image : fallback;
}
}

QByteArray SetEditorData(const QString& kind)
{
    auto k = Sections::kindFor(kind);
    if (!k)
        return {};
    QByteArray body;
    body.reserve(k->bodySize);
    switch (k->store) {
    case Sections::Store::SoundRow:
        for (int i = 0; i < k->records; ++i)
            appendImage(body, Q_SND[k->row][i].Data, FactoryImages::sound());
        break;
    case Sections::Store::DrumRow:
        // Drum rows read the same Q_SND store but fall back to the factory drum map image.
        for (int i = 0; i < k->records; ++i)
            appendImage(body, Q_SND[k->row][i].Data, FactoryImages::drumMap());
        break;
    case Sections::Store::MultiRow:
        // Returns nothing rather than index past the multi store.
        if (k->row >= MultiRows)
            return {};
        for (int i = 0; i < k->records; ++i)
            appendImage(body, Q_MLT[k->row][i].Data, FactoryImages::multi());
        break;
    case Sections::Store::Single:
        // When the current bank or program is out of range, nothing is written. Otherwise the
        // markers follow the record's Type, not the key, so "DRMX" with a Type 0 record gives
        // single sound markers.
        if (Cur_SBn < 0 || Cur_SBn >= SoundRows || Cur_SPr < 0 || Cur_SPr >= Programs)
            return {};
        return SingleSection(Q_SND[Cur_SBn][Cur_SPr]);
    }
    return Sections::frame(k->open, body, k->close);
}

QByteArray SingleSection(const mQ_SND& record)
{
    // Type 0 is a sound; every other Type is written as a drum map.
    const bool sound = record.Type == 0;
    // Both keys are in kindFor's table, so k is always set here.
    const auto k = Sections::kindFor(sound ? "SNDX" : "DRMX");
    QByteArray body;
    appendImage(body, record.Data, sound ? FactoryImages::sound() : FactoryImages::drumMap());
    return Sections::frame(k->open, body, k->close);
}

} // namespace File_Module

namespace File_Module {
QByteArray EditorDataText()
{
    QByteArray text;
    // A key that yields nothing (such as a multi row at or beyond MultiRows) just leaves its
    // section out of the text.
    for (const char* key : EditorDataKeys)
        text += SetEditorData(key);
    return text;
}
}
