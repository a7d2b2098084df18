/*
 * Routes an action number, or the question of whether it can run, to the test hook when one is
 * set, else to Menu_Module.
 */
#include "app/menus/MenuCommands.h"

#include "app/Menu_Module.h"

namespace MenuCommands {

void perform(qint64 n)
{
    if (performHook)
        performHook(n);
    else
        Menu_Module::EditorAction(n);
}

bool available(qint64 n) { return availableHook ? availableHook(n) : Menu_Module::ActionAvailable(n); }

} // namespace MenuCommands
