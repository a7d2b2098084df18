#include "controls/ParameterD.h"

#include "controls/ParameterValues.h"
#include "model/Public_Properties_Module.h"

QString ParameterD::valueText(int value) const
{
    if (CntType == VSlider && Index == 999)
        return QStringLiteral("  ") + ParameterValues::soundText(Public_Properties_Module::ParIndex, value);
    return ParameterValues::soundText(Index, value);
}
