#include "drum/Drum_Module.h"

#include <algorithm>

#include "midi/A_____Aq_Transfer.h"
#include "model/Public_Properties_Module.h"
#include "model/Q_Declar.h"

namespace Drum_Module {

QByteArray Collect_DRM()
{
    using Public_Properties_Module::Par_drm;
    QByteArray image(384, '\0');
    for (int i = 0; i < 384; ++i)
        image[i] = char(Par_drm[i] & 0xFF);
    return image;
}

void Drum_Parameter(int p, int v)
{
    using namespace Public_Properties_Module;
    if (p < 0 || p >= 384)
        return;
    Par_drm[p] = std::clamp(v, 0, 127);
    if (ShowDrumParameter)
        ShowDrumParameter(p, Par_drm[p]);
    if (GONOT)
        return;
    Q_Declar::eQ_DRM.Type = 1;
    Q_Declar::eQ_DRM.Data = Collect_DRM();
    A_____Aq::Send_Bfr_Drm(Q_Declar::eQ_DRM);
}

void SendDrmPar(int field, int slot, int value)
{
    if (slot < 0 || slot > 31 || field < 0 || field > 8)
        return;
    Drum_Parameter(field + 9 * slot, value);
}

} // namespace Drum_Module
