/*
 * Builds the sound editor page from the sections table. For each slot it asks PanelRegistry for a
 * maker, and falls back to an EmptySection when there is none or the maker returns an incomplete
 * pair. It then parents, places and shows the widget, keeps it in panels_ and registers it. The
 * destructor unregisters every index. Form_Activate refreshes the panels in readingOrder rather
 * than in creation order. Place and Title answer from the same table without needing a page
 * instance.
 */
#include "sound/QSndC.h"

#include <QPainter>

#include "controls/TextLine.h"
#include "ui/FitText.h"

using PanelRegistry::View;

namespace {

// One section of the page: its view, its Latin-1 title and its rectangle in page coordinates.
struct Slot {
    View view;
    const char* title;
    QRect place;
};

// In creation order.
const Slot sections[PanelRegistry::PagePanels] = {
    {PanelRegistry::CN_osc0, "Osc 1", {0, 0, 316, 276}},
    {PanelRegistry::CN_osc1, "Osc 2", {319, 0, 316, 276}},
    {PanelRegistry::CN_osc2, "Osc 3", {638, 0, 316, 276}},
    {PanelRegistry::CN_Lfo0, "LFO 1", {0, 1456, 316, 200}},
    {PanelRegistry::CN_Lfo2, "LFO 3", {638, 1456, 316, 200}},
    {PanelRegistry::CN_Lfo1, "LFO 2", {319, 1456, 316, 200}},
    {PanelRegistry::CN_Env0, "Filter Env", {0, 574, 476, 270}},
    {PanelRegistry::CN_Env1, "Amp Env", {478, 574, 476, 270}},
    {PanelRegistry::CN_Env2, "Envelope 3", {0, 848, 476, 270}},
    {PanelRegistry::CN_Env3, "Envelope 4", {478, 848, 476, 270}},
    {PanelRegistry::CN_Mix, "Mixer", {0, 280, 450, 290}},
    {PanelRegistry::CN_Flt1, "Filter 2", {334, 1122, 330, 330}},
    {PanelRegistry::CN_Flt0, "Filter 1", {0, 1122, 330, 330}},
    {PanelRegistry::CN_Gld, "Glide", {807, 280, 147, 290}},
    {PanelRegistry::CN_Amp, "Amp", {453, 280, 200, 290}},
    {PanelRegistry::CN_Snd, "Sound", {656, 280, 147, 290}},
    {PanelRegistry::CN_Xpm, "HP Horn", {667, 1122, 141, 330}},
    {PanelRegistry::CN_Phm, "Pitch Mod", {812, 1122, 142, 330}},
    {PanelRegistry::CN_Rte, "Routing", {834, 1660, 120, 236}},
    {PanelRegistry::CN_FX, "Effect 1 / Effect 2", {0, 1660, 830, 236}},
};

// Reading order: row by row from the top, left to right.
const View readingOrder[PanelRegistry::PagePanels] = {
    PanelRegistry::CN_osc0, PanelRegistry::CN_osc1, PanelRegistry::CN_osc2, PanelRegistry::CN_Mix,
    PanelRegistry::CN_Amp,  PanelRegistry::CN_Snd,  PanelRegistry::CN_Gld,  PanelRegistry::CN_Env0,
    PanelRegistry::CN_Env1, PanelRegistry::CN_Env2, PanelRegistry::CN_Env3, PanelRegistry::CN_Flt0,
    PanelRegistry::CN_Flt1, PanelRegistry::CN_Xpm,  PanelRegistry::CN_Phm,  PanelRegistry::CN_Lfo0,
    PanelRegistry::CN_Lfo1, PanelRegistry::CN_Lfo2, PanelRegistry::CN_FX,   PanelRegistry::CN_Rte,
};

// Linear search of the twenty-entry table; a view that is not listed gives nullptr.
const Slot* slotOf(View view)
{
    for (const Slot& s : sections)
        if (s.view == view)
            return &s;
    return nullptr;
}

} // namespace

QSndC::QSndC(QWidget* parent)
    : QWidget(parent)
{
    resize(PageWidth, PageHeight);
    for (const Slot& s : sections) {
        PanelRegistry::Made made;
        // An empty maker leaves made default-constructed, so the check below replaces it.
        if (PanelRegistry::Maker make = PanelRegistry::FindMaker(s.view))
            made = make(this);
        // Either half missing counts as no panel, so panels_ never keeps a widget without its
        // panel or the reverse.
        if (!made.widget || !made.panel) {
            auto* empty = new EmptySection(QString::fromLatin1(s.title), this);
            // The placeholder is both the widget and the panel, since EmptySection derives from
            // QWidget and SoundPanel.
            made = {empty, empty};
        }
        // Reparenting here keeps the widget on the page even if a maker gave it another parent.
        made.widget->setParent(this);
        made.widget->setGeometry(s.place);
        made.widget->show();
        // panels_ is indexed by the view's value, so every view in sections must lie in 0 to
        // PagePanels-1.
        panels_[s.view] = made;
        PanelRegistry::Register(s.view, made.widget, made.panel);
    }
}

QSndC::~QSndC()
{
    for (int v = 0; v < PanelRegistry::PagePanels; ++v)
        PanelRegistry::Unregister(View(v), panels_[v].panel);
}

SoundPanel* QSndC::panel(View view) const
{
    // Out-of-range views give nullptr instead of reading past panels_; panelWidget below does the
    // same.
    return view >= 0 && view < PanelRegistry::PagePanels ? panels_[view].panel : nullptr;
}

QWidget* QSndC::panelWidget(View view) const
{
    return view >= 0 && view < PanelRegistry::PagePanels ? panels_[view].widget : nullptr;
}

void QSndC::Form_Activate()
{
    // The order differs from creation: for example LFO 3 is created before LFO 2 but refreshed
    // after it.
    for (View v : readingOrder)
        panels_[v].panel->Form_Activate();
}

QRect QSndC::Place(View view)
{
    const Slot* s = slotOf(view);
    return s ? s->place : QRect();
}

QString QSndC::Title(View view)
{
    const Slot* s = slotOf(view);
    return s ? QString::fromLatin1(s->title) : QString();
}

void QSndC::paintEvent(QPaintEvent*)
{
    QPainter p(this);
    // The near-black fill shows in the gaps between panels, for example 3 pixels between Osc 1
    // (ending at x 316) and Osc 2 (starting at x 319).
    p.fillRect(rect(), QColor(0x04, 0x04, 0x04));
}

EmptySection::EmptySection(const QString& title, QWidget* parent)
    : QWidget(parent), title_(title)
{
}

void EmptySection::paintEvent(QPaintEvent*)
{
    QPainter p(this);
    p.fillRect(rect(), QColor(0x22, 0x23, 0x24));
    p.setPen(QColor(0xE0, 0xE0, 0xE0));
    // A light rule along the bottom pixel row.
    p.drawLine(0, height() - 1, width() - 1, height() - 1);
    QFont f = font();
    f.setPixelSize(11);
    f.setBold(true);
    p.setFont(f);
    p.setPen(QColor(0x9A, 0x9C, 0xA0));
    // The title is fitted into the width less 10 pixels, left and bottom aligned.
    FitText::draw(p, baselineRoom(f, 8, 16, width() - 10), Qt::AlignLeft | Qt::AlignBottom, title_);
}
