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

// The SysEx bytes of a track's events as one stream: a message opens at F0 and is whole
// at its F7, whichever events its bytes came in. Bytes outside any message are escaped
// wire bytes, not SysEx.
class MidiFileSysex {
public:
    explicit MidiFileSysex(QList<QByteArray>& out) : out_(out) {}

    bool open() const { return open_; }
    // False when a message starts again before the open one reached its F7.
    bool feed(const QByteArray& bytes)
    {
        for (const char c : bytes) {
            const quint8 b = quint8(c);
            if (b == 0xF0) {
                if (open_)
                    return false;
                open_ = true;
                message_ = QByteArray(1, c);
            } else if (open_) {
                message_ += c;
                if (b == 0xF7) {
                    out_ << message_;
                    open_ = false;
                }
            }
        }
        return true;
    }

private:
    QList<QByteArray>& out_;
    QByteArray message_;
    bool open_ = false;
};

QString midiFileDamaged(const QString& why) { return QStringLiteral("This MIDI file is damaged: %1").arg(why); }

// The SysEx messages of one track into out; the fault, or an empty text.
QString readTrack(MidiFileCursor track, int number, QList<QByteArray>& out)
{
    const QString unreadable = midiFileDamaged(QStringLiteral("track %1 cannot be read.").arg(number));
    const QString cutMessage = midiFileDamaged(QStringLiteral("a SysEx message in track %1 is cut short.").arg(number));
    constexpr quint8 endOfTrack = 0x2F;
    MidiFileSysex sysex(out);
    quint8 running = 0;
    while (!track.atEnd()) {
        qint64 delta = 0;
        if (!track.varLength(delta) || track.atEnd())
            return unreadable;
        const quint8 lead = track.peek();
        if (lead == 0xFF || lead == 0xF0 || lead == 0xF7) {
            track.skip(1);
            quint8 metaType = 0;
            if (lead == 0xFF && !track.byte(metaType))
                return unreadable;
            qint64 length = 0;
            QByteArray body;
            if (!track.varLength(length) || !track.take(length, body))
                return unreadable;
            running = 0;
            if (lead == 0xFF && metaType == endOfTrack)
                break; // what follows inside the chunk is not part of the track
            if (lead != 0xFF && !sysex.feed(lead == 0xF0 ? QByteArray(1, char(0xF0)) + body : body))
                return cutMessage;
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
            return unreadable;
        running = status;
        const qsizetype dataBytes = (status & 0xF0) == 0xC0 || (status & 0xF0) == 0xD0 ? 1 : 2;
        if (track.left() < dataBytes)
            return unreadable;
        track.skip(dataBytes);
    }
    return sysex.open() ? cutMessage : QString();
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
    const quint32 tracks = bigEndian(file, 10, 2);
    quint32 read = 0;
    qint64 at = 8 + qint64(bigEndian(file, 4, 4));
    QList<QByteArray> messages;
    while (read < tracks) {
        if (at >= file.size()) {
            result.error = midiFileDamaged(QStringLiteral("it holds %1 of the %2 tracks its header names.").arg(read).arg(tracks));
            return result;
        }
        const qint64 begin = at + 8;
        const bool track = file.mid(qsizetype(at), 4) == "MTrk";
        const qint64 length = begin <= file.size() ? bigEndian(file, qsizetype(at + 4), 4) : 0;
        if (begin + length > file.size()) {
            result.error = midiFileDamaged(track ? QStringLiteral("track %1 is cut short.").arg(read + 1)
                                                 : QStringLiteral("it is cut short."));
            return result;
        }
        if (track) {
            ++read;
            const QString fault = readTrack(MidiFileCursor(file, qsizetype(begin), qsizetype(begin + length)), int(read), messages);
            if (!fault.isEmpty()) {
                result.error = fault;
                return result;
            }
        }
        at = begin + length;
    }
    result.ok = true;
    result.messages = messages;
    return result;
}

} // namespace MidiFile
