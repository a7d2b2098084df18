#pragma once
// Wires the pattern windows to the protocol: a received pattern edit-buffer dump opens the
// editor and the pattern-bank window (inside the dispatch) and every routed value reaches
// the editor's display, "Auto Dump" box and dump timer.
#include "model/Records.h"

namespace PatternWindows {

// Sets the SysEx layer's pattern hooks and the routing's view.
void Install();

// Before a received edit-buffer pattern is routed: opens both windows when they are not
// open and fills the editor's header from the pattern.
void ReceivePattern(const mQ_Pat& pattern);

} // namespace PatternWindows
