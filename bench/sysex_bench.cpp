// Dispatching sound dumps from the synth: validate, unpack (microQ), store.
#include <benchmark/benchmark.h>

#include <QList>

#include "midi/Q_Midi.h"
#include "midi/SysexMessages.h"
#include "midi/SysexViews.h"
#include "model/Public_Properties_Module.h"

using namespace Public_Properties_Module;

namespace {

// The data is ImageSize bytes kept to 7 bits and depends on program, so dumps for different
// programs differ.
QByteArray bankDump(int model, int bank, int program)
{
    QByteArray data(Sysex::ImageSize, 0);
    for (int i = 0; i < data.size(); ++i)
        data[i] = char((i * 31 + program) & 0x7F);
    return Sysex::dump(model, 0, Sysex::SoundDump, bank, program, data);
}

// Clears the sysex views, selects the model, clears Receive_ON and sets the six bank short names
// before any dump is dispatched.
void prepare(int model)
{
    SysexViews::Reset();
    Q_Synth = model;
    Receive_ON = false;
    const char* letters[] = {"A", "B", "C", "X", "D", "E"};
    for (int i = 0; i < 6; ++i)
        BankSName[i] = QString::fromLatin1(letters[i]);
}

void BM_DispatchOneSoundDump(benchmark::State& state)
{
    const int model = int(state.range(0));
    prepare(model);
    const QByteArray m = bankDump(model, 1, 42);
    for (auto _ : state) {
        Q_Midi::MidiExclRec(m);
        // Program 42 in bank 1 is the slot the dump was built for, so its data is what is kept
        // alive.
        benchmark::DoNotOptimize(Q_SND[1][42].Data.constData());
    }
}
// Each benchmark runs once per model, so the microQ unpacking is timed apart from the Q path.
BENCHMARK(BM_DispatchOneSoundDump)->Arg(ModelQ)->Arg(ModelMicroQ)->Unit(benchmark::kMicrosecond);

void BM_DispatchSoundBank(benchmark::State& state)
{
    const int model = int(state.range(0));
    prepare(model);
    QList<QByteArray> bank;
    for (int p = 0; p < Programs; ++p)
        bank << bankDump(model, 2, p);
    for (auto _ : state) {
        for (const QByteArray& m : bank) {
            Q_Midi::MidiExclRec(m);
        }
        benchmark::DoNotOptimize(Q_SND[2][99].Data.constData());
    }
    // Items are counted per dump, so the reported rate is dumps per second across the bank.
    state.SetItemsProcessed(state.iterations() * Programs);
}
BENCHMARK(BM_DispatchSoundBank)->Arg(ModelQ)->Arg(ModelMicroQ)->Unit(benchmark::kMicrosecond);

} // namespace
