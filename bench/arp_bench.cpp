// The arpeggiator window and the sound map: a full repaint of the map, opening the
// arpeggiator window, and refreshing both after a whole sound arrives.
#include <QCoreApplication>
#include <QPixmap>
#include <benchmark/benchmark.h>

#include "SoundBench.h"
#include "midi/Q___FIX.h"
#include "model/Public_Properties_Module.h"
#include "model/QLoadStr.h"
#include "sound/SndEdit.h"
#include "sound/sections/ArpPanel.h"

namespace {

// Runs the shared sound set-up and also loads the pattern masks, before any map or window is
// built.
void prepareArp()
{
    SoundBench::prepare();
    QLoadStr::LoadPatternMasks();
}

} // namespace

static void BM_SoundMapFullRepaint(benchmark::State& state)
{
    prepareArp();
    SndEdit map;
    map.RestoreMe();
    // The pixmap has the map's size and is made once, outside the loop, so each round times only
    // rendering the whole widget into it.
    QPixmap target(map.size());
    for (auto _ : state) {
        map.render(&target);
        benchmark::DoNotOptimize(target);
    }
}
BENCHMARK(BM_SoundMapFullRepaint)->Unit(benchmark::kMillisecond);

static void BM_OpenArpeggiatorWindow(benchmark::State& state)
{
    prepareArp();
    for (auto _ : state) {
        auto* w = new Sections::CNT_ARP(false);
        // The control type is set before Form_Activate. Construction and activation are what each
        // round times.
        w->CNTYPE = 29;
        w->ARP()->Form_Activate();
        benchmark::DoNotOptimize(w);
        // Deleting the window and processing the events it leaves behind are kept out of the
        // timing.
        state.PauseTiming();
        delete w;
        QCoreApplication::processEvents();
        state.ResumeTiming();
    }
}
BENCHMARK(BM_OpenArpeggiatorWindow)->Unit(benchmark::kMillisecond);

static void BM_RefreshArpAndMapAfterFullSoundDump(benchmark::State& state)
{
    using namespace Public_Properties_Module;
    prepareArp();
    SndEdit map;
    map.RestoreMe();
    // The map is shown and Cont_InstE_ON is set, so each dump reaches the map as well as the
    // arpeggiator window. The flag is cleared after the loop.
    map.show();
    Cont_InstE_ON = true;
    Sections::CNT_ARP w(false);
    w.ARP()->Form_Activate();
    const auto [a, b] = SoundBench::twoSounds();
    bool flip = false;
    for (auto _ : state) {
        // Alternating between the two sounds makes each dump differ from the one before it.
        Q___FIX::Get_Sound_Param(flip ? a : b);
        flip = !flip;
    }
    Cont_InstE_ON = false;
}
BENCHMARK(BM_RefreshArpAndMapAfterFullSoundDump)->Unit(benchmark::kMillisecond);
