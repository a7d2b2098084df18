#pragma once
// Value texts and value sets of the parameters as the controls and the value menu see them,
// read safely from the vocabulary tables (an index outside a table gives an empty text).
#include <QList>
#include <QString>

namespace ParameterValues {

// Text of sound parameter p at value v ("" where none is filled in or outside the table).
QString soundText(int p, int v);
// Text of the multi value-text row at column v.
QString multiText(int row, int v);

// Parameters whose values form a fixed set rather than the range of the tables: the
// octaves (1, 17, 33), the effect-2 type (144, which skips 10-31), the envelope selection
// (244), play mode (388) and unison (389).
bool hasFixedValueSet(int p);
QList<int> fixedValueSet(int p);

// True where sound parameter p's row names at least one value.
bool namesValues(int p);
// A value the menus and the wheel may offer: one that p's row names, or any value of a
// parameter whose row names none. A range may reach past the names (so that a stored or
// received value is kept as it is), but a value without a name means nothing to choose.
bool offered(int p, int v);
// What a read-out shows for p at v: its text, or its number where p's row names other
// values but not this one (a stored value outside the names).
QString shownText(int p, int v);

// Every value of p's value menu, in menu order: the fixed set, or SP_Min(p)..SP_Max(p),
// each only where offered.
QList<int> valueSet(int p);

} // namespace ParameterValues
