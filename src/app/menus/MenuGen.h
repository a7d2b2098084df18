#pragma once
// The sound genetics window's menu bar: File, a blank menu, Edit, a blank menu. The
// window binds its handlers by entry name: FileQuit, FileLibrarian,
// FilePhantomProgramBanks, EditCopy, EditClearTopKits, EditRename.
#include "app/menus/NamedMenuBar.h"

class MenuGen : public NamedMenuBar {
    Q_OBJECT
public:
    explicit MenuGen(QWidget* parent = nullptr);

    void Untitled0(); // File
    void Untitled1(); // blank
    void Untitled2(); // Edit
    void Untitled3(); // blank
};

namespace Win {
// The one genetics menu bar, built on first use; owned by the window it is installed in.
::MenuGen& MenuGen();
}
