#pragma once
// Base of the drawn controls that may sit transparently over their parent: a DrawnCanvas
// whose new buffers start transparent and whose parent shows through them.
#include "ui/DrawnCanvas.h"

class BufferedCanvas : public DrawnCanvas {
    Q_OBJECT
public:
    explicit BufferedCanvas(QWidget* parent = nullptr) : DrawnCanvas(parent, false) {}

protected:
    // These controls draw in beforeCopy (whole look, or only after a rebuild).
    void beforeCopy(bool rebuilt) override { Q_UNUSED(rebuilt); }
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
