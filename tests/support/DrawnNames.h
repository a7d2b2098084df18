#pragma once
// Whether names drawn by the drawn controls (name plates, list rows, grid cells) show
// whole: each was drawn through FitText, which never cuts, and fits the room it was drawn
// in. A text drawn any other way is not seen, so it counts as not shown whole.
#include <QStringList>
#include <functional>

#include "ui/FitText.h"

namespace DrawnNames {

// The texts of `wanted` that were not drawn, or not drawn whole every time, while
// `paint` ran.
inline QStringList notWhole(const std::function<void()>& paint, const QStringList& wanted)
{
    FitText::Recorder recorder;
    paint();
    QStringList missing;
    for (const QString& text : wanted) {
        bool seen = false;
        bool whole = true;
        for (const FitText::Drawn& d : std::as_const(recorder.drawn)) {
            if (d.text != text)
                continue;
            seen = true;
            whole = whole && FitText::fits(d.font, d.room, d.flags, d.text);
        }
        if (!seen || !whole)
            missing << text + (seen ? QStringLiteral(" (cut)") : QStringLiteral(" (not drawn to fit)"));
    }
    return missing;
}

// The rooms `text` was drawn in while `paint` ran, in the drawing's own coordinates.
inline QList<QRect> roomsOf(const std::function<void()>& paint, const QString& text)
{
    FitText::Recorder recorder;
    paint();
    QList<QRect> rooms;
    for (const FitText::Drawn& d : std::as_const(recorder.drawn))
        if (d.text == text)
            rooms << d.room;
    return rooms;
}

} // namespace DrawnNames
