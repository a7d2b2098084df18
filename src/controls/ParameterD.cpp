/*
 * Takes the drum map control's value texts from the shared parameter text lookup, keyed by its
 * index.
 */
#include "controls/ParameterD.h"

#include "controls/ParameterValues.h"

QString ParameterD::valueText(int value) const { return ParameterValues::shownText(Index, value); }
