#pragma once
// The arrangement as the editor shows it. The edit-buffer records hold what the synth last
// sent; the knobs of the panel, the strip, the mixer and the editors change only the
// parameter arrays, so whatever sends the records takes the edited values in first.

namespace Arrange {

// The multi, each instrument's sound and the drum map as edited, into eQ_MLT, eQ_SND and
// eQ_DRM. A record that holds no image stays empty, so a missing one is still told.
void CollectEditBuffers();

} // namespace Arrange
