#pragma once
// The pattern windows' controls as data: one row per control in creation (= tab) order,
// made by one routine and found again by (name, index).
#include <QObject>
#include <QString>
#include <QWidget>
#include <vector>

namespace PatternLayout {

enum Kind {
    CheckBox, Timer, ListBox, ScrollBar, Label, Drawing, KeyGrid, StepGrid, Placard, Button,
    Slider, TextField, PopUp, Container, MultiList, ListThumb,
};

constexpr int NoIndex = -1; // a control that is not a member of a control array

struct ControlRow {
    const char* name;
    int index;
    Kind kind;
    int left, top, width, height; // in the owner's coordinates, also for a placard's children
    const char* text;             // caption or initial text
    const char* placard = nullptr; // the placard the control lies on
};

// The controls made from a layout, by name and index.
class Controls {
public:
    QObject* find(const char* name, int index = NoIndex) const;
    template <class T>
    T* get(const char* name, int index = NoIndex) const
    {
        return qobject_cast<T*>(find(name, index));
    }

    // Makes every row's control on owner, in order, and calls bind(row, control) right after
    // each one, so a control's handler is connected before the next control exists.
    template <class Bind>
    void build(QWidget* owner, const std::vector<ControlRow>& rows, Bind bind)
    {
        for (const ControlRow& row : rows)
            bind(row, make(owner, row));
    }

private:
    QObject* make(QWidget* owner, const ControlRow& row);

    struct Entry {
        QString name;
        int index;
        QObject* control;
    };
    std::vector<Entry> entries;
};

} // namespace PatternLayout
