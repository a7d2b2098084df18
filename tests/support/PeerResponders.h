#pragma once
// Simple peers for transport tests: a synth that only answers the universal identity
// request, and one that also sends back every other message it receives.
#include <QByteArray>
#include <QList>

namespace PeerResponders {

// F0 7E <device> 06 02 3E <family 0F 00> <member 00 00> <version "2.00"> F7
QByteArray IdentityReply(int device = 0);
bool IsIdentityRequest(const QByteArray& message);

QList<QByteArray> Identity(const QByteArray& message);
QList<QByteArray> Echo(const QByteArray& message);

} // namespace PeerResponders
