#include "ui/SingleWindows.h"

#include <QList>

namespace SingleWindows {
namespace {
QList<QPointer<QWidget>>& tracked()
{
    static QList<QPointer<QWidget>> windows;
    return windows;
}
bool ending = false;
} // namespace

void track(QWidget* window)
{
    tracked().removeAll(nullptr);
    if (window && !tracked().contains(window))
        tracked().append(window);
}

void destroyAll()
{
    // Deleting one may delete others (children); QPointer turns those into nulls.
    const QList<QPointer<QWidget>> windows = std::exchange(tracked(), {});
    for (const QPointer<QWidget>& w : windows)
        delete w.data();
}

bool appEnding() { return ending; }
void setAppEnding(bool value) { ending = value; }
void ResetState() { ending = false; }

} // namespace SingleWindows
