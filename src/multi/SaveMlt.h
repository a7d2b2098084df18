#pragma once
// The Save Multi Arrangement window: shows what an arrangement file would hold now (the
// multi edit buffer and, per instrument, its place and the sound that would be saved)
// and saves it. Every activation refills it, so received buffers show up.
#include <QDialog>
#include <array>

#include "files/ArrangementFile.h"

class QLabel;
class QPushButton;

class SaveMlt : public QDialog {
public:
    SaveMlt();

    QPushButton* PushButton1() const { return cancel_; }  // Cancel
    QPushButton* PushButton2() const { return save_; }    // Save
    QPushButton* PushButton3() const { return receive_; } // Receive Buffers
    QLabel* sper() const { return name_; }
    QLabel* SBank(int i) const { return banks_[size_t(i)]; }
    QLabel* SName(int i) const { return names_[size_t(i)]; }

    // The sounds as they would be saved (empty image: not saved).

    // Runs once, when the window is made: tells when there is no multi yet.
    void Event_Open();
    // Refills from the edit buffers, the multi parameters and the bank store.
    void Fill();
    // The arrangement text from what was last filled.
    QByteArray CompileMlt() const;
    // Save: refuses without a multi, asks for the file, writes it atomically; closes on
    // success and tells the reason on failure.
    void PushButton2_Action();

protected:
    bool event(QEvent* e) override;
    void keyPressEvent(QKeyEvent* event) override;
    void paintEvent(QPaintEvent* event) override;

private:
    QPushButton* cancel_ = nullptr;
    QPushButton* save_ = nullptr;
    QPushButton* receive_ = nullptr;
    QLabel* name_ = nullptr;
    std::array<QLabel*, ArrangementFile::InstrumentCount> banks_{};
    std::array<QLabel*, ArrangementFile::InstrumentCount> names_{};
    std::array<ArrangementFile::Sound, ArrangementFile::InstrumentCount> sounds_;
};

namespace Win {
// Made (and opened) on first use; closing destroys it.
::SaveMlt& SaveMlt();
::SaveMlt* SaveMltOpen();
} // namespace Win

namespace Arrange {
// Action 201.
void OpenSaveWindow();
} // namespace Arrange
