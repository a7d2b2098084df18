// Arbitrary bytes through the multi arrangement reader: no crash, every block taken is one
// whole image copied from the input, the digits read are in their fields' range, and what
// was taken writes and reads back the same.
#include "files/ArrangementFile.h"

#include <cstdlib>

namespace {
void check(bool ok)
{
    if (!ok)
        std::abort();
}

void checkBlock(const QByteArray& input, const ArrangementFile::Block& b)
{
    if (!b.present)
        return;
    check(b.image.size() == ArrangementFile::BlockImage);
    check(input.contains(b.image));
}
}

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    using namespace ArrangementFile;
    const QByteArray input(reinterpret_cast<const char*>(data), qsizetype(size));
    const Contents c = Read(input);
    if (!c.arrangement) {
        check(!c.multi.present && !c.drum.present);
        return 0;
    }
    checkBlock(input, c.multi);
    checkBlock(input, c.drum);
    check(c.multiProgram >= -1 && c.multiProgram <= 9999);
    check(c.multi.present || c.multiProgram == -1);

    std::array<Sound, InstrumentCount> sounds;
    for (int i = 0; i < InstrumentCount; ++i) {
        const Block& b = c.sounds[size_t(i)];
        checkBlock(input, b);
        check(b.bank >= -1 && b.bank <= 9 && b.program >= -1 && b.program <= 999);
        if (b.present && b.bank >= 0 && b.program >= 0)
            sounds[size_t(i)] = {b.image, b.bank, b.program};
    }
    if (!c.multi.present || c.multiProgram < 0)
        return 0;
    // Written back, the same blocks come out (images may hold tag text themselves, so
    // only a file whose images do not is compared).
    const QByteArray again = CompileMlt(c.multiProgram, c.multi.image, sounds, c.drum.image);
    for (const char* key : {"Q Multi", "Q Sound", "Q Drum"}) {
        for (const Sound& s : sounds)
            if (s.image.contains(key))
                return 0;
        if (c.multi.image.contains(key) || c.drum.image.contains(key))
            return 0;
    }
    const Contents back = Read(again);
    check(back.multi.image == c.multi.image && back.multiProgram == c.multiProgram);
    check(back.drum.image == c.drum.image);
    for (int i = 0; i < InstrumentCount; ++i)
        check(back.sounds[size_t(i)].image == sounds[size_t(i)].image);
    return 0;
}
