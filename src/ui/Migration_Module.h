#pragma once
// Small window utilities shared by the drawn controls and the windows: repaint requests and
// the pop-up menu of a list of texts.
#include <QString>
#include <QStringList>
#include <functional>

class QWidget;

namespace Migration_Module {

// Asks for a repaint of the whole control at the next paint, without erasing its background
// (the drawn controls paint every pixel from their own buffer). Several requests before the
// next paint are served by one paint.
void reDraw(QWidget* control);

// The same for a rectangle in the control's own coordinates.
void reDrawRect(QWidget* control, int x, int y, int width, int height);

// Shows the texts as a pop-up menu at the mouse and waits until it closes. A text that is
// exactly "-" becomes a separator; every other text an item tagged with its position.
// Returns the chosen item's position in `items`, or -1 when nothing was chosen.
int PopMeMenu(const QStringList& items);

// When set, PopMeMenu asks this instead of showing a modal menu (tests pick an item this
// way). It gets the texts and returns a position, or -1 for a dismissed menu.
inline std::function<int(const QStringList& items)> PopMeMenuHook;

} // namespace Migration_Module
