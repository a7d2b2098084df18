#pragma once
// Runs a window's menu entry by name, as a click would, after checking it is enabled.
#include <QAction>
#include <QMainWindow>
#include <gtest/gtest.h>

#include "app/menus/NamedMenuBar.h"

inline void runMenuCommand(QMainWindow& w, const char* name)
{
    auto* bar = qobject_cast<NamedMenuBar*>(w.menuBar());
    ASSERT_NE(bar, nullptr);
    QAction* a = bar->item(QString::fromLatin1(name));
    ASSERT_NE(a, nullptr) << name;
    bar->refreshStates();
    ASSERT_TRUE(a->isEnabled()) << name;
    a->trigger();
}
