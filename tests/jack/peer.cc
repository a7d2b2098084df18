// The simulated synth as a separate JACK MIDI client, for the end-to-end test.
//
//   qforge_jack_peer <client name> <bytes per second> [model: 15 Q (default), 16 microQ]
//
// Opens ports "<client name>:in" and ":out" and prints "READY". Every complete message
// that arrives is answered by FakeSynth and reported on stdout as "RX <size> <sha1>".
// Replies go out whole, no faster than the given rate, as a synth on a DIN cable would
// send them (0: as fast as JACK takes them). Ends when its stdin closes.
#include <jack/jack.h>
#include <jack/midiport.h>
#include <jack/ringbuffer.h>

#include <QByteArray>
#include <QCryptographicHash>

#include <poll.h>
#include <unistd.h>

#include <algorithm>
#include <atomic>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <deque>

#include "midi/port/MidiParser.h"
#include "support/FakeSynth.h"

namespace {

constexpr size_t RingSize = 1 << 20;

jack_client_t* client = nullptr;
jack_port_t* inPort = nullptr;
jack_port_t* outPort = nullptr;
jack_ringbuffer_t* received = nullptr; // process -> main: [uint32 size][bytes]
jack_ringbuffer_t* toSend = nullptr;   // main -> process: [uint32 size][bytes]
double framesPerByte = 0;              // pacing; 0 sends at once
double wireFree = 0;                   // frame time when the last message has left
std::atomic<int> lostIn{0};
std::atomic<int> lostOut{0};

int Process(jack_nframes_t frames, void*)
{
    void* in = jack_port_get_buffer(inPort, frames);
    const jack_nframes_t count = jack_midi_get_event_count(in);
    for (jack_nframes_t i = 0; i < count; ++i) {
        jack_midi_event_t event;
        if (jack_midi_event_get(&event, in, i) != 0)
            continue;
        const uint32_t size = uint32_t(event.size);
        if (jack_ringbuffer_write_space(received) < sizeof size + size) {
            ++lostIn;
            continue;
        }
        jack_ringbuffer_write(received, reinterpret_cast<const char*>(&size), sizeof size);
        jack_ringbuffer_write(received, reinterpret_cast<const char*>(event.buffer), size);
    }

    void* out = jack_port_get_buffer(outPort, frames);
    jack_midi_clear_buffer(out);
    const double now = jack_last_frame_time(client);
    static char message[1 << 16];
    while (jack_ringbuffer_read_space(toSend) >= sizeof(uint32_t)) {
        if (framesPerByte > 0 && now < wireFree)
            break;
        uint32_t size = 0;
        jack_ringbuffer_peek(toSend, reinterpret_cast<char*>(&size), sizeof size);
        if (jack_ringbuffer_read_space(toSend) < sizeof size + size)
            break;
        if (size > jack_midi_max_event_size(out))
            break; // the buffer is full for this cycle; try again in the next
        jack_ringbuffer_read_advance(toSend, sizeof size);
        jack_ringbuffer_read(toSend, message, size);
        if (jack_midi_event_write(out, 0, reinterpret_cast<jack_midi_data_t*>(message), size) != 0)
            ++lostOut;
        wireFree = std::max(wireFree, now) + size * framesPerByte;
    }
    return 0;
}

bool Queue(const QByteArray& message)
{
    const uint32_t size = uint32_t(message.size());
    if (jack_ringbuffer_write_space(toSend) < sizeof size + size)
        return false;
    jack_ringbuffer_write(toSend, reinterpret_cast<const char*>(&size), sizeof size);
    jack_ringbuffer_write(toSend, message.constData(), size);
    return true;
}

} // namespace

int main(int argc, char** argv)
{
    if (argc != 3 && argc != 4) {
        std::fprintf(stderr, "usage: %s <client name> <bytes per second> [model]\n", argv[0]);
        return 2;
    }
    const int rate = std::atoi(argv[2]);
    jack_status_t status;
    client = jack_client_open(argv[1], jack_options_t(JackNoStartServer | JackUseExactName), &status);
    if (!client) {
        std::fprintf(stderr, "peer: no JACK server (status %#x)\n", unsigned(status));
        return 1;
    }
    if (rate > 0)
        framesPerByte = double(jack_get_sample_rate(client)) / rate;
    received = jack_ringbuffer_create(RingSize);
    toSend = jack_ringbuffer_create(RingSize);
    inPort = jack_port_register(client, "in", JACK_DEFAULT_MIDI_TYPE, JackPortIsInput, 0);
    outPort = jack_port_register(client, "out", JACK_DEFAULT_MIDI_TYPE, JackPortIsOutput, 0);
    if (!inPort || !outPort || jack_set_process_callback(client, Process, nullptr) != 0 || jack_activate(client) != 0) {
        std::fprintf(stderr, "peer: can't set up the JACK ports\n");
        return 1;
    }
    std::printf("READY\n");
    std::fflush(stdout);

    FakeSynth synth(argc == 4 ? std::atoi(argv[3]) : FakeSynth::ModelQ);
    std::deque<QByteArray> replies;
    MidiPort::MidiParser parser;
    parser.onSysex = [&](const QByteArray& message) {
        std::printf("RX %d %s\n", int(message.size()),
                    QCryptographicHash::hash(message, QCryptographicHash::Sha1).toHex().constData());
        std::fflush(stdout);
        for (const QByteArray& reply : synth.receive(message))
            replies.push_back(reply);
    };

    QByteArray bytes;
    for (;;) {
        pollfd input{STDIN_FILENO, POLLIN, 0};
        if (poll(&input, 1, 1) > 0) {
            char buffer[256];
            if (read(STDIN_FILENO, buffer, sizeof buffer) <= 0)
                break;
        }
        while (jack_ringbuffer_read_space(received) >= sizeof(uint32_t)) {
            // The process thread writes the size before the bytes: wait for both.
            uint32_t size = 0;
            jack_ringbuffer_peek(received, reinterpret_cast<char*>(&size), sizeof size);
            if (jack_ringbuffer_read_space(received) < sizeof size + size)
                break;
            jack_ringbuffer_read_advance(received, sizeof size);
            bytes.resize(size);
            jack_ringbuffer_read(received, bytes.data(), size);
            parser.feed(bytes);
        }
        while (!replies.empty() && Queue(replies.front()))
            replies.pop_front();
    }
    if (lostIn || lostOut)
        std::printf("LOST in %d out %d\n", int(lostIn), int(lostOut));
    std::fflush(stdout);
    jack_deactivate(client);
    jack_client_close(client);
    jack_ringbuffer_free(received);
    jack_ringbuffer_free(toSend);
    return 0;
}
