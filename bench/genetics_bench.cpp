// One breeding run: the 128 kids alone (by method), and through the genetics window with
// the kid store and the "The Kids" list filled.
#include <QCoreApplication>
#include <QTableWidget>
#include <benchmark/benchmark.h>

#include "genetics/SndMut.h"
#include "model/A_____Aq.h"
#include "model/Public_Properties_Module.h"
#include "sound/Breeding.h"

namespace {

QByteArray benchParent(int seed)
{
    QByteArray image(384, 0);
    for (int p = 0; p < 384; ++p)
        image[p] = char((p * 31 + seed * 17) % 128);
    return image;
}

void BM_BreedingRun(benchmark::State& state)
{
    const QByteArray a = benchParent(1), b = benchParent(2);
    Breeding::Exclusions excluded{};
    Breeding::ApplyBox(excluded, 100, true); // the name held, as users often do
    const auto method = Breeding::Method(state.range(0));
    for (auto _ : state) {
        auto kids = Breeding::Breed(a, b, method, excluded, Breeding::freshSource());
        benchmark::DoNotOptimize(kids);
    }
}
BENCHMARK(BM_BreedingRun)->Arg(0)->Arg(1)->ArgName("method")->Unit(benchmark::kMicrosecond);

void BM_BreedingRunInTheWindow(benchmark::State& state)
{
    using namespace Public_Properties_Module;
    for (int p = 0; p < 2; ++p) {
        Q_SND[0][size_t(p)].Data = benchParent(p + 1);
        Q_SND[0][size_t(p)].SetName(QByteArray("Parent ") + QByteArray::number(p));
    }
    SndMut& w = Win::SndMut();
    w.PrList(0)->selectRow(0);
    w.PrList(1)->selectRow(1);
    for (auto _ : state) {
        w.GenR_Action(0);
        QCoreApplication::processEvents();
    }
    delete &w;
    A_____Aq::ResetState();
    Win_GENE = 0;
}
BENCHMARK(BM_BreedingRunInTheWindow)->Unit(benchmark::kMillisecond);

} // namespace
