// The pattern windows' costs: a received edit-buffer dump applied to the open editor (536
// routed values and the step grid's repaint), and the first dump, which opens both windows.
#include <benchmark/benchmark.h>

#include <QCoreApplication>

#include "app/EditorState.h"
#include "controls/PatGridCon.h"
#include "midi/Q_Midi.h"
#include "midi/SysexMessages.h"
#include "model/Public_Properties_Module.h"
#include "model/QLoadStr.h"
#include "model/Q__Micro.h"
#include "model/Qinitial.h"
#include "pattern/PatEdit.h"
#include "pattern/PatternTimer.h"
#include "pattern/PatternWindows.h"
#include "pattern/PhanPat.h"

namespace {

QByteArray patternBenchSetUp()
{
    using namespace Public_Properties_Module;
    EditorState::ResetAll();
    Q_Synth = ModelQ;
    QHEAD = QByteArray("\xF0\x3E\x0F", 3);
    QLoadStr::LoadStrings();
    Q__Micro::LoadQMicroPar();
    PatternWindows::Install();
    PatternClock::setManual(true); // their one-second sends never fire here
    QByteArray image = Qinitial::Initial_Pat();
    for (int i = PatternRecord::FirstStep; i < image.size(); ++i)
        image[i] = char((i * 7) % 128);
    image[PatternRecord::LineParameterIndex] = char(20);
    return Sysex::dump(ModelQ, 0, Sysex::PatternDump, Sysex::EditBuffer, 0, image);
}

void BM_PatternDumpIntoOpenEditor(benchmark::State& state)
{
    QByteArray dump = patternBenchSetUp();
    Q_Midi::Pattern_Dump(dump);
    PatGridCon* grid = Win::PatEdit().PrGrid();
    int round = 0;
    for (auto _ : state) {
        dump[7 + PatternRecord::FirstStep] = char(++round % 128); // a new pattern each time
        Q_Midi::Pattern_Dump(dump);
        grid->repaint();
    }
    EditorState::ResetAll();
}
BENCHMARK(BM_PatternDumpIntoOpenEditor)->Unit(benchmark::kMillisecond);

void BM_PatternWindowsOpenOnFirstDump(benchmark::State& state)
{
    const QByteArray dump = patternBenchSetUp();
    for (auto _ : state) {
        Q_Midi::Pattern_Dump(dump);
        state.PauseTiming();
        Win::PatEdit().close();
        Win::PhanPat().close();
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        state.ResumeTiming();
    }
    EditorState::ResetAll();
}
BENCHMARK(BM_PatternWindowsOpenOnFirstDump)->Unit(benchmark::kMillisecond);

} // namespace
