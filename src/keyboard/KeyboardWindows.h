#pragma once
// The windows of the virtual keyboard: the note-status pop-up StatWin and the V-Piano
// window PianoW. Both are single instances, discarded when closed; both pass typed keys
// to the computer-keyboard notes and are shown without taking the keyboard from the
// window being typed in.
#include <QLabel>
#include <QPointer>
#include <QTimer>
#include <QWidget>
#include <functional>

#include "keyboard/GrandPiano_Con.h"

// A window of the keyboard: typed keys go on to the computer-keyboard notes (not handled
// here), and the window itself takes the keyboard when it becomes active.
class KeyPassingWindow : public QWidget {
    Q_OBJECT
public:
    explicit KeyPassingWindow(Qt::WindowFlags flags);

protected:
    void keyPressEvent(QKeyEvent* event) override;
    void changeEvent(QEvent* event) override;
};

// One line of status for a second after each channel, octave or velocity step.
class StatWin : public KeyPassingWindow {
    Q_OBJECT
public:
    StatWin();

    QTimer* Timer1() const { return timer1_; }
    QLabel* Stat() const { return stat_; }

    // Puts up a text and counts the second anew.
    void ShowText(const QString& text);
    // The countdown ran out: closes unless a later text restarted it.
    void Timer1_Action();

    static constexpr int ShowMs = 1000;
    // Milliseconds of a steady clock; tests set their own.
    static inline std::function<qint64()> Clock;

protected:
    void closeEvent(QCloseEvent* event) override;

private:
    QTimer* timer1_ = nullptr;
    QLabel* stat_ = nullptr;
    qint64 shownAt_ = 0;
};

// The keyboard strip in a small window of its own, above every other window.
class PianoW : public KeyPassingWindow {
    Q_OBJECT
public:
    PianoW();
    GrandPiano_Con* GrandPiano() const { return strip_; }

protected:
    void closeEvent(QCloseEvent* event) override;

private:
    GrandPiano_Con* strip_ = nullptr;
};

namespace Win {
// Each opens its window when none is open.
::StatWin& StatWin();
bool StatWinExists();
::PianoW& PianoW();
bool PianoWExists();
void closePianoW();
}
