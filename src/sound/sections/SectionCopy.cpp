/*
 * Maps a section kind to its span of sound parameters and writes that span of a bank program's
 * bytes into the sound being edited, one Sound_Parameter call per number.
 */
#include "sound/sections/SectionCopy.h"

#include "sound/Q_Sound.h"

namespace Sections {

std::pair<int, int> SectionRange(const QString& kind)
{
    if (kind == QLatin1String("SLT"))
        return {262, 309};
    if (kind == QLatin1String("MOD"))
        return {246, 261};
    if (kind == QLatin1String("FX"))
        return {128, 159};
    return {0, -1};
}

void CopySection(const QString& kind, const QByteArray& image, bool drumMap)
{
    const auto [first, last] = SectionRange(kind);
    // Unknown kinds, ARP among them, get {0, -1} and return. A drum map copies only FX, read from
    // bytes 288..319.
    if (last < first || (drumMap && first != 128))
        return;
    // A drum map keeps its effects 160 places further on.
    const int from = drumMap ? 160 : 0;
    // An image too short for the last byte copies nothing at all.
    if (image.size() <= last + from)
        return;
    for (int p = first; p <= last; ++p)
        Q_Sound::Sound_Parameter(p, quint8(image[p + from]));
}

} // namespace Sections
