/*
 * Holds the single OutputWatch shared by every caller, created on first use.
 */
#include "midi/port/OutputWatch.h"

namespace MidiPort {

OutputWatch& OutputWatch::instance()
{
    static OutputWatch watch;
    return watch;
}

} // namespace MidiPort
