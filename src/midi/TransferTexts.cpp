/*
 * Builds the status strings of the transfer windows from program places, item kinds, counts and
 * names. Programs arrive 0-based and are shown 1-based with three digits. Sound and drum rows take
 * their letter from BankSName, and multi banks take A or X. The receive item texts combine these
 * places with the retry count from Transfers::Tries.
 */
#include "midi/TransferTexts.h"

#include <algorithm>

#include "midi/Transfers.h"
#include "model/Public_Properties_Module.h"

using namespace Public_Properties_Module;

namespace TransferTexts {

namespace {
// Pads only and never cuts: program 7 gives "008", and program 999 gives "1000".
QString textThreeDigits(int program) { return QString::number(program + 1).rightJustified(3, QLatin1Char('0')); }
// Trimming drops the padding spaces of a fixed-width record name, so "Name    " shows as "Name".
QString textShownName(const QByteArray& name) { return QString::fromLatin1(name).trimmed(); }
} // namespace

QString SoundPlace(int row, int program)
{
    // A row outside 0 to SoundRows-1 gets no letter, so only the digits are shown.
    return (row >= 0 && row < SoundRows ? BankSName[row] : QString()) + textThreeDigits(program);
}

QString MultiLetter(int bank) { return bank == 0 ? QStringLiteral("A") : QStringLiteral("X"); }

QString MultiPlace(int bank, int program) { return MultiLetter(bank) + textThreeDigits(program); }

QString ItemName(int kind, int location, int program)
{
    switch (kind) {
    case 0:
        // The bank location is clamped, so a location of 5 is shown as row 3 rather than indexing
        // past the sound rows.
        return QStringLiteral("Sound ") + SoundPlace(std::clamp(location, 0, 3), program);
    case 2:
        // Drum locations 0 and 1 are shifted by DrumRowFirst, so the drum rows' own letters from
        // BankSName are used.
        return QStringLiteral("Drum Map ") + SoundPlace(std::clamp(location, 0, 1) + DrumRowFirst, program);
    default:
        // Any kind other than 0 and 2 lands here, kind 1 included; the location is not clamped,
        // because MultiLetter maps every nonzero bank to X.
        return QStringLiteral("Multi ") + MultiPlace(location, program);
    }
}

QString AskingAgain(const QString& item, int attempt)
{
    // The attempt is counted against Tries, so the second sending reads "(2 of 3)".
    return item + QStringLiteral(": asking again (%1 of %2)").arg(attempt).arg(Transfers::Tries);
}

QString NoAnswer(const QString& item, int received, int total)
{
    return QStringLiteral("No answer for %1: %2 of %3 received").arg(item).arg(received).arg(total);
}

QString ReceiveStopped(int received, int total)
{
    return QStringLiteral("Receive stopped: no MIDI output (%1 of %2 received)").arg(received).arg(total);
}

QString CheckingMidi() { return QStringLiteral("Check MIDI Communication"); }

QString Requesting(const QString& banks) { return QStringLiteral("Requesting ") + banks; }

QString Receiving(const QString& bank, const char* what, int count)
{
    return QStringLiteral("Receiving Bank %1 %2: %3").arg(bank, QLatin1String(what)).arg(count);
}

QString BankReceived(const QString& bank) { return QStringLiteral("Bank %1 Received").arg(bank); }

QString Interval(int milliseconds) { return QString::number(milliseconds) + QStringLiteral(" mS"); }

QString Sending(const char* what, const QString& label)
{
    return QStringLiteral("Sending %1: ").arg(QLatin1String(what)) + label;
}

QString SentWithSkips(int sent, int processed, int skipped)
{
    return QStringLiteral("Sent %1 of %2 items: %3 skipped").arg(sent).arg(processed).arg(skipped);
}

QString Waiting() { return QStringLiteral("Wait..."); }

QString NoConnection() { return QStringLiteral("No Midi Connection..."); }

QString ArrangementItem(int number)
{
    return number > 0 ? QStringLiteral("Instrument %1").arg(number) : QStringLiteral("Multi");
}

QString ReceivedInstrument(int number) { return QStringLiteral("Received Instrument %1").arg(number); }

QString ReceivedMulti(const QByteArray& name) { return QStringLiteral("Received: ") + QString::fromLatin1(name); }

QString NoAnswerFromSynth(int number)
{
    // Only number 0 takes the article, which gives "for the Multi", while instrument numbers stay
    // bare.
    return QStringLiteral("No answer from the synth for ")
        + (number > 0 ? ArrangementItem(number) : QStringLiteral("the ") + ArrangementItem(number));
}

QString SendingMulti(const QByteArray& name)
{
    return QStringLiteral("Sending Multi: ") + textShownName(name) + QStringLiteral("...");
}

QString SendingInstrument(int number, const QByteArray& name)
{
    return QStringLiteral("Sending Instrument: %1  ").arg(number) + textShownName(name) + QStringLiteral("...");
}

} // namespace TransferTexts
