/*
 * Sizes the step grid's cell store to 33 columns and sets text colours.
 */
#include "controls/PatGridCon.h"

PatGridCon::PatGridCon(QWidget* parent)
    : TextGridBase(parent)
{
    Cell = GridCells(StoredColumns);
    ColorFore = QColor(128, 255, 255);
    ColorFixFore = QColor(64, 207, 219);
}
