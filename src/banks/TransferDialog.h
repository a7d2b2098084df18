#pragma once
// What the bank receive and transmit dialogs share: a progress bar, a status line, the
// interval slider with its readout, the activation that sets the slider from the kind's
// setting, and the close that ends the transfer. Each dialog says how its chain answers.
#include <QString>
#include <QWidget>

class QLabel;
class QProgressBar;
class QSlider;

class TransferDialog : public QWidget {
    Q_OBJECT
public:
    bool closed() const { return closed_; }
    // The slider takes the kind's setting; runs at every activation.
    void Form_Activate();

protected:
    explicit TransferDialog(QWidget* parent);

    struct View {
        QString status;
        int progress;
        int maximum;
        QString interval;
    };
    virtual int activationSetting() = 0; // -1: the slider stays where it is
    virtual void applySlider(int value) = 0;
    virtual View view() const = 0;
    virtual void endTransfer() = 0;
    virtual void refreshMore() {}

    void refresh();
    void closeEvent(QCloseEvent* event) override;
    void changeEvent(QEvent* event) override;

    QProgressBar* bar_ = nullptr;
    QLabel* stat_ = nullptr;
    QLabel* readout_ = nullptr;
    QSlider* slider_ = nullptr;

private:
    bool closed_ = false;
};
