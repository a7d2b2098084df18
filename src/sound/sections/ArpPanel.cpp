/*
 * Builds the arpeggiator panel from one static table of controls and keeps its widgets showing one
 * record: the sound of CUR_INS, or the drum map's block at number + 8. Edits from settings, step
 * bars and glide lamps leave only through route. Values come back through the single notifier
 * connection that follow makes, and showValue draws them while Cont_Arp_ON is set. Each activation
 * of the CNT_ARP window takes a snapshot and refills the panel, and Restore/Compare swaps that
 * snapshot in. The Win functions keep one window, tracked by a QPointer that nulls when the window
 * is deleted.
 */
#include "sound/sections/ArpPanel.h"

#include <QCloseEvent>
#include <QKeyEvent>
#include <QMouseEvent>
#include <QPainter>
#include <algorithm>

#include "controls/Parameter.h"
#include "controls/PopUP_Module.h"
#include "controls/RowStacking.h"
#include "controls/SliderBar.h"
#include "drum/Drum_Module.h"
#include "midi/SysexViews.h"
#include "model/Public_Properties_Module.h"
#include "sound/PanelRegistry.h"
#include "sound/Q_Sound.h"
#include "sound/SNDdsp.h"
#include "sound/sections/SectionCopy.h"
#include "sound/sections/SectionFrame.h"
#include "ui/FitLabel.h"
#include "ui/SingleWindows.h"
#include "ui/ToolWindowKeys.h"
#include "ui/pictures/Pictures.h"

using namespace Public_Properties_Module;

namespace Sections {

namespace Arp {
namespace {
// Builds a Setting row: `field` becomes the value label width, and lo/hi become the range unless
// vocabulary() marks the row.
Control setting(int p, const char* caption, int look, QRect place, int lo, int hi, int field)
{
    return {Kind::Setting, p, caption, place, look, field, lo, hi};
}
// Marks a setting whose range build() takes from SP_Min/SP_Max of its parameter when the panel is
// made, so the lo/hi written in the table are not used.
Control vocabulary(Control c)
{
    c.vocabularyRange = true;
    return c;
}
// Lamp i of a row stands at 254 + 30 i; the last one a pixel further right.
QRect lampPlace(int i, int top)
{
    // Example: lamp 3 sits at x 344 and lamp 14 at 674, so lamp 15 would fall at 704 but is placed
    // at 705.
    return {i == 15 ? 705 : 254 + 30 * i, top, 19, 12};
}
constexpr int Box = Parameter::ValueBox;
constexpr int Switch = Parameter::LedSwitch;
constexpr int Slider = Parameter::HSlider;

// Cont_Arp::build creates widgets in this order, so later ones stack over earlier ones and tab
// order follows it. The table holds 16 pattern lamps, 5 captions, 16 settings, 4 step rows, 16
// glide lamps and the length bar, 58 in all.
std::vector<Control> build()
{
    std::vector<Control> t;
    // Lamps are added from step 15 down to step 0, right to left.
    for (int i = 15; i >= 0; --i)
        t.push_back({Kind::PatternLamp, i, "", lampPlace(i, 15)});
    t.push_back({Kind::Caption, 17, "Timing", {254, 313, 50, 14}});
    t.push_back({Kind::Caption, 16, "Step Length", {254, 180, 96, 14}});
    t.push_back({Kind::Caption, 15, "Accent", {254, 447, 50, 14}});
    t.push_back({Kind::Caption, 14, "Glide", {169, 580, 31, 14}});
    t.push_back({Kind::Caption, 11, "Step", {254, 49, 50, 14}});
    t.push_back(setting(316, "Length", Slider, {13, 79, 202, 34}, 0, 127, 50));
    t.push_back(setting(320, "Vel Mode", Slider, {13, 185, 202, 34}, 0, 2, 80));
    t.push_back(vocabulary(setting(319, "Sort Order", Slider, {13, 217, 202, 34}, 0, 2, 80)));
    t.push_back(setting(314, "Max Notes", Slider, {13, 326, 133, 34}, 0, 15, 35));
    t.push_back(setting(317, "Octave Range", Slider, {13, 358, 133, 34}, 0, 9, 35));
    // Step rows carry their CapIndex in `index`, and the panel files each one as row CapIndex - 1,
    // so 1 is the step row and 4 the accent row.
    t.push_back({Kind::Steps, 1, "", {235, 64, 498, 116}});
    t.push_back({Kind::Steps, 2, "", {235, 196, 498, 116}});
    t.push_back({Kind::Steps, 3, "", {236, 329, 498, 116}});
    t.push_back({Kind::Steps, 4, "", {235, 462, 498, 116}});
    t.push_back(vocabulary(setting(312, "Arp Mode", Box, {13, 15, 115, 34}, 0, 127, 35)));
    t.push_back(vocabulary(setting(318, "Direction", Box, {13, 47, 115, 34}, 0, 127, 35)));
    t.push_back(vocabulary(setting(321, "T.Factor", Slider, {13, 111, 202, 34}, 0, 127, 42)));
    t.push_back(setting(313, "Pattern Type", Slider, {13, 145, 202, 34}, 0, 16, 42));
    t.push_back(setting(315, "Clock", Slider, {13, 292, 202, 34}, 0, 127, 50));
    t.push_back(setting(327, "Tempo", Slider, {13, 251, 202, 34}, 0, 127, 60));
    t.push_back(setting(323, "Pattern Reset ", Switch, {13, 450, 144, 17}, 0, 1, 35));
    t.push_back(setting(322, "Same Note Overlap", Switch, {13, 467, 144, 17}, 0, 1, 35));
    t.push_back(setting(324, "Pattern Length", Slider, {13, 412, 202, 34}, 0, 15, 42));
    for (int i = 15; i >= 0; --i)
        t.push_back({Kind::GlideLamp, i, "", lampPlace(i, 582)});
    t.push_back({Kind::LengthBar, 0, "", {249, 38, 100, 8}});
    t.push_back(setting(325, "Sequence Pattern", Box, {13, 488, 202, 34}, 0, 1, 42));
    t.push_back(setting(326, "", Slider, {13, 520, 202, 34}, 0, 100, 42));
    return t;
}
} // namespace

const std::vector<Control>& Layout()
{
    // Built on the first call and shared after that.
    static const std::vector<Control> table = build();
    return table;
}

float PatternMask(int type)
{
    // Types 0 and 1, and anything above 16, give mask 0, and LitSteps turns that into no lit lamp.
    return type >= 2 && type <= 16 ? PAT_VAL[type - 1] : 0.0f;
}

std::array<bool, 16> LitSteps(float mask)
{
    std::array<bool, 16> lit{};
    float r = mask;
    // Reads the mask greedily from the top. Lamp k (15 down to 1) is lit when the remainder
    // exceeds 2^k - 1, and 2^k is then taken off; lamp 0 is lit by any remainder above 0. Example:
    // mask 5 lights lamp 2 (5 > 3, leaving 1), not lamp 1 (1 > 1 fails), and lamp 0 (1 > 0).
    for (int k = 15; k >= 1; --k) {
        const float bit = float(1 << k);
        lit[k] = r > bit - 1;
        if (lit[k])
            r -= bit;
    }
    lit[0] = r > 0;
    return lit;
}
} // namespace Arp

namespace {
// The pattern-length bar: amber, black border, rounded corners.
class LengthBar : public QWidget {
public:
    using QWidget::QWidget;

protected:
    void paintEvent(QPaintEvent*) override
    {
        QPainter p(this);
        p.setPen(Qt::black);
        p.setBrush(QColor(0xDD, 0xB3, 0x22));
        // The half-pixel offset and the one-pixel shrink keep the border line inside the widget.
        p.drawRoundedRect(QRectF(0.5, 0.5, width() - 1, height() - 1), 1, 1);
    }
};

const QColor CaptionColour(0xF5, 0xF5, 0xF5);
} // namespace

// ---- glide lamp -------------------------------------------------------------------------

GlideLamp::GlideLamp(int step, QWidget* parent)
    : QWidget(parent), Index(step)
{
    // Clicking a lamp never takes keyboard focus from the window.
    setFocusPolicy(Qt::NoFocus);
}

void GlideLamp::SetLit(bool lit)
{
    lit_ = lit;
    update();
}

void GlideLamp::mousePressEvent(QMouseEvent* event)
{
    // Only the left button reports. The lamp does not change its own state; the panel decides it.
    if (event->button() == Qt::LeftButton)
        emit MouseDown(Index);
}

void GlideLamp::paintEvent(QPaintEvent*)
{
    QPainter p(this);
    // The picture is scaled to the lamp's current size: IledY1 when lit, IledY0 when dark.
    p.drawPixmap(0, 0, Pictures::get(lit_ ? QStringLiteral("IledY1.bmp") : QStringLiteral("IledY0.bmp"), size()));
}

// ---- panel ------------------------------------------------------------------------------

namespace {
// Lists the block's 52 numbers, 312-363, moved up by DrumOffset for the drum map (320-371).
QList<int> block(bool drum)
{
    QList<int> numbers;
    const int offset = drum ? Arp::DrumOffset : 0;
    for (int p = Arp::First; p <= Arp::Last; ++p)
        numbers << p + offset;
    return numbers;
}
} // namespace

Cont_Arp::Cont_Arp(QWidget* parent, bool drum)
    : QWidget(parent), drum_(drum), compare_(block(false))
{
    setFocusPolicy(Qt::NoFocus);
    resize(744, 604);
    // Widgets are built before the panel is registered or connected to a notifier, because
    // showValue dereferences rows_ and patlen_.
    build();
    PanelRegistry::Register(PanelRegistry::ARP, this);
    follow();
    Drum_Module::ArpShowsDrumMap = drum;
}

Cont_Arp::~Cont_Arp()
{
    PanelRegistry::Unregister(PanelRegistry::ARP, this);
    if (drum_)
        Drum_Module::ArpShowsDrumMap = false;
}

bool Cont_Arp::SetDrum(bool drum)
{
    // The flag is set even when the record is unchanged. Only a real change reconnects and returns
    // true.
    Drum_Module::ArpShowsDrumMap = drum;
    if (drum == drum_)
        return false;
    drum_ = drum;
    follow();
    return true;
}

void Cont_Arp::follow()
{
    // Drops the previous connection first, so the panel follows exactly one notifier.
    disconnect(following_);
    // The window's open flag: a closed window waiting for its deletion shows nothing more.
    if (drum_) {
        // Drum numbers arrive shifted by DrumOffset and are moved back down to the sound numbers
        // that showValue knows; for example, 321 becomes 313.
        following_ = connect(&Drum_Module::Notifier(), &Drum_Module::DrumSignals::arpChanged, this, [this](int p, int v) {
            if (Cont_Arp_ON)
                showValue(p - Arp::DrumOffset, v);
        });
    } else {
        following_ = connect(&Q_Sound::Notifier(), &Q_Sound::SoundSignals::parameterChanged, this,
                             [this](int instrument, int p, int v) {
                                 // Changes to the sounds of other instruments are ignored.
                                 if (Cont_Arp_ON && instrument == CUR_INS)
                                     showValue(p, v);
                             });
    }
}

void Cont_Arp::showValue(int p, int v)
{
    // The pattern type also relights the pattern lamps, so it goes through PATTERN_TYPE rather
    // than the plain setting path.
    if (p == 313) {
        PATTERN_TYPE(v);
    } else if (p >= Arp::First && p <= 327) {
        if (Parameter* c = ParC(p))
            c->SetValue(v);
        // The length bar grows by one 30-pixel lamp pitch per step: value 15 (16 steps) gives 480
        // pixels.
        if (p == 324)
            patlen_->resize((v + 1) * 30, patlen_->height());
    } else if (p >= 328 && p <= 343) {
        // Packed as accent + 8 glide + 16 step. Example: 43 unpacks to accent 3, glide 1 (43 / 8 =
        // 5, which is odd) and step 2.
        const int i = p - 328;
        ARP_AC[i] = v % 8;
        ARP_GT[i] = (v / 8) % 2;
        ARP_ST[i] = v / 16;
        rows_[3]->SetValue(i, ARP_AC[i]);
        rows_[0]->SetValue(i, ARP_ST[i]);
        Aggg(i, ARP_GT[i] == 1);
    } else if (p >= 344 && p <= 359) {
        // Packed as timing + 16 length; the 8 bit is not read. Example: 69 gives timing 5 and
        // length 4.
        const int i = p - 344;
        ARP_TM[i] = v % 8;
        ARP_LN[i] = v / 16;
        rows_[1]->SetValue(i, ARP_LN[i]);
        rows_[2]->SetValue(i, ARP_TM[i]);
    }
}

void Cont_Arp::build()
{
    // Creates one widget per table row, in table order, and files each kind where the accessors
    // and showValue look for it.
    for (const Arp::Control& c : Arp::Layout()) {
        switch (c.kind) {
        case Arp::Kind::PatternLamp: {
            auto* l = new QLabel(this);
            l->setGeometry(c.place);
            l->setPixmap(Pictures::get(QStringLiteral("IledGx0.bmp"), c.place.size()));
            patI_[c.index] = l;
            break;
        }
        case Arp::Kind::Caption: {
            auto* l = new FitLabel(QString::fromLatin1(c.text), this);
            l->setGeometry(c.place);
            FitText(l, 12, false);
            QPalette pal = l->palette();
            pal.setColor(QPalette::WindowText, CaptionColour);
            l->setPalette(pal);
            captions_[c.index] = l;
            break;
        }
        case Arp::Kind::Setting: {
            auto* s = new Parameter(c.index, this);
            s->setGeometry(c.place);
            s->CntType = c.look;
            s->Caption = QString::fromLatin1(c.text);
            s->ValueLabWidth = c.valueLabWidth;
            // Vocabulary rows take their range from the parameter's SP_Min/SP_Max entries.
            s->Min = c.vocabularyRange ? SP_Min[c.index] : c.min;
            s->Max = c.vocabularyRange ? SP_Max[c.index] : c.max;
            s->Open();
            const int p = c.index;
            // Each setting reports with its own parameter number captured, so the slots need no
            // sender lookup.
            connect(s, &Parameter::ValueChanged, this, [this, p] { ParC_ValueChanged(p); });
            connect(s, &Parameter::ShowMenu, this, [this, p] { ParC_ShowMenu(p); });
            parc_[p] = s;
            break;
        }
        case Arp::Kind::Steps: {
            auto* bars = new SliderBar(this);
            bars->setGeometry(c.place);
            bars->Min = 0;
            bars->Max = 7;
            bars->Mode = 0;
            bars->CapIndex = c.index;
            bars->Open();
            // The row index is CapIndex - 1: 0 step, 1 length, 2 timing, 3 accent. StepChanged and
            // showValue use the same order.
            const int row = c.index - 1;
            connect(bars, &SliderBar::ValueChanged, this, [this, row](int i) { StepChanged(row, i); });
            rows_[row] = bars;
            break;
        }
        case Arp::Kind::GlideLamp: {
            auto* l = new GlideLamp(c.index, this);
            l->setGeometry(c.place);
            connect(l, &GlideLamp::MouseDown, this, [this](int i) { Aggg_MouseDown(i); });
            aggg_[c.index] = l;
            break;
        }
        case Arp::Kind::LengthBar:
            patlen_ = new LengthBar(this);
            patlen_->setGeometry(c.place);
            break;
        }
    }
    // The microQ has no sequence pattern, so its two settings are hidden, and DisplayCNT skips
    // filling them as well.
    if (Q_Synth == ModelMicroQ) {
        parc_[325]->hide();
        parc_[326]->hide();
    }
    stackRowsTopDown(this);
}

int Cont_Arp::stored(int p) const
{
    if (drum_)
        return Par_drm[p + Arp::DrumOffset];
    // CUR_INS is clamped so that an out-of-range instrument still indexes inside Par_SND.
    const int ins = std::clamp(CUR_INS, 0, Instruments - 1);
    return Par_SND[ins][p];
}

Parameter* Cont_Arp::ParC(int p)
{
    // Returns null for numbers that have no setting, for example the step numbers 328-359.
    auto it = parc_.find(p);
    return it == parc_.end() ? nullptr : it->second;
}

GlideLamp* Cont_Arp::AgggLamp(int step) const
{
    // Steps outside 0-15 give nullptr rather than indexing past the arrays.
    return step >= 0 && step < 16 ? aggg_[step] : nullptr;
}

QLabel* Cont_Arp::PatI(int step) const
{
    return step >= 0 && step < 16 ? patI_[step] : nullptr;
}

bool Cont_Arp::PatternLit(int step) const
{
    return step >= 0 && step < 16 && patLit_[step];
}

QLabel* Cont_Arp::qSd(int index) const
{
    auto it = captions_.find(index);
    return it == captions_.end() ? nullptr : it->second;
}

void Cont_Arp::Form_Activate()
{
    // For the drum map, the snapshot is its live block copied into Rpar_SND of the current
    // instrument under the drum numbers. For the sound, compare_ takes the snapshot.
    if (drum_) {
        const int ins = std::clamp(CUR_INS, 0, Instruments - 1);
        for (int j = Arp::First + Arp::DrumOffset; j <= Arp::Last + Arp::DrumOffset; ++j)
            Rpar_SND[ins][j] = Par_drm[j];
    } else {
        compare_.Take();
    }
    // The guard is held during the fill so that the SetValue calls it makes are not routed out as
    // edits; ParC_ValueChanged returns early while GONOT is set.
    GonotGuard quiet;
    DisplayCNT();
}

void Cont_Arp::DisplayCNT()
{
    // Settings 312-324 go straight to their controls. The lamps for 313 are redrawn by the
    // PATTERN_TYPE call at the end.
    for (int p = 312; p <= 324; ++p)
        if (Parameter* c = ParC(p))
            c->SetValue(stored(p));
    patlen_->resize((stored(324) + 1) * 30, patlen_->height());
    // The microQ has no sequence pattern; on the Q it is shown like every other setting.
    const int last = Q_Synth == ModelMicroQ ? 324 : 326;
    for (int p = 325; p <= last; ++p)
        ParC(p)->SetValue(stored(p));
    // Tempo (327) is filled on both models.
    ParC(327)->SetValue(stored(327));
    // The step parameters go through showValue, which unpacks them into ARP_* and into the rows
    // and lamps.
    for (int j = 0; j < 16; ++j) {
        showValue(328 + j, stored(328 + j));
        showValue(344 + j, stored(344 + j));
    }
    PATTERN_TYPE(stored(313));
}

void Cont_Arp::ResetAll()
{
    if (!drum_) {
        // compare_ exchanges the sound's block, and the panel is refilled only when Swap reports
        // true.
        if (compare_.Swap())
            DisplayCNT();
        return;
    }
    // The drum map's block is swapped with the snapshot under its own numbers, and the map
    // goes out once.
    const int ins = std::clamp(CUR_INS, 0, Instruments - 1);
    QList<Drum_Module::Change> changes;
    // Each number is exchanged. Example: a live 10 against a snapshot 20 queues {j, 20} and leaves
    // 10 in the snapshot, so a second press swaps back. Equal values queue nothing.
    for (int j = Arp::First + Arp::DrumOffset; j <= Arp::Last + Arp::DrumOffset; ++j) {
        const int live = Par_drm[j];
        if (live != Rpar_SND[ins][j])
            changes.append({j, Rpar_SND[ins][j]});
        Rpar_SND[ins][j] = live;
    }
    // All queued changes go to Drum_Module in a single call.
    Drum_Module::Drum_Parameters(changes);
    DisplayCNT();
}

void Cont_Arp::PATTERN_TYPE(int n)
{
    if (Parameter* c = ParC(313))
        c->SetValue(n);
    PatPreset(Arp::PatternMask(n));
}

void Cont_Arp::PatPreset(float mask)
{
    // Keeps the lit steps for PatternLit, then redraws all 16 pattern lamps from the mask.
    patLit_ = Arp::LitSteps(mask);
    for (int k = 15; k >= 0; --k)
        patI_[k]->setPixmap(Pictures::get(patLit_[k] ? QStringLiteral("IledGx1.bmp") : QStringLiteral("IledGx0.bmp"),
                                          patI_[k]->size()));
}

void Cont_Arp::Aggg(int step, bool lit)
{
    if (GlideLamp* l = AgggLamp(step))
        l->SetLit(lit);
}

void Cont_Arp::route(int p, int v)
{
    if (drum_) {
        // The drum map is stored and sent whole; its routing shows the value here.
        Drum_Module::Drum_Parameter(p + Arp::DrumOffset, v);
        return;
    }
    Q_Sound::Sound_Parameter(p, v);
}

void Cont_Arp::ParC_ValueChanged(int p)
{
    // Values set while GONOT is set, as during DisplayCNT, are not routed.
    if (GONOT)
        return;
    if (Parameter* c = ParC(p))
        route(p, c->Value);
}

void Cont_Arp::ParC_ShowMenu(int p)
{
    // On the drum map the menu runs in drum mode, so the choice lands in the drum map.
    const bool drumMode = DrumON;
    if (drum_)
        DrumON = true;
    PopUP_Module::ShowMenuPrg(p);
    // Restores the caller's DrumON, then resets the control to the stored value, so it shows
    // whatever the menu's choice left in the record.
    DrumON = drumMode;
    if (Parameter* c = ParC(p))
        c->SetValue(stored(p));
}

void Cont_Arp::StepChanged(int row, int i)
{
    // Only step indexes 0-15 are handled.
    if (i < 0 || i > 15)
        return;
    const int v = rows_[row]->Value[i];
    switch (row) {
    case 0: ARP_ST[i] = v; break;
    case 1: ARP_LN[i] = v; break;
    case 2: ARP_TM[i] = v; break;
    default: ARP_AC[i] = v; break;
    }
    // Rows 0 (step) and 3 (accent) share one packed parameter with the glide bit, so the value is
    // rebuilt from all three fields. Example: step 2, glide 1 and accent 3 route 43 to 328 + i.
    if (row == 0 || row == 3)
        route(328 + i, ARP_AC[i] + 8 * ARP_GT[i] + 16 * ARP_ST[i]);
    else
        route(344 + i, ARP_TM[i] + 16 * ARP_LN[i]);
}

void Cont_Arp::Aggg_MouseDown(int i)
{
    // Flips the glide bit and sends the packed value. The lamp itself is redrawn by showValue, not
    // here.
    ARP_GT[i] = ARP_GT[i] == 0 ? 1 : 0;
    route(328 + i, ARP_AC[i] + 8 * ARP_GT[i] + 16 * ARP_ST[i]);
}

// ---- window -----------------------------------------------------------------------------

CNT_ARP::CNT_ARP(bool drum)
{
    // The window is deleted on close, which nulls arpInstance in Win.
    setAttribute(Qt::WA_DeleteOnClose);
    setWindowTitle(QStringLiteral("Untitled"));
    ToolWindowKeys::install(this);
    setFixedSize(752, 636);
    setWindowFlags(Qt::Window | Qt::WindowTitleHint | Qt::WindowCloseButtonHint | Qt::WindowMinimizeButtonHint);
    // Set before the panel exists, so its notifier handlers show values from the start.
    Cont_Arp_ON = true;
    arp_ = new Cont_Arp(this, drum);
    arp_->setGeometry(0, 0, 742, 607);
    compare_ = new QPushButton(QStringLiteral("Restore/Compare"), this);
    compare_->setGeometry(267, 605, 151, 22);
    select_ = new QPushButton(QStringLiteral("Select From Bank"), this);
    select_->setGeometry(434, 605, 151, 22);
    // Enabled once the section picker exists.
    select_->setEnabled(bool(PickSection));
    done_ = new QPushButton(QStringLiteral("Done"), this);
    done_->setGeometry(597, 605, 86, 22);
    done_->setDefault(true);
    // Tab order runs Restore/Compare, then Done, then Select From Bank.
    setTabOrder(compare_, done_);
    setTabOrder(done_, select_);
    connect(compare_, &QPushButton::clicked, this, [this] { arp_->ResetAll(); });
    connect(done_, &QPushButton::clicked, this, [this] { close(); });
    connect(select_, &QPushButton::clicked, this, [] {
        if (PickSection)
            PickSection(QStringLiteral("ARP"));
    });
}

CNT_ARP::~CNT_ARP()
{
    Cont_Arp_ON = false;
}

QString CNT_ARP::Title() const
{
    if (arp_->Drum())
        return QStringLiteral("Drum Map Arp");
    // A CNTYPE outside SndGroup falls back to group 0. The instrument number is shown one-based,
    // so CUR_INS 0 reads "Inst 1".
    const int group = CNTYPE >= 0 && CNTYPE < int(SndGroup.size()) ? CNTYPE : 0;
    return SndGroup[group] + QStringLiteral(" (Inst ") + QString::number(CUR_INS + 1) + QLatin1Char(')');
}

void CNT_ARP::Activate()
{
    setWindowTitle(Title());
    select_->setEnabled(bool(PickSection));
    arp_->Form_Activate();
}

void CNT_ARP::changeEvent(QEvent* event)
{
    // Each time the window becomes active it retitles itself, takes a new snapshot and refills the
    // panel.
    if (event->type() == QEvent::ActivationChange && isActiveWindow())
        Activate();
    QWidget::changeEvent(event);
}

void CNT_ARP::closeEvent(QCloseEvent* event)
{
    // The flag is cleared at close as well as in the destructor, because deletion comes later and
    // the notifier handlers test the flag.
    Cont_Arp_ON = false;
    QWidget::closeEvent(event);
}

void CNT_ARP::keyPressEvent(QKeyEvent* event)
{
    // Keys that carry text are offered to PlayNoteON when it is set. The event is always ignored,
    // so it travels on to the parent.
    if (SNDdsp::PlayNoteON && !event->text().isEmpty())
        SNDdsp::PlayNoteON(event->text(), event->key());
    event->ignore();
}

void CNT_ARP::paintEvent(QPaintEvent*)
{
    QPainter p(this);
    p.fillRect(rect(), QColor::fromRgb(Background));
}

} // namespace Sections

namespace Win {
namespace {
// Nulls itself when the window is deleted, and CNT_ARPExists relies on that.
QPointer<Sections::CNT_ARP> arpInstance;
} // namespace

Sections::CNT_ARP& CNT_ARP()
{
    // A new window starts on the drum map when DrumON is set.
    return SingleWindows::get(arpInstance, [] { return new Sections::CNT_ARP(DrumON); });
}

void ShowArp(int number)
{
    // Read before CNT_ARP() may create the window.
    const bool existed = CNT_ARPExists();
    Sections::CNT_ARP& w = CNT_ARP();
    w.CNTYPE = number;
    // SetDrum reports whether the panel changed record. That result and `existed` decide the
    // explicit Activate below.
    const bool switched = w.ARP()->SetDrum(DrumON);
    w.show();
    w.raise();
    w.activateWindow();
    // A window that is already active gets no activation from this: it takes the new
    // record itself.
    if (existed && switched && w.isActiveWindow())
        w.Activate();
}

bool CNT_ARPExists()
{
    return !arpInstance.isNull();
}

void hideArp()
{
    if (arpInstance)
        arpInstance->hide();
}

} // namespace Win
