#pragma once
// The offline multi bank window's menu bar: File, Edit, MIDI, Help. The window binds its
// handlers by entry name; an entry left without one stays disabled.
#include "app/menus/NamedMenuBar.h"

class Menu_PhanMlt : public NamedMenuBar {
    Q_OBJECT
public:
    explicit Menu_PhanMlt(QWidget* parent = nullptr);
};

namespace Win {
// The one bar, built on first use; owned by the window it is installed in.
::Menu_PhanMlt& Menu_PhanMlt();
}
