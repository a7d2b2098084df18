#pragma once
// The parameter control for one multi parameter: as Parameter, but its value texts come
// from the multi value-text row ValueLabIndex, every instance answers the wheel, its
// caption is a cooler white and its value box has no black box behind the text.
#include "controls/Parameter.h"

class ParameterM : public Parameter {
    Q_OBJECT
public:
    explicit ParameterM(int index = 0, QWidget* parent = nullptr);

protected:
    QString valueText(int value) const override;
    QColor captionColor() const override { return QColor(249, 249, 255); }
    QColor valueBoxColor() const override { return backColor(); }
    bool answersWheel() const override { return true; }
    QList<int> valueList() const override;
};
