#pragma once
// The "Receive Multi" window of the multi arrangement receive and send: a status label and
// a "Close" button over ArrangementChain. Shown without blocking; closing stops the
// transfer and destroys it.
#include <QWidget>

class QLabel;
class ButtonClass;

class ReCMulti : public QWidget {
    Q_OBJECT
public:
    explicit ReCMulti(QWidget* parent = nullptr);
    ~ReCMulti() override;

    QLabel* Stat() const { return stat_; }
    ButtonClass* ButtonClass1() const { return close_; }
    bool closed() const { return closed_; }

protected:
    void closeEvent(QCloseEvent* event) override;

private:
    QLabel* stat_ = nullptr;
    ButtonClass* close_ = nullptr;
    bool closed_ = false;
};
