/*
 * Reads and writes the name of the sound being edited and sends it to a bank slot. Propose picks
 * the target bank, program and shown name, from the multi in QMODE 1 or from the current sound
 * bank otherwise. Write checks the target and the edit buffer, stores the typed name into Par_SND
 * and sends the collected sound.
 */
#include "sound/WriteSound.h"

#include "midi/A_____Aq_Transfer.h"
#include "midi/Q_Midi.h"
#include "midi/Q___FIX.h"
#include "model/Public_Properties_Module.h"
#include "model/Q_Declar.h"
#include "model/Records.h"

using namespace Public_Properties_Module;

namespace WriteSound {
namespace {

bool writeSoundValidInstrument()
{
    // Without a valid CUR_INS, EditedName is empty and Write is refused.
    return CUR_INS >= 0 && CUR_INS < Instruments;
}

const mQ_SND* writeSoundRecord(int bank, int program)
{
    if (bank < 0 || bank >= SoundRows || program < 0 || program >= Programs)
        return nullptr;
    return &Q_SND[bank][program];
}

// Names are shown as typed text: only what a record can hold.
QString writeSoundShown(const QByteArray& name)
{
    return QString::fromLatin1(toRecordText(QString::fromLatin1(name)));
}

} // namespace

QByteArray EditedName()
{
    QByteArray name;
    if (!writeSoundValidInstrument())
        return name;
    // The name is NameSize bytes of Par_SND starting at SoundRecord::NameIndex.
    for (int k = 0; k < NameSize; ++k)
        name.append(char(Par_SND[CUR_INS][SoundRecord::NameIndex + k]));
    return name;
}

std::optional<Proposal> Propose(const QByteArray& soundBarName)
{
    const int insBank = writeSoundValidInstrument() ? Par_MLT[MultiRecord::bankByte(CUR_INS)] : 0;
    // A bank above 3 gets no proposal: Cur_SBn in QMODE 0, the instrument's multi bank in QMODE 1.
    if ((QMODE == 0 && Cur_SBn > 3) || (QMODE == 1 && insBank > 3))
        return std::nullopt;
    Proposal p;
    if (QMODE == 1) {
        // In QMODE 1 this overwrites the globals Cur_SBn and Cur_SPr with the instrument's bank
        // and program.
        Cur_SBn = insBank;
        Cur_SPr = Par_MLT[MultiRecord::programByte(CUR_INS)];
        if (const mQ_SND* r = writeSoundRecord(Cur_SBn, Cur_SPr))
            p.name = r->Name();
    } else {
        p.name = soundBarName;
    }
    p.bank = Cur_SBn;
    p.program = Cur_SPr;
    return p;
}

int BankCount()
{
    return Q_Synth == ModelMicroQ ? 3 : 4;
}

QString ProgramText(int bank, int program)
{
    const mQ_SND* r = writeSoundRecord(bank, program);
    // Program 4 shows as "005" followed by two spaces and the name; a slot outside the banks shows
    // an empty name.
    return QStringLiteral("%1  %2").arg(program + 1, 3, 10, QLatin1Char('0')).arg(writeSoundShown(r ? r->Name() : QByteArray()));
}

A_____Aq::Sent Write(const QString& typed, int bank, int program)
{
    // Refusals are checked before the output, so NoOutput is returned only when there is a sound
    // to write.
    if (bank < 0 || bank >= BankCount() || program < 0 || program >= Programs || !writeSoundValidInstrument())
        return A_____Aq::Sent::Refused;
    // Nothing loaded into the edit buffer, or a drum map in it: no sound to write.
    if (!Q___FIX::EditedSound())
        return A_____Aq::Sent::Refused;
    mQ_SND& buffer = Q_Declar::eQ_SND[CUR_INS];
    if (!Q_Midi::OutputReady())
        return A_____Aq::Sent::NoOutput;
    // The typed text is reduced to record text and fixed to NameSize bytes, then stored before
    // collecting, so the sent data carries the new name.
    const QByteArray name = RB_Module::StrFix(toRecordText(typed), NameSize);
    for (int k = 0; k < NameSize; ++k)
        Par_SND[CUR_INS][SoundRecord::NameIndex + k] = quint8(name[k]);
    Q___FIX::Snd_Filter(CUR_INS);
    buffer.Data = Q___FIX::Collect_SND();
    return A_____Aq::Send_Wrt_Snd(buffer, bank, program, true);
}

} // namespace WriteSound
