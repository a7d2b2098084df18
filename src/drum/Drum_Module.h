#pragma once
// The drum map being edited (Par_drm) as a record image.
#include <QByteArray>

namespace Drum_Module {

// The 384-byte image whose byte i is Par_drm[i].
QByteArray Collect_DRM();

} // namespace Drum_Module
