// The "Midi Setup" window itself: its members, the check boxes and their flags, the
// editor's own settings, the synth's settings rows, life without MIDI, and pictures.
#include "SetupFixture.h"

#include <QFile>


namespace setupwindow {
using namespace setuptest;
using namespace Midi_Module;

namespace {

class WindowTest : public SetupTest {};

// Checks the member table by count, then looks each entry up by name and index on the built
// window, so an entry without its widget fails here; the window is built hidden, and its height is
// the designed 392 plus MIDI_IO::StatusRoom.
TEST_F(WindowTest, BuiltHiddenFromItsTableOncePerLife)
{
    EXPECT_EQ(MIDI_IO::Members().size(), 57u);
    MIDI_IO& w = Win::MIDI_IO();
    EXPECT_EQ(&Win::MIDI_IO(), &w) << "the second call builds nothing";
    EXPECT_FALSE(w.isVisible());
    EXPECT_EQ(w.size(), QSize(553, 392 + MIDI_IO::StatusRoom));
    EXPECT_EQ(w.TabPanel1()->count(), 4);
    EXPECT_EQ(w.TabPanel1()->tabText(3), "SETTINGS");
    for (const MIDI_IO::Member& m : MIDI_IO::Members())
        EXPECT_TRUE(w.member(QString::fromLatin1(m.name), m.index)) << m.name << m.index;
    for (int i : {0, 1, 2, 5, 6, 7, 8})
        EXPECT_TRUE(w.Captions(i)->isVisibleTo(w.Captions(i)->parentWidget())) << i;
    // Captions 3 and 4 and the value box qGv(15) do not exist on a window built before any global
    // dump, while the seven captions above are shown within their parents.
    EXPECT_FALSE(w.Captions(3));
    EXPECT_FALSE(w.Captions(4));
    EXPECT_FALSE(w.qGv(15));
    EXPECT_EQ(w.Captions(2)->text(), "1. Some Midi Interfaces require connections made in the ALSA or JACK connection tools");
    EXPECT_TRUE(w.Stat()->text().startsWith("Important: Some MIDI Interfaces may require device connections in the ALSA or JACK connection tools"));
    EXPECT_EQ(w.qGp(37)->text(), "0");
    EXPECT_EQ(w.qGp(14)->text(), "OFF");
    EXPECT_EQ(w.MidiBox()->count(), 16);
    EXPECT_EQ(w.MidiBox()->itemText(15), "Channel 16");
    // The input list's top-left corner in window coordinates is x 15 and y 52 plus the status
    // room, so every page sits under the status lines.
    EXPECT_EQ(w.mapFromGlobal(w.cbi()->mapToGlobal(QPoint())), QPoint(15, 52 + MIDI_IO::StatusRoom))
        << "window coordinates on a page, under the status lines";
    EXPECT_TRUE(w.ResBut()->isHidden());
    EXPECT_FALSE(w.WarTime()->isActive());
    // polls() reads and clears the synth's log, so this counts identity requests sent since
    // start() cleared it.
    EXPECT_EQ(polls(), 0) << "building sends nothing";

    // Closing destroys the window; the next Win::MIDI_IO() call builds a new object at another
    // address.
    w.close();
    EXPECT_FALSE(Win::MIDI_IOExists());
    EXPECT_NE(&Win::MIDI_IO(), &w);
}

TEST_F(WindowTest, EachBoxMirrorsItsFlag)
{
    // Each box gets a freshly built window with all flags cleared and MidiSetup reset and
    // installed again, so one box's flag cannot leak into the next.
    for (const MIDI_IO::FlagBox& b : MIDI_IO::FlagBoxes()) {
        SCOPED_TRACE(b.name);
        resetMidiFlags();
        MidiSetup::Reset();
        MidiSetup::Install();
        MIDI_IO& w = Win::MIDI_IO();
        auto* box = w.as<QCheckBox>(QString::fromLatin1(b.name));
        ASSERT_TRUE(box);
        box->setChecked(true);
        // Some boxes have no flag pointer and only take the clicks; for the rest, ticking stores
        // the table's `writes` value and unticking clears the flag.
        if (b.flag) {
            EXPECT_EQ(*b.flag, b.writes);
        }
        box->setChecked(false);
        if (b.flag) {
            EXPECT_FALSE(*b.flag);
        }

        // A new window shows the flag and changes none.
        if (b.flag && b.setBy != MIDI_IO::SetBy::Activation) {
            *b.flag = true;
            // A new window built after the close reads the flag that was set by hand, and building
            // it leaves that flag set.
            w.close();
            EXPECT_TRUE(Win::MIDI_IO().as<QCheckBox>(QString::fromLatin1(b.name))->isChecked());
            EXPECT_TRUE(*b.flag);
        }
    }
    EXPECT_EQ(MIDI_IO::FlagBoxes().size(), 20u);

    // "Activate CC Mapping" is set by each activation, and ignored while GONOT is set.
    resetMidiFlags();
    // CCMapActive is set before the window opens, because activation ticks CheckMS from it.
    CCMapActive = true;
    MIDI_IO& w = open();
    EXPECT_TRUE(w.CheckMS()->isChecked());
    {
        // While the guard is alive, the box still toggles but CCMapActive is not written; the
        // inner scope ends the guard before the next click.
        GonotGuard quiet;
        w.CheckMS()->click();
    }
    EXPECT_TRUE(CCMapActive);
    // The guarded click unticked the box, so this click ticks it again and the flag stays true.
    w.CheckMS()->click();
    EXPECT_TRUE(w.CheckMS()->isChecked());
    EXPECT_TRUE(CCMapActive);
}

TEST_F(WindowTest, UntickingSysexStopsTheControllersNextSysex)
{
    // Unlike SetUp's start, this one keeps the saved ports, and a controller named Keys is
    // connected through the session.
    start(ModelQ, false);
    session->connectKeyboard(QStringLiteral("Keys"));
    MC_SysexOn = true;
    MIDI_IO& w = open();
    w.TabPanel1()->setCurrentIndex(1);
    auto* sysex = w.as<QCheckBox>(QStringLiteral("MCChkSysex"));
    ASSERT_TRUE(sysex->isChecked());
    received();
    // Controller sysex passes through to the synth unchanged while MC_SysexOn is set; unticking
    // the box clears the flag, and the same message is then dropped.
    const QByteArray message = hex("F03E0F0020000148407F05F7");
    Loopback::Deliver(QStringLiteral("Keys"), message);
    EXPECT_EQ(received(), QList<QByteArray>{message});
    sysex->click();
    Loopback::Deliver(QStringLiteral("Keys"), message);
    EXPECT_TRUE(received().isEmpty());
    EXPECT_FALSE(MC_SysexOn);
}

TEST_F(WindowTest, VelocityAndDeviceShowAndStoreAndSendNothing)
{
    // Values set before opening must appear on the window; qGp(37) shows the device number
    // zero-padded to three digits.
    MidiVolume = 100;
    Dev_Num = 5;
    MIDI_IO& w = open();
    EXPECT_EQ(w.SliderVol()->value(), 100);
    EXPECT_EQ(w.LabVol()->text(), "100");
    EXPECT_EQ(w.qGp(37)->text(), "005");
    received();
    struct Case {
        int value;
        const char* text;
    };
    // The cases cover both ends of the range (0 and 127) and a one-digit value, which shows as
    // "009".
    for (const Case c : {Case{0, "000"}, Case{9, "009"}, Case{127, "127"}}) {
        w.Par(37)->setValue(c.value);
        EXPECT_EQ(w.qGp(37)->text(), c.text);
        EXPECT_EQ(Dev_Num, c.value);
        w.SliderVol()->setValue(c.value);
        EXPECT_EQ(w.LabVol()->text(), QString::number(c.value));
        EXPECT_EQ(MidiVolume, c.value);
    }
    // Both settings are only stored, in Dev_Num and MidiVolume; neither change sends a message.
    EXPECT_TRUE(received().isEmpty());
}

TEST_F(WindowTest, AWindowBuiltByTheSynthKeepsTheChannel)
{
    // A window built without activation must keep Midi_CH; the combo box's index is the channel
    // number counted from zero.
    Midi_CH = 9;
    MIDI_IO& w = Win::MIDI_IO(); // e.g. for a status text
    EXPECT_EQ(Midi_CH, 9);
    EXPECT_EQ(w.MidiBox()->currentIndex(), 9);
    // Edit text that names no channel leaves Midi_CH untouched.
    w.MidiBox()->setEditText(QStringLiteral("my own text"));
    EXPECT_EQ(Midi_CH, 9);
}

// The synth's global settings the editor needs, as rows of the SETTINGS page.
struct RowsCase {
    int model;
    // Indexes into the synth's global buffer; the test sets them to values the editor must
    // correct, which makes rows 14, 15 and 21 appear.
    int controlSend, ctrlReceive, programChange; // the synth's numbers for them
    // The one message expected when row 14 is set to 2.
    QByteArray correction;
    // The text row 14 shows before it is corrected.
    const char* text14;
};

class SettingsRows : public SetupTest, public ::testing::WithParamInterface<RowsCase> {};

TEST_P(SettingsRows, ADumpShowsTheRowsAndACorrectionIsSentOnce)
{
    const RowsCase& c = GetParam();
    start(c.model, false);
    synth->globals()[c.controlSend] = 0;
    synth->globals()[c.ctrlReceive] = 0;
    synth->globals()[c.programChange] = 1;
    Loopback::Deliver(QStringLiteral("Synth"), synth->globalDump());
    settle();
    // Delivering the global dump on the synth's port builds the window without showing it.
    ASSERT_TRUE(Win::MIDI_IOExists()) << "the dump built the window, hidden";
    MIDI_IO& w = open();
    // With rows to show, the window grows to 500 plus the status room, and the warning timer runs.
    EXPECT_EQ(w.height(), 500 + MIDI_IO::StatusRoom);
    EXPECT_TRUE(w.WarTime()->isActive());
    EXPECT_EQ(w.qGp(14)->text(), c.text14);
    EXPECT_EQ(w.qGp(21)->text(), "NUMBER");
    EXPECT_FALSE(w.qGk(15)->isChecked());
    for (QWidget* row : {(QWidget*)w.qGw(14), (QWidget*)w.qGw(15), (QWidget*)w.qGw(21)})
        EXPECT_TRUE(row->isVisibleTo(w.page(4)));
    w.TabPanel1()->setCurrentIndex(3);
    screenshot(w, QStringLiteral("midi_setup_settings_%1").arg(c.model));
    // The warning blinks.
    const bool before = w.LabWarning()->isVisibleTo(w.page(4));
    // One timer tick toggles the warning's visibility.
    w.WarTime_Action(nullptr);
    EXPECT_NE(w.LabWarning()->isVisibleTo(w.page(4)), before);
    received();

    // Setting row 14 to 2, "SYSEX", sends exactly one correction and hides the row.
    w.qGv(14)->setValue(2);
    EXPECT_EQ(received(), QList<QByteArray>{c.correction});
    EXPECT_FALSE(w.qGw(14)->isVisibleTo(w.page(4)));
    EXPECT_EQ(w.qGp(14)->text(), "SYSEX");
    w.qGk(15)->click();
    w.qGv(21)->setValue(2);
    // Fixing rows 15 and 21 sends one message each; with no row left, the window shrinks back and
    // the timer stops.
    EXPECT_EQ(received().size(), 2);
    EXPECT_EQ(w.height(), 392 + MIDI_IO::StatusRoom) << "no row: the designed height, with \"Done\" inside";
    EXPECT_FALSE(w.WarTime()->isActive());
    EXPECT_FALSE(w.LabWarning()->isVisibleTo(w.page(4)));

    // Values set by the routing itself send nothing more.
    Global_Module::Global_Any(c.controlSend, 1);
    EXPECT_TRUE(received().isEmpty());
    EXPECT_EQ(w.height(), 500 + MIDI_IO::StatusRoom);

    // Welcl closes and destroys the window; the rows are kept outside it, so the rebuilt window
    // still shows row 14 and not the fixed row 21.
    QTest::mouseClick(w.Welcl(), Qt::LeftButton);
    EXPECT_FALSE(Win::MIDI_IOExists());
    MIDI_IO& again = Win::MIDI_IO();
    EXPECT_EQ(again.height(), 500 + MIDI_IO::StatusRoom) << "a new window shows the rows known in this run";
    EXPECT_TRUE(again.qGw(14)->isVisibleTo(again.page(4)));
    EXPECT_FALSE(again.qGw(21)->isVisibleTo(again.page(4)));
}

// The two models keep these settings at different global indices, so each case carries its own
// indices and correction.
INSTANTIATE_TEST_SUITE_P(Models, SettingsRows,
                         ::testing::Values(RowsCase{ModelQ, 14, 15, 21, hex("F03E0F7F24000E02F7"), "OFF"},
                                           RowsCase{ModelMicroQ, 7, 8, 57, hex("F03E107F24000702F7"), "OFF"}));

TEST_F(WindowTest, BeforeAnyGlobalNoRowIsShown)
{
    // With no global dump, no row shows and the window keeps its designed height.
    MIDI_IO& w = open();
    EXPECT_EQ(w.height(), 392 + MIDI_IO::StatusRoom);
    EXPECT_FALSE(w.qGw(15)->isVisibleTo(w.page(4)));
    QTest::keyClick(&w, Qt::Key_Return);
    EXPECT_FALSE(Win::MIDI_IOExists()) << "Return presses \"Done\"";
}

TEST_F(WindowTest, PreferencesRaisesAction700)
{
    MIDI_IO& w = open();
    // Preff hands 700 to MidiSetup::RunAction, which start() points at `actions`; the window stays
    // open.
    w.Preff()->click();
    EXPECT_EQ(actions, QList<qint64>{700});
    EXPECT_TRUE(w.isVisible());
}

TEST_F(WindowTest, WithoutMidiTheReasonShowsAndResetMidiPicksUpANewService)
{
    // Skipped where an ALSA sequencer exists, because the automatic choice would find it.
    if (QFile::exists(QStringLiteral("/dev/snd/seq")))
        GTEST_SKIP() << "this machine has an ALSA sequencer";
    session.reset();
    QStringList told;
    MidiSession::ShowMessage = [&](const QString& text) { told << text; };
    MidiPort::SelectBackend(MidiPort::BackendChoice::Auto);
    // Names an unreachable JACK server so that this backend fails too; the variable is unset again
    // right after initialization.
    qputenv("JACK_DEFAULT_SERVER", "qforge-no-such-server");
    MidiSession::Initialize_Midi_OSX();
    qunsetenv("JACK_DEFAULT_SERVER");
    // Initialization only records the failure; the message appears when TellNoClient is called.
    EXPECT_TRUE(told.isEmpty()) << "start-up is not held up";
    MidiSession::TellNoClient();
    EXPECT_EQ(told, QStringList{"Couldn't create a MIDI Client...\nNo ALSA sequencer (/dev/snd/seq) could be "
                                "opened and no JACK server is running."});

    MIDI_IO& w = open();
    EXPECT_EQ(w.Captions(1)->text(), "Midi System: none");
    EXPECT_EQ(w.Captions(2)->text(), "No ALSA sequencer (/dev/snd/seq) could be opened and no JACK server is running.");
    EXPECT_TRUE(w.ResBut()->isVisibleTo(&w));
    EXPECT_EQ(w.cbi()->topLevelItemCount(), 0);
    screenshot(w, QStringLiteral("midi_setup_no_midi"));

    // Reset Midi initializes again with the loopback now chosen, lists the newly attached port and
    // hides itself.
    MidiPort::SelectBackend(MidiPort::BackendChoice::Loopback);
    Loopback::Attach(QStringLiteral("Later"));
    w.ResBut()->click();
    EXPECT_EQ(rows(w.Cbo(0)), QStringList{"1 Later:in"});
    EXPECT_EQ(w.Captions(1)->text(), "Midi System: Loopback");
    EXPECT_TRUE(w.ResBut()->isHidden());
    // Cleans up the client, the message hook and the attached ports by hand before TearDown runs.
    MidiSession::KillMidi_OSX();
    MidiSession::ShowMessage = nullptr;
    Loopback::DetachAll();
}

TEST_F(WindowTest, WithoutMidiStartUpGoesOnAndTheUserIsToldOnceTheMainWindowShows)
{
    session.reset();
    // The main window is destroyed so the hook can record whether the message waits until the
    // window is shown again.
    Win::destroyQMain();
    QStringList told;
    bool mainShown = false;
    MidiSession::ShowMessage = [&](const QString& text) {
        told << text;
        mainShown = Win::QMainExists() && Win::QMain().isVisible();
    };
    MidiPort::SelectBackend(MidiPort::BackendChoice::None);
    MidiSession::Initialize_Midi_OSX(); // the start-up step
    EXPECT_TRUE(told.isEmpty());
    AppServices::services().loadEditorData = {};
    intr& splash = Win::intr();
    splash.show();
    // Nine hand ticks of Timer3 drive the splash screen's start-up to the point where the main
    // window appears.
    splash.Timer3()->stop(); // ticks by hand
    for (int tick = 0; tick < 9; ++tick)
        splash.Timer3_Action();
    // QTRY_COMPARE waits through the event loop, in case the message is shown after the ticks.
    QTRY_COMPARE(told.size(), 1);
    EXPECT_TRUE(mainShown);
    EXPECT_TRUE(told.first().startsWith("Couldn't create a MIDI Client...\n"));
    MidiSession::KillMidi_OSX();
    MidiSession::ShowMessage = nullptr;
}

TEST_F(WindowTest, PicturesOfTheFourPages)
{
    start(ModelQ, false);
    Loopback::Attach(QStringLiteral("Keys"));
    // Row 21 is then set to 1 so that it also shows.
    synth->globals().fill(0); // every row shows
    synth->globals()[21] = 1;
    synth->globals()[36] = 1; // channel 1
    Loopback::Deliver(QStringLiteral("Synth"), synth->globalDump());
    MIDI_IO& w = open();
    // Takes one screenshot of each of the four tab pages, numbered from 1.
    for (int page = 0; page < 4; ++page) {
        w.TabPanel1()->setCurrentIndex(page);
        screenshot(w, QStringLiteral("midi_setup_%1").arg(page + 1));
    }
}

} // namespace
} // namespace setupwindow
