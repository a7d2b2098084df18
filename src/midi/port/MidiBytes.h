#pragma once
#include <QByteArray>
#include <QtGlobal>

// Byte-level facts of the MIDI wire protocol that the port layer relies on.
namespace MidiPort {

constexpr quint8 SysexStart = 0xF0;
constexpr quint8 SysexEnd = 0xF7;

inline bool IsStatus(quint8 b) { return b & 0x80; }
inline bool IsRealtime(quint8 b) { return b >= 0xF8; }

// Length of a short message, status byte included, told by its status byte: 1, 2 or 3.
// 0 for data bytes and for F0/F7, which frame SysEx of any length.
int ShortMessageLength(quint8 status);

// True for a message that can travel on the wire as it is: F0, data bytes 00-7F, F7.
bool IsFramedSysex(const QByteArray& message);

} // namespace MidiPort
