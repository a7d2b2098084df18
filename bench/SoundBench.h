#pragma once
// Set-up shared by the benchmarks of the sound editor's windows: the Q's parameter tables,
// the default sound in instrument 1 and the sound routing installed; and two sounds that
// differ in every byte that can, so each dump applied changes every value.
#include <utility>

#include "model/Public_Properties_Module.h"
#include "model/Q__Micro.h"
#include "model/Qinitial.h"
#include "model/Records.h"
#include "sound/Q_Sound.h"

namespace SoundBench {

inline void prepare()
{
    using namespace Public_Properties_Module;
    Q_Synth = ModelQ;
    QHEAD = QByteArray("\xF0\x3E\x0F", 3);
    CUR_INS = 0;
    GONOT = false;
    Q__Micro::LoadQMicroPar();
    const QByteArray image = Qinitial::Initial_SND();
    for (int p = 0; p < image.size(); ++p)
        Par_SND[0][p] = quint8(image[p]);
    Q_Sound::Install();
}

inline std::pair<mQ_SND, mQ_SND> twoSounds()
{
    mQ_SND a, b;
    a.Data = Qinitial::Initial_SND();
    b.Data = a.Data;
    for (int p = 0; p < b.Data.size(); ++p)
        b.Data[p] = char((quint8(b.Data[p]) + 1 + p % 3) % 128);
    return {a, b};
}

} // namespace SoundBench
