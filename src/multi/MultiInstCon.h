#pragma once
// The multi instrument strip beside the multi edit screen. Its controls come with the
// multi editor; for now it is the empty strip the screens place.
#include "ui/ScreenContainer.h"

class MultiInstCon : public ScreenContainer {
    Q_OBJECT
public:
    explicit MultiInstCon(QWidget* parent = nullptr);

    // Refills the strip from the current instrument.
    void FormActivate() {}
};
