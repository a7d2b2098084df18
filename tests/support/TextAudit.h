#pragma once
// Reads a window as a user would and lists every text that does not show whole and true:
// a label, button caption, check box or group title cut by its own control, by its window
// or by a parent; two texts running into each other; a control covering a text; a label
// hard to read against what is behind it; and every text drawn through FitText (drawn
// read-outs, captions, name plates, bank lists) that does not fit its room or was drawn
// smaller than readable, lands past its control, or meets or hides under another text or
// control; a closed picker's row cut by its picker; a field that scrolls its text out of
// sight; a list whose columns reach past its view (with its vertical scroll bar shown) or
// that can move sideways. An empty list means every text shows whole.
#include <QByteArray>
#include <QString>
#include <QStringList>
#include <functional>

class QFont;
class QWidget;

namespace TextAudit {

// The lowest contrast (WCAG ratio of the text's colour to the colour behind it) a label
// may have.
constexpr double LeastContrast = 3.0;

// Paints `window` (with every child) and lists its problems, each naming the control.
QStringList problems(QWidget& window);

// The same for the texts drawn through FitText while `paint` runs.
QStringList drawnProblems(const std::function<void()>& paint);

// A stored name (16 characters) of the printable character widest in `font`: the
// widest name a control showing names in that font can get.
QByteArray widestName(const QFont& font);

} // namespace TextAudit
