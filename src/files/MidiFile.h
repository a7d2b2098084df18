#pragma once
// The SysEx events of a Standard MIDI File (format 0 or 1), in file order: track by
// track, each track in its own order. Bytes in, messages out; nothing else is read.
#include <QByteArray>
#include <QList>
#include <QString>

namespace MidiFile {

struct SysexEvents {
    bool ok = false;        // false: not a MIDI file of format 0 or 1 (error says why)
    QString error;
    QList<QByteArray> messages; // each whole: F0 ... F7
};

// A track cut short or damaged keeps the whole events before the fault; a SysEx event
// split into packets (F0 then F7 continuations) comes out joined. An event that never
// reaches its F7 is dropped.
SysexEvents ReadSysex(const QByteArray& file);

} // namespace MidiFile
