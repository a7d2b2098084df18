#pragma once
// The "Slot Matrix" and "Modifiers" windows: one section panel over a row of buttons
// ("Reset All", "Select From Bank", "Restore/Compare", "Done"). At most one of each exists;
// it is shown without blocking, keeps its open flag (Cont_Slt_ON, Cont_Mod_ON) from its
// creation to its closing, hidden or not, and re-takes the compare snapshot each time it
// becomes the active window.
#include <QDialog>

#include "sound/sections/Panels.h"

class QPushButton;

namespace Sections {

class SectionWindow : public QDialog {
    Q_OBJECT
public:
    // The window's make: size, places of the panel and buttons, texts and open flag.
    struct Spec {
        QSize size;
        QRect panel;
        int buttonTop;
        int compareLeft, compareWidth, doneLeft, doneWidth, resetLeft, resetWidth, selectLeft;
        const char* title;       // sound mode, and the start of the multi mode's
        const char* gap;         // between the title and the instrument
        const char* firstTitle;  // before the first activation
        const char* kind;        // the section kind the picker copies
        bool* openFlag;
    };

    ~SectionWindow() override;

    int CNTYPE = 0;
    WindowSection* Panel() const { return panel_; }
    QPushButton* PushButton1() const { return compare_; } // "Restore/Compare"
    QPushButton* PushButton2() const { return done_; }    // "Done"
    QPushButton* PushButton3() const { return reset_; }   // "Reset All"
    QPushButton* PushButton4() const { return select_; }  // "Select From Bank"

    // The title an activation gives the window.
    QString Title() const;

protected:
    SectionWindow(const Spec& spec, WindowSection* panel);

    void changeEvent(QEvent* event) override;
    void closeEvent(QCloseEvent* event) override;
    void paintEvent(QPaintEvent* event) override;

private:
    void Activate();

    const Spec& spec_;
    WindowSection* panel_;
    QPushButton* compare_ = nullptr;
    QPushButton* done_ = nullptr;
    QPushButton* reset_ = nullptr;
    QPushButton* select_ = nullptr;
};

} // namespace Sections

class CNT_Slot final : public Sections::SectionWindow {
    Q_OBJECT
public:
    CNT_Slot();
    Sections::Cont_Slt* MAT() const;
};

class CNT_Mod final : public Sections::SectionWindow {
    Q_OBJECT
public:
    CNT_Mod();
    Sections::Cont_Mod* MM() const;
};

namespace Win {
// The windows, created (and shown) when none exists.
::CNT_Slot& CNT_Slot();
::CNT_Mod& CNT_Mod();
bool CNT_SlotExists();
bool CNT_ModExists();
// The mode switch puts an open window away without closing it.
void hideSlotWindow();
void hideModWindow();
} // namespace Win
