#pragma once
// The main window's screen components ("SoundBank", "MultiBank", "MultiInst", "InstE",
// "mQMultiBar", ...) as the feature windows reach one another. The main window answers
// while it exists; without it every lookup is null.
#include <QString>
#include <QWidget>
#include <functional>

namespace ScreenComponents {

// Set by the main window when it is made.
inline std::function<QWidget*(const QString& name)> Lookup;

inline QWidget* find(const QString& name) { return Lookup ? Lookup(name) : nullptr; }

} // namespace ScreenComponents
