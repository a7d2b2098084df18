#pragma once
// The main window's menu bar: File, Edit, Mode, MIDI, Tools, Generator, Snapshots, Model
// and Help. It holds no logic: QMain binds its handlers to the entries by name.
#include "app/menus/NamedMenuBar.h"

class Menu_QMain : public NamedMenuBar {
    Q_OBJECT
public:
    explicit Menu_QMain(QWidget* parent = nullptr);

    // One builder per menu, in bar order; the constructor calls them all.
    void Untitled0(); // File
    void Untitled1(); // Edit
    void Untitled2(); // Mode
    void Untitled3(); // MIDI
    void Untitled4(); // Tools
    void Untitled5(); // Generator
    void Untitled6(); // Snapshots
    void Untitled7(); // Model
    void Untitled8(); // Help
};

namespace Win {
// The one main menu bar, built on first use. The window it is installed in owns it; when
// that window is gone the next call builds it anew.
::Menu_QMain& Menu_QMain();
}
