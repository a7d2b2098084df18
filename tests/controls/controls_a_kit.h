#pragma once
// Helpers for driving the parameter controls, step bars and zone editors with real events.
#include <QApplication>
#include <QMouseEvent>
#include <QTest>
#include <QWheelEvent>
#include <QWidget>
#include <functional>
#include <initializer_list>
#include <vector>

#include "model/Public_Properties_Module.h"

namespace controls_a {

// Counts the paint events a widget receives (shown as its own window).
class PaintCounter : public QObject {
public:
    explicit PaintCounter(QWidget* w)
        : w_(w)
    {
        w_->installEventFilter(this);
        w_->show();
        QCoreApplication::processEvents();
        settle();
    }
    // Lets pending paints happen and starts counting afresh.
    void settle()
    {
        QCoreApplication::processEvents();
        count = 0;
    }
    int paintsNow()
    {
        QCoreApplication::processEvents();
        return count;
    }
    int count = 0;

protected:
    bool eventFilter(QObject* o, QEvent* e) override
    {
        if (o == w_ && e->type() == QEvent::Paint)
            ++count;
        return false;
    }

private:
    QWidget* w_;
};

inline void press(QWidget* w, QPoint at) { QTest::mousePress(w, Qt::LeftButton, {}, at); }
inline void release(QWidget* w, QPoint at) { QTest::mouseRelease(w, Qt::LeftButton, {}, at); }
inline void click(QWidget* w, QPoint at) { QTest::mouseClick(w, Qt::LeftButton, {}, at); }

// A pointer movement with the left button held.
inline void moveHeld(QWidget* w, QPoint to)
{
    QMouseEvent e(QEvent::MouseMove, QPointF(to), w->mapToGlobal(QPointF(to)), Qt::NoButton,
        Qt::LeftButton, Qt::NoModifier);
    QApplication::sendEvent(w, &e);
}

// Press, move through the points, release at the last one.
inline void drag(QWidget* w, QPoint from, std::initializer_list<QPoint> path)
{
    press(w, from);
    QPoint last = from;
    for (QPoint p : path) {
        moveHeld(w, p);
        last = p;
    }
    release(w, last);
}

// One notch of the wheel: positive turns up (away from the user).
inline bool wheel(QWidget* w, int dy, QPoint at = {5, 5})
{
    QWheelEvent e(QPointF(at), w->mapToGlobal(QPointF(at)), QPoint(), QPoint(0, dy), Qt::NoButton,
        Qt::NoModifier, Qt::NoScrollPhase, false);
    QApplication::sendEvent(w, &e);
    return e.isAccepted();
}

// Sets entries of the vocabulary tables for one test and clears them again afterwards.
class Vocab {
public:
    ~Vocab()
    {
        using namespace Public_Properties_Module;
        for (auto [p, v] : sound_)
            SndParDes[p][v].clear();
        for (auto [r, v] : multi_)
            MltParDes[r][v].clear();
        for (int p : ranges_)
            SP_Min[p] = SP_Max[p] = 0;
    }
    Vocab& sound(int p, int v, const QString& text)
    {
        Public_Properties_Module::SndParDes[p][v] = text;
        sound_.push_back({p, v});
        return *this;
    }
    Vocab& soundRange(int p, int min, int max, const QString& prefix = QStringLiteral("v"))
    {
        Public_Properties_Module::SP_Min[p] = min;
        Public_Properties_Module::SP_Max[p] = max;
        ranges_.push_back(p);
        for (int v = min; v <= max; ++v)
            sound(p, v, prefix + QString::number(v));
        return *this;
    }
    Vocab& multi(int row, int v, const QString& text)
    {
        Public_Properties_Module::MltParDes[row][v] = text;
        multi_.push_back({row, v});
        return *this;
    }

private:
    std::vector<std::pair<int, int>> sound_, multi_;
    std::vector<int> ranges_;
};

} // namespace controls_a
