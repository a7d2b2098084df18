// Reloading the Multi Mixer: UpdateMe sets all 160 strip controls from the multi.
#include <benchmark/benchmark.h>

#include "model/Public_Properties_Module.h"
#include "model/QLoadStr.h"
#include "model/Q__Micro.h"
#include "multi/Chan_Mix.h"

namespace {

void BM_MixerUpdateMe(benchmark::State& state)
{
    using namespace Public_Properties_Module;
    QLoadStr::LoadStrings();
    Q__Micro::LoadQMicroPar();
    Ch_Mix mixer;
    int round = 0;
    for (auto _ : state) {
        // Every value changes each round, so every control draws its new text.
        ++round;
        for (int i = 0; i < Instruments; ++i)
            for (int offset : {2, 3, 4, 5, 6, 8, 11})
                Par_MLT[MultiRecord::instrumentByte(i, offset)] = (round + i + offset) % 8;
        mixer.UpdateMe();
    }
    Par_MLT.fill(0);
}
BENCHMARK(BM_MixerUpdateMe)->Unit(benchmark::kMillisecond);

} // namespace
