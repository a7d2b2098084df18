// The bank manager with a category of 10,000 sounds current: opening it (lists filled,
// first paint), switching to that category, and scrolling to its end.
#include <QCoreApplication>
#include <QScrollBar>
#include <QTemporaryDir>
#include <benchmark/benchmark.h>

#include "banks/BankManagerModels.h"
#include "banks/Librarian.h"
#include "banks/MBANK.h"
#include "model/Public_Properties_Module.h"

namespace {

namespace LM = Library_Module;
// Big is the category index that is filled, and BigSize is the number of sounds put in it.
constexpr int Big = 5;
constexpr int BigSize = 10000;

// Builds the library in memory. The categories are initialised and every size is zeroed, then
// BigSize sounds of zeroed data, named "Sound 0" to "Sound 9999", go into category Big. Every bank
// slot gets zeroed data of the library's program length.
void fillLibrary()
{
    LM::InitCat();
    LM::LIB_SIZE.fill(0);
    mQ_SND r;
    r.Data = QByteArray(LM::BN_ProgLen, '\0');
    for (int i = 0; i < BigSize; ++i) {
        r.SetName(QStringLiteral("Sound %1").arg(i).toLatin1());
        r.Cat = Big;
        LM::LIB_PATCH[Big][i] = r;
    }
    LM::LIB_SIZE[Big] = BigSize;
    LM::LIB_LOADED = true;
    Public_Properties_Module::Cur_SBn = 0;
    for (auto& row : Public_Properties_Module::Q_SND)
        for (auto& slot : row)
            slot.Data = QByteArray(LM::BN_ProgLen, '\0');
}

// Does nothing when no bank manager exists. Otherwise it closes the window and delivers the posted
// deferred deletes before the next round.
void closeWindow()
{
    if (MBANK* w = BankManager::Existing()) {
        w->close();
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    }
}

void BM_BankManagerOpensOnATenThousandSoundCategory(benchmark::State& state)
{
    QTemporaryDir dir;
    qputenv("QFORGE_DATA_DIR", dir.path().toUtf8());
    fillLibrary();
    BankManager::Install();
    // The category is made current before the window opens, so each timed Open fills its lists
    // from the 10,000 sounds.
    LM::CUR_CAT = Big;
    for (auto _ : state) {
        MBANK* w = BankManager::Open();
        // repaint() paints at once, unlike update(), so the first paint falls inside the timing.
        w->repaint(); // first paint, lists included
        benchmark::DoNotOptimize(w->LbGrid()->model()->rowCount());
        state.PauseTiming();
        closeWindow();
        state.ResumeTiming();
    }
    qunsetenv("QFORGE_DATA_DIR");
}
BENCHMARK(BM_BankManagerOpensOnATenThousandSoundCategory)->Unit(benchmark::kMillisecond);

void BM_BankManagerSwitchesToItAndScrollsToTheEnd(benchmark::State& state)
{
    QTemporaryDir dir;
    qputenv("QFORGE_DATA_DIR", dir.path().toUtf8());
    fillLibrary();
    BankManager::Install();
    // Starting from category 0 makes each round a real switch to Big. Switching back is untimed.
    LM::CUR_CAT = 0;
    MBANK* w = BankManager::Open();
    for (auto _ : state) {
        LM::Libra_DisplayCat(Big);
        QScrollBar* bar = w->LbGrid()->verticalScrollBar();
        // The maximum is read after the switch, so it reflects the long list and the bar lands on
        // its last rows.
        bar->setValue(bar->maximum());
        w->LbGrid()->viewport()->repaint();
        benchmark::DoNotOptimize(bar->value());
        state.PauseTiming();
        LM::Libra_DisplayCat(0);
        state.ResumeTiming();
    }
    closeWindow();
    qunsetenv("QFORGE_DATA_DIR");
}
BENCHMARK(BM_BankManagerSwitchesToItAndScrollsToTheEnd)->Unit(benchmark::kMillisecond);

} // namespace
