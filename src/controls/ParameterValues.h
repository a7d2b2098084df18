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

// Every value of p's value menu, in menu order: the fixed set, or SP_Min(p)..SP_Max(p).
QList<int> valueSet(int p);

} // namespace ParameterValues
