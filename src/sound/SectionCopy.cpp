#include "sound/SectionCopy.h"

#include "drum/Drum_Module.h"
#include "sound/Q_Sound.h"

namespace SectionCopy {
namespace {

struct SectionRange {
    int first = 0;
    int last = -1;
};

// The section in the sound layout and, for the kinds a drum map has, its offset there.
bool sectionOf(const QString& kind, SectionRange& sound, int& drumOffset)
{
    if (kind == QLatin1String("FX")) {
        sound = {128, 159};
        drumOffset = 160;
    } else if (kind == QLatin1String("SLT")) {
        sound = {262, 309};
        drumOffset = -1;
    } else if (kind == QLatin1String("MOD")) {
        sound = {246, 261};
        drumOffset = -1;
    } else if (kind == QLatin1String("ARP")) {
        sound = {313, 363};
        drumOffset = 8;
    } else {
        return false;
    }
    return true;
}

} // namespace

QList<Change> Plan(const QString& kind, const mQ_SND& source, bool intoDrum)
{
    QList<Change> out;
    SectionRange range;
    int drumOffset = -1;
    if (!sectionOf(kind, range, drumOffset) || !source.isValid())
        return out;
    const bool fromDrum = source.isDrumMap() && drumOffset >= 0;
    const bool toDrum = intoDrum && drumOffset >= 0;
    int last = range.last;
    // Drum-map positions from 368 on are its name.
    if (drumOffset == 8 && (fromDrum || toDrum))
        last = 367 - drumOffset;
    for (int p = range.first; p <= last; ++p) {
        const int from = fromDrum ? p + drumOffset : p;
        const int to = toDrum ? p + drumOffset : p;
        out << Change{toDrum, to, int(quint8(source.Data.at(from)))};
    }
    return out;
}

void Apply(const QList<Change>& changes)
{
    // The drum map goes out whole: all its values first, then one send.
    QList<Drum_Module::Change> drum;
    for (const Change& c : changes) {
        if (c.drum)
            drum.append({c.number, c.value});
        else
            Q_Sound::Sound_Parameter(c.number, c.value);
    }
    if (!drum.isEmpty())
        Drum_Module::Drum_Parameters(drum);
}

} // namespace SectionCopy
