// Routing one sound parameter change end to end: store it, refresh the open views of its
// range (a section panel's control and the sound map), and queue the message for the
// paced MIDI output.
#include <QWidget>
#include <benchmark/benchmark.h>

#include "controls/Parameter.h"
#include "midi/Q_Midi.h"
#include "midi/port/OutputQueue.h"
#include "model/Public_Properties_Module.h"
#include "sound/PanelRegistry.h"
#include "sound/Q_Sound.h"

namespace {

class BenchPanel : public QWidget, public SoundPanel {
public:
    BenchPanel() : control(5, this) {}
    void Form_Activate() override {}
    void DisplayCNT() override {}
    Parameter* ParC(int p) override { return p == 5 ? &control : nullptr; }
    void qSp_draw(int p, int v, bool) override { box = p + v; }
    Parameter control;
    int box = 0;
};

struct Routed {
    Routed()
        : queue([](const QByteArray&) {})
    {
        using namespace Public_Properties_Module;
        Q_Synth = ModelQ;
        Dev_Num = 0;
        CUR_INS = 0;
        GONOT = false;
        Cont_InstE_ON = true;
        Q_Sound::InstrumentON = true;
        PanelRegistry::Register(PanelRegistry::CN_osc0, &panel);
        PanelRegistry::Register(PanelRegistry::InstE, &map);
        Q_Midi::SendTap = [this](const QByteArray& m) { queue.push(m); };
    }
    ~Routed()
    {
        Q_Midi::SendTap = {};
        PanelRegistry::Reset();
        Q_Sound::InstrumentON = false;
        Public_Properties_Module::Cont_InstE_ON = false;
    }
    BenchPanel panel, map;
    MidiPort::OutputQueue queue;
};

} // namespace

static void BM_RouteSoundParameter(benchmark::State& state)
{
    Routed r;
    int v = 0;
    for (auto _ : state) {
        Q_Sound::Sound_Parameter(5, v);
        v = (v + 1) & 127;
        if (r.queue.pending() > 4096) {
            state.PauseTiming();
            r.queue.clear();
            state.ResumeTiming();
        }
    }
    benchmark::DoNotOptimize(r.map.box);
}
BENCHMARK(BM_RouteSoundParameter);

// A change received from the synth: stored and shown, nothing queued.
static void BM_RouteReceivedSoundParameter(benchmark::State& state)
{
    Routed r;
    GonotGuard quiet;
    int v = 0;
    for (auto _ : state) {
        Q_Sound::Sound_Parameter(5, v);
        v = (v + 1) & 127;
    }
    benchmark::DoNotOptimize(r.map.box);
}
BENCHMARK(BM_RouteReceivedSoundParameter);
