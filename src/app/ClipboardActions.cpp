#include "app/Menu_Module.h"

namespace Menu_Module {

void CopySound() {}
void PasteSound() {}
void RenameSound() {}
void CopyMulti() {}
void PasteMulti() {}
void RenameMulti() {}

} // namespace Menu_Module
