#pragma once
// A test standing in for a window: its listener becomes the only one on a notification,
// as when the test's hook replaced the window's. The producer's Reset (and ResetAll) drops it.
#include <QObject>
#include <utility>

#include "files/FileHooks.h"
#include "global/Global_Module.h"
#include "midi/SysexViews.h"

template <typename P>
P& producerOf();
template <>
inline SysexViews::Views& producerOf() { return SysexViews::views(); }
template <>
inline FileHooks::Views& producerOf() { return FileHooks::views(); }
template <>
inline Global_Module::GlobalSignals& producerOf() { return Global_Module::Notifier(); }

template <typename P, typename... A, typename F>
void onlyListener(void (P::*signal)(A...), F&& listener)
{
    P* producer = &producerOf<P>();
    QObject::disconnect(producer, signal, nullptr, nullptr);
    QObject::connect(producer, signal, producer, std::forward<F>(listener));
}
