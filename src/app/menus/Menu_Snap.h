#pragma once
// The snapshot window's menu bar: File, a blank menu, Edit, a blank menu. The window
// binds its handlers by entry name: mnuClear, mnuCopy, mnuPaste, mnuRen, FileExit.
#include "app/menus/NamedMenuBar.h"

class Menu_Snap : public NamedMenuBar {
    Q_OBJECT
public:
    explicit Menu_Snap(QWidget* parent = nullptr);

    void Untitled0(); // File
    void Untitled1(); // blank
    void Untitled2(); // Edit
    void Untitled3(); // blank
};

namespace Win {
// The one snapshot menu bar, built on first use; owned by the window it is installed in.
::Menu_Snap& Menu_Snap();
}
