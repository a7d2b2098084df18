#pragma once
// The drum map being edited (Par_drm) as a record image.
#include <QByteArray>

namespace Drum_Module {

// The 384-byte image whose byte i is Par_drm[i].
QByteArray Collect_DRM();

// One edited drum-map parameter (0-383): stored in Par_drm and, unless GONOT is set, the
// whole drum map sent to the synth's drum-map edit buffer.
void Drum_Parameter(int p, int v);

} // namespace Drum_Module
