#pragma once
// Standard MIDI File bytes for tests: a header, tracks and their events, written out.
#include <QByteArray>
#include <QList>

namespace smf {

inline QByteArray bigEndian(quint32 v, int width)
{
    QByteArray out;
    for (int i = width - 1; i >= 0; --i)
        out += char((v >> (8 * i)) & 0xFF);
    return out;
}

inline QByteArray varLength(quint32 v)
{
    QByteArray out(1, char(v & 0x7F));
    while (v >>= 7)
        out.prepend(char(0x80 | (v & 0x7F)));
    return out;
}

inline QByteArray header(int format, int tracks) { return "MThd" + bigEndian(6, 4) + bigEndian(format, 2) + bigEndian(tracks, 2) + bigEndian(96, 2); }

inline QByteArray track(const QByteArray& events) { return "MTrk" + bigEndian(quint32(events.size()), 4) + events; }

inline QByteArray file(int format, const QList<QByteArray>& events)
{
    QByteArray out = header(format, int(events.size()));
    for (const QByteArray& e : events)
        out += track(e);
    return out;
}

// A whole SysEx message (F0 ... F7) as one event after delta 0.
inline QByteArray sysex(const QByteArray& message) { return varLength(0) + message.left(1) + varLength(quint32(message.size() - 1)) + message.mid(1); }

// The same message split: an F0 packet, then an F7 continuation with the rest.
inline QByteArray sysexInPackets(const QByteArray& message, int firstPart)
{
    const QByteArray first = message.mid(1, firstPart);
    const QByteArray rest = message.mid(1 + firstPart);
    return varLength(0) + char(0xF0) + varLength(quint32(first.size())) + first + varLength(10) + char(0xF7)
        + varLength(quint32(rest.size())) + rest;
}

inline QByteArray endOfTrack() { return QByteArray::fromHex("00FF2F00"); }

} // namespace smf
