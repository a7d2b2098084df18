// Idle CPU of the editor on JACK: the output and both inputs open and connected, nothing
// sent, for one second. The far end is one more client of our own in this process (the
// same in every run), so the difference between the runs is the editor's. Needs the JACK
// server that scripts/test starts (QFORGE_JACK_RUNNING); skipped without it.
#include <QCoreApplication>
#include <QElapsedTimer>
#include <QEventLoop>
#include <QTimer>
#include <benchmark/benchmark.h>
#include <ctime>

#include "midi/port/JackBackend.h"
#include "midi/port/RtMidiBackend.h"

namespace {

double CpuSeconds()
{
    timespec t{};
    clock_gettime(CLOCK_PROCESS_CPUTIME_ID, &t);
    return double(t.tv_sec) + double(t.tv_nsec) / 1e9;
}

template <typename Make>
void IdleCpu(benchmark::State& state, Make make)
{
    if (qEnvironmentVariableIsEmpty("QFORGE_JACK_RUNNING")) {
        state.SkipWithError("no JACK server running");
        return;
    }
    auto peer = MidiPort::JackBackend::Create();
    std::unique_ptr<MidiPort::Backend> editor = make();
    if (!peer || !editor) {
        state.SkipWithError("JACK client could not be opened");
        return;
    }
    const QByteArray in = peer->clientName() + ":inport";
    const QByteArray out = peer->clientName() + ":outport";
    const auto ignore = [](const QByteArray&) {};
    if (!editor->openOutput({in, in}) || !editor->openInput(MidiPort::SynthInput, {out, out}, ignore)
        || !editor->openInput(MidiPort::KeyboardInput, {out, out}, ignore)) {
        state.SkipWithError("ports could not be connected");
        return;
    }
    double percent = 0;
    for (auto _ : state) {
        QElapsedTimer wall;
        wall.start();
        const double cpu = CpuSeconds();
        QEventLoop idle; // sleeps in the event loop, as the editor does when nothing happens
        QTimer::singleShot(1000, &idle, &QEventLoop::quit);
        idle.exec();
        percent = 100.0 * (CpuSeconds() - cpu) / (double(wall.nsecsElapsed()) / 1e9);
    }
    state.counters["cpu_percent"] = percent;
}

void BM_JackIdleOneClient(benchmark::State& state)
{
    IdleCpu(state, [] { return std::unique_ptr<MidiPort::Backend>(MidiPort::JackBackend::Create()); });
}
BENCHMARK(BM_JackIdleOneClient)->Iterations(1)->Unit(benchmark::kMillisecond);

void BM_JackIdleClientPerPort(benchmark::State& state)
{
    IdleCpu(state, [] { return std::unique_ptr<MidiPort::Backend>(MidiPort::RtMidiBackend::CreateJack()); });
}
BENCHMARK(BM_JackIdleClientPerPort)->Iterations(1)->Unit(benchmark::kMillisecond);

} // namespace
