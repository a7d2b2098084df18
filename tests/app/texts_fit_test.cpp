// Every text the app writes into a fixed-size label shows whole at the default font and
// window size: the main window's status lines, the transfer dialogs' status lines and
// interval read-outs, the multi arrangement window, the MIDI set-up window's lines and the
// global parameters' answer line.
// Each text is made by the code that makes it, with its widest values (bank X, program
// 100, counts 400 of 400, names of the font's widest character).
// Then a walk over every window the menus, bars and windows open, on both models, in sound
// and multi mode, with every stored name at its widest: every label, button, list row,
// name field, picker (closed and open) and drawn read-out shows whole, readable, inside its
// control and its window, and every list keeps its columns inside its view (with rows
// enough for its scroll bar: MIDI ports, the genetics window after a breeding run).
#include <QFile>
#include <QFileInfo>
#include <QComboBox>
#include <QFontMetrics>
#include <QLabel>
#include <QSet>
#include <QSlider>
#include <QTest>
#include <QTimer>
#include <functional>

#include "StartedAppFixture.h"
#include "app/bars/mQMultiBarCon.h"
#include "app/bars/mQSoundBarCon.h"
#include "banks/M_Rec.h"
#include "banks/M_Trn.h"
#include "banks/MsgTr.h"
#include "banks/MultiBankCon.h"
#include "banks/BankManagerModels.h"
#include "banks/PhanSnd.h"
#include "banks/PrgSel.h"
#include "banks/ReCMulti.h"
#include "banks/SoundBankCon.h"
#include "banks/TransferDialogs.h"
#include "controls/ButtonClass.h"
#include "drum/DrumEdit.h"
#include "drum/FX_Drum.h"
#include "genetics/SndMut.h"
#include "global/QGlb.h"
#include "midi/A_____Aq_Transfer.h"
#include "midi/Q_Midi.h"
#include "midi/SysexMessages.h"
#include "midi/TransferTexts.h"
#include "midi/Transfers.h"
#include "midi/port/Backend.h"
#include "midi/port/LoopbackBackend.h"
#include "midi/port/MidiParser.h"
#include "midi/qmidi.h"
#include "model/QSnapShots.h"
#include "model/Q_Declar.h"
#include "model/SoundMapLayout.h"
#include "multi/ArrangeWindow.h"
#include "multi/MultiEditCon.h"
#include "multi/SaveMlt.h"
#include "setup/MIDI_IO.h"
#include "sound/SNDdsp.h"
#include "support/Screenshots.h"
#include "support/TextAudit.h"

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
    const QByteArray name = TextAudit::widestName(main.StatA()->font());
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
    const QByteArray name = TextAudit::widestName(d.Stat()->font());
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
    const QByteArray name = TextAudit::widestName(w.Stat()->font());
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

// ---- Every window the menus open, both models, at the widest values it can show.

namespace walk {

// The app as main starts it, on either model, in sound mode.
class WindowWalkTest : public StartedAppTest, public ::testing::WithParamInterface<int> {
protected:
    void SetUp() override
    {
        synth = FakeSynth(GetParam());
        StartedAppTest::SetUp();
        QFile f(folder + QStringLiteral("/tessaly141.ini"));
        ASSERT_TRUE(f.open(QIODevice::WriteOnly));
        f.write(QStringLiteral("[Tessaly]\n\n\n0\n0\n0\n\n0\n%1\n0\n\n100\n0\n1\n14\n15\n16\n17\n\n\n\n1\n1\n1\n0\n")
                    .arg(GetParam())
                    .toLatin1());
        f.close();
        ASSERT_TRUE(App_Module::Event_Open());
        runSplash();
    }
    QString model() const { return GetParam() == ModelQ ? QStringLiteral("Q") : QStringLiteral("microQ"); }

    // Every name the stores and edit buffers hold becomes the widest a name can be.
    void widestNames()
    {
        const QByteArray name = TextAudit::widestName(QApplication::font());
        for (auto& row : Q_SND)
            for (mQ_SND& r : row)
                r.SetName(name);
        for (auto& row : Q_MLT)
            for (mQ_MLT& r : row)
                r.SetName(name);
        for (mQ_SND& r : Q_Declar::eQ_SND)
            r.SetName(name);
        Q_Declar::eQ_DRM.SetName(name);
        Q_Declar::eQ_MLT.SetName(name);
    }

    // Runs `open`, then reads every window then showing; a modal window is read while open
    // and then closed.
    void step(const QString& name, const std::function<void()>& open)
    {
        QTimer modal;
        modal.setInterval(20);
        QObject::connect(&modal, &QTimer::timeout, [&] {
            if (QWidget* m = QApplication::activeModalWidget()) {
                readWindows(name);
                m->close();
            }
        });
        modal.start();
        open();
        modal.stop();
        // Lists lay out their columns and scroll bars on a zero timer.
        QTest::qWait(5);
        readWindows(name);
    }
    void readWindows(const QString& stepName)
    {
        const QWidgetList windows = QApplication::topLevelWidgets();
        for (QWidget* w : windows) {
            if (!w->isVisible())
                continue;
            read(stepName, *w);
            readPickers(stepName, *w);
        }
    }
    // Each problem once, with the step that first showed it.
    void read(const QString& stepName, QWidget& w)
    {
        for (const QString& p : TextAudit::problems(w))
            if (!seen.contains(p)) {
                seen.insert(p);
                problems << QStringLiteral("[%1] %2").arg(stepName, p);
            }
        screenshot(w, QStringLiteral("walk_%1_%2_%3").arg(model(), stepName, w.objectName().isEmpty()
                                                                          ? QString::fromLatin1(w.metaObject()->className())
                                                                          : w.objectName()));
    }
    // The open list of each picker the window shows, once for each list of rows.
    void readPickers(const QString& stepName, QWidget& window)
    {
        for (QComboBox* combo : window.findChildren<QComboBox*>()) {
            if (!combo->isVisible() || combo->isEditable() || combo->count() == 0)
                continue;
            QStringList rows;
            for (int i = 0; i < combo->count(); ++i)
                rows << combo->itemText(i);
            const QString key = window.windowTitle() + QLatin1Char('|') + rows.join(QLatin1Char('|'));
            if (pickersRead.contains(key))
                continue;
            pickersRead.insert(key);
            combo->showPopup();
            QCoreApplication::processEvents();
            QWidget* list = combo->view()->window();
            if (list->isVisible())
                read(stepName + QStringLiteral("_picker"), *list);
            else
                ADD_FAILURE() << "the picker's list did not open in " << stepName.toStdString();
            combo->hidePopup();
            QCoreApplication::processEvents();
        }
    }
    // The widest name typed as the multi's new name, and the destination pickers over the
    // first instrument row, as a click on its name opens them.
    static void rowPickers(ArrangeWindow& w)
    {
        w.sper()->selectAll();
        QTest::keyClicks(w.sper(), QString::fromLatin1(TextAudit::widestName(QApplication::font())));
        QTest::mouseClick(w.SName(0), Qt::LeftButton);
        EXPECT_TRUE(w.Combo11()->isVisible()) << "no pickers over the first row";
    }
    // Closes every window but the main window.
    static void closeTools()
    {
        for (QWidget* w : QApplication::topLevelWidgets())
            if (w->isVisible() && w != &Win::QMain())
                w->close();
        QCoreApplication::processEvents();
    }
    void menu(const char* entry)
    {
        QAction* a = Win::QMain().item(QString::fromLatin1(entry));
        ASSERT_NE(a, nullptr) << entry;
        step(QString::fromLatin1(entry), [a] { a->trigger(); });
    }

    QStringList problems;
    QSet<QString> seen;
    QSet<QString> pickersRead;
};

TEST_P(WindowWalkTest, EveryWindowShowsEveryTextWholeAndReadable)
{
    QMain& main = Win::QMain();
    widestNames();
    auto* sounds = qobject_cast<SoundBankCon*>(main.SoundBank());
    auto* multis = qobject_cast<MultiBankCon*>(main.MultiBank());
    auto* soundBar = qobject_cast<mQSoundBarCon*>(main.mQSoundBar());
    auto* multiBar = qobject_cast<mQMultiBarCon*>(main.mQMultiBar());
    ASSERT_TRUE(sounds && multis && soundBar && multiBar);
    sounds->Initialize();
    multis->Initialize();
    const int lastSoundBank = GetParam() == ModelQ ? 3 : 2;

    // Sound mode: the highest program of the last bank, its map, its windows.
    step(QStringLiteral("sound_bank"), [&] {
        soundBar->Comm(0)->click();
        sounds->SelectProgram(lastSoundBank, Programs - 1);
    });
    step(QStringLiteral("sound_edit"), [&] { soundBar->Comm(1)->click(); });
    for (const SoundMapLayout::Group& g : SoundMapLayout::Groups())
        if (g.number >= 1 && g.number <= 3) {
            step(QString::fromLatin1(g.title).remove(QLatin1Char(' ')), [&] {
                QTest::mouseClick(main.InstE(), Qt::LeftButton, {},
                                  QPoint(SoundMapLayout::StripButtonLeft + 10, g.place.center().y()));
            });
            // Its "Select From Bank" opens the sound selector.
            for (QWidget* w : QApplication::topLevelWidgets())
                for (QPushButton* b : w->findChildren<QPushButton*>())
                    if (w->isVisible() && b->text() == QLatin1String("Select From Bank") && b->isEnabled()) {
                        step(QStringLiteral("select_from_bank"), [b] { b->click(); });
                        break;
                    }
            closeTools();
        }
    step(QStringLiteral("sound_editor"), [&] { soundBar->Comm(2)->click(); });
    for (int page = 0; page <= 6; ++page)
        if (ButtonC* b = Win::SNDdsp().Button(page))
            step(QStringLiteral("sound_editor_%1").arg(page), [&] { QTest::mouseClick(b, Qt::LeftButton); });
    closeTools();
    step(QStringLiteral("librarian"), [&] { soundBar->Comm(3)->click(); });
    closeTools();
    // Snapshots enough for the list to scroll.
    step(QStringLiteral("snapshots"), [&] {
        soundBar->Comm(4)->click();
        soundBar->Comm(5)->click();
        for (int shot = 0; shot < 30; ++shot)
            QSnapShots::AddSnapShot();
    });
    closeTools();
    // Enough ports for the set-up window's lists to scroll, named as a MIDI bridge names a
    // USB interface's ports.
    for (int i = 1; i <= 12; ++i)
        MidiPort::Loopback::Attach(QStringLiteral("Scarlett 18i20 USB at usb-0000:00:14.0-2, MIDI %1").arg(i));
    for (const char* entry :
         {"LibrariansSoundLibrarian", "FileSaveMultiArrangement", "FilePatchView", "FilePreferences", "EditRenameSound",
          "EditWriteSound", "MidiMidiSetup", "ReceiveAllData", "ReceiveBankA", "ReceiveDrumBankA", "ReceiveMultiBankA",
          "MidiReceiveMultiArrangement", "TransmitTransmitAll", "TransmitBankA", "TransmitDrumBankD",
          "TransmitMultiBankA", "mnuGS", "mnuPiano", "mnuVSS", "HelpAbout"}) {
        menu(entry);
        closeTools();
    }
    menu("MnuGene");
    if (SndMut* genetics = Win::SndMutOpen()) {
        // A breeding run, and enough of its kids kept for Top Offspring to scroll.
        step(QStringLiteral("genetics_run"), [&] {
            genetics->PrList(0)->selectRow(Programs - 1);
            genetics->PrList(1)->selectRow(Programs - 1);
            genetics->GenR(0)->click();
            for (int kid = 0; kid < 30; ++kid) {
                genetics->Kids()->selectRow(kid);
                genetics->BevelButton3()->click();
            }
        });
        step(QStringLiteral("offline_banks"), [&] {
            genetics->FilePhantomProgramBanks();
            if (PhanSnd* offline = Win::PhanSndOpen())
                offline->menuItem(QStringLiteral("LoadFromProgramBankA"))->trigger();
        });
    }
    closeTools();

    // The drum map of the highest program of the last drum bank and its tool windows (in
    // sound mode: the synth's global settings may have switched the mode).
    menu("mnuMode0");
    step(QStringLiteral("drum_map"), [&] {
        soundBar->Comm(0)->click();
        sounds->SelectProgram(DrumRowFirst + (GetParam() == ModelQ ? 1 : 0), DrumPrograms - 1);
        soundBar->Comm(1)->click();
    });
    if (Win::DrumEditExists()) {
        DrumEdit& drums = Win::DrumEdit();
        step(QStringLiteral("drum_effects"), [&] { QTest::mouseClick(drums.ParD(128), Qt::LeftButton, {}, {20, 25}); });
        if (FX_Drum* effects = Win::FX_DrumIfOpen())
            effects->close();
        step(QStringLiteral("drum_sound_picker"), [&] {
            QTest::mouseClick(drums.PrGrid(), Qt::LeftButton, {}, {Drum_Grid::Columns()[1].left + 10, 21 * 31 + 10});
        });
        if (PrgSel* picker = Win::PrgSelOpen())
            picker->close();
        step(QStringLiteral("drum_key"), [&] {
            QTest::mouseClick(drums.PrGrid(), Qt::LeftButton, {}, {Drum_Grid::Columns()[3].left + 10, 21 * 31 + 10});
        });
        // "Write" and "Arp".
        for (int button : {2, 29})
            if (QWidget* b = drums.ButtonC(button); b && b->isVisible())
                step(QStringLiteral("drum_button_%1").arg(button),
                     [&] { QTest::mouseClick(b, Qt::LeftButton, {}, {10, 10}); });
    } else {
        ADD_FAILURE() << "no drum map window";
    }
    closeTools();

    // Multi mode: the highest multi, its instruments, mixer and zones.
    menu("mnuMode1");
    step(QStringLiteral("multi_bank"), [&] {
        multiBar->Comm(0)->click();
        multis->MlGrid_ValueChanged(GetParam() == ModelQ ? 1 : 0, Programs - 1);
    });
    step(QStringLiteral("multi_edit"), [&] { multiBar->Comm(1)->click(); });
    if (auto* edit = MultiEditCon::Instance()) {
        step(QStringLiteral("key_zones"), [&] { emit edit->ButtonClass1()->Click(); });
        closeTools();
        step(QStringLiteral("velocity_zones"), [&] { emit edit->ButtonClass2()->Click(); });
        closeTools();
        step(QStringLiteral("sound_picker"), [&] { emit edit->ButtonClass3()->Click(); });
        closeTools();
    }
    step(QStringLiteral("mixer"), [&] { multiBar->Comm(2)->click(); });
    closeTools();
    step(QStringLiteral("multi_sound_editor"), [&] { multiBar->Comm(4)->click(); });
    closeTools();
    for (const char* entry : {"EditRenameMulti", "EditWriteMulti", "MidiReceiveMultiArrangement",
                              "MidiTransmitMultiArrangement", "mnuVSS"}) {
        menu(entry);
        if (Writemlt* write = Win::WritemltOpen())
            step(QStringLiteral("write_arrangement_row_pickers"), [&] { rowPickers(*write); });
        closeTools();
    }
    // The arrangement the save window would save, loaded from its file as the load command
    // does once its file dialog has named the file.
    menu("FileSaveMultiArrangement");
    if (SaveMlt* save = Win::SaveMltOpen()) {
        const QString path = folder + QStringLiteral("/widest._qm");
        QFile file(path);
        ASSERT_TRUE(file.open(QIODevice::WriteOnly));
        file.write(save->CompileMlt());
        file.close();
        closeTools();
        ASSERT_TRUE(FileHooks::LoadMultiArrangement);
        step(QStringLiteral("load_arrangement"), [&] { FileHooks::LoadMultiArrangement(path); });
        if (Loadmlt* load = Win::LoadmltOpen())
            step(QStringLiteral("load_arrangement_row_pickers"), [&] { rowPickers(*load); });
        else
            ADD_FAILURE() << "the load window did not open";
    }
    closeTools();

    EXPECT_TRUE(problems.isEmpty()) << problems.size() << " texts not whole:\n" << problems.join(QLatin1Char('\n')).toStdString();
}

INSTANTIATE_TEST_SUITE_P(BothModels, WindowWalkTest, ::testing::Values(int(ModelQ), int(ModelMicroQ)),
                         [](const auto& info) { return info.param == ModelQ ? "Q" : "microQ"; });

} // namespace walk
