/*
 * Holds pointers to libjack functions, found at run time by name among the symbols already in the
 * process. FindJackCall resolves one name, and JackCalls::find resolves the whole set, so a caller
 * checks find() once before calling through any pointer. Each pointer's type comes from libjack's
 * own header through decltype, so calls are checked against the real signatures; the headers are
 * still needed to build.
 */
#pragma once
// libjack's calls are looked up in the process (RtMidi has loaded libjack) rather than
// linked, so a machine without JACK still runs.
#include <dlfcn.h>

#include <jack/jack.h>
#include <jack/midiport.h>
#include <jack/ringbuffer.h>

namespace MidiPort {

template <typename Function>
bool FindJackCall(Function& function, const char* name)
{
    // RTLD_DEFAULT searches the symbols already loaded into the process, and a name that is not
    // there gives null.
    function = reinterpret_cast<Function>(dlsym(RTLD_DEFAULT, name));
    return function != nullptr;
}

// Every libjack call the backend and the connection reader make; find() is false unless
// all of them are there.
struct JackCalls {
    // Every pointer starts as null until find() sets it.
    decltype(&jack_client_open) clientOpen = nullptr;
    decltype(&jack_client_close) clientClose = nullptr;
    decltype(&jack_get_client_name) clientNameOf = nullptr;
    decltype(&jack_activate) activate = nullptr;
    decltype(&jack_deactivate) deactivate = nullptr;
    decltype(&jack_set_process_callback) setProcess = nullptr;
    decltype(&jack_on_shutdown) onShutdown = nullptr;
    decltype(&jack_port_register) portRegister = nullptr;
    decltype(&jack_port_name) portName = nullptr;
    decltype(&jack_port_get_buffer) portBuffer = nullptr;
    decltype(&jack_port_disconnect) portDisconnect = nullptr;
    decltype(&jack_port_connected) portConnected = nullptr;
    decltype(&jack_get_ports) getPorts = nullptr;
    decltype(&jack_connect) connect = nullptr;
    // Members named after C functions are called through the object, so calls->free reaches
    // jack_free, not the C library's free.
    decltype(&jack_free) free = nullptr;
    decltype(&jack_port_by_name) portByName = nullptr;
    decltype(&jack_port_get_all_connections) allConnections = nullptr;
    decltype(&jack_midi_get_event_count) eventCount = nullptr;
    decltype(&jack_midi_event_get) eventGet = nullptr;
    decltype(&jack_midi_clear_buffer) clearBuffer = nullptr;
    decltype(&jack_midi_event_reserve) eventReserve = nullptr;
    // The ring calls serve the output ring that the GUI thread fills and the process thread reads;
    // the event and buffer calls work on port buffers inside the process callback.
    decltype(&jack_ringbuffer_create) ringCreate = nullptr;
    decltype(&jack_ringbuffer_free) ringFree = nullptr;
    decltype(&jack_ringbuffer_read_space) readSpace = nullptr;
    decltype(&jack_ringbuffer_write_space) writeSpace = nullptr;
    decltype(&jack_ringbuffer_read) read = nullptr;
    decltype(&jack_ringbuffer_write) write = nullptr;
    decltype(&jack_ringbuffer_peek) peek = nullptr;
    decltype(&jack_ringbuffer_read_advance) readAdvance = nullptr;

    bool find()
    {
        // The && stops at the first name that is missing, so the calls after it stay null while
        // the earlier ones are set. portByName and allConnections are checked last.
        return FindJackCall(clientOpen, "jack_client_open") && FindJackCall(clientClose, "jack_client_close")
            && FindJackCall(clientNameOf, "jack_get_client_name") && FindJackCall(activate, "jack_activate")
            && FindJackCall(deactivate, "jack_deactivate") && FindJackCall(setProcess, "jack_set_process_callback")
            && FindJackCall(onShutdown, "jack_on_shutdown") && FindJackCall(portRegister, "jack_port_register")
            && FindJackCall(portName, "jack_port_name") && FindJackCall(portBuffer, "jack_port_get_buffer")
            && FindJackCall(portDisconnect, "jack_port_disconnect")
            && FindJackCall(portConnected, "jack_port_connected") && FindJackCall(getPorts, "jack_get_ports")
            && FindJackCall(connect, "jack_connect") && FindJackCall(free, "jack_free")
            && FindJackCall(eventCount, "jack_midi_get_event_count") && FindJackCall(eventGet, "jack_midi_event_get")
            && FindJackCall(clearBuffer, "jack_midi_clear_buffer") && FindJackCall(eventReserve, "jack_midi_event_reserve")
            && FindJackCall(ringCreate, "jack_ringbuffer_create") && FindJackCall(ringFree, "jack_ringbuffer_free")
            && FindJackCall(readSpace, "jack_ringbuffer_read_space") && FindJackCall(writeSpace, "jack_ringbuffer_write_space")
            && FindJackCall(read, "jack_ringbuffer_read") && FindJackCall(write, "jack_ringbuffer_write")
            && FindJackCall(peek, "jack_ringbuffer_peek") && FindJackCall(readAdvance, "jack_ringbuffer_read_advance")
            && FindJackCall(portByName, "jack_port_by_name") && FindJackCall(allConnections, "jack_port_get_all_connections");
    }
};

} // namespace MidiPort
