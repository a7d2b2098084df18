#pragma once
// libjack's calls are looked up in the process (RtMidi has loaded libjack) rather than
// linked, so a machine without JACK still runs.
#include <dlfcn.h>

namespace MidiPort {

template <typename Function>
bool FindJackCall(Function& function, const char* name)
{
    function = reinterpret_cast<Function>(dlsym(RTLD_DEFAULT, name));
    return function != nullptr;
}

} // namespace MidiPort
