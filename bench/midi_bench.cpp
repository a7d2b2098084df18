/*
 * Times the MIDI input side in two ways. The first runs the sysex assembler alone on a stream of
 * 100 sound dumps fed in pieces. The second runs a full round trip through the session to an
 * in-process loopback peer that sends each message back. The round trip sets the data directory,
 * backend, peer, output rate and port names before opening the session. It closes the session and
 * undoes those settings after the loop.
 */
#include <benchmark/benchmark.h>

#include <QCoreApplication>
#include <QTemporaryDir>

#include "midi/port/Midi_Module.h"
#include "midi/port/LoopbackBackend.h"
#include "midi/port/MidiParser.h"
#include "midi/port/MidiSession.h"

namespace {

// The dump is a fixed header, the program byte, 384 data bytes kept to 7 bits, then a zero byte
// and F7, which ends a system-exclusive message: 6 + 1 + 384 + 2 = 393 bytes.
QByteArray SoundDump(int program)
{
    QByteArray m = QByteArray::fromHex("F03E0F001000") + QByteArray(1, char(program));
    for (int i = 0; i < 384; ++i)
        m.append(char((i * 7 + program) & 0x7F));
    return m + QByteArray::fromHex("00F7");
}

// A bank of dumps as a MIDI service delivers it: cut into 256-byte pieces with a clock
// byte now and then.
void BM_SysexAssembly(benchmark::State& state)
{
    QByteArray stream;
    // A clock byte follows dumps 0, 10, …, 90, so ten single bytes sit between dumps for the
    // parser to pass over.
    for (int p = 0; p < 100; ++p) {
        stream += SoundDump(p);
        if (p % 10 == 0)
            stream += char(0xF8);
    }
    MidiPort::MidiParser parser;
    qint64 messages = 0;
    parser.onSysex = [&](const QByteArray&) { ++messages; };
    for (auto _ : state) {
        // Pieces are 256 bytes. The last one is shorter, because min takes only what remains.
        for (qsizetype at = 0; at < stream.size(); at += 256)
            parser.feed(stream.constData() + at, std::min<qsizetype>(256, stream.size() - at));
    }
    benchmark::DoNotOptimize(messages);
    // Counting bytes per iteration makes the report a throughput.
    state.SetBytesProcessed(state.iterations() * stream.size());
}
BENCHMARK(BM_SysexAssembly);

// One dump out through the layer to an in-process peer that sends it back, until the
// assembler has handed it on.
void BM_LoopbackRoundTrip(benchmark::State& state)
{
    QTemporaryDir data;
    qputenv("QFORGE_DATA_DIR", data.path().toUtf8());
    MidiPort::SelectBackend(MidiPort::BackendChoice::Loopback);
    MidiPort::Loopback::Attach(QStringLiteral("Echo"), [](const QByteArray& m) { return QList<QByteArray>{m}; });
    // The output rate is 0 for the timed loop and is put back to WireRate after it.
    MidiSession::SetOutputRate(0);
    Midi_Module::MIDI_OUT_STRING = MidiPort::Loopback::DestinationName(QStringLiteral("Echo"));
    Midi_Module::MIDI_IN_STRING = MidiPort::Loopback::SourceName(QStringLiteral("Echo"));
    MidiSession::Initialize_Midi_OSX();
    int back = 0;
    Midi_Module::SysexReceiver = [&](const QByteArray&) { ++back; };
    const QByteArray dump = SoundDump(1);
    for (auto _ : state) {
        const int before = back;
        Midi_Module::Send_sysex(dump);
        // Events are pumped until the receiver has counted one more dump. The cap of a million
        // spins turns a lost dump into an error rather than a hang.
        for (int spins = 0; back == before && spins < 1'000'000; ++spins)
            QCoreApplication::processEvents();
        if (back == before) {
            state.SkipWithError("the dump did not come back");
            break;
        }
        MidiPort::Loopback::ClearReceived(QStringLiteral("Echo"));
    }
    MidiSession::KillMidi_OSX();
    Midi_Module::SysexReceiver = nullptr;
    MidiPort::Loopback::DetachAll();
    MidiSession::SetOutputRate(MidiPort::WireRate);
    qunsetenv("QFORGE_DATA_DIR");
}
BENCHMARK(BM_LoopbackRoundTrip);

} // namespace
