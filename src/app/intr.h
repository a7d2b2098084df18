#pragma once
// The splash window. Its first opening in a run carries out the last start-up steps on a
// 300 ms timer (load the editor data, create the main window, show it); every later
// opening is the About window, closed by "OK" or soon after it loses focus.
#include <QImage>
#include <QLabel>
#include <QPushButton>

#include "controls/ButtonClassSilver.h"
#include <QTimer>
#include <QWidget>

class intr : public QWidget {
    Q_OBJECT
public:
    explicit intr(QWidget* parent = nullptr);

    QTimer* Timer3() const { return timer3_; }
    QTimer* Timer1() const { return timer1_; }
    QLabel* Label5() const { return label5_; }
    QLabel* Labver() const { return labver_; }
    QLabel* Label51() const { return label51_; }
    ButtonClassSilver* ButtonC() const { return buttonC_; }
    int g3() const { return g3_; }
    bool AboutS() const { return aboutS_; }

    // One start-up step; runs on each tick of Timer3.
    void Timer3_Action();

    // "Software Version <version>   Model Mode <model>".
    static QString versionLine();

protected:
    void paintEvent(QPaintEvent*) override;
    void changeEvent(QEvent* event) override;

private:
    void Event_Open();
    void runStep();

    QTimer* timer3_;
    QTimer* timer1_;
    QLabel* label5_;
    QLabel* labver_;
    ButtonClassSilver* buttonC_;
    QLabel* label51_;
    QImage pic_;
    int g3_ = 0;
    bool aboutS_ = false;
};

namespace Win {
// The open splash or About window, or a new one (whose opening runs at once).
::intr& intr();
bool intrExists();
// Help > About: the About window, brought to the front.
void showAbout();
}
