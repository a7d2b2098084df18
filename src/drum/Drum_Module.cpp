#include "drum/Drum_Module.h"

#include "model/Public_Properties_Module.h"

namespace Drum_Module {

QByteArray Collect_DRM()
{
    using Public_Properties_Module::Par_drm;
    QByteArray image(384, '\0');
    for (int i = 0; i < 384; ++i)
        image[i] = char(Par_drm[i] & 0xFF);
    return image;
}

} // namespace Drum_Module
