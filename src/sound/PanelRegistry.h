#pragma once
// The open views of sound parameters, by the instance name the routing knows them by, and
// the makers of the views that come and go. A view is found only while its widget lives:
// a destroyed widget drops out by itself.
//
// Section panels join in two steps: their class implements SoundPanel, and one line in
// SectionPanels.cpp names its maker; the page then builds it in its place and the routing
// reaches it without any change of its own. Until a section has a maker, the page shows
// an empty panel in its place.
#include <QString>
#include <functional>

#include "sound/SoundPanel.h"

class QWidget;

namespace PanelRegistry {

// The views of a sound. The first twenty are the sound editor page's panels in the page's
// creation order; then the panels of the three section windows and the sound map. The page
// and the map are refreshed through here (SoundViews); the section windows' panels follow
// the sound's notifier themselves and are only looked up.
enum View : int {
    CN_osc0,
    CN_osc1,
    CN_osc2,
    CN_Lfo0,
    CN_Lfo2,
    CN_Lfo1,
    CN_Env0,
    CN_Env1,
    CN_Env2,
    CN_Env3,
    CN_Mix,
    CN_Flt1,
    CN_Flt0,
    CN_Gld,
    CN_Amp,
    CN_Snd,
    CN_Xpm,
    CN_Phm,
    CN_Rte,
    CN_FX,
    MM,    // modifiers window's panel (Cont_Mod)
    MAT,   // slot matrix window's panel (Cont_Slt)
    ARP,   // arpeggiator window's panel (Cont_Arp)
    InstE, // the main window's sound map
    ViewCount
};
constexpr int PagePanels = CN_FX + 1;

QString Name(View view);

// A view is a widget that also implements SoundPanel.
struct Made {
    QWidget* widget = nullptr;
    SoundPanel* panel = nullptr;
};

void Register(View view, QWidget* widget, SoundPanel* panel);
template <typename T>
void Register(View view, T* v)
{
    Register(view, v, v);
}
// Removes the view if it is still the one registered.
void Unregister(View view, const SoundPanel* panel);
// The live view, or nullptr.
SoundPanel* Find(View view);
QWidget* Widget(View view);

// Makers of the page's section panels. A maker set here (tests) wins over the built-in one
// of SectionPanels.cpp.
using Maker = std::function<Made(QWidget* parent)>;
template <typename T>
Maker MakerOf()
{
    return [](QWidget* parent) {
        auto* p = new T(parent);
        return Made{p, p};
    };
}
void SetMaker(View view, Maker maker);
Maker FindMaker(View view);
Maker BuiltInMaker(View view); // SectionPanels.cpp

// Section windows by their group number (23 modifiers, 27 slot matrix, 29 arpeggiator):
// the opener gets the window through its accessor, sets its CNTYPE to the number and
// shows it.
using Opener = std::function<void(int number)>;
void SetOpener(int number, Opener opener);
Opener FindOpener(int number);
Opener BuiltInOpener(int number); // SectionPanels.cpp

// Forgets every registration, maker and opener set here (tests).
void Reset();

} // namespace PanelRegistry
