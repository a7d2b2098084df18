#pragma once
// A test standing in for a window: its listener becomes the only one on a notification,
// as when the test's hook replaced the window's. SysexViews::Reset (and ResetAll) drops it.
#include <QObject>
#include <utility>

#include "midi/SysexViews.h"

template <typename Signal, typename F>
void onlyListener(Signal signal, F&& listener)
{
    SysexViews::Views* views = &SysexViews::views();
    QObject::disconnect(views, signal, nullptr, nullptr);
    QObject::connect(views, signal, views, std::forward<F>(listener));
}
