#pragma once
#include <Qt>

// The step an arrow key gives the drawn controls: left and up step down, right and down
// step up, any other key 0.
inline int arrowKeyStep(int key)
{
    switch (key) {
    case Qt::Key_Left:
    case Qt::Key_Up:
        return -1;
    case Qt::Key_Right:
    case Qt::Key_Down:
        return +1;
    default:
        return 0;
    }
}
