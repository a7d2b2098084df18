// The sound editor's section panels: building the whole window (every section made, its
// lists and graphs opened, every control filled), and refreshing every open panel when a
// whole sound arrives while the editor is active.
#include <QApplication>
#include <QCoreApplication>
#include <QDialog>
#include <benchmark/benchmark.h>

#include "SoundBench.h"
#include "midi/Q___FIX.h"
#include "sound/PanelRegistry.h"
#include "sound/QSndC.h"
#include "sound/Q_Sound.h"
#include "sound/SNDdsp.h"

static void BM_OpenSoundEditorWithAllSections(benchmark::State& state)
{
    SoundBench::prepare();
    for (auto _ : state) {
        auto* w = new SNDdsp();
        Q_Sound::InstrumentON = true;
        w->QSC()->Form_Activate();
        benchmark::DoNotOptimize(w);
        state.PauseTiming();
        delete w;
        Q_Sound::InstrumentON = false;
        QCoreApplication::processEvents();
        state.ResumeTiming();
    }
}
BENCHMARK(BM_OpenSoundEditorWithAllSections)->Unit(benchmark::kMillisecond);

static void BM_RefreshOpenSectionsAfterFullSoundDump(benchmark::State& state)
{
    SoundBench::prepare();
    SNDdsp w;
    Q_Sound::InstrumentON = true;
    const auto [a, b] = SoundBench::twoSounds();
    bool flip = false;
    // The slot matrix and modifiers windows open too.
    Q_Sound::Show_CNR(23);
    Q_Sound::Show_CNR(27);
    for (auto _ : state) {
        Q___FIX::Get_Sound_Param(flip ? a : b);
        flip = !flip;
    }
    for (QWidget* w : QApplication::topLevelWidgets())
        if (qobject_cast<QDialog*>(w))
            w->close();
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    Q_Sound::InstrumentON = false;
}
BENCHMARK(BM_RefreshOpenSectionsAfterFullSoundDump)->Unit(benchmark::kMillisecond);

// One effect page built: the knobs reset, the vocoder's fourteen set up, values shown.
static void BM_BuildOneEffectPage(benchmark::State& state)
{
    SoundBench::prepare();
    const PanelRegistry::Made effects = PanelRegistry::BuiltInMaker(PanelRegistry::CN_FX)(nullptr);
    bool flip = false;
    for (auto _ : state) {
        effects.panel->FX_Type1(flip ? 7 : 1);
        flip = !flip;
    }
    delete effects.widget;
}
BENCHMARK(BM_BuildOneEffectPage)->Unit(benchmark::kMicrosecond);
