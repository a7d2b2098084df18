#pragma once
// A container the main window shows as (part of) a screen. Hidden, it waits as a small
// invisible box parked above the window's top edge; restored, it takes its working size
// (and, for the containers that have one, its working place) and becomes visible. Both
// may be called in any state and always set the same values.
#include <QPoint>
#include <QRect>
#include <QSize>
#include <QWidget>
#include <optional>

#include "ui/ScreenPart.h"

class ScreenContainer : public QWidget, public ScreenPart {
    Q_OBJECT
public:
    ScreenContainer(QRect parked, QSize working, std::optional<QPoint> workingPlace, QWidget* parent = nullptr);

    Q_INVOKABLE void HideMe() override;
    Q_INVOKABLE void RestoreME() override;

    QRect parkedGeometry() const { return parked_; }
    QSize workingSize() const { return working_; }

private:
    QRect parked_;
    QSize working_;
    std::optional<QPoint> place_;
};
