#pragma once
// The section panels of the sound editor page built on the shared frame: one class per
// design, the copy (Osc 1-3, Env 1-4, Filter 1-2, LFO 1-3) chosen when it is made.
#include <array>

#include "sound/sections/SectionFrame.h"

class ButtonClassSilver;
class ParameterFX;

namespace Sections {

// The layout tables.
const Design& OscDesign();
const Design& AmpDesign();
const Design& SoundDesign();
const Design& GlideDesign();
const Design& EnvelopeDesign();
const Design& FilterDesign();
const Design& LfoDesign();
const Design& PitchModDesign();
const Design& RoutingDesign();
const Design& MixerDesign();
const Design& HornDesign();
const Design& EffectsDesign();
const Design& SlotMatrixDesign();
const Design& ModifiersDesign();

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

// Pitch mod: source list 50 and amount knob 51; 52 is only in the snapshot.
class Cont_Phm final : public SectionPanel {
    Q_OBJECT
public:
    explicit Cont_Phm(QWidget* parent);
};

// Routing: 117 on a knob (Q) or a box a click switches between parallel and serial
// (microQ); the select list 118.
class Cont_Rte final : public SectionPanel {
    Q_OBJECT
public:
    explicit Cont_Rte(QWidget* parent);

protected:
    void ParC_ShowMenu(int n) override;
};

// Mixer: level and balance of the five sources (61-68, 71, 72), the two noise/external
// selectors 75 and 76 on their menus.
class Cont_Mix final : public SectionPanel {
    Q_OBJECT
public:
    explicit Cont_Mix(QWidget* parent);
};

// HP horn: mode 125 and bank 126 on their menus, patch 127 on a slider.
class Cont_Xpm final : public SectionPanel {
    Q_OBJECT
public:
    explicit Cont_Xpm(QWidget* parent);
};

// One knob of an effect page: its place k (0-13), caption, look (Parameter::Look), highest
// value and value-box width; a knob that only gets its caption is not shown.
struct EffectKnob {
    int k = 0;
    const char* caption = "";
    int kind = 3;
    int max = 127;
    int width = 35;
    bool shown = true;
};

// The page of an effect type for effect 1 or 2 (slot 1 or 2), found by the type's name;
// nullptr for a name without a page ("BYPASS" included: it shows no knob).
const std::vector<EffectKnob>* EffectPage(int slot, const QString& typeName);

// Effects: type box, amount slider and fourteen knobs per effect, the knobs following the
// type's page. Built while DrumON, it edits the drum map's effects (Par_drm 288-319) instead.
class Cont_fx final : public SectionPanel {
    Q_OBJECT
public:
    static constexpr int Knobs = 14;

    explicit Cont_fx(QWidget* parent);

    void Form_Activate() override;
    void DisplayCNT() override;
    void FX_Type1(int v) override;
    void Fx_type2(int v) override;
    ParameterFX* ParFX(int k) override;
    ParameterFX* ParFX2(int k) override;
    ButtonClassSilver* ButtonClassSilver1() const { return selectFrom_; }

protected:
    void qSv_Change(int n) override;
    void ParC_ShowMenu(int n) override;

private:
    using KnobRow = std::array<ParameterFX*, Knobs>;
    // Builds the page of type v on a slot's knobs, lowers stored values above a knob's
    // highest and shows them.
    void applyPage(int slot, int v);
    // The first sound parameter of a slot's knobs (130, 146).
    static int firstKnob(int slot) { return slot == 1 ? 130 : 146; }
    // The value of sound parameter n, from the drum map on a drum-mode page.
    int& value(int n) const;
    void route(int n, int v) const;
    void knobEdit(int slot, int k, bool toggle);

    KnobRow fx1_{};
    KnobRow fx2_{};
    ButtonClassSilver* selectFrom_ = nullptr;
    // Drum mode is taken when the page is built (DrumON): the effects window's page edits
    // the drum map and the sound editor's page the sound, whatever reaches either later.
    bool drum_ = false;
};

// The panels of the section windows: no title and no backdrop of their own (the window
// paints it). Compare swaps the section with its snapshot, reset gives every entry its
// starting value; both route what they change.
class WindowSection : public SectionPanel {
    Q_OBJECT
public:
    WindowSection(const Design& design, QWidget* parent);
    void ResetAll();

protected:
    void paintEvent(QPaintEvent*) override {}
    virtual int resetValue(int n) const = 0;
};

// Slot matrix: sixteen slots of source, destination and amount, 262-309.
class Cont_Slt final : public WindowSection {
    Q_OBJECT
public:
    explicit Cont_Slt(QWidget* parent);
    void RestoreaLL() { RestCom_Click(); }

protected:
    int resetValue(int n) const override { return (n - 262) % 3 == 2 ? 64 : 0; }
};

// Modifiers: four modifiers of two sources, operator and constant, 246-261.
class Cont_Mod final : public WindowSection {
    Q_OBJECT
public:
    explicit Cont_Mod(QWidget* parent);
    void RestoreAll() { RestCom_Click(); }

protected:
    int resetValue(int n) const override { return (n - 246) % 4 == 3 ? 64 : 0; }
};

} // namespace Sections
