/*
 * Copies the editor's current multi, each instrument's sound and the drum map back into their
 * edit-buffer records, using the collect function of each module. Only records that already hold
 * an image are refreshed.
 */
#include "multi/ArrangeBuffers.h"

#include "drum/Drum_Module.h"
#include "midi/Q_Multi.h"
#include "midi/Q___FIX.h"
#include "model/Public_Properties_Module.h"
#include "model/Q_Declar.h"

namespace Arrange {

void CollectEditBuffers()
{
    if (Q_Declar::eQ_MLT.isValid())
        Q_Declar::eQ_MLT.Data = Q_Multi::Collect_MLT();
    for (int i = 0; i < Public_Properties_Module::Instruments; ++i) {
        mQ_SND& sound = Q_Declar::eQ_SND[size_t(i)];
        if (sound.isValid())
            sound.Data = Q___FIX::Collect_SND(i);
    }
    if (Q_Declar::eQ_DRM.isValid())
        Q_Declar::eQ_DRM.Data = Drum_Module::Collect_DRM();
}

} // namespace Arrange
