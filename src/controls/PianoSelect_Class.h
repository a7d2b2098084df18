#pragma once
// One-row piano keyboard of 128 keys on which the user picks one key with the mouse.
// The keyboard ends at its last key, G8 (127); it is drawn at the control's height.
#include "ui/BufferedCanvas.h"

class QPainter;

class PianoSelect_Class : public BufferedCanvas {
    Q_OBJECT
public:
    static constexpr int OctaveWidth = 63;
    static constexpr int BandRows = 29;   // rows 0-28 hold the black keys
    static constexpr int KeyboardWidth = 676;

    struct Hit {
        int key = -1;   // -1 where no key lies
        int left = 0;   // left x of the key's highlight
        int kind = 0;   // 0 C/F, 1 black, 2 D/G/A, 3 E/B
    };

    explicit PianoSelect_Class(QWidget* parent = nullptr);

    // Selects a key from code (negative: none); raises no event.
    void SetValue(int key, bool redraw);
    void RePaint(bool redraw);
    void PaintKey(int key, bool redraw);
    // The key under a point of the control.
    static Hit PianoZone(int x, int y);
    static Hit keyPlace(int key);
    // The picture of a key of a kind shown down ("keyGC.bmp" ...).
    static QString highlightName(int kind);
    // The keyboard picture at a control's size, and a key of a kind shown down over it.
    static void drawKeyboard(QPainter& p, QSize size);
    static void drawHighlight(QPainter& p, int left, int kind, int height);

    int xqx = 0;
    int Value = -1;
    int CurX = 0;
    int CurK = 0;

signals:
    void KeyON(int key);
    void LeftClick(int key);

protected:
    void beforeCopy(bool rebuilt) override;
    void mousePressEvent(QMouseEvent* event) override;
};
