/*
 * Registers no application pictures; the table it is given stays unchanged.
 */
#include "app/pictures/Pictures.h"

namespace Pictures {
void addAppPictures(Table& table)
{
    Q_UNUSED(table);
}
}
