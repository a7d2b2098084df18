#pragma once
// Collects the region a widget is asked to paint (install it as the widget's event filter).
#include <QEvent>
#include <QObject>
#include <QPaintEvent>
#include <QRegion>

class PaintSpy : public QObject {
public:
    QRegion painted;

protected:
    bool eventFilter(QObject*, QEvent* e) override
    {
        if (e->type() == QEvent::Paint)
            painted += static_cast<QPaintEvent*>(e)->region();
        return false;
    }
};
