#pragma once
// A list's columns stay inside its view and the list never moves sideways: the last shown
// column takes the room the others leave (less the vertical scroll bar while it shows), a
// name too wide for its cell is drawn narrower, then smaller (FitDelegate), and with no
// width past the view a click, a key or a selection has nothing to scroll sideways to.
class QAbstractItemView;

namespace ListColumns {

// Sets `view` so, once its columns are made; its place, size, rows and the widths of all but
// its last shown column stay as they are. A column set to stretch already takes the room.
void keepInView(QAbstractItemView* view);

} // namespace ListColumns
