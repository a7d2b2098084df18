// Cost of the start-up vocabulary build for each model.
#include <benchmark/benchmark.h>

#include "model/Public_Properties_Module.h"
#include "model/Q__Micro.h"

namespace {

void BM_VocabularyBuild(benchmark::State& state)
{
    // Q_Synth is set once before the timed loop, so every iteration builds the vocabulary of the
    // same model, and the label names which of the two arguments ran.
    Public_Properties_Module::Q_Synth = int(state.range(0));
    for (auto _ : state) {
        Q__Micro::LoadQMicroPar();
        // Passing the size of one SndParDes entry to DoNotOptimize makes the build's result
        // observable, so the loop body is not optimized away.
        benchmark::DoNotOptimize(Public_Properties_Module::SndParDes[165][127].size());
    }
    state.SetLabel(state.range(0) == Public_Properties_Module::ModelQ ? "Q" : "microQ");
}
BENCHMARK(BM_VocabularyBuild)
    ->Arg(Public_Properties_Module::ModelQ)
    ->Arg(Public_Properties_Module::ModelMicroQ)
    ->Unit(benchmark::kMillisecond);

void BM_EffectTexts(benchmark::State& state)
{
    for (auto _ : state)
        Q__Micro::DispQMicroFX();
}
BENCHMARK(BM_EffectTexts)->Unit(benchmark::kMicrosecond);

} // namespace
