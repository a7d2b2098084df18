/*
 * Keeps every title, submenu, entry and separator of a menu bar in a case-insensitive name table
 * and a build-order list, with the command entries in a list of their own. AddMenuHandlers ties
 * handlers to command entries for one owning window. refreshStates runs on binding and whenever a
 * menu is about to show, and enables each entry whose availability test passes.
 */
#include "app/menus/NamedMenuBar.h"

#include <QMenu>

#include "ui/pictures/Pictures.h"

NamedMenuBar::NamedMenuBar(QWidget* parent) : QMenuBar(parent) {}

QKeySequence NamedMenuBar::shortcutFromText(const QString& text)
{
    QString s = text;
    // For example, "Cmd+Shift+O" becomes Ctrl+Shift+O, and empty text gives an empty sequence, so
    // no shortcut.
    s.replace(QStringLiteral("Cmd+"), QStringLiteral("Ctrl+"));
    return QKeySequence(s, QKeySequence::PortableText);
}

QAction* NamedMenuBar::item(const QString& name) const { return byName_.value(name.toLower()); }

void NamedMenuBar::remember(QAction* a, const char* name)
{
    a->setObjectName(QString::fromLatin1(name));
    // Keys are lowercased here and in item(), so "mnuGENE" finds MnuGene; a repeated name replaces
    // the earlier lookup while both actions stay in order_.
    byName_.insert(a->objectName().toLower(), a);
    order_ << a;
}

QMenu* NamedMenuBar::addTitle(const char* name, const char* caption)
{
    QMenu* m = addMenu(QString::fromLatin1(caption));
    m->setObjectName(QString::fromLatin1(name));
    remember(m->menuAction(), name);
    connect(m, &QMenu::aboutToShow, this, &NamedMenuBar::refreshStates);
    return m;
}

QMenu* NamedMenuBar::addSubmenu(QMenu* parent, const char* name, const char* caption)
{
    QMenu* m = parent->addMenu(QString::fromLatin1(caption));
    m->setObjectName(QString::fromLatin1(name));
    remember(m->menuAction(), name);
    connect(m, &QMenu::aboutToShow, this, &NamedMenuBar::refreshStates);
    return m;
}

QAction* NamedMenuBar::addEntry(QMenu* menu, const char* name, const char* caption, const char* shortcut,
                                const char* icon)
{
    QAction* a = menu->addAction(QString::fromLatin1(caption));
    remember(a, name);
    // Entries stay where the tables put them, also where the platform would move some.
    a->setMenuRole(QAction::NoRole);
    a->setShortcut(shortcutFromText(QString::fromLatin1(shortcut)));
    if (icon)
        a->setIcon(QIcon(Pictures::get(QString::fromLatin1(icon))));
    // Only entries go into this list, so handlers that name a title or separator are reported as
    // unmatched.
    commands_ << a;
    return a;
}

QAction* NamedMenuBar::addSeparatorLine(QMenu* menu, const char* name)
{
    QAction* a = menu->addSeparator();
    remember(a, name);
    return a;
}

QMenu* NamedMenuBar::menuNamed(const char* name) const
{
    QAction* a = item(QString::fromLatin1(name));
    return a ? a->menu() : nullptr;
}

QStringList NamedMenuBar::AddMenuHandlers(QObject* context, const MenuHandlers& handlers)
{
    for (const auto& c : std::as_const(bound_))
        disconnect(c);
    bound_.clear();
    available_.clear();
    // Also drops the previous window's destroyed hook, so it cannot clear the new bindings.
    disconnect(contextGone_);
    // The window's handlers go with it; the bar keeps its entries for the next window.
    contextGone_ = connect(context, &QObject::destroyed, this, [this] {
        bound_.clear();
        available_.clear();
    });

    QStringList unmatched;
    for (auto it = handlers.cbegin(); it != handlers.cend(); ++it) {
        QAction* a = item(it.key());
        if (!a || !commands_.contains(a)) {
            unmatched << it.key();
            continue;
        }
        // Connected with the window as context, so Qt cuts the link when the window is destroyed.
        bound_.insert(a, connect(a, &QAction::triggered, context, [run = it->run] {
                          if (run)
                              run();
                      }));
        // Entries with no handler get no test here, which refreshStates turns into disabled.
        available_.insert(a, it->available ? it->available : [] { return true; });
    }
    refreshStates();
    return unmatched;
}

void NamedMenuBar::refreshStates()
{
    if (bound_.isEmpty())
        return; // not yet in a window: leave every entry as built
    for (QAction* a : std::as_const(commands_)) {
        const auto f = available_.value(a);
        // A missing or empty test disables the entry; once the window is gone bound_ is empty and
        // entries keep their last state.
        a->setEnabled(f && f());
    }
}
