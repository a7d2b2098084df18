#pragma once
// The sound editor window: the sound of the current instrument as one tall page of section
// panels, paged row by row by the section buttons, the scroll bar and the mouse wheel over
// the button column. While it is the active window the routing may update single controls
// of the page (InstrumentON); each activation refreshes the whole page.
#include <QWidget>
#include <array>
#include <functional>

#include "controls/ButtonClassSilver.h"

class QCheckBox;
class QScrollBar;
class QSndC;

// A section button that knows its place in the window's button array.
class ButtonC : public ButtonClassSilver {
    Q_OBJECT
public:
    ButtonC(int index, const QString& caption, QWidget* parent);
    int Index;
};

class SNDdsp : public QWidget {
    Q_OBJECT
public:
    static constexpr int PageLeft = 65;
    static constexpr int ScrollTop = 322;

    explicit SNDdsp(QWidget* parent = nullptr);
    ~SNDdsp() override;

    QSndC* QSC() const { return page_; }
    QScrollBar* ScrollBar1() const { return scroll_; }
    QCheckBox* CheckBox1() const { return fullScreen_; }
    // The section button of an index (0-6, 23, 27, 29), or nullptr.
    ButtonC* Button(int index) const;

    // Page top (in window coordinates) for each scroll position 0-6.
    static int PageTop(int position);

    // The title an activation gives the window.
    static QString Title();

    // The computer-keyboard note input gets every key pressed in the window (with its
    // Qt key code); the notes it plays are released when the window loses focus.
    static inline std::function<void(const QString& key, int qtKey)> PlayNoteON;
    static inline std::function<void()> ReleaseNotes;

protected:
    void changeEvent(QEvent* event) override;
    void closeEvent(QCloseEvent* event) override;
    void keyPressEvent(QKeyEvent* event) override;
    void resizeEvent(QResizeEvent* event) override;
    void wheelEvent(QWheelEvent* event) override;
    void paintEvent(QPaintEvent* event) override;

private:
    void ScrollBar1_ValueChanged(int value);
    void ButtonC_Click(int index);
    void CheckBox1_Action(bool on);
    void Activate();

    QSndC* page_ = nullptr;
    QScrollBar* scroll_ = nullptr;
    QCheckBox* fullScreen_ = nullptr;
    std::array<ButtonC*, 10> buttons_{};
};

namespace Win {
// The sound editor window, created visible at page position 0 when none exists (or the
// last one was closed).
::SNDdsp& SNDdsp();
bool SNDdspExists();
// Hides the window without closing it (the mode switch), when it is the active one.
void hideSNDdsp();
} // namespace Win
