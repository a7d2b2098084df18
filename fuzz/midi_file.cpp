// Arbitrary bytes through the MIDI-file reader: no crash, a refused file gives no events
// and a reason, and every event taken is one whole SysEx message.
#include "files/MidiFile.h"

#include <cstdlib>

namespace {
void checkMidiFile(bool ok)
{
    if (!ok)
        std::abort();
}
}

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    const QByteArray input(reinterpret_cast<const char*>(data), qsizetype(size));
    const MidiFile::SysexEvents got = MidiFile::ReadSysex(input);
    checkMidiFile(got.ok == got.error.isEmpty());
    checkMidiFile(got.ok || got.messages.isEmpty());
    qsizetype total = 0;
    for (const QByteArray& m : got.messages) {
        checkMidiFile(m.size() >= 2 && quint8(m.front()) == 0xF0 && quint8(m.back()) == 0xF7);
        total += m.size();
    }
    checkMidiFile(total <= input.size());
    return 0;
}
