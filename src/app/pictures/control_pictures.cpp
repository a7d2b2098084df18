/*
 * Registers no control pictures; the table it is given stays unchanged.
 */
#include "app/pictures/Pictures.h"

namespace Pictures {
void addControlPictures(Table& table)
{
    Q_UNUSED(table);
}
}
