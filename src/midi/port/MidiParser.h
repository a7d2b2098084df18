#pragma once
#include <QByteArray>
#include <functional>

namespace MidiPort {

// Runs the handling of one received message; an exception from it is logged and goes no
// further, so it neither ends the program from the event loop nor stops the messages after
// it. Returns false when the handler threw.
bool Contain(const char* what, const std::function<void()>& handle);

// Splits a MIDI byte stream, delivered in chunks of any size and cut anywhere, into
// complete messages.
// - SysEx runs from F0 to F7. Real-time bytes (F8-FF) inside it are taken out and
//   reported on their own; any other status byte aborts the unfinished message, and a new
//   F0 starts over. A message that grows past the bound is dropped whole.
// - Short messages are rebuilt with their status byte, running status included.
// - Data bytes or an F7 with no message open are dropped.
// - A handler that throws costs only its own message (see Contain).
class MidiParser {
public:
    // Longest SysEx message passed on, F0 and F7 included.
    static constexpr qsizetype DefaultSysexBound = 64 * 1024;

    using Handler = std::function<void(const QByteArray& message)>;
    Handler onSysex; // a complete F0 ... F7 message
    Handler onShort; // a complete short message (1-3 bytes), status byte first

    explicit MidiParser(qsizetype sysexBound = DefaultSysexBound) : bound_(sysexBound) {}

    void feed(const char* data, qsizetype size);
    void feed(const QByteArray& bytes) { feed(bytes.constData(), bytes.size()); }

    // Forgets any unfinished message and the running status.
    void reset();

    bool collectingSysex() const { return inSysex_; }
    qsizetype pendingSysexSize() const { return sysex_.size(); }

private:
    void statusByte(quint8 b);
    void dataByte(quint8 b);
    void emitShort(const QByteArray& message) const;

    qsizetype bound_;
    QByteArray sysex_;
    bool inSysex_ = false;
    bool oversize_ = false;
    quint8 running_ = 0; // channel status kept for running status, 0 when none
    QByteArray short_;   // short message being collected
    int shortLength_ = 0;
};

} // namespace MidiPort
