#pragma once
// Parameter controls set in rows closer than their height overlap: the caption line of a
// lower control lies over the bottom of the value box above it. Stacking every control of
// such rows over the ones below it keeps each value box whole.
class QWidget;

// Restacks the overlapping Parameter controls among the direct children of `owner`, the
// higher (then the first made) over the lower; other children keep their places.
void stackRowsTopDown(QWidget* owner);
