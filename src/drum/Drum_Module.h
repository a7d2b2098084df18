#pragma once
// The drum map being edited (Par_drm) as a record image, and the one road of a drum-map
// edit.
#include <QByteArray>
#include <functional>

namespace Drum_Module {

// The 384-byte image whose byte i is Par_drm[i].
QByteArray Collect_DRM();

// One edited drum-map parameter (0-383): stored in Par_drm, shown by the drum map editor
// and, unless GONOT is set, the whole drum map sent to the synth's drum-map edit buffer
// (there is no single drum-map parameter message).
void Drum_Parameter(int p, int v);
// Field (0 sound bank, 1 sound number, ...) of slot 0-31: position field + 9 x slot.
void SendDrmPar(int field, int slot, int value);

// The drum map editor's view of one position; unset while that editor does not exist.
inline std::function<void(int position, int value)> ShowDrumParameter;
// The drum map editor's slot grid: redraw cell (row, column), shown when `show`.
inline std::function<void(int row, int column, bool show)> Drum_Grid_Setlabel;

} // namespace Drum_Module
