#pragma once
// Steps a window's drawn parameter controls through every value they can show and reads
// each as a user would: its caption and its value read-out drawn whole inside the control.
#include <QSet>
#include <QStringList>

class QWidget;

class ParameterWalk {
public:
    // Every shown Parameter in `window` (a window or a part of one) takes each value it
    // can show and is painted; lists every caption or read-out that does not fit its
    // room, lands past the control, or is not drawn through FitText at all (so nothing
    // measures it). A drawing this walk has read before is not read again. Each control
    // is left showing its widest read-out, so that TextAudit::problems(window) then reads
    // the window at its widest.
    QStringList problems(QWidget& window);

private:
    QSet<QString> read_;
};
