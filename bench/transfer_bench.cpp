// A bank receive's own cost per item with the pacing lifted: the dump dispatched and
// stored, its name written to a grid, the chain moved on and the next request built and
// sent (to a tap, no MIDI).
#include <benchmark/benchmark.h>

#include "controls/BCGridVoice.h"
#include "midi/Q_Midi.h"
#include "midi/ReceiveChain.h"
#include "midi/SysexMessages.h"
#include "midi/SysexViews.h"
#include "midi/Transfers.h"
#include "model/Public_Properties_Module.h"

using namespace Public_Properties_Module;

namespace {

void BM_ReceiveChainPerItem(benchmark::State& state)
{
    const int model = int(state.range(0));
    SysexViews::Reset();
    Transfers::Install();
    Q_Synth = model;
    const char* letters[] = {"A", "B", "C", "X", "D", "E"};
    for (int i = 0; i < 6; ++i)
        BankSName[i] = QString::fromLatin1(letters[i]);
    BCGridVoice grid;
    grid.Rows = Programs;
    QObject::connect(&SysexViews::views(), &SysexViews::Views::SetGridName, [&grid](int, int, int program, const QByteArray& name) {
        grid.Cell(program, 2) = QString::fromLatin1(name);
        grid.update();
    });
    qint64 requests = 0;
    Q_Midi::SendTap = [&requests](const QByteArray&) { ++requests; };

    QList<QByteArray> bank;
    for (int p = 0; p < Programs; ++p) {
        QByteArray data(Sysex::ImageSize, 0);
        for (int i = 0; i < data.size(); ++i)
            data[i] = char((i * 31 + p) & 0x7F);
        bank << Sysex::dump(model, 0, Sysex::SoundDump, 1, p, data);
    }
    ReceiveChain& chain = ReceiveChain::instance();
    for (auto _ : state) {
        Receive_TYPE = 2;
        chain.StartCom_Click();
        for (int p = 0; p < Programs; ++p) {
            Q_Midi::MidiExclRec(bank[p]);
            if (p < Programs - 1)
                chain.Timer1_Action(); // the interval's end, without waiting for it
        }
    }
    if (requests != state.iterations() * Programs)
        state.SkipWithError("the chain did not request every item");
    state.SetItemsProcessed(state.iterations() * Programs);
    chain.Close();
    Q_Midi::SendTap = {};
    SysexViews::Reset();
}
BENCHMARK(BM_ReceiveChainPerItem)->Arg(ModelQ)->Arg(ModelMicroQ)->Unit(benchmark::kMicrosecond);

} // namespace
