#include "midi/qmidi.h"

#include "midi/Q_Midi.h"
#include "midi/SysexMessages.h"
#include "midi/SysexViews.h"
#include "midi/port/Midi_Module.h"
#include "model/Public_Properties_Module.h"

using namespace Public_Properties_Module;

namespace qmidi {

namespace {
int editBufferHolds = 0;
quint64 requestsSent = 0;
} // namespace

EditBufferRequestHold::EditBufferRequestHold() { ++editBufferHolds; }
EditBufferRequestHold::~EditBufferRequestHold() { --editBufferHolds; }

bool Dump_reqest(int kind, int location, int program)
{
    const bool editBuffer = (kind == 0 || kind == 2) && (location == 0x20 || location == 0x30);
    if (editBuffer && editBufferHolds > 0)
        return true;
    const bool went = Q_Midi::Send(Sysex::dumpRequest(Q_Synth, Dev_Num, kind, location, program));
    if (went)
        ++requestsSent;
    return went;
}

quint64 RequestsSent()
{
    return requestsSent;
}

QString IdentityText(const QByteArray& reply)
{
    // The family code (byte 7) names the model; the Q's is its model byte 0F.
    QString text = QStringLiteral("-Q- Rom Software Version ");
    if (Sysex::at(reply, 7) == ModelQ)
        text += QLatin1Char('Q');
    text += QStringLiteral(" / ");
    for (int position = 11; position <= 14; ++position) {
        const int c = Sysex::at(reply, position);
        if (c < 0 || position == reply.size()) // the closing F7 is no version byte
            break;
        text += QChar(c);
    }
    return text;
}

namespace {
QString IdentityModelName(int model)
{
    return model == ModelMicroQ ? QStringLiteral("microQ") : QStringLiteral("Q");
}
} // namespace

QString IdentityStatus(const QByteArray& reply)
{
    // Byte 6 is the maker, byte 7 the family code. Which byte names the model is not
    // certain, so every reply of ours is shown; only a family code that is the other
    // model's byte (0F Q, 10 microQ) is taken to name that model.
    if (Sysex::at(reply, 6) != Sysex::Manufacturer)
        return {};
    const int model = Sysex::at(reply, 7);
    if ((model == ModelQ || model == ModelMicroQ) && model != Q_Synth)
        return QStringLiteral("Synth answers as %1, editor set to %2").arg(IdentityModelName(model), IdentityModelName(Q_Synth));
    return IdentityText(reply);
}

void DeviceInq(const QByteArray& reply)
{
    const QString text = IdentityStatus(reply);
    if (text.isEmpty())
        return;
    Midi_Module::ClearPortFailure(); // the answer replaces a port failure in the status line
    emit SysexViews::views().MidiSetupStatus(text);
}

QString Display_Excl(const QByteArray& s)
{
    const qsizetype length = s.size();
    QString text = QLatin1Char('(') + QString::number(length) + QStringLiteral(") ");
    for (qsizetype i = 0; i < qMin<qsizetype>(length, 15); ++i)
        text += QString::number(quint8(s[i]), 16).toUpper() + QLatin1Char(' ');
    if (length > 10)
        text += QStringLiteral("...");
    return text;
}

} // namespace qmidi
