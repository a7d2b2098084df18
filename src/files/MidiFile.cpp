#include "files/MidiFile.h"

#include <algorithm>

namespace MidiFile {
namespace {

// Reads big-endian and variable-length numbers from one chunk, never past its end.
class MidiFileCursor {
public:
    MidiFileCursor(const QByteArray& bytes, qsizetype begin, qsizetype end) : bytes_(bytes), pos_(begin), end_(end) {}

    bool atEnd() const { return pos_ >= end_; }
    qsizetype left() const { return end_ - pos_; }
    quint8 peek() const { return quint8(bytes_[pos_]); }
    void skip(qsizetype n) { pos_ += n; }

    bool byte(quint8& out)
    {
        if (atEnd())
            return false;
        out = quint8(bytes_[pos_++]);
        return true;
    }
    // At most four bytes, as the format allows.
    bool varLength(qint64& out)
    {
        out = 0;
        for (int i = 0; i < 4; ++i) {
            quint8 b = 0;
            if (!byte(b))
                return false;
            out = (out << 7) | (b & 0x7F);
            if (!(b & 0x80))
                return true;
        }
        return false;
    }
    bool take(qint64 n, QByteArray& out)
    {
        if (n < 0 || n > left())
            return false;
        out = bytes_.mid(pos_, qsizetype(n));
        pos_ += qsizetype(n);
        return true;
    }

private:
    const QByteArray& bytes_;
    qsizetype pos_;
    qsizetype end_;
};

quint32 bigEndian(const QByteArray& bytes, qsizetype at, int width)
{
    quint32 v = 0;
    for (int i = 0; i < width; ++i)
        v = (v << 8) | quint8(bytes[at + i]);
    return v;
}

// The SysEx events of one track, up to its end or its first fault.
void readTrack(MidiFileCursor track, QList<QByteArray>& out)
{
    quint8 running = 0;
    QByteArray pending; // a SysEx event waiting for its continuation packets
    while (!track.atEnd()) {
        qint64 delta = 0;
        if (!track.varLength(delta) || track.atEnd())
            return;
        const quint8 lead = track.peek();
        if (lead == 0xFF || lead == 0xF0 || lead == 0xF7) {
            track.skip(1);
            quint8 metaType = 0;
            if (lead == 0xFF && !track.byte(metaType))
                return;
            qint64 length = 0;
            QByteArray body;
            if (!track.varLength(length) || !track.take(length, body))
                return;
            running = 0;
            if (lead == 0xF0)
                pending = QByteArray(1, char(0xF0)) + body;
            else if (lead == 0xF7 && !pending.isEmpty())
                pending += body;
            else
                continue; // a meta event, or an escaped message outside any SysEx
            if (pending.endsWith(char(0xF7))) {
                out << pending;
                pending.clear();
            }
            continue;
        }
        quint8 status = running;
        if (lead & 0x80) {
            track.skip(1);
            status = lead;
        }
        // Running status needs an earlier channel message; system messages do not belong
        // in a file.
        if (status < 0x80 || status >= 0xF0)
            return;
        running = status;
        const qsizetype dataBytes = (status & 0xF0) == 0xC0 || (status & 0xF0) == 0xD0 ? 1 : 2;
        if (track.left() < dataBytes)
            return;
        track.skip(dataBytes);
    }
}

} // namespace

SysexEvents ReadSysex(const QByteArray& file)
{
    SysexEvents result;
    if (file.size() < 14 || !file.startsWith("MThd") || bigEndian(file, 4, 4) < 6) {
        result.error = QStringLiteral("This file is not a Standard MIDI File.");
        return result;
    }
    const quint32 format = bigEndian(file, 8, 2);
    if (format > 1) {
        result.error = QStringLiteral("This MIDI file is of format %1; only formats 0 and 1 can be read.").arg(format);
        return result;
    }
    result.ok = true;
    qint64 at = 8 + qint64(bigEndian(file, 4, 4));
    while (at + 8 <= file.size()) {
        const bool track = file.mid(qsizetype(at), 4) == "MTrk";
        const qint64 length = bigEndian(file, qsizetype(at + 4), 4);
        const qint64 begin = at + 8;
        const qint64 end = std::min<qint64>(begin + length, file.size()); // a track cut short
        if (track)
            readTrack(MidiFileCursor(file, qsizetype(begin), qsizetype(end)), result.messages);
        at = begin + length;
    }
    return result;
}

} // namespace MidiFile
