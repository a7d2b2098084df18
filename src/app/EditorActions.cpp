/*
 * Keeps the action registry and the change notice in function-local statics, built on first use.
 * set and clear change the table and then call notify, which runs the single changed hook before
 * every listener. perform looks a number up and runs a copy of its handler, so that handler can
 * re-register itself while it runs.
 */
#include "app/EditorActions.h"

#include <QHash>
#include <QList>
#include <QPointer>

namespace EditorActions {
namespace {
QHash<int, Handler>& table()
{
    static QHash<int, Handler> t;
    return t;
}
std::function<void()>& changed()
{
    static std::function<void()> hook;
    return hook;
}
// A listener with an owner is dropped once that owner is destroyed. One added with a null owner
// has owned false and stays for the whole run.
struct Listener {
    QPointer<QObject> owner;
    bool owned;
    std::function<void()> call;
};
QList<Listener>& listeners()
{
    static QList<Listener> l;
    return l;
}
void notify()
{
    if (changed())
        changed()();
    auto& all = listeners();
    all.removeIf([](const Listener& l) { return l.owned && !l.owner; });
    // A listener may add another while it runs: walk a copy.
    const QList<Listener> now = all;
    for (const Listener& l : now)
        if (!l.owned || l.owner)
            l.call();
}
}

void set(int number, Handler handler)
{
    if (handler)
        table().insert(number, std::move(handler));
    else
        table().remove(number);
    notify();
}

bool has(int number) { return table().contains(number); }

void perform(int number)
{
    const auto it = table().constFind(number);
    if (it != table().cend()) {
        const Handler h = *it; // may re-register itself while running
        h();
    }
}

void setChangedHook(std::function<void()> hook) { changed() = std::move(hook); }

void addChangedListener(QObject* owner, std::function<void()> listener)
{
    if (listener)
        listeners().append({owner, owner != nullptr, std::move(listener)});
}

void clear()
{
    table().clear();
    notify();
}

} // namespace EditorActions
