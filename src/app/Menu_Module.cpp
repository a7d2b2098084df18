#include "app/Menu_Module.h"

#include "app/EditorActions.h"

namespace Menu_Module {

void EditorAction(qint64 n)
{
    if (n >= INT_MIN && n <= INT_MAX)
        EditorActions::perform(int(n));
}

bool ActionAvailable(qint64 n) { return n >= INT_MIN && n <= INT_MAX && EditorActions::has(int(n)); }

} // namespace Menu_Module
