// Arbitrary file contents through the section readers: no crash, a bank body is either
// empty or exactly its kind's length, the library never holds more than a category's
// capacity or an image of the wrong length, and the damage check and the carrying over
// of stored library sections agree with what the reader takes.
#include "files/Library_Module.h"
#include "files/File_Module.h"
#include "files/LibraryScan.h"

#include <cstdlib>

namespace {
void check(bool ok)
{
    if (!ok)
        std::abort();
}

const char* const Keys[] = {"SND0", "snd1", "SND2", "SND3", "DRM4", "drm5", "MLT0", "MLT1",
                            "MLT2", "MLT3", "SNDX", "DRMX", "SND4", "DRM0", ""};
}

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    const QByteArray text(reinterpret_cast<const char*>(data), qsizetype(size));

    for (const char* key : Keys) {
        const QByteArray body = File_Module::GetEditorData(text, key);
        const auto kind = Sections::kindFor(key);
        check(body.isEmpty() || (kind && body.size() == kind->bodySize));
    }

    const LibraryScan::Index index = LibraryScan::scan(text);
    for (int c = 0; c < Library_Module::Categories; ++c) {
        check(index.open[c] < 0 || text.mid(index.open[c], 20) == Sections::libraryOpen(c));
        check(index.close[c] < 0 || text.mid(index.close[c], 20) == Sections::libraryClose(c));
        File_Module::GetLibraryData(text, c);
        const int n = Library_Module::LIB_SIZE[c];
        check(n >= 0 && n <= Library_Module::CategoryBound + 1);
        for (int i = 0; i < n; ++i)
            check(Library_Module::LIB_PATCH[c][i].Data.size() == Sections::ImageSize);
        Library_Module::LIB_SIZE[c] = 0;
    }

    // Carried-over sections are whole: each holds a five-digit count and whole images.
    const QList<int> damaged = File_Module::DamagedLibrary(text);
    for (int c : damaged)
        check(c >= -1 && c < Library_Module::Categories);
    const QByteArray carried = File_Module::StoredLibrarySections(text);
    for (qsizetype at = 0; at < carried.size();) {
        check(carried.size() - at >= 45);
        const QByteArray open = carried.mid(at, 20);
        const int n = carried.mid(at + 20, 5).toInt();
        check(open.startsWith("Q Sound Library C") && n >= 1 && n <= Library_Module::CategoryBound + 1);
        const qsizetype end = at + 25 + qsizetype(n) * Sections::ImageSize;
        check(end + 20 <= carried.size() && carried.mid(end, 20) == '<' + open.left(19));
        at = end + 20;
    }
    return 0;
}
