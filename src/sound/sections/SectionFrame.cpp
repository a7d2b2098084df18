/*
 * Turns a layout table (Design) into a live section panel. ItemsOf applies one copy's changes and
 * order. build creates one widget per item and wires its signals, and open gives lists, graph and
 * ranges their values before the first fill. Numbers are shifted per copy by NumberOf, and parc_,
 * lists_ and labels_ find widgets by that shifted number. Edits go to Q_Sound::Sound_Parameter
 * unless GONOT is set and the design does not allow it, while the fill reads Par_SND of the
 * current instrument and retakes the compare snapshot first.
 */
#include "sound/sections/SectionFrame.h"

#include <QFontDatabase>
#include <QPainter>
#include <algorithm>

#include "controls/BCGridSimple.h"
#include "controls/Envelop.h"
#include "controls/Parameter.h"
#include "controls/ParameterValues.h"
#include "controls/PopUP_Module.h"
#include "controls/RowStacking.h"
#include "model/Public_Properties_Module.h"
#include "sound/Q_Sound.h"
#include "ui/FitLabel.h"

using namespace Public_Properties_Module;

namespace Sections {

namespace {

// A value box that only its value menu edits: the wheel passes over it.
class MenuOnlyBox : public Parameter {
public:
    using Parameter::Parameter;

protected:
    // Returning false lets wheel turns pass over the box, so its value changes only through
    // ParC_ShowMenu and what the program stores.
    bool answersWheel() const override { return false; }
};

// Shared builder behind every row constructor; min and max keep the Item defaults 0..127 unless a
// constructor or caller chains range.
Item row(int n, Kind kind, const char* text, QRect place, int valueLabWidth)
{
    Item i;
    i.number = n;
    i.kind = kind;
    i.text = text;
    i.place = place;
    i.valueLabWidth = valueLabWidth;
    return i;
}

// The kinds that become Parameter controls; MenuBox belongs here because build makes it a
// MenuOnlyBox.
bool isParameter(Kind k)
{
    return k == Kind::ValueBox || k == Kind::Led || k == Kind::HSlider || k == Kind::Knob || k == Kind::VSlider
        || k == Kind::MenuBox;
}

// Colours openList gives a list after init_BUFF; until then build leaves every list colour black.
const QColor ListBack(0x00, 0x00, 0x00);
const QColor ListFore(0x80, 0xFF, 0xFF);
const QColor ListSel(0x00, 0x00, 0xA0);
const QColor ListGrid(0xC0, 0xC0, 0xC0);
// Text colour FitText gives the title and every label.
const QColor TitleColour(0xF4, 0xF4, 0xF4);

} // namespace

Item knob(int n, const char* caption, QRect place, int valueLabWidth)
{
    return row(n, Kind::Knob, caption, place, valueLabWidth);
}
Item vslider(int n, const char* caption, QRect place, int valueLabWidth)
{
    return row(n, Kind::VSlider, caption, place, valueLabWidth);
}
Item hslider(int n, const char* caption, QRect place, int valueLabWidth)
{
    return row(n, Kind::HSlider, caption, place, valueLabWidth);
}
Item led(int n, const char* caption, QRect place, int valueLabWidth)
{
    // An LED starts at 0..1; a chained range replaces it, as SoundDesign's Osc Sync does with
    // 0..127.
    return row(n, Kind::Led, caption, place, valueLabWidth).range(0, 1);
}
Item box(int n, const char* caption, QRect place, int valueLabWidth)
{
    // Starts at 0..0; a chained range, or vocabulary at open, sets the limits the box really uses.
    return row(n, Kind::ValueBox, caption, place, valueLabWidth).range(0, 0);
}
Item menuBox(int n, const char* caption, QRect place)
{
    return row(n, Kind::MenuBox, caption, place, 0).range(0, 0);
}
Item list(int n, const char* heading, QRect place)
{
    return row(n, Kind::List, heading, place, 0);
}
Item graph(QRect place)
{
    // Graph items never take a copy's changes in ItemOf, and build keeps the widget made from one
    // in env_.
    return row(0, Kind::Graph, "", place, 0);
}
Item label(int tag, const char* text, QRect place, int pointSize, bool bold)
{
    Item i = row(tag, Kind::Label, text, place, 0);
    i.textSize = pointSize;
    i.bold = bold;
    return i;
}

Change moved(int n, QRect place)
{
    Change c;
    c.number = n;
    c.place = place;
    return c;
}

Change renamed(int n, const char* text)
{
    Change c;
    c.number = n;
    c.text = text;
    return c;
}

Change hidden(int n, const char* text, std::optional<Kind> kind)
{
    Change c;
    c.number = n;
    c.text = text;
    c.kind = kind;
    c.hidden = true;
    return c;
}

// Changes match by first-copy number and are applied in list order, so a later change of the same
// field wins. A copy index outside the design returns the item unchanged.
Item ItemOf(const Design& design, int copy, const Item& item)
{
    Item out = item;
    if (copy < 0 || copy >= int(design.copies.size()))
        return out;
    for (const Change& c : design.copies[copy].changes) {
        if (c.number != item.number || item.kind == Kind::Graph)
            continue;
        if (c.place)
            out.place = *c.place;
        if (c.text)
            out.text = c.text;
        if (c.kind)
            out.kind = *c.kind;
    }
    return out;
}

std::vector<Item> ItemsOf(const Design& design, int copy)
{
    std::vector<Item> out;
    // With an order, controls come out in its sequence and any control it does not list is left
    // out: order {3, 1} over items 1, 2, 3 and a label gives 3, 1, label.
    const std::vector<int>* order = copy >= 0 && copy < int(design.copies.size()) ? &design.copies[copy].order : nullptr;
    if (order && !order->empty()) {
        // The listed controls in that order; labels and graph keep their place at the end.
        for (int n : *order)
            for (const Item& i : design.items)
                if (i.number == n && i.kind != Kind::Label && i.kind != Kind::Graph)
                    out.push_back(ItemOf(design, copy, i));
        for (const Item& i : design.items)
            if (i.kind == Kind::Label || i.kind == Kind::Graph)
                out.push_back(ItemOf(design, copy, i));
        return out;
    }
    for (const Item& i : design.items)
        out.push_back(ItemOf(design, copy, i));
    return out;
}

void FitText(QLabel* label, int pointSize, bool bold)
{
    // The point size asked for, made smaller until the text fits the label's box.
    QFont f = QFontDatabase::systemFont(QFontDatabase::GeneralFont);
    f.setBold(bold);
    // Points to pixels at 96 dpi, rounded: 14 pt gives (56 + 2) / 3 = 19 px, 12 pt gives 16 px.
    int px = (pointSize * 4 + 2) / 3;
    // Shrinks one pixel at a time; if nothing fits, the loop ends at 6 px and that size is used
    // anyway.
    for (; px > 6; --px) {
        f.setPixelSize(px);
        const QFontMetrics fm(f);
        if (fm.height() <= label->height() && fm.horizontalAdvance(label->text()) <= label->width())
            break;
    }
    f.setPixelSize(px);
    label->setFont(f);
    QPalette pal = label->palette();
    pal.setColor(QPalette::WindowText, TitleColour);
    label->setPalette(pal);
    label->setAlignment(Qt::AlignLeft | Qt::AlignVCenter);
}

// A copy index outside the design is clamped, so 5 on a three-copy design becomes 2.
SectionPanel::SectionPanel(const Design& design, int copy, QWidget* parent)
    : QWidget(parent), design_(design), copy_(std::clamp(copy, 0, int(design.copies.size()) - 1))
{
    setFocusPolicy(Qt::NoFocus);
    resize(design.size);
    // The snapshot covers the section shifted by this copy's offset: Osc 2, with offset 16,
    // snapshots 17..29.
    QList<int> section;
    for (int n : design.section)
        section << n + Offset();
    compare_ = SectionCompare(section);
    // Widgets are created here, but values and ranges wait for open, which the most derived
    // constructor calls once its overrides are in place.
    build();
}

SectionPanel::~SectionPanel() = default;

int SectionPanel::Offset() const
{
    return design_.copies[copy_].offset;
}

int SectionPanel::NumberOf(const Item& item) const
{
    if (item.kind == Kind::Label)
        return item.number;
    // Stepping items move by copy_ times step instead of the offset, so step 2 in copy 2 adds 4.
    // Labels keep their tag.
    return item.step ? item.number + copy_ * item.step : Number(item.number);
}

void SectionPanel::build()
{
    // listItems_ keeps pointers into items_, so items_ must not be rebuilt or resized after this.
    items_ = ItemsOf(design_, copy_);
    for (const Item& source : items_) {
        const int n = NumberOf(source);
        if (isParameter(source.kind)) {
            // A MenuBox gets the ValueBox look on a MenuOnlyBox; the other parameter kinds pass
            // their enum value as CntType.
            Parameter* c = source.kind == Kind::MenuBox ? new MenuOnlyBox(n, this) : new Parameter(n, this);
            c->setGeometry(source.place);
            c->CntType = source.kind == Kind::MenuBox ? Parameter::ValueBox : int(source.kind);
            c->Caption = QString::fromLatin1(source.text);
            c->ValueLabWidth = source.valueLabWidth;
            c->Min = source.min;
            c->Max = source.max;
            c->Open();
            // Both handlers capture the shifted number, so they act on this copy's parameter.
            connect(c, &Parameter::ValueChanged, this, [this, n] { qSv_Change(n); });
            connect(c, &Parameter::ShowMenu, this, [this, n] { ParC_ShowMenu(n); });
            parc_[n] = c;
            parcOrder_.emplace_back(n, c);
            // A hidden control stays in parc_ and parcOrder_, so it is still filled and routed,
            // only not visible.
            for (const Change& change : design_.copies[copy_].changes)
                if (change.hidden && change.number == source.number)
                    c->hide();
        } else if (source.kind == Kind::List) {
            auto* l = new BCGridSimple(this);
            l->setGeometry(source.place);
            l->Heading = QString::fromLatin1(source.text);
            l->RowHeight = 16;
            l->TextSize = source.textSize;
            l->HasGrid = false;
            // All black until openList sets the list colours during open.
            l->ColorBack = l->ColorSel = l->ColorFore = l->ColorGrid = Qt::black;
            if (source.tip)
                l->setToolTip(QString::fromLatin1(source.tip));
            connect(l, &BCGridSimple::ValueChanged, this, [this, n](int r) { qsl_ValueChanged(n, r); });
            lists_[n] = l;
            // The pointer refers into items_, which lives as long as the panel.
            listItems_.emplace_back(&source, l);
        } else if (source.kind == Kind::Graph) {
            env_ = new Envelop(this);
            env_->setGeometry(source.place);
            env_->NumberOfLines = 6;
            env_->HasGrid = true;
            env_->HasMidGrid = true;
            connect(env_, &Envelop::ValueChangedX, this, [this](int p, int v) { Env_ValueChangedX(p, v); });
            connect(env_, &Envelop::ValueChangedY, this, [this](int p, int v) { Env_ValueChangedY(p, v); });
        } else if (source.kind == Kind::Label) {
            auto* l = new FitLabel(QString::fromLatin1(source.text), this);
            l->setGeometry(source.place);
            FitText(l, source.textSize, source.bold);
            labels_[source.number] = l;
        }
    }
    const Copy& copy = design_.copies[copy_];
    auto* title = new FitLabel(QString::fromLatin1(copy.title), this);
    // The title sits at a fixed (12, 2), 15 px high; only its width comes from the copy.
    title->setGeometry(12, 2, copy.titleWidth, 15);
    FitText(title, 14, true);
    // Tag 1 is the title's, so a label item tagged 1 is replaced by the title in labels_.
    labels_[1] = title;
}

void SectionPanel::open()
{
    stackRowsTopDown(this);
    for (auto& [item, l] : listItems_)
        openList(l, *item);
    if (env_)
        openGraph(env_);
    Form_Activate();
    // The guard spans the range setting, as the one in Form_Activate spans the fill.
    GonotGuard quiet;
    for (const Item& i : items_)
        if (i.vocabularyRange)
            if (Parameter* c = ParC(NumberOf(i)))
                c->SetMinMax(SP_Min[c->Index], SP_Max[c->Index]);
}

void SectionPanel::openList(BCGridSimple* l, const Item& item)
{
    l->init_BUFF();
    l->ColorBack = ListBack;
    l->ColorFore = ListFore;
    l->ColorSel = ListSel;
    l->ColorGrid = ListGrid;
    const int n = NumberOf(item);
    // Rows come from the table first, else from SP_Max of the number plus one (SP_Max 3 gives 4
    // rows), else 0 for numbers outside SP_Max, then clamped to the grid's Capacity.
    const int rows = item.rows > 0 ? item.rows : (n >= 0 && n < int(SP_Max.size()) ? SP_Max[n] + 1 : 0);
    l->Rows = std::clamp(rows, 0, int(BCGridSimple::Capacity));
    // Row texts come from textRow when it is set, else from the list's own number.
    const int texts = item.textRow > 0 ? item.textRow : n;
    for (int i = 0; i < l->Rows; ++i)
        l->list[i] = ParameterValues::soundText(texts, i);
}

int SectionPanel::stored(int n)
{
    // CUR_INS is clamped into 0..Instruments-1, and a number outside that instrument's Par_SND
    // reads as 0.
    const int ins = std::clamp(CUR_INS, 0, Instruments - 1);
    return n >= 0 && n < int(Par_SND[ins].size()) ? Par_SND[ins][n] : 0;
}

Parameter* SectionPanel::ParC(int n)
{
    auto it = parc_.find(n);
    return it == parc_.end() ? nullptr : it->second;
}

BCGridSimple* SectionPanel::List(int n)
{
    auto it = lists_.find(n);
    return it == lists_.end() ? nullptr : it->second;
}

QLabel* SectionPanel::StaticText(int k) const
{
    auto it = labels_.find(k);
    return it == labels_.end() ? nullptr : it->second;
}

QList<int> SectionPanel::Numbers() const
{
    QList<int> out;
    for (const Item& i : items_)
        if (isParameter(i.kind) || i.kind == Kind::List)
            out << NumberOf(i);
    return out;
}

void SectionPanel::Form_Activate()
{
    // The snapshot is taken before the fill, so it holds the same values the panel is about to
    // show.
    compare_.Take();
    GonotGuard quiet;
    DisplayCNT();
}

void SectionPanel::DisplayCNT()
{
    // Lists are filled first, then controls in their creation order.
    for (auto& [item, l] : listItems_)
        l->SetValue(listValue(NumberOf(*item)));
    for (auto& [n, c] : parcOrder_)
        c->SetValue(shownValue(n, stored(n)));
}

void SectionPanel::ShowValue(int p, int v)
{
    // Numbers not on this panel are ignored; a list shows v as its row directly, without
    // listValue.
    if (Parameter* c = ParC(p))
        c->SetValue(shownValue(p, v));
    else if (BCGridSimple* l = List(p))
        l->SetValue(v);
}

void SectionPanel::RestCom_Click()
{
    // Swap returns false when the snapshot belonged to another instrument and was only retaken, so
    // the panel is refilled only after a real swap.
    if (compare_.Swap())
        DisplayCNT();
}

void SectionPanel::qSv_Change(int n)
{
    // While GONOT is set, a control's edit is dropped unless the design allows it.
    if (GONOT && !design_.editsWhileGonot)
        return;
    if (Parameter* c = ParC(n))
        Q_Sound::Sound_Parameter(n, c->Value);
}

void SectionPanel::qsl_ValueChanged(int n, int row)
{
    if (GONOT && !design_.listWhileGonot)
        return;
    // The clicked row is sent as the value of the list's own number.
    Q_Sound::Sound_Parameter(n, row);
}

void SectionPanel::ParC_ShowMenu(int n)
{
    // The menu call handles the choice; the panel only refreshes the box afterwards.
    PopUP_Module::ShowMenuPrg(n);
    // Whatever was chosen (or nothing), the box shows what is stored.
    if (Parameter* c = ParC(n))
        c->SetValue(shownValue(n, stored(n)));
}

void SectionPanel::paintEvent(QPaintEvent*)
{
    QPainter p(this);
    // Dark background with a light line along the bottom pixel row.
    p.fillRect(rect(), QColor::fromRgb(Background));
    p.setPen(QColor::fromRgb(BottomLine));
    p.drawLine(0, height() - 1, width() - 1, height() - 1);
}

} // namespace Sections
