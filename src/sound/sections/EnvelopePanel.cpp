// The four envelope sections: knobs and graph bound both ways, mode list and trigger menu
// editing their field of the packed mode byte.
#include "controls/BCGridSimple.h"
#include "controls/Envelop.h"
#include "controls/Parameter.h"
#include "model/Public_Properties_Module.h"
#include "sound/Q_Sound.h"
#include "sound/sections/Panels.h"

using namespace Public_Properties_Module;

namespace Sections {

namespace {
// The fixed stretch after a decay edited by hand, and after a fill.
constexpr int EditedStretch = 50;
constexpr int FilledStretch = 80;
} // namespace

const Design& EnvelopeDesign()
{
    static const Design d = [] {
        Design d;
        d.size = {476, 270};
        d.items = {
            knob(199, "Attack Tm", {100, 130, 68, 68}, 28).vocabulary(),
            knob(200, "Attack Lev", {134, 197, 68, 68}, 28).vocabulary(),
            knob(201, "Decay 1", {167, 130, 68, 68}, 28).vocabulary(),
            knob(202, "Sustain 1", {201, 197, 68, 68}, 28).vocabulary(),
            knob(203, "Decay 2", {234, 130, 68, 68}, 28).vocabulary(),
            knob(204, "Sustain 2", {268, 197, 68, 68}, 28).vocabulary(),
            knob(205, "Release", {301, 130, 68, 68}, 28).vocabulary(),
            menuBox(391, "Trigger", {379, 130, 91, 34}).stepping(2),
            list(390, "Mode", {6, 130, 90, 100}).rowsOf(0, 196).stepping(2),
            graph({6, 18, 464, 108}),
        };
        for (int n = 199; n <= 205; ++n)
            d.section.push_back(n);
        d.editsWhileGonot = true;
        d.listWhileGonot = true;
        // Envelope 3 sits a pixel lower with its levels 4 pixels further right, Envelope 4
        // has its levels 3 pixels further right.
        std::vector<Change> env3, env4;
        for (int n : {199, 201, 203, 205})
            env3.push_back(moved(n, {100 + 67 * ((n - 199) / 2), 131, 68, 68}));
        for (int i = 0; i < 3; ++i) {
            env3.push_back(moved(200 + 2 * i, {138 + 67 * i, 198, 68, 68}));
            env4.push_back(moved(200 + 2 * i, {137 + 67 * i, 197, 68, 68}));
        }
        env3.push_back(moved(391, {379, 131, 91, 34}));
        env3.push_back(moved(390, {6, 131, 90, 100}));
        d.copies = {
            {PanelRegistry::CN_Env0, "Filter Env", 83, 0, {}, {}},
            {PanelRegistry::CN_Env1, "Amp Env", 79, 12, {}, {}},
            {PanelRegistry::CN_Env2, "Envelope 3", 137, 24, env3, {}},
            {PanelRegistry::CN_Env3, "Envelope 4", 137, 36, env4, {}},
        };
        return d;
    }();
    return d;
}

Cont_Env::Cont_Env(int copy, QWidget* parent)
    : SectionPanel(EnvelopeDesign(), copy, parent)
{
    open();
    // The microQ has no trigger setting.
    if (Q_Synth == ModelMicroQ)
        if (Parameter* t = ParC(Trigger()))
            t->hide();
}

void Cont_Env::openList(BCGridSimple* list, const Item& item)
{
    // Every envelope's mode list has the rows of the first envelope's mode field.
    Item rows = item;
    rows.rows = SP_Max[ModeList()] + 1;
    SectionPanel::openList(list, rows);
}

void Cont_Env::openGraph(Envelop* graph)
{
    for (int p : {0, 3, 6})
        graph->SkipY[p] = true;
    for (int p : {0, 1, 2, 4, 6})
        graph->Box[p] = true;
    graph->MaxX = 127;
    graph->MinY = 0;
    graph->MaxY = 127;
    graph->Initialize();
    // Drawn narrower than a unit per pixel, so the longest envelope ends inside the graph.
    graph->ScaleX = float(double(graph->width() - 6) / LongestEnvelope);
}

int Cont_Env::shownValue(int n, int stored) const
{
    return n == Trigger() ? SectionPanel::stored(Packed()) / 32 : stored;
}

int Cont_Env::listValue(int) const
{
    return stored(Packed()) % 32;
}

void Cont_Env::DisplayCNT()
{
    const int packed = stored(Packed());
    const int row = 19 + CopyIndex();
    SNDParAdd[row][1] = packed / 32;
    SNDParAdd[row][0] = packed - 32 * SNDParAdd[row][1];
    SectionPanel::DisplayCNT();
    Envelop* g = Env();
    auto knob = [this](int first) { return ParC(Number(first))->Value; };
    g->SetValueX(1, knob(199), false);
    g->SetValueY(1, knob(200), false);
    g->SetValueX(2, knob(201), false);
    g->SetValueX(3, FilledStretch, false);
    g->SetValueY(2, knob(202), false);
    g->SetValueY(3, knob(202), false);
    g->SetValueX(4, knob(203), false);
    g->SetValueX(5, FilledStretch, false);
    g->SetValueY(4, knob(204), false);
    g->SetValueY(5, knob(204), false);
    g->SetValueX(6, knob(205), false);
    g->update();
}

void Cont_Env::ShowValue(int p, int v)
{
    if (p == Packed()) {
        if (BCGridSimple* l = List(ModeList()))
            l->SetValue(v % 32);
        if (Parameter* t = ParC(Trigger()))
            t->SetValue(v / 32);
        return;
    }
    if (Parameter* c = ParC(p); c && p != Trigger()) {
        c->SetValue(v);
        moveGraph(p, v);
    }
}

void Cont_Env::moveGraph(int n, int v)
{
    Envelop* g = Env();
    switch (n - Packed()) {
    case 3:
        g->SetValueX(1, v, true);
        break;
    case 4:
        g->SetValueY(1, v, true);
        break;
    case 5:
        g->SetValueX(2, v, true);
        g->SetValueX(3, EditedStretch, true);
        break;
    case 6:
        g->SetValueY(2, v, true);
        g->SetValueY(3, v, true);
        break;
    case 7:
        g->SetValueX(4, v, true);
        g->SetValueX(5, EditedStretch, true);
        break;
    case 8:
        g->SetValueY(4, v, true);
        g->SetValueY(5, v, true);
        break;
    case 9:
        g->SetValueX(6, v, true);
        break;
    default:
        break;
    }
}

void Cont_Env::qSv_Change(int n)
{
    Parameter* c = ParC(n);
    if (!c)
        return;
    const int v = c->Value;
    Q_Sound::Sound_Parameter(n, v);
    moveGraph(n, v);
}

void Cont_Env::qsl_ValueChanged(int, int row)
{
    const int v = stored(Packed());
    Q_Sound::Sound_Parameter(Packed(), 32 * (v / 32) + row);
}

// A dragged point sets its knob, which then routes like a turned one. By point: the
// parameter (as b + n) of its time and of its level.
void Cont_Env::Env_ValueChangedX(int point, int value)
{
    static constexpr int time[] = {0, 3, 5, 0, 7, 0, 9};
    if (point >= 1 && point <= 6 && time[point])
        graphEdit(Packed() + time[point], value);
}

void Cont_Env::Env_ValueChangedY(int point, int value)
{
    static constexpr int level[] = {0, 4, 6, 0, 8};
    if (point >= 1 && point <= 4 && level[point])
        graphEdit(Packed() + level[point], value);
}

void Cont_Env::graphEdit(int n, int value)
{
    ParC(n)->SetValue(value);
    qSv_Change(n);
}

} // namespace Sections
