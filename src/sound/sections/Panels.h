#pragma once
// The section panels of the sound editor page built on the shared frame: one class per
// design, the copy (Osc 1-3, Env 1-4, Filter 1-2, LFO 1-3) chosen when it is made.
#include "sound/sections/SectionFrame.h"

namespace Sections {

// The layout tables.
const Design& OscDesign();
const Design& AmpDesign();
const Design& SoundDesign();
const Design& GlideDesign();
const Design& EnvelopeDesign();
const Design& FilterDesign();
const Design& LfoDesign();

// Osc 1-3: parameters 1-13, 17-29, 33-45; the first is the octave, shown as its menu index.
class Cont_Osc final : public SectionPanel {
    Q_OBJECT
public:
    Cont_Osc(int copy, QWidget* parent);

protected:
    int shownValue(int n, int stored) const override;
};

// Amp: 121, 122, 124 on knobs, the modulation source 123 on a list.
class Cont_Amp final : public SectionPanel {
    Q_OBJECT
public:
    explicit Cont_Amp(QWidget* parent);
};

// Sound: 49, 57, 59, 244, and the voice mode (388) and unison (389) lists packed into 58.
class Cont_Snd final : public SectionPanel {
    Q_OBJECT
public:
    explicit Cont_Snd(QWidget* parent);
    // The packed 58 of the two lists' rows; a row outside a list counts as its last.
    int Packed();

protected:
    int listValue(int n) const override;
    void qsl_ValueChanged(int n, int row) override;
};

// Glide: on/off (53) and the glide mode list (56).
class Cont_Gld final : public SectionPanel {
    Q_OBJECT
public:
    explicit Cont_Gld(QWidget* parent);
    int CNTYPE = 0;
};

// Envelopes 1-4: packed mode and trigger b = 196 + 12k, seven knobs b+3..b+9 bound to the
// graph, the mode list (390 + 2k) and the trigger menu box (391 + 2k, hidden on the microQ).
class Cont_Env final : public SectionPanel {
    Q_OBJECT
public:
    // The longest envelope the graph shows whole: four times of 127 and two stretches of 80.
    static constexpr int LongestEnvelope = 4 * 127 + 2 * 80;

    Cont_Env(int copy, QWidget* parent);

    int Packed() const { return Number(196); }
    int ModeList() const { return 390 + 2 * CopyIndex(); }
    int Trigger() const { return 391 + 2 * CopyIndex(); }

    void DisplayCNT() override;
    void ShowValue(int p, int v) override;

protected:
    void openList(BCGridSimple* list, const Item& item) override;
    void openGraph(Envelop* graph) override;
    int shownValue(int n, int stored) const override;
    int listValue(int n) const override;
    void qSv_Change(int n) override;
    void qsl_ValueChanged(int n, int row) override;
    void Env_ValueChangedX(int point, int value) override;
    void Env_ValueChangedY(int point, int value) override;

private:
    // Moves the graph after parameter n took v.
    void moveGraph(int n, int v);
    // A point of the graph dragged to a new value of parameter n.
    void graphEdit(int n, int value);
};

// Filter 1-2: parameters 77-95, 97-115.
class Cont_Flt final : public SectionPanel {
    Q_OBJECT
public:
    Cont_Flt(int copy, QWidget* parent);
};

// LFO 1-3: parameters 160-170, 172-182, 184-194.
class Cont_Lfo final : public SectionPanel {
    Q_OBJECT
public:
    Cont_Lfo(int copy, QWidget* parent);
    int ParCor = 0;
};

} // namespace Sections
