#pragma once
// Asks once which synth the editor serves. There is no way out but a choice: start-up
// cannot build a SysEx header or a vocabulary without a model.
#include <QDialog>
#include <QPushButton>
#include <array>

class SelectQ : public QDialog {
    Q_OBJECT
public:
    explicit SelectQ(QWidget* parent = nullptr);

    QPushButton* PushButton1(int index) const { return buttons_.at(index); }
    void Command1_Click(int index);

    void reject() override {} // Escape does not dismiss it

protected:
    void showEvent(QShowEvent* event) override;
    void closeEvent(QCloseEvent* event) override;

private:
    std::array<QPushButton*, 2> buttons_{};
    bool chosen_ = false;
};

namespace Win {
// The single model dialog, built hidden on first use.
::SelectQ& SelectQ();
}
