#pragma once
// The keyboard of a tool window belongs to the computer-keyboard notes, whichever of its
// controls has the focus: a typed character (a note key, a control letter, the space bar)
// goes to the note player and to no control, so a list does not search by it, a button
// or check box is not pressed by Space and a pop-up menu does not change; Return presses
// the window's default button. Text fields keep their keys (names are typed there), and
// keys held with Alt, Ctrl or Meta go on as usual (shortcuts, menus), as do Tab, Escape
// and the arrow and page keys.
#include <QObject>
#include <QString>

#include "model/Listeners.h"

class QWidget;

namespace ToolWindowKeys {

// Routes the keys of `window` and of every control in it, those made later included.
// Installing twice changes nothing; the routing ends with the window.
void install(QWidget* window);

class KeySignals : public Producer {
    Q_OBJECT
signals:
    // A character was typed into a routed window (its text and Qt key code).
    void typed(const QString& text, int qtKey);
};
KeySignals& Notifier();

} // namespace ToolWindowKeys
