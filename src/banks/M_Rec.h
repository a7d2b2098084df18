#pragma once
// The bank receive dialog "Receive": a status line, a progress bar, the interval slider
// and "Start"/"Cancel". It shows ReceiveChain's state and passes its buttons on; closing
// it (Cancel, the close box, or the chain when the bank is in) ends the transfer and
// destroys it, so every opening starts fresh.
#include <QWidget>

class QLabel;
class QProgressBar;
class QPushButton;
class QSlider;

class M_Rec : public QWidget {
    Q_OBJECT
public:
    explicit M_Rec(QWidget* parent = nullptr);
    ~M_Rec() override;

    QProgressBar* PBar() const { return bar_; }
    QLabel* Stat() const { return stat_; }
    QLabel* SSPanel1() const { return readout_; }
    QPushButton* PushButton1() const { return start_; }
    QPushButton* PushButton2() const { return cancel_; }
    QSlider* HScroll1() const { return slider_; }

    // The slider takes the kind's setting; runs at every activation.
    void Form_Activate();
    bool closed() const { return closed_; }

protected:
    void closeEvent(QCloseEvent* event) override;
    void changeEvent(QEvent* event) override;

private:
    void refresh();

    QProgressBar* bar_ = nullptr;
    QLabel* stat_ = nullptr;
    QLabel* readout_ = nullptr;
    QPushButton* start_ = nullptr;
    QPushButton* cancel_ = nullptr;
    QSlider* slider_ = nullptr;
    bool closed_ = false;
};
