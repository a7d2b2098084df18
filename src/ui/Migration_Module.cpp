#include "ui/Migration_Module.h"

#include <QAction>
#include <QCursor>
#include <QMenu>
#include <QWidget>

namespace Migration_Module {

void reDraw(QWidget* control)
{
    control->update();
}

void reDrawRect(QWidget* control, int x, int y, int width, int height)
{
    control->update(x, y, width, height);
}

int PopMeMenu(const QStringList& items)
{
    if (PopMeMenuHook) {
        const int chosen = PopMeMenuHook(items);
        // A hook can only pick a real item, never a separator or a position outside the list.
        if (chosen < 0 || chosen >= items.size() || items.at(chosen) == QLatin1String("-"))
            return -1;
        return chosen;
    }
    if (items.isEmpty())
        return -1;
    QMenu menu;
    for (int i = 0; i < items.size(); ++i) {
        if (items.at(i) == QLatin1String("-"))
            menu.addSeparator();
        else
            menu.addAction(items.at(i))->setData(i);
    }
    const QAction* chosen = menu.exec(QCursor::pos());
    return chosen ? chosen->data().toInt() : -1;
}

} // namespace Migration_Module
