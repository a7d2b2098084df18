#include "drum/Drum_Module.h"

#include "midi/A_____Aq_Transfer.h"
#include "model/Public_Properties_Module.h"

using namespace Public_Properties_Module;

namespace Drum_Module {

QByteArray Collect_DRM()
{
    QByteArray image(384, '\0');
    for (int i = 0; i < 384; ++i)
        image[i] = char(Par_drm[i] & 0xFF);
    return image;
}

void Drum_Parameter(int position, int value)
{
    if (position < 0 || position >= 384)
        return;
    Par_drm[size_t(position)] = value & 0x7F;
    if (ShowDrumParameter)
        ShowDrumParameter(position, Par_drm[size_t(position)]);
    if (GONOT)
        return;
    mQ_SND map;
    map.Type = 1;
    map.Data = Collect_DRM();
    A_____Aq::Send_Bfr_Drm(map);
}

void SendDrmPar(int field, int slot, int value)
{
    if (slot < 0 || slot > 31 || field < 0 || field > 8)
        return;
    Drum_Parameter(field + 9 * slot, value);
}

} // namespace Drum_Module
