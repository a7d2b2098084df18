#pragma once
// Base of the drawn controls: each keeps an off-screen picture the size of the control,
// draws its look into it and only copies it to the screen in paintEvent.
#include <QPixmap>
#include <QWidget>

class BufferedCanvas : public QWidget {
    Q_OBJECT
public:
    explicit BufferedCanvas(QWidget* parent = nullptr);

    // The off-screen picture as last drawn (for owners and tests that look at it).
    const QPixmap& buffer() const { return BUFF; }

    // Rebuilds the buffer when the control's size differs from the one it was built for
    // (each side at least 1 pixel). Returns true when a new, uninitialised buffer was made.
    bool init_BUFF();

protected:
    void paintEvent(QPaintEvent* event) override;
    // Called by paintEvent after init_BUFF and before the buffer is copied; controls that
    // rebuild their whole look at every paint do it here.
    virtual void beforeCopy(bool rebuilt) { Q_UNUSED(rebuilt); }

    QPixmap BUFF;
    int gwidth = 0;
    int gHeight = 0;
};

// Truncates toward zero into an int, holding values beyond the int range at its ends, so
// extreme settings never overflow the conversion.
inline int truncToInt(double v)
{
    if (!(v == v))
        return 0;
    if (v >= 2147483647.0)
        return 2147483647;
    if (v <= -2147483648.0)
        return -2147483647 - 1;
    return int(v);
}
