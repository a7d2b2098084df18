// Writes the seed corpus of fuzz_arrangement: arrangement files made by the editor's own
// writer (every block, no drum map, the multi alone, gaps and drum-map rows), so the
// fuzzer starts past the tags.
// Usage: arrangement_seeds <output folder>
#include "files/ArrangementFile.h"

#include <QDir>
#include <QFile>
#include <cstdio>

namespace {
QByteArray image(int seed)
{
    QByteArray d(ArrangementFile::BlockImage, '\0');
    for (int i = 0; i < d.size(); ++i)
        d[i] = char((seed * 31 + i * 7) & 0x7F);
    return d;
}

bool write(const QString& folder, const char* name, const QByteArray& text)
{
    QFile file(folder + '/' + QLatin1String(name));
    const QByteArray bytes = QByteArray(1, '\0') + text;
    return file.open(QIODevice::WriteOnly) && file.write(bytes) == bytes.size();
}
}

int main(int argc, char** argv)
{
    if (argc != 2) {
        std::fprintf(stderr, "usage: %s <output folder>\n", argv[0]);
        return 2;
    }
    using namespace ArrangementFile;
    const QString out = QString::fromLocal8Bit(argv[1]);
    QDir().mkpath(out);
    std::array<Sound, InstrumentCount> all;
    for (int i = 0; i < InstrumentCount; ++i)
        all[size_t(i)] = {image(i + 1), i % 6, i < 8 ? i * 12 : i};
    std::array<Sound, InstrumentCount> some;
    some[0] = {image(40), 0, 4};
    some[3] = {image(41), 4, 19};
    some[9] = {image(42), 3, 99};
    const bool ok = write(out, "full", CompileMlt(5, image(50), all, image(60)))
        && write(out, "no_drum", CompileMlt(99, image(51), all, {}))
        && write(out, "multi_alone", CompileMlt(0, image(52), {}, {}))
        && write(out, "gaps", CompileMlt(12, image(53), some, image(61)));
    return ok ? 0 : 1;
}
