#pragma once
// Builds the multi windows' controls from their layout rows: one routine for the panel,
// the strip, the zone windows and the mixer. Each control is named after its array, keeps
// its member index and its place in the creation order (the tab order) as properties
// "Index" and "TabIndex", and every member of an array reaches the same handler.
#include <QLabel>
#include <functional>
#include <vector>

#include "controls/ParameterM.h"
#include "controls/SimpleLabel.h"
#include "multi/MultiLayout.h"
#include "ui/FitLabel.h"

// An instrument row of the multi panel: a SimpleLabel that knows its index and whether the
// last press was a contextual one (secondary button, or primary with Ctrl).
class InstRow : public SimpleLabel {
    Q_OBJECT
public:
    InstRow(int index, QWidget* parent) : SimpleLabel(parent), Index(index) {}
    int Index;
    bool contextualPress = false;

protected:
    void mousePressEvent(QMouseEvent* event) override;
};

// A text label whose pointer events its owner handles; a name too wide for it is drawn
// narrower or smaller, never cut.
class NameLabel : public FitLabel {
    Q_OBJECT
public:
    NameLabel(int index, QWidget* parent) : FitLabel(parent), Index(index) {}
    int Index;
    void setBold(bool bold);

signals:
    void MouseDown(int x, int y);
    void MouseEnter();
    void MouseExit();

protected:
    void mousePressEvent(QMouseEvent* event) override;
    void enterEvent(QEnterEvent* event) override;
    void leaveEvent(QEvent* event) override;
};

namespace MultiControls {

struct Handlers {
    std::function<void(ParameterM*, const MultiLayout::ControlRow&)> value; // ValueChanged
    std::function<void(ParameterM*, const MultiLayout::ControlRow&)> menu;  // ShowMenu
};

// Makes every row's widget on owner, in order; returns them in the same order.
std::vector<QWidget*> build(QWidget* owner, const std::vector<MultiLayout::ControlRow>& rows, const Handlers& handlers);

// Pops the value menu of a value-text row (34 channel, else numbered items 0 to last) and
// sends the chosen item for the instrument; a dismissed menu does nothing.
void valueMenu(int row, int last, int instrument);

// The control named `name` with member index `index` (-1: a single control), or nullptr.
template <typename T>
T* find(const QWidget* owner, const QString& name, int index = -1)
{
    for (T* w : owner->findChildren<T*>(name, Qt::FindDirectChildrenOnly))
        if (w->property("Index").toInt() == index)
            return w;
    return nullptr;
}

} // namespace MultiControls
