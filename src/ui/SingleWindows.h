#pragma once
// Single-instance windows: each is made on first use through get(), which also keeps
// track of it, so destroyAll() can end every one of them (start-up, tests).
#include <QPointer>
#include <QWidget>

namespace SingleWindows {

// Keeps track of a window made on first use.
void track(QWidget* window);
// Deletes every tracked window that still exists.
void destroyAll();

// The run is ending (the quit's saves are done): a window that only hides when the user
// closes it accepts the close from now on. The reset clears it.
bool appEnding();
void setAppEnding(bool ending);
void ResetState();

// The window in `slot`, made by `make` (and tracked) when there is none.
template <class W, class Make>
W& get(QPointer<W>& slot, Make make)
{
    if (!slot) {
        slot = make();
        track(slot.data());
    }
    return *slot;
}

template <class W>
W& get(QPointer<W>& slot)
{
    return get(slot, [] { return new W(); });
}

} // namespace SingleWindows
