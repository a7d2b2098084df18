// The drum map window's costs: a full repaint of the 32-slot grid, and one edit with the
// window open (store, collect, reload of all 384 values through the views, send).
#include <benchmark/benchmark.h>

#include <QCoreApplication>

#include "drum/DrumEdit.h"
#include "drum/Drum_Module.h"
#include "model/Public_Properties_Module.h"
#include "model/QLoadStr.h"
#include "model/Q_Declar.h"
#include "model/Q__Micro.h"

namespace {

void drumBenchSetUp()
{
    QLoadStr::LoadStrings();
    QLoadStr::LoadBankLetters();
    Q__Micro::LoadQMicroPar();
    Drum_Module::Install();
}

void BM_DrumGridFullRepaint(benchmark::State& state)
{
    drumBenchSetUp();
    Drum_Grid grid;
    grid.resize(702, 674);
    for (int s = 0; s < 32; ++s) {
        grid.Cell[s][1] = QStringLiteral("A%1").arg(s + 1, 3, 10, QLatin1Char('0'));
        grid.Cell[s][2] = QStringLiteral("Some Drum Sound ");
        grid.Cell[s][3] = QStringLiteral("C#3");
        grid.Cell[s][4] = QStringLiteral("MAIN");
        for (int c = 5; c <= 7; ++c) {
            grid.Cell[s][c] = QStringLiteral("64");
            grid.SetValue(64, s, c, false);
        }
    }
    for (auto _ : state)
        benchmark::DoNotOptimize(grid.grab());
}
BENCHMARK(BM_DrumGridFullRepaint)->Unit(benchmark::kMillisecond);

void BM_DrumEditWithWindowOpen(benchmark::State& state)
{
    using namespace Public_Properties_Module;
    drumBenchSetUp();
    Cur_SBn = 0; // not a drum bank: the window shows Par_drm as it is
    DrumEdit& w = Win::DrumEdit();
    Q_Declar::eQ_DRM.Type = 1;
    int v = 0;
    for (auto _ : state) {
        v = (v + 1) % 128;
        Drum_Module::Drum_Parameter(6, v);
    }
    w.close();
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    Par_drm.fill(0);
}
BENCHMARK(BM_DrumEditWithWindowOpen)->Unit(benchmark::kMicrosecond);

} // namespace
