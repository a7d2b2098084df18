#pragma once
// The "Write Sound" dialog: collects the program and the name under which the sound of the
// current instrument is stored in the synth's memory and the local sound bank; the write
// itself is WriteSound::Write.
#include <QDialog>
#include <functional>

class QComboBox;
class QLineEdit;
class QPushButton;
class QLabel;

class writesnd : public QDialog {
    Q_OBJECT
public:
    explicit writesnd(QWidget* parent = nullptr);

    QComboBox* Combo2() const { return bank_; }    // destination bank, row = bank 0-3
    QComboBox* Combo1() const { return program_; } // destination program, row = program 0-99
    QLineEdit* sper() const { return name_; }
    QPushButton* PushButton1() const { return cancel_; }
    QPushButton* PushButton2() const { return ok_; }

    // Fills the dialog from the current state; closes it at once when the current
    // instrument plays a drum map. Runs each time the dialog is shown.
    void Form_Activate();
    // Writes (when a bank of the model and a program are chosen) and closes.
    void PushButton2_Action();

    // The text of the sound bar's name box, when the sound bar is there; otherwise the
    // dialog proposes the name of the sound being edited.
    static inline std::function<QByteArray()> SoundBarName;

protected:
    void showEvent(QShowEvent* event) override;

private:
    void Combo2_Change();

    QComboBox* bank_ = nullptr;
    QComboBox* program_ = nullptr;
    QLineEdit* name_ = nullptr;
    QPushButton* cancel_ = nullptr;
    QPushButton* ok_ = nullptr;
};

namespace Win {
// The dialog, created on first use (not shown).
::writesnd& writesnd();
bool writesndExists();
} // namespace Win
