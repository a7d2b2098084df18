#pragma once
// The arrangement as the editor shows it. The edit-buffer records hold what the synth last
// sent; most edits (the multi panel's knobs, the mixer's effect sends, the sound editor)
// change only the parameter arrays, so whatever sends the records takes them in first.

namespace Arrange {

// The multi, each instrument's sound and the drum map as edited, into eQ_MLT, eQ_SND and
// eQ_DRM. A record that holds no image stays empty, so a missing one is still told.
void CollectEditBuffers();

} // namespace Arrange
