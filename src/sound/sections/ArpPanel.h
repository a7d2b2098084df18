#pragma once
// The arpeggiator: its panel (sixteen settings, four rows of step bars, the pattern and
// glide lamps, the pattern-length bar) and the tool window that holds it.
//
// The panel is built from one table of its 58 controls in creation order. It keeps no
// values: edits go out through the routing (or, for a window opened for the drum map, to
// the drum map at number + 8) and come back from the notifier of the record it shows: the
// sound of the instrument being edited, or the drum map.
#include <QLabel>
#include <QPointer>
#include <QPushButton>
#include <QRect>
#include <QWidget>
#include <array>
#include <map>
#include <vector>

#include "sound/SoundPanel.h"
#include "sound/sections/SectionCompare.h"

class Parameter;
class SliderBar;

namespace Sections {

namespace Arp {
enum class Kind { PatternLamp, Caption, Setting, Steps, GlideLamp, LengthBar };

// One control of the panel. Settings: `index` is the parameter, `look` the Parameter look;
// step rows: `index` is the CapIndex (1 step, 2 length, 3 timing, 4 accent); lamps: the step.
struct Control {
    Kind kind;
    int index;
    const char* text;
    QRect place;
    int look = 0;
    int valueLabWidth = 0;
    int min = 0;
    int max = 0;
    bool vocabularyRange = false; // the control takes SP_Min..SP_Max when opened
};

// The 58 controls in creation (and tab) order.
const std::vector<Control>& Layout();

// The step mask the lamps show for a pattern type: types 2-16 (presets "1"-"15") show
// PAT_VAL entry type - 1; every other type none.
float PatternMask(int type);
// Whether lamp `step` (0-15) is lit for a mask, by the lamps' greedy reading of it.
std::array<bool, 16> LitSteps(float mask);

constexpr int First = 312;
constexpr int Last = 363;
constexpr int DrumOffset = 8;
} // namespace Arp

// A glide lamp: a picture that reports a left click.
class GlideLamp : public QWidget {
    Q_OBJECT
public:
    GlideLamp(int step, QWidget* parent);
    const int Index;
    bool Lit() const { return lit_; }
    void SetLit(bool lit);
signals:
    void MouseDown(int step);

protected:
    void mousePressEvent(QMouseEvent* event) override;
    void paintEvent(QPaintEvent* event) override;

private:
    bool lit_ = false;
};

class Cont_Arp final : public QWidget, public SoundPanel {
    Q_OBJECT
public:
    // drum: the panel edits the drum map's block (at number + 8) rather than the sound's.
    explicit Cont_Arp(QWidget* parent, bool drum = false);
    ~Cont_Arp() override;

    bool Drum() const { return drum_; }
    // Puts the panel on the drum map or the sound: from then on it follows that record's
    // changes only. True when it changed record.
    bool SetDrum(bool drum);

    // SoundPanel
    void Form_Activate() override;
    void DisplayCNT() override;
    Parameter* ParC(int p) override;
    void PATTERN_TYPE(int n) override;
    QWidget* Patlen() override { return patlen_; }
    SliderBar* StepS() override { return rows_[0]; }
    SliderBar* StepL() override { return rows_[1]; }
    SliderBar* StepT() override { return rows_[2]; }
    SliderBar* StepA() override { return rows_[3]; }
    void Aggg(int step, bool lit) override;

    // Swaps the block with its snapshot and shows it; the synth gets what changed.
    void ResetAll();
    void PatPreset(float mask);

    GlideLamp* AgggLamp(int step) const;
    QLabel* PatI(int step) const;
    bool PatternLit(int step) const;
    QLabel* qSd(int index) const;

private:
    void build();
    // Connects the panel to the notifier of the record it shows.
    void follow();
    // Shows a value of the block at its sound number (312-359); sends nothing.
    void showValue(int p, int v);
    int stored(int p) const;
    void route(int p, int v);
    void ParC_ValueChanged(int p);
    void ParC_ShowMenu(int p);
    void StepChanged(int row, int i);
    void Aggg_MouseDown(int i);

    bool drum_;
    QMetaObject::Connection following_;
    SectionCompare compare_;
    std::map<int, Parameter*> parc_;
    std::array<SliderBar*, 4> rows_{};
    std::array<QLabel*, 16> patI_{};
    std::array<bool, 16> patLit_{};
    std::array<GlideLamp*, 16> aggg_{};
    std::map<int, QLabel*> captions_;
    QWidget* patlen_ = nullptr;
};

// The arpeggiator window: the panel, "Restore/Compare", "Select From Bank" and "Done".
class CNT_ARP final : public QWidget {
    Q_OBJECT
public:
    static constexpr QRgb Background = 0x222324;

    explicit CNT_ARP(bool drum);
    ~CNT_ARP() override;

    int CNTYPE = 0;
    Cont_Arp* ARP() const { return arp_; }
    QPushButton* PushButton1() const { return compare_; }
    QPushButton* PushButton2() const { return done_; }
    QPushButton* PushButton3() const { return select_; }

    // The title an activation gives the window.
    QString Title() const;
    // What each activation does: the title, the snapshot and the fill.
    void Activate();

protected:
    void changeEvent(QEvent* event) override;
    void closeEvent(QCloseEvent* event) override;
    void keyPressEvent(QKeyEvent* event) override;
    void paintEvent(QPaintEvent* event) override;

private:
    Cont_Arp* arp_ = nullptr;
    QPushButton* compare_ = nullptr;
    QPushButton* done_ = nullptr;
    QPushButton* select_ = nullptr;
};

} // namespace Sections

namespace Win {
// The single arpeggiator window, created on first reference (on the drum map while DrumON
// is set).
Sections::CNT_ARP& CNT_ARP();
// Opens the window under section `number`, or brings it back, on the caller's record: the
// drum map while DrumON is set, else the sound being edited.
void ShowArp(int number);
bool CNT_ARPExists();
// A mode change hides the window; it stays open (Cont_Arp_ON) and keeps following changes.
void hideArp();
} // namespace Win
