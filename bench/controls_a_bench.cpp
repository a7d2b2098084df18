// Repainting the drawn parameter controls: the whole look is drawn again at every paint.
#include <QImage>
#include <QPainter>
#include <benchmark/benchmark.h>

#include "controls/KeyZoneClass.h"
#include "controls/Parameter.h"
#include "controls/SliderBar.h"

namespace {

// Shared loop for controls whose state does not change between paints. The image is made once, at
// the control's size. Each round opens a new QPainter on it and renders the whole control.
template <typename T>
void repaint(benchmark::State& state, T& control)
{
    QImage target(control.size(), QImage::Format_ARGB32_Premultiplied);
    for (auto _ : state) {
        QPainter p(&target);
        control.render(&p);
        benchmark::DoNotOptimize(target.constBits());
    }
}

// The knob renders in its own loop rather than through repaint(), because its value changes before
// each paint.
void BM_KnobRepaint(benchmark::State& state)
{
    Parameter knob(5);
    knob.resize(63, 68);
    knob.CntType = Parameter::Knob;
    knob.Max = 127;
    knob.ValueLabWidth = 40;
    knob.Caption = QStringLiteral("Cutoff");
    // Open follows the settings above, and a first value is set before timing starts.
    knob.Open();
    int v = 0;
    knob.SetValue(v);
    QImage target(knob.size(), QImage::Format_ARGB32_Premultiplied);
    for (auto _ : state) {
        knob.SetValue(v = (v + 1) % 128); // a new value each time, as while turning
        QPainter p(&target);
        knob.render(&p);
        benchmark::DoNotOptimize(target.constBits());
    }
}
BENCHMARK(BM_KnobRepaint)->Unit(benchmark::kMicrosecond);

void BM_StepBarsRepaint(benchmark::State& state)
{
    SliderBar bars;
    bars.resize(498, 116);
    // The bars are sized before Open.
    bars.Open();
    repaint(state, bars);
}
BENCHMARK(BM_StepBarsRepaint)->Unit(benchmark::kMicrosecond);

void BM_KeyZonesRepaint(benchmark::State& state)
{
    KeyZoneClass zones;
    zones.Open();
    repaint(state, zones);
}
BENCHMARK(BM_KeyZonesRepaint)->Unit(benchmark::kMicrosecond);

} // namespace
