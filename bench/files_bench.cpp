// Start-up load and quit save of "qdata.dat" with every bank full and a library of
// 10,000 sounds.
#include "files/Library_Module.h"
#include "files/File_Module.h"
#include "model/Public_Properties_Module.h"

#include <QTemporaryDir>
#include <benchmark/benchmark.h>

using namespace Public_Properties_Module;

namespace {
// Returns 384 bytes counting up from tag, kept to 7 bits. For example, tag 5 gives 5, 6, …, 127 at
// index 122, then 0 at index 123.
QByteArray image(int tag)
{
    QByteArray d(384, '\0');
    for (int i = 0; i < 384; ++i)
        d[i] = char((tag + i) & 0x7F);
    return d;
}

// Built once, through fullData(). It points the data directory at a temporary one, fills every
// bank and the library, then saves once, so a data file exists before any load is timed. The
// directory lives as long as the static.
struct FullData {
    QTemporaryDir dir;
    FullData()
    {
        qputenv("QFORGE_DATA_DIR", dir.path().toUtf8());
        Q_Synth = ModelQ;
        PF_LIBSAVE = 1;
        for (int row = 0; row < SoundRows; ++row)
            for (int i = 0; i < Programs; ++i) {
                // Rows from DrumRowFirst on hold data only in their first DrumPrograms slots and
                // get Type 1. Earlier rows are full and get Type 0.
                Q_SND[row][i].Data = row < DrumRowFirst || i < DrumPrograms ? image(row * 100 + i) : QByteArray();
                Q_SND[row][i].Type = row < DrumRowFirst ? 0 : 1;
            }
        for (int row = 0; row < MultiRows; ++row)
            for (int i = 0; i < Programs; ++i)
                Q_MLT[row][i].Data = image(1000 + row * 100 + i);
        for (int c = 0; c < Library_Module::Categories; ++c) {
            // Category 0 gets 10000 - 31 × 300 = 700 sounds and every other category gets 300.
            const int n = c == 0 ? 10000 - 31 * 300 : 300;
            Library_Module::LIB_SIZE[c] = n;
            for (int i = 0; i < n; ++i)
                Library_Module::LIB_PATCH[c][i].Data = image(c + i);
        }
        Library_Module::LIB_LOADED = true;
        File_Module::PreSave_Editor();
    }
};

FullData& fullData()
{
    static FullData data;
    return data;
}
}

static void BM_SaveDataFile(benchmark::State& state)
{
    fullData();
    for (auto _ : state)
        benchmark::DoNotOptimize(File_Module::PreSave_Editor().ok);
}
BENCHMARK(BM_SaveDataFile)->Unit(benchmark::kMillisecond);

static void BM_LoadDataFile(benchmark::State& state)
{
    fullData();
    for (auto _ : state) {
        // The loaded flag is cleared each round, so every load starts as it would at a fresh
        // start-up.
        Library_Module::LIB_LOADED = false;
        File_Module::StartupLoad();
        benchmark::DoNotOptimize(Library_Module::LIB_SIZE[0]);
    }
}
BENCHMARK(BM_LoadDataFile)->Unit(benchmark::kMillisecond);
