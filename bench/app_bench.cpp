// Start-up cost apart from the splash timer's waits, and the resident memory once the
// main window is up.
#include <QCoreApplication>
#include <QFile>
#include <QTemporaryDir>
#include <benchmark/benchmark.h>

#include "app/AppServices.h"
#include "app/App_Module.h"
#include "app/QMain.h"
#include "app/intr.h"
#include "model/Public_Properties_Module.h"
#include "model/Q_Declar.h"

namespace {

// Reads VmRSS from /proc/self/status. A line such as "VmRSS:   123456 kB" loses its six-character
// label and is trimmed, and its first space-separated token is returned as the kilobyte count.
// Returns -1 when the file cannot be opened or has no such line.
long residentKb()
{
    QFile f(QStringLiteral("/proc/self/status"));
    if (!f.open(QIODevice::ReadOnly))
        return -1;
    for (const QByteArray& line : f.readAll().split('\n'))
        if (line.startsWith("VmRSS:"))
            return line.mid(6).trimmed().split(' ').value(0).toLong();
    return -1;
}

void BM_StartUpWithoutSplashWaits(benchmark::State& state)
{
    QTemporaryDir dir;
    // The data directory points at an empty temporary one, so the start-up reads only the ini file
    // written below.
    qputenv("QFORGE_DATA_DIR", dir.path().toUtf8());
    {
        QFile f(dir.path() + QStringLiteral("/tessaly141.ini"));
        f.open(QIODevice::WriteOnly);
        f.write("[Tessaly]\n\n\n0\n0\n0\n\n0\n15\n0\n\n100\n0\n1\n");
    }
    // No MIDI service is opened here: the measurement is of the editor's own work.
    AppServices::services().openMidi = {};
    for (auto _ : state) {
        // Both flags are reset each round, so every start-up begins from the same state as the
        // first.
        Public_Properties_Module::Q_Synth = 0;
        Q_Declar::AboutScreen = false;
        if (!App_Module::Event_Open()) {
            state.SkipWithError("start-up failed");
            break;
        }
        intr& splash = Win::intr();
        // The splash timer is stopped and its action is called nine times directly, so the waits
        // between ticks drop out while each tick's own work is still timed.
        splash.Timer3()->stop();
        for (int tick = 1; tick <= 9; ++tick)
            splash.Timer3_Action();
        benchmark::DoNotOptimize(Win::QMain().isVisible());
        // Tearing the main window down is not timed. The posted deferred deletes are delivered
        // before the next round starts.
        state.PauseTiming();
        Win::destroyQMain();
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        state.ResumeTiming();
    }
    // After the loop the main window is built once more, untimed, so the resident memory is read
    // with it up. The window and the services are then torn down.
    Win::QMain();
    state.counters["rss_kb_main_window_up"] = double(residentKb());
    Win::destroyQMain();
    AppServices::reset();
    qunsetenv("QFORGE_DATA_DIR");
}
BENCHMARK(BM_StartUpWithoutSplashWaits)->Unit(benchmark::kMillisecond)->MeasureProcessCPUTime();

} // namespace
