#pragma once
// The on-screen keyboard strip (895 x 58): pitch and modulation wheels, the 128-key
// keyboard, the play-mode and channel labels with their menus, the velocity label and
// slider. Keys and wheels go out as channel messages on Midi_CH; a held key is let go, and
// a moved wheel springs back, on the channel it sounded on, whatever Midi_CH became in
// between, also when the strip is hidden or deleted before the mouse button is released.
// The velocity slider and the channel menu set MidiVolume and Midi_CH, which the computer
// keyboard shares.
#include <QLabel>
#include <QWidget>
#include <array>

#include "controls/Suvak.h"
#include "keyboard/GrandPiano_Class.h"

class GrandPiano_Con : public QWidget {
    Q_OBJECT
public:
    explicit GrandPiano_Con(QWidget* parent = nullptr);
    ~GrandPiano_Con() override;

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
    void hideEvent(QHideEvent* event) override;
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    void GrandP_KeyOFF(int key);
    void GrandP_KeyON(int key);
    void Suvak1_ValueChanged();
    void PitchV_ValueChanged();
    void ModWhV_ValueChanged();
    // Ends a held key's note on the channel it began on.
    void noteOff(int key);
    // The channel a wheel's message goes to: the one it left its rest on, until it is back.
    static int wheelChannel(int& moved, int value, int rest);
    // Lets go of what a press still holds: its keys and any wheel away from its rest.
    void letGo();

    GrandPiano_Class* grandP_ = nullptr;
    QLabel* piLab_ = nullptr;
    QLabel* midP_ = nullptr;
    QLabel* volP_ = nullptr;
    Suvak* suvak1_ = nullptr;
    Suvak* pitchV_ = nullptr;
    Suvak* modWhV_ = nullptr;
    std::array<int, 128> keyChannel_; // channel of each sounding key, -1 when silent
    int pitchChannel_ = -1;           // channel of a wheel away from its rest, else -1
    int modChannel_ = -1;
};
