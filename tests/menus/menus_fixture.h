#pragma once
// Shared set-up of the menu and tool bar tests: the application fixture plus a recorder in
// place of the dispatcher, and helpers that list a menu bar as rows.
#include "support/Screenshots.h"
#include <QDir>
#include <QMainWindow>
#include <QMenu>
#include <QMenuBar>
#include <QPainter>
#include <QTest>

#include "app/AppFixture.h"
#include "app/Menu_Module.h"
#include "app/menus/MenuCommands.h"
#include "app/menus/NamedMenuBar.h"
#include "midi/Q_Midi.h"

// One line of a menu bar: where it hangs, its name, caption, shortcut and whether it has an
// icon. Separators read "-", menu titles have no shortcut.
struct MenuRow {
    QString parent, name, caption, shortcut;
    bool icon = false;
    bool operator==(const MenuRow&) const = default;
};

inline void PrintTo(const MenuRow& r, std::ostream* os)
{
    *os << qPrintable(QStringLiteral("%1/%2 \"%3\" [%4]%5")
                          .arg(r.parent, r.name, r.caption, r.shortcut, r.icon ? QStringLiteral(" icon") : QString()));
}

inline void listMenu(const QString& parent, const QList<QAction*>& actions, QList<MenuRow>& rows)
{
    for (QAction* a : actions) {
        const QString caption = a->isSeparator() ? QStringLiteral("-") : a->text();
        rows << MenuRow{parent, a->objectName(), caption, a->shortcut().toString(QKeySequence::PortableText),
                        !a->icon().isNull()};
        if (a->menu())
            listMenu(a->objectName(), a->menu()->actions(), rows);
    }
}

inline QList<MenuRow> listBar(const QMenuBar& bar)
{
    QList<MenuRow> rows;
    listMenu(QStringLiteral("bar"), bar.actions(), rows);
    return rows;
}

// Saves a window with one of its bar's menus (and optionally a submenu of it) open, drawn
// into one picture, when QFORGE_SCREENSHOTS names a folder.
inline void screenshotWithMenu(QMainWindow& w, QAction* title, const char* name, QAction* sub = nullptr)
{
    const QString folder = qEnvironmentVariable("QFORGE_SCREENSHOTS");
    if (folder.isEmpty() || !title || !title->menu())
        return;
    QMenu* menu = title->menu();
    const QRect at = w.menuBar()->actionGeometry(title);
    menu->popup(w.menuBar()->mapToGlobal(at.bottomLeft()));
    QMenu* subMenu = sub ? sub->menu() : nullptr;
    if (subMenu)
        subMenu->popup(menu->mapToGlobal(menu->actionGeometry(sub).topRight()));
    QTest::qWait(20);
    QPixmap shot = w.grab();
    {
        QPainter p(&shot);
        const QPoint origin = w.menuBar()->mapTo(&w, at.bottomLeft());
        p.drawPixmap(origin, menu->grab());
        if (subMenu)
            p.drawPixmap(origin + QPoint(menu->width(), menu->actionGeometry(sub).top()), subMenu->grab());
    }
    if (subMenu)
        subMenu->hide();
    menu->hide();
    QDir().mkpath(folder);
    shot.save(folder + QLatin1Char('/') + QString::fromLatin1(name) + QStringLiteral(".png"));
}

class MenusTest : public AppTest {
protected:
    void SetUp() override
    {
        AppTest::SetUp();
        Q_Synth = 15;
        QHEAD = QByteArray("\xF0\x3E\x0F", 3);
        AppServices::services().sendSysex = [](const QByteArray&) {};
        AppServices::services().changeMode = [](int) {};
    }
    void TearDown() override
    {
        MenuCommands::performHook = nullptr;
        MenuCommands::availableHook = nullptr;
        Q_Midi::SendTap = nullptr;
        AppTest::TearDown();
    }
    // Every action runs and lands in `performed` instead of the dispatcher.
    void recordActions()
    {
        MenuCommands::performHook = [this](qint64 n) { performed << n; };
        MenuCommands::availableHook = [](qint64) { return true; };
    }
    QList<qint64> performed;
};
