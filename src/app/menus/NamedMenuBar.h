#pragma once
// A menu bar whose menus and entries are known by name: the owning window binds one
// handler to each command entry by its name, and entries whose command cannot run now
// are shown disabled. Menu_QMain, MenuGen and Menu_Snap build on it.
#include <QHash>
#include <QKeySequence>
#include <QMenuBar>
#include <QPointer>
#include <functional>

class QMenu;

// What an entry does and whether it can do it now (empty: always).
struct MenuHandler {
    std::function<void()> run;
    std::function<bool()> available;
};
using MenuHandlers = QHash<QString, MenuHandler>;

class NamedMenuBar : public QMenuBar {
    Q_OBJECT
public:
    explicit NamedMenuBar(QWidget* parent = nullptr);

    // Shortcut text as the menus store it: "Cmd+" is the menu modifier (Ctrl here),
    // "Shift+" adds Shift, a function key stands alone; empty text is no shortcut.
    static QKeySequence shortcutFromText(const QString& text);

    // An entry, menu title or separator by name (letter case ignored); null if none.
    QAction* item(const QString& name) const;
    // Every named item in the order it was built.
    const QList<QAction*>& items() const { return order_; }

    // Binds each handler to the entry of its name, replacing earlier bindings; `context`
    // ends the bindings when it is destroyed. Command entries left without a handler are
    // disabled. Returns the handler names that match no entry.
    QStringList AddMenuHandlers(QObject* context, const MenuHandlers& handlers);
    // Enables each bound entry whose command can run now.
    void refreshStates();

protected:
    // A top-level menu appended to the bar.
    QMenu* addTitle(const char* name, const char* caption);
    // A submenu appended to `parent`.
    QMenu* addSubmenu(QMenu* parent, const char* name, const char* caption);
    // A command entry appended to `menu`; `icon` names a picture, or null.
    QAction* addEntry(QMenu* menu, const char* name, const char* caption, const char* shortcut = "",
                      const char* icon = nullptr);
    QAction* addSeparatorLine(QMenu* menu, const char* name);
    // The menu of a title or submenu built earlier, found by name.
    QMenu* menuNamed(const char* name) const;

private:
    void remember(QAction* a, const char* name);

    QHash<QString, QAction*> byName_;
    QList<QAction*> order_;
    QList<QAction*> commands_; // entries that can carry a handler
    QHash<QAction*, QMetaObject::Connection> bound_;
    QHash<QAction*, std::function<bool()>> available_;
    QMetaObject::Connection contextGone_;
};
