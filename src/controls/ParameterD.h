#pragma once
// The drum map window's effect control: a Parameter whose index is the sound parameter
// number of the setting (its value texts), and whose value box steps with the wheel.
#include "controls/Parameter.h"

class ParameterD : public Parameter {
    Q_OBJECT
public:
    using Parameter::Parameter;

protected:
    QString valueText(int value) const override;
    bool answersWheel() const override { return true; }
};
