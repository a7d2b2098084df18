#pragma once
// A field where the user types a stored name takes no more than a name's 16 characters and
// always shows all it holds: a name too wide for the field in its own font is drawn in a
// narrower face of that font, then smaller (FitText), never scrolled half out of sight.
class QLineEdit;

namespace NameField {

// Makes `field` a name field: at most 16 characters; the font it has now is the one it
// shows a name in when the name fits, refitted whenever its text or size changes.
void keepWhole(QLineEdit* field);

} // namespace NameField
