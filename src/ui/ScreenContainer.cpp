/*
 * Hides a container by parking it at its fixed rectangle, and shows it again at its working size
 * and, if one is set, its place.
 */
#include "ui/ScreenContainer.h"

ScreenContainer::ScreenContainer(QRect parked, QSize working, std::optional<QPoint> workingPlace, QWidget* parent)
    : QWidget(parent), parked_(parked), working_(working), place_(workingPlace)
{
    setGeometry(parked_);
    setVisible(false);
}

void ScreenContainer::HideMe()
{
    setVisible(false);
    setGeometry(parked_);
}

void ScreenContainer::RestoreME()
{
    if (place_)
        move(*place_);
    resize(working_);
    setVisible(true);
}
