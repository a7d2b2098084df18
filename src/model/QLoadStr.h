#pragma once
// Start-up text lists that do not depend on the model.

namespace QLoadStr {

// Note names of key numbers 0-131 (KeyListCol: "C-2" ... "B8") and the eight output
// names (MulColOut: "MAIN" ... "AUX").
void LoadStrings();

// The bank letters of the sound store rows (BankSName: "A", "B", "C", "X", "D", "E").
void LoadBankLetters();

// The sixteen-step masks of the arpeggiator's fifteen preset patterns (PAT_VAL 1-15).
void LoadPatternMasks();

} // namespace QLoadStr
