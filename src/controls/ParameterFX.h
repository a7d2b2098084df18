#pragma once
// The parameter control for one parameter of a sound's or drum map's first effect. Its
// index is the parameter's place in the effect (0-13); the value texts of the value box
// and knob come from the current effect type, read afresh at every SetValue. The LED
// switch sits below its caption and keeps any value it is given. It ignores the wheel.
#include "controls/Parameter.h"
#include "model/Qnew_FXPD.h"

#include <functional>

class ParameterFX : public Parameter {
    Q_OBJECT
public:
    explicit ParameterFX(int index = 0, QWidget* parent = nullptr);

    // Stores and shows the caption; with redraw it also asks for a repaint.
    void SetCaption(const QString& text, bool redraw);

    // The sound parameter number this control edits (effect 1: 130 + index).
    virtual int parameterNumber() const { return Index + 130; }
    // The name of the effect type now in use (sound or, while DrumON, drum map).
    virtual QString effectTypeName() const;

    // Display text of effect parameter p at value v under the named effect type, from the
    // effect value tables; replaceable so tests can watch what is asked. Unset, or "" from
    // it, the value shows no text.
    static inline std::function<QString(const QString& typeName, int p, int v)> FXPD = Qnew::FXPD;

protected:
    QString valueText(int value) const override;
    bool answersWheel() const override { return false; }
    bool limitsSwitchToOne() const override { return false; }
    QPoint ledPlace() const override { return QPoint(30, 19); }
    bool onLed(int x) const override;
    QRect captionRoom() const override;
};

// The same for the second effect (parameters 146-159, type 144; drum map 304), which also
// knows the types 32 "5.1 DELAY" and 33 "5.1 D.CLK".
class ParameterFX2 : public ParameterFX {
    Q_OBJECT
public:
    explicit ParameterFX2(int index = 0, QWidget* parent = nullptr);

    int parameterNumber() const override { return Index + 146; }
    QString effectTypeName() const override;
};
