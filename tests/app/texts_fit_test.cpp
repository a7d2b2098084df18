// Every text the app writes into a fixed-size label shows whole at the default font and
// window size: the main window's status lines, the transfer dialogs' status lines and
// interval read-outs, the multi arrangement window, the MIDI set-up window's lines and the
// global parameters' answer line.
// Each text is made by the code that makes it, with its widest values (bank X, program
// 100, counts 400 of 400, names of the font's widest character).
#include <QFile>
#include <QFileInfo>
#include <QFontMetrics>
#include <QLabel>
#include <QSlider>
#include <functional>

#include "StartedAppFixture.h"
#include "banks/M_Rec.h"
#include "banks/M_Trn.h"
#include "banks/MsgTr.h"
#include "banks/ReCMulti.h"
#include "banks/TransferDialogs.h"
#include "global/QGlb.h"
#include "midi/A_____Aq_Transfer.h"
#include "midi/Q_Midi.h"
#include "midi/SysexMessages.h"
#include "midi/TransferTexts.h"
#include "midi/Transfers.h"
#include "midi/qmidi.h"
#include "midi/port/Backend.h"
#include "midi/port/MidiParser.h"
#include "setup/MIDI_IO.h"
#include "support/Screenshots.h"

namespace {

// Why the label's text does not show whole, empty when it does: on one line it must fit
// the width; a word-wrapping label must hold every line in its height.
QString cutOff(const QLabel& label)
{
    const int m = label.margin();
    const QRect room = label.contentsRect().adjusted(m, m, -m, -m);
    const int wrap = label.wordWrap() ? Qt::TextWordWrap : Qt::TextSingleLine;
    const QRect need = QFontMetrics(label.font())
                           .boundingRect(QRect(0, 0, room.width(), 100000), wrap | Qt::AlignLeft | Qt::AlignTop,
                                         label.text());
    if (need.width() <= room.width() && need.height() <= room.height())
        return {};
    return QStringLiteral("needs %1x%2, has %3x%4")
        .arg(need.width())
        .arg(need.height())
        .arg(room.width())
        .arg(room.height());
}

// A name of 16 of the printable characters widest in the label's font.
QByteArray WidestName(const QLabel& label)
{
    const QFontMetrics fm(label.font());
    char widest = ' ';
    for (char c = 0x20; c < 0x7F; ++c)
        if (fm.horizontalAdvance(QLatin1Char(c)) > fm.horizontalAdvance(QLatin1Char(widest)))
            widest = c;
    return QByteArray(16, widest);
}

// Every bank letter a text can name: the sound and drum rows and the multi banks.
QStringList BankLetters()
{
    QStringList letters;
    for (int row = 0; row < SoundRows; ++row)
        letters << BankSName[row];
    return letters;
}

class TextsFitTest : public StartedAppTest {
protected:
    void SetUp() override
    {
        StartedAppTest::SetUp();
        ASSERT_TRUE(App_Module::Event_Open());
        runSplash();
    }
    // Shows each text in the label, as `show` puts it there, and collects those cut off.
    static void expectWhole(const char* where, QLabel* label, const QStringList& texts,
                            const std::function<void(const QString&)>& show = {})
    {
        ASSERT_NE(label, nullptr) << where;
        for (const QString& text : texts) {
            if (show)
                show(text);
            else
                label->setText(text);
            ASSERT_EQ(label->text(), text) << where << ": the text went elsewhere";
            const QString cut = cutOff(*label);
            EXPECT_TRUE(cut.isEmpty()) << where << ": \"" << text.toStdString() << "\" " << cut.toStdString();
        }
    }
};

TEST_F(TextsFitTest, MainWindowStatusLines)
{
    QMain& main = Win::QMain();
    const QByteArray name = WidestName(*main.StatA());
    QStringList statA{A_____Aq::NotSentText()};
    QStringList places;
    for (const QString& letter : BankLetters())
        places << letter + QStringLiteral("100");
    places << QStringLiteral("multi A100") << QStringLiteral("multi X100");
    for (const QString& place : places)
        statA << A_____Aq::NotWrittenText(place);
    // The longest message the MIDI input passes on, of the widest hex digits.
    statA << qmidi::Display_Excl(QByteArray(MidiPort::MidiParser::DefaultSysexBound, char(0xDD)));
    expectWhole("StatA", main.StatA(), statA, [](const QString& text) { emit SysexViews::views().MainStatus(text); });

    // The computer keyboard's note on the highest channel, key and velocity.
    PF_CKEY = 1;
    Midi_CH = 15;
    MidiVolume = 127;
    octave = 96;
    GrandPiano_Module::PlayNoteON(QStringLiteral("m"));
    expectWhole("StatC", main.StatC(), {main.StatC()->text()});
    screenshot(main, "main_window_status_lines");
}

TEST_F(TextsFitTest, BankReceiveDialog)
{
    M_Rec& d = Win::M_Rec();
    QStringList texts{TransferTexts::CheckingMidi(), TransferTexts::Requesting(QStringLiteral("All Sound Banks ")),
                      TransferTexts::Requesting(QStringLiteral("Multi Bank "))};
    for (const QString& letter : BankLetters()) {
        texts << TransferTexts::Requesting(QStringLiteral("Sound Bank ") + letter)
              << TransferTexts::Requesting(QStringLiteral("Drum Bank ") + letter) << TransferTexts::BankReceived(letter);
        for (const char* what : {"Sound", "Drum Map", "Multi", "Pattern"})
            texts << TransferTexts::Receiving(letter, what, PatternPrograms);
    }
    for (int kind : {0, 1, 2})
        for (int location : {0, 1, 3}) {
            const QString item = TransferTexts::ItemName(kind, location, Programs - 1);
            texts << TransferTexts::AskingAgain(item, Transfers::Tries)
                  << TransferTexts::NoAnswer(item, 4 * Programs, 4 * Programs);
        }
    texts << TransferTexts::ReceiveStopped(4 * Programs, 4 * Programs);
    expectWhole("Receive status", d.Stat(), texts);
    expectWhole("Receive interval", d.SSPanel1(), {TransferTexts::Interval(d.HScroll1()->maximum() * 10)});
    d.Stat()->setText(TransferTexts::ReceiveStopped(4 * Programs, 4 * Programs));
    screenshot(d, "receive_dialog_longest_status");
    d.close();
}

TEST_F(TextsFitTest, BankTransmitDialog)
{
    M_Trn& d = Win::M_Trn();
    const QByteArray name = WidestName(*d.Stat());
    QStringList texts{QStringLiteral("---"), TransferTexts::Waiting(), A_____Aq::NotSentText(),
                      A_____Aq::NotSentText(4 * Programs - 1, 4 * Programs),
                      TransferTexts::SentWithSkips(4 * Programs, 4 * Programs, 4 * Programs),
                      TransferTexts::Sending("Multi", QStringLiteral("100  ") + QString::fromLatin1(name))};
    for (int row = 0; row < SoundRows; ++row)
        for (const char* what : {"Sound", "Drum Map"})
            texts << TransferTexts::Sending(what, Q_Midi::ProgramLabel(row, Programs - 1, name));
    expectWhole("Transmit status", d.Stat(), texts);
    expectWhole("Transmit interval", d.SSPanel1(), {TransferTexts::Interval(d.HScroll1()->maximum() * 10)});
    d.Stat()->setText(texts.last());
    screenshot(d, "transmit_dialog_longest_status");
    d.close();
}

TEST_F(TextsFitTest, MultiArrangementWindow)
{
    ReCMulti& w = Win::ReCMulti();
    const QByteArray name = WidestName(*w.Stat());
    const int items = 1 + Instruments; // the multi and its sixteen sounds
    QStringList texts{TransferTexts::NoConnection(), TransferTexts::ReceivedMulti(name),
                      TransferTexts::ReceiveStopped(items, items), A_____Aq::NotSentText(items, items + 1),
                      TransferTexts::SendingMulti(name)};
    for (int number : {0, Instruments}) {
        texts << TransferTexts::AskingAgain(TransferTexts::ArrangementItem(number), Transfers::Tries)
              << TransferTexts::NoAnswerFromSynth(number);
    }
    texts << TransferTexts::ReceivedInstrument(Instruments) << TransferTexts::SendingInstrument(Instruments, name);
    expectWhole("Receive Multi", w.Stat(), texts);
    screenshot(w, "receive_multi_longest_status");
    w.close();
}

TEST_F(TextsFitTest, WriteProgressAndMidiSetup)
{
    MsgTr* progress = MsgTr::Follow({Programs - 1}, {1000}, 0, nullptr);
    TransferProgress longest;
    longest.start({Programs - 1}, {1000}, 0);
    expectWhole("Bank Manager transmit", progress->Stat(), {longest.text(1)});
    progress->close();

    MIDI_IO& setup = Win::MIDI_IO();
    setup.show();
    QStringList status{QStringLiteral("Not Connected")};
    // A long port name as a MIDI bridge of a JACK server names a USB interface's port.
    const QByteArray port("Midi-Bridge:Scarlett 18i20 USB at usb-0000:00:14.0-2, MIDI 1 (capture)");
    for (const char* what : {"MIDI OUT", "MIDI IN", "MIDI controller"})
        status << MidiSession::PortFailureText(what, port);
    expectWhole("MIDI set-up status", setup.Stat(), status,
                [](const QString& text) { Midi_Module::ReportPortFailure(QStringLiteral("test"), text); });
    // The synth's identity replies, of either model, with the widest version characters.
    QStringList replies;
    for (int model : {ModelQ, ModelMicroQ}) {
        QByteArray reply = QByteArray::fromHex("F07E000602") + char(Sysex::Manufacturer) + char(model)
            + QByteArray::fromHex("000000") + QByteArray(4, 'W') + char(0xF7);
        replies << qmidi::IdentityStatus(reply);
    }
    expectWhole("MIDI set-up status", setup.Stat(), replies);
    expectWhole("MIDI set-up service", setup.Captions(2), MidiPort::NoBackendReasons() << setup.Captions(2)->text());
    screenshot(setup, "midi_setup_status");
    setup.close();
}

TEST_F(TextsFitTest, GlobalParametersAnswerLine)
{
    GlobalSettings::Open();
    QGlb* w = Win::QGlbOpen();
    ASSERT_NE(w, nullptr);
    expectWhole("Global parameters", w->AnswerLine(), {QGlb::NoAnswerText()});
    w->close();
}

// The README quotes these texts as the windows show them.
TEST_F(TextsFitTest, TheReadmeQuotesTheTextsAsShown)
{
    QFile file(QFileInfo(QStringLiteral(__FILE__)).absolutePath() + QStringLiteral("/../../README.md"));
    ASSERT_TRUE(file.open(QIODevice::ReadOnly));
    const QString readme = QString::fromUtf8(file.readAll()).simplified(); // quotes break across lines
    const QString b018 = TransferTexts::ItemName(0, 1, 17);
    const QStringList quoted{
        TransferTexts::AskingAgain(b018, 2),
        TransferTexts::NoAnswer(b018, 17, 100),
        A_____Aq::NotSentText(),
        A_____Aq::NotSentText(17, 100).mid(A_____Aq::NotSentText().size() + 1), // "(17 of 100 sent)"
        A_____Aq::NotWrittenText(QStringLiteral("B008")),
        TransferTexts::ReceiveStopped(30, 100),
        MidiSession::PortFailureText("MIDI OUT", "").chopped(2), // "Couldn't open MIDI OUT port"
    };
    for (const QString& text : quoted)
        EXPECT_TRUE(readme.contains(QLatin1Char('"') + text) || readme.contains(QLatin1Char('(') + text))
            << text.toStdString();
}

} // namespace
