#include "controls/KeyGridCon.h"

#include <algorithm>

KeyGridCon::KeyGridCon(QWidget* parent)
    : TextGridBase(parent)
{
    ColorFore = QColor(0x80, 0xFF, 0xFF);
    ColorFixFore = QColor(0x40, 0xCF, 0xDB);
}

int KeyGridCon::topLimit() const
{
    // Scrolling stops once the last row sits in the last slot wholly below the heading band.
    const int area = std::max(1, height() - 15);
    const int whole = RowHeight > 0 ? std::max(1, area / RowHeight) : area;
    return Rows - whole;
}
