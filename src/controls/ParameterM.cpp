/*
 * Value texts come from multi row ValueLabIndex. The wheel may reach every value from Min to Max,
 * named or not.
 */
#include "controls/ParameterM.h"

#include "controls/ParameterValues.h"

ParameterM::ParameterM(int index, QWidget* parent)
    : Parameter(index, parent)
{
}

QString ParameterM::valueText(int value) const
{
    return ParameterValues::multiText(ValueLabIndex, value);
}

QList<int> ParameterM::valueList() const
{
    QList<int> list;
    for (int v = Min; v <= Max; ++v)
        list << v;
    return list;
}
