// Repainting the envelope panels' editor: the whole image is rebuilt at every paint.
#include <QPixmap>
#include <benchmark/benchmark.h>

#include "controls/Envelop.h"

static void BM_EnvelopeEditorRepaint(benchmark::State& state)
{
    Envelop env;
    env.resize(464, 108);
    env.NumberOfLines = 6;
    env.HasGrid = true;
    env.HasMidGrid = true;
    // Only boxes 0, 1, 2, 4 and 6 are switched on; the rest keep their defaults.
    for (int i : {0, 1, 2, 4, 6})
        env.Box[i] = true;
    env.MaxX = 127;
    env.MaxY = 127;
    // Initialize comes after the size, line count, grids and ranges are set, and before the points
    // get values.
    env.Initialize();
    const int times[] = {30, 60, 50, 70, 50, 80};
    const int levels[] = {127, 90, 90, 60, 60, 0};
    // Points are numbered 1 to 6, so point i takes times[i-1] and levels[i-1]. For example, point
    // 1 gets x 30 and y 127.
    for (int i = 1; i <= 6; ++i) {
        env.SetValueX(i, times[i - 1], false);
        env.SetValueY(i, levels[i - 1], false);
    }
    QPixmap screen(env.size());
    for (auto _ : state) {
        env.render(&screen);
        benchmark::DoNotOptimize(screen.cacheKey());
    }
}
BENCHMARK(BM_EnvelopeEditorRepaint)->Unit(benchmark::kMicrosecond);

static void BM_EnvelopeEditorPaintMe(benchmark::State& state)
{
    Envelop env;
    env.resize(464, 108);
    env.NumberOfLines = 6;
    env.HasGrid = true;
    env.MaxY = 127;
    env.Initialize();
    for (int i = 1; i <= 6; ++i)
        env.SetValueX(i, 40, false);
    // PaintMe is called directly with no render target, so only its own image rebuild is timed.
    for (auto _ : state)
        env.PaintMe(false);
}
BENCHMARK(BM_EnvelopeEditorPaintMe)->Unit(benchmark::kMicrosecond);
