#pragma once
// Dump requests, the identity display and the status-line text of a message.
#include <QByteArray>
#include <QString>

namespace qmidi {

// kind 0 sound, 1 multi, 2 drum map, 3 pattern, 4 global; sent whatever GONOT holds.
// False when it could not go out (no MIDI output); a request held back on purpose (below)
// is no failure.
bool Dump_reqest(int kind, int location, int program);
// How many dump requests went out since start-up: a transfer that ended tells by it
// whether anything was asked since.
quint64 RequestsSent();

// While one is alive, requests for the sound and drum-map edit buffers are not sent:
// a program about to be loaded and sent replaces what the synth would answer, and that
// answer would arrive after it and overwrite it.
class EditBufferRequestHold {
public:
    EditBufferRequestHold();
    ~EditBufferRequestHold();
    EditBufferRequestHold(const EditBufferRequestHold&) = delete;
    EditBufferRequestHold& operator=(const EditBufferRequestHold&) = delete;
};
// Shows an identity reply in the MIDI set-up window: IdentityStatus, when there is one;
// it replaces a port failure still standing there.
void DeviceInq(const QByteArray& reply);
// What the status line shows for an identity reply: for a family code that is the other
// model's, that the synth answers as it (every dump it sends is then refused); the
// identity text for any other reply of our maker; empty for another maker's device, which
// leaves the line as it was.
QString IdentityStatus(const QByteArray& reply);
// "(length) " then the first 15 bytes in hex, each with a blank, "..." above 10 bytes.
QString Display_Excl(const QByteArray& s);
// The identity text of a reply.
QString IdentityText(const QByteArray& reply);

} // namespace qmidi
