#pragma once
// Copying one section of a stored sound or drum map into the sound or drum map being
// edited through the parameter routing: into the sound value by value (each sent as a
// user's edit would be), into the drum map all values, then the map once. The plan is a
// pure function so the exact changes can be checked.
#include <QList>
#include <QString>

#include "model/Records.h"

namespace SectionCopy {

struct Change {
    bool drum = false; // true: drum-map position, false: sound parameter
    int number = 0;
    int value = 0;
    bool operator==(const Change&) const = default;
};

// The changes, in the order they are routed, for kind "FX", "SLT", "MOD" or "ARP" from
// `source` into the drum map (intoDrum, only for "FX" and "ARP") or the sound. Nothing
// for an unknown kind or an image that is not 384 bytes. The arpeggiator of a drum map
// ends at 367, where its name begins, so a copy from or into a drum map stops there.
QList<Change> Plan(const QString& kind, const mQ_SND& source, bool intoDrum);

// Routes the planned changes: Q_Sound::Sound_Parameter each, or Drum_Module::Drum_Parameters
// for all of the drum map's.
void Apply(const QList<Change>& changes);

} // namespace SectionCopy
