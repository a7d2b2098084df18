/*
 * Keeps one slot per view holding a guarded widget pointer and its SoundPanel. It also holds
 * per-view makers and per-number openers, which win over the SectionPanels built-ins. Find treats
 * a slot whose widget was destroyed as empty. FindMaker and FindOpener fall back to the built-ins
 * when nothing usable is set.
 */
#include "sound/PanelRegistry.h"

#include <QPointer>
#include <QWidget>
#include <array>
#include <map>

namespace PanelRegistry {

namespace {
struct Entry {
    QPointer<QWidget> widget;
    SoundPanel* panel = nullptr;
};
std::array<Entry, ViewCount> views;
std::array<Maker, ViewCount> makers;
std::map<int, Opener> openers;

bool valid(View view)
{
    return view >= 0 && view < ViewCount;
}
} // namespace

QString Name(View view)
{
    static const char* const names[ViewCount] = {
        "CN_osc0", "CN_osc1", "CN_osc2", "CN_Lfo0", "CN_Lfo2", "CN_Lfo1", "CN_Env0", "CN_Env1",
        "CN_Env2", "CN_Env3", "CN_Mix",  "CN_Flt1", "CN_Flt0", "CN_Gld",  "CN_Amp",  "CN_Snd",
        "CN_Xpm",  "CN_Phm",  "CN_Rte",  "CN_FX",   "MM",      "MAT",     "ARP",     "InstE"};
    return valid(view) ? QString::fromLatin1(names[view]) : QString();
}

void Register(View view, QWidget* widget, SoundPanel* panel)
{
    if (!valid(view))
        return;
    // A null widget or panel empties the slot instead of storing half a view.
    views[view] = widget && panel ? Entry{widget, panel} : Entry{};
}

void Unregister(View view, const SoundPanel* panel)
{
    if (valid(view) && views[view].panel == panel)
        views[view] = Entry{};
}

SoundPanel* Find(View view)
{
    if (!valid(view))
        return nullptr;
    Entry& e = views[view];
    // QPointer turns null once the widget is destroyed, so the stale panel pointer is cleared here
    // instead of being returned.
    if (e.widget.isNull()) {
        e.panel = nullptr;
        return nullptr;
    }
    return e.panel;
}

QWidget* Widget(View view)
{
    return Find(view) ? views[view].widget.data() : nullptr;
}

void SetMaker(View view, Maker maker)
{
    if (valid(view))
        makers[view] = std::move(maker);
}

Maker FindMaker(View view)
{
    if (!valid(view))
        return {};
    return makers[view] ? makers[view] : BuiltInMaker(view);
}

void SetOpener(int number, Opener opener)
{
    openers[number] = std::move(opener);
}

Opener FindOpener(int number)
{
    auto it = openers.find(number);
    // An opener stored as an empty function also falls back to the built-in one.
    if (it != openers.end() && it->second)
        return it->second;
    return BuiltInOpener(number);
}

void Reset()
{
    views.fill(Entry{});
    makers.fill(Maker{});
    openers.clear();
}

} // namespace PanelRegistry
