#pragma once
#include <QByteArray>

// Bytes from hex digits, for writing MIDI messages in tests: Hex("F07E7F0601F7").
inline QByteArray Hex(const char* hex) { return QByteArray::fromHex(hex); }
