#include "app/EditorActions.h"

#include <QHash>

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
void notify()
{
    if (changed())
        changed()();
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

void clear()
{
    table().clear();
    notify();
}

} // namespace EditorActions
