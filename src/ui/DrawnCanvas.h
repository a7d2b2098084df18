#pragma once
// Base of the drawn controls here: each keeps an off-screen picture the size of the control
// (BUFF), draws its look into it and only copies it to the screen when painted.
// Conventions every drawn control keeps: setters store and redraw but never emit; only the
// user's mouse, wheel and keys raise the change signals. The wheel turned up (positive
// angleDelta().y()) raises a slider's value and scrolls a list towards its first row.
// Degenerate set-ups (equal ends, zero row height) never divide by zero: the control shows
// its one value and ignores drags.
#include <QColor>
#include <QFont>
#include <QPixmap>
#include <QWidget>

class DrawnCanvas : public QWidget {
    Q_OBJECT
public:
    // An opaque canvas paints every pixel itself; a transparent one lets its parent show
    // where its buffer is transparent.
    explicit DrawnCanvas(QWidget* parent = nullptr, bool opaque = true);

    // The background the parameter controls, step bars and zone editors start from.
    static QColor backColor() { return QColor(34, 35, 36); }

    // The off-screen picture as last drawn.
    const QPixmap& buffer() const { return BUFF; }

    // Rebuilds the buffer when the control's size differs from the one it was built for
    // (each side at least 1 pixel), filled with the start colour when one is set.
    // Returns true when a new buffer was made.
    bool init_BUFF();

protected:
    void paintEvent(QPaintEvent* event) override;
    // Runs inside paintEvent after init_BUFF (rebuilt: a new buffer was made) and before
    // the buffer is copied; by default it draws the whole look with paintBuffer.
    virtual void beforeCopy(bool rebuilt)
    {
        Q_UNUSED(rebuilt);
        paintBuffer();
    }
    // Draws the whole look into BUFF.
    virtual void paintBuffer() {}

    // A named picture at this control's pixel ratio, so it stays sharp on dense screens.
    QPixmap picture(const QString& name) const;
    // The platform's system font at a pixel size (the geometry assumes pixel sizes).
    static QFont systemFont(int pixelSize, bool bold = false);

    QPixmap BUFF;
    int gwidth = 0;
    int gHeight = 0;
    QColor startFill; // invalid: a rebuilt buffer starts transparent
};
