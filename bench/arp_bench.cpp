// The arpeggiator window and the sound map: a full repaint of the map, opening the
// arpeggiator window, and refreshing both after a whole sound arrives.
#include <QCoreApplication>
#include <QPixmap>
#include <benchmark/benchmark.h>

#include "midi/Q___FIX.h"
#include "model/Public_Properties_Module.h"
#include "model/Q__Micro.h"
#include "model/QLoadStr.h"
#include "model/Qinitial.h"
#include "model/Records.h"
#include "sound/Q_Sound.h"
#include "sound/SndEdit.h"
#include "sound/sections/ArpPanel.h"

namespace {

void prepareArp()
{
    using namespace Public_Properties_Module;
    Q_Synth = ModelQ;
    QHEAD = QByteArray("\xF0\x3E\x0F", 3);
    CUR_INS = 0;
    GONOT = false;
    Q__Micro::LoadQMicroPar();
    QLoadStr::LoadPatternMasks();
    const QByteArray image = Qinitial::Initial_SND();
    for (int p = 0; p < image.size(); ++p)
        Par_SND[0][p] = quint8(image[p]);
    Q_Sound::Install();
}

} // namespace

static void BM_SoundMapFullRepaint(benchmark::State& state)
{
    prepareArp();
    SndEdit map;
    map.RestoreMe();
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
        w->CNTYPE = 29;
        w->ARP()->Form_Activate();
        benchmark::DoNotOptimize(w);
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
    map.show();
    Cont_InstE_ON = true;
    Sections::CNT_ARP w(false);
    w.ARP()->Form_Activate();
    mQ_SND a, b;
    a.Data = Qinitial::Initial_SND();
    b.Data = a.Data;
    for (int p = 0; p < b.Data.size(); ++p)
        b.Data[p] = char((quint8(b.Data[p]) + 1 + p % 3) % 128);
    bool flip = false;
    for (auto _ : state) {
        Q___FIX::Get_Sound_Param(flip ? a : b);
        flip = !flip;
    }
    Cont_InstE_ON = false;
}
BENCHMARK(BM_RefreshArpAndMapAfterFullSoundDump)->Unit(benchmark::kMillisecond);
