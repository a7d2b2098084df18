#pragma once
// The SysEx events of a Standard MIDI File (format 0 or 1), in file order: track by
// track, each track in its own order. Bytes in, messages out; nothing else is read.
#include <QByteArray>
#include <QList>
#include <QString>

namespace MidiFile {

struct SysexEvents {
    bool ok = false;        // false: refused, no messages (error says why)
    QString error;
    QList<QByteArray> messages; // each whole: F0 ... F7
};

// A SysEx split into packets (F0 then F7 continuations) comes out joined; an event, or
// an F7 escape, holding one or more whole F0 ... F7 messages gives each of them. Other
// escaped bytes are not SysEx and are passed over.
// A damaged file is refused whole, so that no part of it is taken for all of it: a chunk
// running past the end of the file, fewer tracks than the header names, an event that
// cannot be read or runs past its track, or a SysEx message that never reaches its F7.
// Only the tracks the header names are read; bytes after them are passed over.
SysexEvents ReadSysex(const QByteArray& file);

} // namespace MidiFile
