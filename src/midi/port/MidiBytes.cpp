#include "midi/port/MidiBytes.h"

namespace MidiPort {

int ShortMessageLength(quint8 status)
{
    if (!IsStatus(status))
        return 0;
    switch (status & 0xF0) {
    case 0xC0: // program change
    case 0xD0: // channel pressure
        return 2;
    case 0xF0:
        break;
    default: // notes, key pressure, controllers, pitch bend
        return 3;
    }
    switch (status) {
    case 0xF0:
    case 0xF7:
        return 0;
    case 0xF1: // time code quarter frame
    case 0xF3: // song select
        return 2;
    case 0xF2: // song position
        return 3;
    default: // tune request, undefined F4/F5, real-time bytes
        return 1;
    }
}

bool IsFramedSysex(const QByteArray& message)
{
    if (message.size() < 2 || quint8(message.front()) != SysexStart || quint8(message.back()) != SysexEnd)
        return false;
    for (qsizetype i = 1; i + 1 < message.size(); ++i)
        if (IsStatus(quint8(message[i])))
            return false;
    return true;
}

} // namespace MidiPort
