#pragma once
// The drawn 128-key keyboard of the keyboard strip: finds the key under the mouse, shows
// the keys a press holds and tells its owner which to sound (KeyON) and, at the release,
// which to let go (KeyOFF). It sends nothing itself.
#include <QList>
#include <array>

#include "ui/BufferedCanvas.h"

class GrandPiano_Class : public BufferedCanvas {
    Q_OBJECT
public:
    explicit GrandPiano_Class(QWidget* parent = nullptr);

    // The key under a canvas point, -1 where no key lies. Records the key's left x and
    // kind in CurX and CurK.
    int PianoZone(int x, int y);
    // Makes `key` the current key without playing it.
    void SetValue(int key);
    // Ends the press: the keys it held, lowest first, are let go without KeyOFF (for an
    // owner that goes away before the button is released).
    QList<int> takeHeld();

    // Presses are followed across the keys until the button is let go.
    bool DragMe = false;
    int xqx = -1; // x of the last point handled; -1 after a release
    int Value = 0;
    int CurX = 0;
    int CurK = 0;
    std::array<bool, 128> KON{};

signals:
    void KeyOFF(int key);
    void KeyON(int key);
    void LeftClick(int key);

protected:
    void beforeCopy(bool rebuilt) override;
    void mousePressEvent(QMouseEvent* event) override;
    void mouseMoveEvent(QMouseEvent* event) override;
    void mouseReleaseEvent(QMouseEvent* event) override;

private:
    void playAt(int x, int y);
    bool tracking_ = false;
};
