#pragma once
// Every status text the transfer windows show (bank receive and transmit, the multi
// arrangement), built in one place so their longest forms can be measured against the
// windows' labels.
#include <QByteArray>
#include <QString>

namespace TransferTexts {

// A program's place as the grids show it (program 0-based): a sound store row 0-5 (drum
// maps in 4-5) by its letter, "B008"; a multi bank, A for bank 0 and X for any other, "X005".
QString SoundPlace(int row, int program);
QString MultiLetter(int bank);
QString MultiPlace(int bank, int program);
// One item of a bank receive: "Sound B042", "Drum Map D005", "Multi X007" (kind 0 sound,
// 2 drum map, else multi; location is the bank, program 0-based).
QString ItemName(int kind, int location, int program);
// A request sent again, of Transfers::Tries: "Sound B018: asking again (2 of 3)".
QString AskingAgain(const QString& item, int attempt);
// A request that was never answered: "No answer for Sound B018: 17 of 100 received".
QString NoAnswer(const QString& item, int received, int total);
// A receive stopped because no MIDI output takes its requests:
// "Receive stopped: no MIDI output (30 of 100 received)".
QString ReceiveStopped(int received, int total);

// The bank receive: its first texts, then one per dump. `bank` is the bank's letter,
// `what` "Sound", "Drum Map", "Multi" or "Pattern".
QString CheckingMidi();                      // "Check MIDI Communication"
QString Requesting(const QString& banks);    // "Requesting Sound Bank A", "Requesting All Sound Banks "
QString Receiving(const QString& bank, const char* what, int count); // "Receiving Bank B Sound: 2"
QString BankReceived(const QString& bank);   // "Bank B Received"
// The interval slider's read-out: "120 mS".
QString Interval(int milliseconds);

// The bank transmit. `label` is the program's grid label with its name ("B001  Name").
QString Sending(const char* what, const QString& label); // "Sending Sound: B001  Name"
QString SentWithSkips(int sent, int processed, int skipped); // "Sent 98 of 100 items: 2 skipped"
QString Waiting();                                           // "Wait..."

// The multi arrangement receive and send. `number` counts instruments from 1.
QString NoConnection();                            // "No Midi Connection..."
QString ArrangementItem(int number);               // "Instrument 3", or "Multi" for 0
QString ReceivedInstrument(int number);            // "Received Instrument 3"
QString ReceivedMulti(const QByteArray& name);     // "Received: Name"
QString NoAnswerFromSynth(int number);             // "No answer from the synth for Instrument 3" / "... for the Multi"
QString SendingMulti(const QByteArray& name);      // "Sending Multi: Name..."
QString SendingInstrument(int number, const QByteArray& name); // "Sending Instrument: 3  Name..."

} // namespace TransferTexts
