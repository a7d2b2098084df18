#include "app/Menu_Module.h"

namespace Menu_Module {

void Switch_Edit_Screen(qint64) {}

} // namespace Menu_Module
