#include "app/Menu_Module.h"

#include "model/Records.h"

namespace Menu_Module {

void Edit_Sound_Buffer(const mQ_SND&, bool) {}
void Edit_Multi_Buffer(const mQ_MLT&, bool) {}

} // namespace Menu_Module
