#pragma once
// The bank transmit dialog "Transmit": status line, progress bar, interval slider, "Start"
// and "Stop" (then "Cancel"). Shown application-modal without a nested event loop, so the
// command returns at once; it shows TransmitChain's state and passes its buttons on.
// Closing ends the transfer and destroys it.
#include "banks/TransferDialog.h"

class QPushButton;

class M_Trn : public TransferDialog {
    Q_OBJECT
public:
    explicit M_Trn(QWidget* parent = nullptr);
    ~M_Trn() override;

    QProgressBar* PBar() const { return bar_; }
    QLabel* Stat() const { return stat_; }
    QLabel* SSPanel1() const { return readout_; }
    QPushButton* StartCom() const { return start_; }
    QPushButton* StartCom1() const { return stop_; }
    QSlider* HScroll1() const { return slider_; }

    // Sets the kind and shows the dialog; nothing is sent before "Start".
    void ShowMe(int kind);

protected:
    int activationSetting() override;
    void applySlider(int value) override;
    View view() const override;
    void endTransfer() override;
    void refreshMore() override;

private:
    QPushButton* start_ = nullptr;
    QPushButton* stop_ = nullptr;
};
