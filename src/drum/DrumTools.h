#pragma once
// The drum map window's tool windows: the key picker (PianoSel) and "Write Drum Map"
// (writeDrm). Both stand over the drum map window and close with it.
#include <QComboBox>
#include <QLineEdit>
#include <QPushButton>
#include <QWidget>

#include "midi/A_____Aq_Transfer.h"

class PianoSelect_Class;

namespace DrumTools {
// The write itself: the name (7-bit, 16 bytes) into Par_drm 368-383, the map collected into
// the edit buffer and written to drum bank `bank` (0 D, 1 E), program 0-19. Refused when
// the target is not a drum program of the model, NoOutput when no MIDI output is open;
// either way nothing is written.
A_____Aq::Sent WriteDrumMap(int bank, int program, const QString& name);
// The dialog's title for the mode and instrument.
QString WriteTitle();

void ShowKeyPicker(QWidget* owner, int slot, int key);
void ShowWriteDialog(QWidget* owner);
// Closes them and the effects window (the drum map window closes).
void CloseTools();
} // namespace DrumTools

class PianoSel : public QWidget {
    Q_OBJECT
public:
    explicit PianoSel(QWidget* parent = nullptr);
    PianoSelect_Class* PianoSelect_Class1() const { return keys_; }
    void ShowMe(int slot, int key);
    int Tag = 0;

protected:
    void keyPressEvent(QKeyEvent* event) override;

private:
    PianoSelect_Class* keys_ = nullptr;
};

class writeDrm : public QWidget {
    Q_OBJECT
public:
    explicit writeDrm(QWidget* parent = nullptr);
    QComboBox* Combo2() const { return banks_; }
    QComboBox* Combo1() const { return programs_; }
    QLineEdit* sper() const { return name_; }
    QPushButton* PushButton1() const { return cancel_; }
    QPushButton* PushButton2() const { return ok_; }
    // Title, bank, program and name from the current state.
    void Form_Activate();

protected:
    bool event(QEvent* event) override;

private:
    void fillPrograms();
    QComboBox* banks_ = nullptr;
    QComboBox* programs_ = nullptr;
    QLineEdit* name_ = nullptr;
    QPushButton* cancel_ = nullptr;
    QPushButton* ok_ = nullptr;
};

namespace Win {
PianoSel* PianoSelIfOpen();
writeDrm* writeDrmIfOpen();
} // namespace Win
