/*
 * Adds no panel pictures; the table it receives is left unchanged.
 */
#include "ui/pictures/Pictures.h"

namespace Pictures {
void addPanelPictures(Table& table)
{
    Q_UNUSED(table);
}
}
