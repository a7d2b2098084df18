/*
 * Turns raw MIDI bytes into complete messages for the onShort and onSysex handlers. feed walks
 * each chunk, taking runs of data bytes inside SysEx at once and passing every other byte to
 * statusByte or dataByte. The state kept between calls (open SysEx, oversize flag, running status,
 * partial short message) lets a message span chunks. Every handler call goes through Contain, so a
 * handler that throws is logged and parsing goes on.
 */
#include "midi/port/MidiParser.h"

#include <QtDebug>
#include <exception>

#include "midi/port/MidiBytes.h"

namespace MidiPort {

bool Contain(const char* what, const std::function<void()>& handle)
{
    try {
        handle();
        return true;
    } catch (const std::exception& e) {
        qWarning("MIDI: handling %s failed: %s", what, e.what());
    } catch (...) {
        qWarning("MIDI: handling %s failed", what);
    }
    return false;
}

void MidiParser::reset()
{
    sysex_.clear();
    inSysex_ = false;
    oversize_ = false;
    running_ = 0;
    short_.clear();
    shortLength_ = 0;
}

void MidiParser::emitShort(const QByteArray& message) const
{
    if (onShort)
        Contain("a received message", [&] { onShort(message); });
}

void MidiParser::feed(const char* data, qsizetype size)
{
    const auto* p = reinterpret_cast<const quint8*>(data);
    const quint8* end = p + size;
    while (p < end) {
        if (inSysex_) {
            // Take the run of data bytes at once: this is where dumps spend their bytes.
            const quint8* run = p;
            while (p < end && *p < 0x80)
                ++p;
            if (p > run && !oversize_) {
                // With the default bound of 65536 the collected bytes may reach 65535, leaving the
                // last place for F7; one byte more marks the message oversize and frees what was
                // kept, and later data bytes are skipped until a status byte ends it.
                if (sysex_.size() + (p - run) > bound_ - 1) { // keep room for the F7
                    oversize_ = true;
                    sysex_ = QByteArray();
                } else {
                    sysex_.append(reinterpret_cast<const char*>(run), p - run);
                }
            }
            // Otherwise p now points at a status byte, which the code below handles.
            if (p == end)
                break;
        }
        const quint8 b = *p++;
        if (IsStatus(b))
            statusByte(b);
        else
            dataByte(b);
    }
}

void MidiParser::statusByte(quint8 b)
{
    if (IsRealtime(b)) {
        // Real-time bytes may stand anywhere and interrupt nothing.
        emitShort(QByteArray(1, char(b)));
        return;
    }
    if (inSysex_) {
        // An oversize message is dropped even when its F7 arrives; the F7 then only closes it.
        const bool complete = b == SysexEnd && !oversize_;
        QByteArray message;
        if (complete) {
            sysex_.append(char(b));
            message.swap(sysex_);
        }
        sysex_.clear();
        inSysex_ = false;
        oversize_ = false;
        if (complete) {
            if (onSysex)
                Contain("a received message", [&] { onSysex(message); });
            return;
        }
        if (b == SysexEnd)
            return;
        // Any other status byte ends the unfinished message and counts on its own.
    }
    short_.clear();
    shortLength_ = 0;
    if (b == SysexStart) {
        running_ = 0;
        inSysex_ = true;
        sysex_.append(char(b));
        return;
    }
    if (b == SysexEnd)
        return; // no message open
    const int length = ShortMessageLength(b);
    // For example 0x93 keeps running status, so a following 40 7F yields 93 40 7F; system common
    // bytes F1-F6 clear it.
    running_ = b < 0xF0 ? b : 0; // system common messages cancel running status
    if (length == 1) {
        emitShort(QByteArray(1, char(b)));
        return;
    }
    short_.append(char(b));
    shortLength_ = length;
}

void MidiParser::dataByte(quint8 b)
{
    // With no message open, a data byte under running status starts a new one: after 90 3C 40, the
    // bytes 3E 40 yield 90 3E 40.
    if (shortLength_ == 0) {
        if (running_ == 0)
            return; // stray data byte
        short_.append(char(running_));
        shortLength_ = ShortMessageLength(running_);
    }
    short_.append(char(b));
    if (short_.size() == shortLength_) {
        // Swapped out and shortLength_ reset before the handler runs, so the parser is ready for
        // the next message whatever the handler does.
        QByteArray message;
        message.swap(short_);
        shortLength_ = 0;
        emitShort(message);
    }
}

} // namespace MidiPort
