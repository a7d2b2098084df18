#pragma once
// Dump requests, the identity display and the status-line text of a message.
#include <QByteArray>
#include <QString>

namespace qmidi {

// kind 0 sound, 1 multi, 2 drum map, 3 pattern, 4 global; sent whatever GONOT holds.
void Dump_reqest(int kind, int location, int program);
// Shows the identity reply held in minm in the MIDI set-up window.
void DeviceInq();
// "(length) " then the first 15 bytes in hex, each with a blank, "..." above 10 bytes.
QString Display_Excl(const QByteArray& s);
// The identity text of a reply.
QString IdentityText(const QByteArray& reply);

} // namespace qmidi
