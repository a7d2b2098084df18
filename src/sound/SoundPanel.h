#pragma once
// What every view of sound parameters offers the routing: the twenty section panels of the
// sound editor page, the panels of the modifiers, slot matrix and arpeggiator windows, and
// the sound map. A view implements the entry points it has; the defaults mean "this view
// has no such control", which the routing takes as nothing to show.
//
// Every entry point shows a value from code and must not raise a value-changed event, so
// a refresh never routes the parameter again.
class Parameter;
class ParameterFX;
class BCGridSimple;
class SliderBar;
class QWidget;

class SoundPanel {
public:
    virtual ~SoundPanel() = default;

    // Copies the section's parameters of CUR_INS from Par_SND into Rpar_SND, then fills the
    // controls (DisplayCNT) with GONOT set; sends nothing.
    virtual void Form_Activate() = 0;
    // Fills the controls from Par_SND for CUR_INS.
    virtual void DisplayCNT() = 0;

    // The value control of sound parameter p (panels and tool windows), or nullptr.
    virtual Parameter* ParC(int) { return nullptr; }
    // The value lists by their number: Sound panel 388 "Mode:" and 389 "Unison:", Amp
    // panel 123 "Modulation".
    virtual BCGridSimple* List(int) { return nullptr; }
    // Shows one value of the section where no single control stands for it (the envelope
    // graph's points, the packed mode and trigger byte): parameter p now holds v.
    virtual void ShowValue(int /*p*/, int /*v*/) {}

    // Effects panel: rebuild the knob page of effect 1 / effect 2 for a type, and the
    // fourteen knobs of each effect (0-13).
    virtual void FX_Type1(int) {}
    virtual void Fx_type2(int) {}
    virtual ParameterFX* ParFX(int) { return nullptr; }
    virtual ParameterFX* ParFX2(int) { return nullptr; }

    // Arpeggiator panel: the preset pattern on the step lamps, the pattern-length bar, the
    // four step bar controls and the glide lamp of one step.
    virtual void PATTERN_TYPE(int) {}
    virtual QWidget* Patlen() { return nullptr; }
    virtual SliderBar* StepS() { return nullptr; }
    virtual SliderBar* StepL() { return nullptr; }
    virtual SliderBar* StepT() { return nullptr; }
    virtual SliderBar* StepA() { return nullptr; }
    virtual void Aggg(int /*step*/, bool /*lit*/) {}

    // Sound map: draw a value box (a parameter without a box is accepted and shows
    // nothing), and copy envelope thumbnail k into the map; redraw also repaints at once.
    virtual void qSp_draw(int /*p*/, int /*v*/, bool /*redraw*/) {}
    virtual void PaintEnv(int /*k*/, bool /*redraw*/) {}
};
