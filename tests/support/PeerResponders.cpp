/*
 * Builds the identity reply from a fixed template with the device byte patched in, and answers
 * only well-formed identity requests.
 */
#include "support/PeerResponders.h"

namespace PeerResponders {

QByteArray IdentityReply(int device)
{
    QByteArray reply = QByteArray::fromHex("F07E0006023E0F000000");
    // Only the low 7 bits are kept, so device 0x85 gives 05.
    reply[2] = char(device & 0x7F);
    return reply + QByteArray("2.00") + QByteArray(1, char(0xF7));
}

bool IsIdentityRequest(const QByteArray& message)
{
    // Any device byte is accepted.
    return message.size() == 6 && message.startsWith("\xF0\x7E") && message.endsWith("\x06\x01\xF7");
}

QList<QByteArray> Identity(const QByteArray& message)
{
    if (IsIdentityRequest(message))
        return {IdentityReply()};
    return {};
}

QList<QByteArray> Echo(const QByteArray& message)
{
    if (IsIdentityRequest(message))
        return {IdentityReply()};
    return {message};
}

} // namespace PeerResponders
