#pragma once
// The on-screen keyboard strip (895 x 58): pitch and modulation wheels, the 128-key
// keyboard, the play-mode and channel labels with their menus, the velocity label and
// slider. Keys and wheels go out as channel messages on Midi_CH; the velocity slider and
// the channel menu set MidiVolume and Midi_CH, which the computer keyboard shares.
#include <QLabel>
#include <QWidget>

#include "controls/Suvak.h"
#include "keyboard/GrandPiano_Class.h"

class GrandPiano_Con : public QWidget {
    Q_OBJECT
public:
    explicit GrandPiano_Con(QWidget* parent = nullptr);

    // Shows the shared velocity and channel again; sends nothing.
    void Initialize();
    // Applies a choice of the menu last opened (MenuTag "Keys" or "MidiCh").
    void Piano_Menu(const QString& choice);

    GrandPiano_Class* GrandP() const { return grandP_; }
    QLabel* PiLab() const { return piLab_; }
    QLabel* MidP() const { return midP_; }
    QLabel* VolP() const { return volP_; }
    Suvak* Suvak1() const { return suvak1_; }
    Suvak* PitchV() const { return pitchV_; }
    Suvak* ModWhV() const { return modWhV_; }

    QString MenuTag;

    void PiLab_MouseDown();
    void MidP_MouseDown();

protected:
    void paintEvent(QPaintEvent* event) override;
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    void GrandP_KeyOFF(int key);
    void GrandP_KeyON(int key);
    void Suvak1_ValueChanged();
    void PitchV_ValueChanged();
    void ModWhV_ValueChanged();

    GrandPiano_Class* grandP_ = nullptr;
    QLabel* piLab_ = nullptr;
    QLabel* midP_ = nullptr;
    QLabel* volP_ = nullptr;
    Suvak* suvak1_ = nullptr;
    Suvak* pitchV_ = nullptr;
    Suvak* modWhV_ = nullptr;
};
