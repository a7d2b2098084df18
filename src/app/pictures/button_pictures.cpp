/*
 * Registers no button pictures; the table it is given stays unchanged.
 */
#include "app/pictures/Pictures.h"

namespace Pictures {
void addButtonPictures(Table& table)
{
    Q_UNUSED(table);
}
}
