#pragma once
// The bank receive dialog "Receive": a status line, a progress bar, the interval slider
// and "Start"/"Cancel". It shows ReceiveChain's state and passes its buttons on; closing
// it (Cancel, the close box, or the chain when the bank is in) ends the transfer and
// destroys it, so every opening starts fresh.
#include "banks/TransferDialog.h"

class QPushButton;

class M_Rec : public TransferDialog {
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

protected:
    int activationSetting() override;
    void applySlider(int value) override;
    View view() const override;
    void endTransfer() override;

private:
    QPushButton* start_ = nullptr;
    QPushButton* cancel_ = nullptr;
};
