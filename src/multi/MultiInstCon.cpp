#include "multi/MultiInstCon.h"

#include <QPalette>

MultiInstCon::MultiInstCon(QWidget* parent) : ScreenContainer({0, -50, 20, 10}, {802, 84}, std::nullopt, parent)
{
    setAutoFillBackground(true);
    QPalette pal = palette();
    pal.setColor(QPalette::Window, QColor(0x33, 0x35, 0x38));
    setPalette(pal);
}
