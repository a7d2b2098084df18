// The key-zone and velocity-zone windows and the Multi Mixer: opening them shows the multi
// and sends nothing, their edits reach Par_MLT and the synth once, changes from the synth
// reach them, a mode change closes them.
#include "multi_fixture.h"

#include "controls/ButtonClass.h"
#include "controls/KeyZoneClass.h"
#include "controls/VelZoneClass.h"
#include "midi/Q_Midi.h"
#include "midi/qmidi.h"

using namespace multitest;

namespace {

// Every instrument plays keys 0-127 at velocities 1-127.
void openZones()
{
    for (int i = 0; i < 16; ++i) {
        Par_MLT[MultiRecord::instrumentByte(i, 12)] = 1;
        Par_MLT[MultiRecord::instrumentByte(i, 13)] = 127;
        Par_MLT[MultiRecord::instrumentByte(i, 14)] = 0;
        Par_MLT[MultiRecord::instrumentByte(i, 15)] = 127;
    }
}

} // namespace

// Instruments 5 and 7 get their own key zones, and instrument 2 is made current before the window
// opens. That lets the drag prove that editing another instrument's zone does not move CUR_INS.
TEST_P(MultiModels, KeyZoneDragSendsItsInstrumentsZoneAndLeavesCurIns)
{
    openZones();
    Par_MLT[MultiRecord::instrumentByte(5, 14)] = 36;
    Par_MLT[MultiRecord::instrumentByte(5, 15)] = 96;
    Par_MLT[MultiRecord::instrumentByte(7, 14)] = 100; // inverted: shown as the editor can, left as it is
    Par_MLT[MultiRecord::instrumentByte(7, 15)] = 50;
    // Selecting instrument 2 here may itself send messages, so the log is cleared afterwards and
    // the snapshot of Par_MLT is taken after it.
    click(panel()->Inst(2), QPoint(10, 9));
    clearSent();
    const auto before = Par_MLT;

    // This button opens the key-zone window. Processing events lets the show finish before
    // Cont_kZone_ON and the window's values are checked.
    click(panel()->ButtonClass1(), QPoint(20, 10));
    QCoreApplication::processEvents();
    ASSERT_TRUE(Cont_kZone_ON);
    KZone& window = Win::KZone();
    EXPECT_TRUE(window.isVisible());
    EXPECT_EQ(window.windowTitle(), QStringLiteral("Multi Keyboard Zones"));
    KeyZoneClass* zones = window.ParK();
    EXPECT_EQ(zones->ValueL[5], 36);
    EXPECT_EQ(zones->ValueR[5], 96);
    EXPECT_TRUE(sent().empty());
    // Opening must only read the multi: Par_MLT is compared whole against the snapshot, and the
    // sent log must still be empty.
    EXPECT_EQ(Par_MLT, before);
    EXPECT_FALSE(GONOT);

    // This works out to 40 + 85 + 5 = 130, a point inside instrument 5's row in the layout the
    // widget draws.
    const int y = 40 + 17 * 5 + 5;
    // It maps a key number to a widget x coordinate by adding the widget's PP offset to the key's
    // position.
    const auto keyX = [zones](int key) { return zones->PP + KeyZoneClass::GetPos(key); };
    // The drag grabs the right edge at key 96 and passes key 80 on its way to key 72, so it moves
    // through more than one step.
    drag(zones, {keyX(96), y}, {{keyX(80), y}, {keyX(72), y}});
    // Byte 157 is the byte this drag edits. It now holds the final key, 72, not one of the steps
    // in between.
    EXPECT_EQ(Par_MLT[157], 72);
    EXPECT_EQ(CUR_INS, 2);
    EXPECT_EQ(panel()->highlighted(), 2);
    const std::vector<std::string> steps = sent();
    ASSERT_FALSE(steps.empty());
    // The last message carries address 157 split into 157 / 128 = 1 and 157 % 128 = 29 (0x1d),
    // followed by the value 72 (0x48). The mixer's detune check builds the same layout.
    EXPECT_EQ(steps.back(), msg("21 01 1d 48"));
    // After the timer fires, the log holds a single message, and the fake synth's edit buffer has
    // taken the value.
    waitForTimer();
    EXPECT_EQ(sent().size(), 1u);
    EXPECT_EQ(synth.multiEdit().at(157), 72);
    screenshot(window, QStringLiteral("multi_key_zones"));
}

TEST_P(MultiModels, VelocityZoneShowsTheMultiAndSendsADrag)
{
    openZones();
    // Instrument 3 is given its own velocity zone of 40 to 90, and instrument 9 gets an inverted
    // one.
    Par_MLT[MultiRecord::instrumentByte(3, 12)] = 40;
    Par_MLT[MultiRecord::instrumentByte(3, 13)] = 90;
    Par_MLT[MultiRecord::instrumentByte(9, 12)] = 120; // inverted
    Par_MLT[MultiRecord::instrumentByte(9, 13)] = 10;
    CUR_INS = 0;
    const auto before = Par_MLT;
    click(panel()->ButtonClass2(), QPoint(20, 10));
    QCoreApplication::processEvents();
    ASSERT_TRUE(Cont_VZone_ON);
    VelZoneClass* zones = Win::VZone().ParV();
    EXPECT_EQ(zones->ValueB[3], 40);
    EXPECT_EQ(zones->ValueT[3], 90);
    EXPECT_TRUE(sent().empty());
    EXPECT_EQ(Par_MLT, before);

    const int x = 130; // inside column 3
    // The press starts 2 px past the bottom edge at velocity 40. It passes 30 and releases at 20,
    // so the lower bound of instrument 3 becomes 20.
    drag(zones, {x, zones->GetPos(40) + 2}, {{x, zones->GetPos(30)}, {x, zones->GetPos(20)}});
    EXPECT_EQ(Par_MLT[MultiRecord::instrumentByte(3, 12)], 20);
    EXPECT_EQ(CUR_INS, 0);
    const std::vector<std::string> steps = sent();
    ASSERT_FALSE(steps.empty());
    // The value byte 0x14 is 20, the new lower bound. CUR_INS stayed 0 even though instrument 3
    // was edited.
    EXPECT_EQ(steps.back(), msg("21 00 6e 14"));
    screenshot(Win::VZone(), QStringLiteral("multi_velocity_zones"));
}

TEST_F(MultiFixture, ZoneWindowsFollowTheSynthAndCloseWithTheMode)
{
    openZones();
    Win::KZone().show();
    Win::VZone().show();
    QCoreApplication::processEvents();
    clearSent();
    // Each change comes in as a message from the synth. It must update the open window without
    // being sent back.
    fromSynth(synth.multiParameterChange(MultiRecord::instrumentByte(5, 15), 60));
    fromSynth(synth.multiParameterChange(MultiRecord::instrumentByte(4, 12), 33));
    EXPECT_EQ(Win::KZone().ParK()->ValueR[5], 60);
    EXPECT_EQ(Win::VZone().ParV()->ValueB[4], 33);
    EXPECT_TRUE(sent().empty()); // nothing echoed

    // Mode 0 leaves multi mode. Both zone windows close and clear their flags.
    Q_Midi::ChangeMode(0, false);
    QCoreApplication::processEvents();
    EXPECT_FALSE(Cont_kZone_ON);
    EXPECT_FALSE(Cont_VZone_ON);
    // A new window starts from the editor's defaults until it is shown.
    EXPECT_EQ(Win::KZone().ParK()->ValueR[5], 127);
    // Reaching the window through Win::KZone() creates a new one, and that turns the flag back on.
    EXPECT_TRUE(Cont_kZone_ON);
}

TEST_P(MultiModels, MixerShowsTheMultiTheSynthSentAndEditsEachStrip)
{
    // The synth's multi edit buffer: instrument i on channel i + 2, level 10 + i, ...
    QByteArray multi = synth.multiEdit();
    for (int i = 0; i < 16; ++i) {
        // Only instrument 6 gets 4 in byte 0. The drum-map FX check below relies on that value.
        multi[MultiRecord::instrumentByte(i, 0)] = char(i == 6 ? 4 : 0);
        multi[MultiRecord::instrumentByte(i, 2)] = char(i + 2);
        multi[MultiRecord::instrumentByte(i, 3)] = char(10 + i);
        multi[MultiRecord::instrumentByte(i, 4)] = char(60 + i);
        // Every detune byte is 64, which the strip shows as "0". One wheel step later raises
        // instrument 12's to 65.
        multi[MultiRecord::instrumentByte(i, 5)] = char(64);
        multi[MultiRecord::instrumentByte(i, 6)] = char(i % 8);
        multi[MultiRecord::instrumentByte(i, 8)] = char(20 + i);
        multi[MultiRecord::instrumentByte(i, 11)] = char(i);
    }
    synth.multiEdit() = multi;
    // The fake synth answers only while synthAnswers is set. The dump request therefore brings
    // this buffer into Par_MLT, and answering is switched off again after settling.
    synthAnswers = true;
    qmidi::Dump_reqest(1, 0x20, 0); // the multi edit buffer
    session->settle();
    QCoreApplication::processEvents();
    synthAnswers = false;
    // Instrument 15's level is 10 + 15 = 25, so this shows that the whole buffer arrived.
    ASSERT_EQ(Par_MLT[MultiRecord::instrumentByte(15, 3)], 25);
    // FX 1 for strip 9 comes from Par_SND[9][129], and for the drum-map strip 6 it comes from
    // Par_drm[289]. The mixer checks below expect exactly these values.
    Par_SND[9][129] = 77;
    Par_drm[289] = 55;

    click(panel()->Inst(2), QPoint(10, 9));
    clearSent();
    // Editor action 50 opens the Multi Mixer and sets Ch_Mix_W.
    Menu_Module::EditorAction(50);
    QCoreApplication::processEvents();
    ASSERT_EQ(Ch_Mix_W, 1);
    Chan_Mix& window = Win::Chan_Mix();
    Ch_Mix* mixer = window.Ch_Mixer();
    EXPECT_EQ(window.windowTitle(), QStringLiteral("Multi Mixer"));
    for (int i = 0; i < 16; ++i) {
        EXPECT_EQ(mixer->InsCh(i)->Value, i + 2) << i;
        EXPECT_EQ(mixer->ParL(i)->Value, 10 + i) << i;
        EXPECT_EQ(mixer->InsTrn(i)->Value, 60 + i) << i;
        EXPECT_EQ(mixer->InsOut(i)->Value, i % 8) << i;
        EXPECT_EQ(mixer->ParP(i)->Value, 20 + i) << i;
        EXPECT_EQ(mixer->InsPat(i)->Value, i) << i;
        // A strip's name label is a space followed by that instrument's caption on the panel.
        EXPECT_EQ(mixer->ParA(i)->text(), QStringLiteral(" ") + panel()->Inst(i)->Caption) << i;
    }
    EXPECT_EQ(mixer->InsDtn(3)->ValueLabel, QStringLiteral("0"));
    EXPECT_EQ(mixer->InsFX1(9)->Value, 77);
    EXPECT_EQ(mixer->InsFX1(6)->Value, 55); // a drum map's strip shows the drum map's sends
    EXPECT_TRUE(sent().empty());
    EXPECT_FALSE(GONOT);
    screenshot(window, QStringLiteral("multi_mixer"));

    // Strip 3's channel menu.
    pickMenuItem(QStringLiteral("OMNI"));
    // Opening the channel menu picks the queued "OMNI" item. That stores 1 in byte 100, relabels
    // the strip "OM" and makes strip 3 the mixer's CIndex.
    openMenu(mixer->InsCh(3));
    EXPECT_EQ(Par_MLT[100], 1);
    EXPECT_EQ(mixer->InsCh(3)->ValueLabel, QStringLiteral("OM"));
    EXPECT_EQ(mixer->CIndex, 3);
    pickMenuItem(QStringLiteral("07  AUX"));
    openMenu(mixer->InsOut(3));
    EXPECT_EQ(Par_MLT[MultiRecord::instrumentByte(3, 6)], 7);
    clearSent();

    // FX 1 of strip 5 while instrument 2 is current: addressed to 5, CUR_INS stays.
    MultiInstCon* s = strip();
    // This records the panel strip's FX 1 so the test can show that a mixer edit on another strip
    // leaves it alone.
    const int stripFx = s->control("insFX1")->Value;
    wheel(mixer->InsFX1(5), 120, QPoint(20, 34));
    EXPECT_EQ(CUR_INS, 2);
    // One wheel notch raises instrument 5's FX 1 from 0 to 1, while instrument 2's value stays 0.
    EXPECT_EQ(Par_SND[5][129], 1);
    EXPECT_EQ(Par_SND[2][129], 0);
    EXPECT_EQ(s->control("insFX1")->Value, stripFx);
    EXPECT_EQ(sent(), std::vector<std::string>{msg("20 05 01 01 01")});

    // Detune on strip 12 edits instrument 12 and no other.
    wheel(mixer->InsDtn(12), 120, QPoint(20, 34));
    EXPECT_EQ(Par_MLT[MultiRecord::instrumentByte(12, 5)], 65);
    // The expected message is built from instrument 12's detune byte, as the address / 128 and the
    // address % 128 in two hex digits, followed by 65 (0x41).
    EXPECT_EQ(sent(), std::vector<std::string>{msg(QStringLiteral("21 %1 %2 41").arg(MultiRecord::instrumentByte(12, 5) / 128, 2, 16, QLatin1Char('0')).arg(MultiRecord::instrumentByte(12, 5) % 128, 2, 16, QLatin1Char('0')).toStdString())});
    // Waiting for the timer lets any pending send go out before the log is cleared. Without it, a
    // late message would spoil the next empty-log check.
    waitForTimer();
    clearSent();

    // A change from the synth moves its control, and nothing goes back.
    fromSynth(synth.multiParameterChange(MultiRecord::instrumentByte(8, 3), 99));
    EXPECT_EQ(mixer->ParL(8)->Value, 99);
    EXPECT_TRUE(sent().empty());

    // A mode change closes it.
    Q_Midi::ChangeMode(0, false);
    QCoreApplication::processEvents();
    EXPECT_EQ(Ch_Mix_W, 0);
}

TEST_F(MultiFixture, KeysTypedInTheToolWindowsPlayNotes)
{
    QStringList played;
    // The hook records the text of each key that would start a note.
    AppServices::services().playNoteOn = [&played](const QString& key) { played << key; };
    Win::KZone().show();
    Win::VZone().show();
    Menu_Module::EditorAction(50);
    QCoreApplication::processEvents();
    QTest::keyClick(&Win::KZone(), Qt::Key_Z);
    QTest::keyClick(&Win::VZone(), Qt::Key_X);
    QTest::keyClick(&Win::Chan_Mix(), Qt::Key_C);
    // The key goes to the mixer widget inside the window too, not only to the window itself.
    QTest::keyClick(Win::Chan_Mix().Ch_Mixer(), Qt::Key_V);
    EXPECT_EQ(played, (QStringList{"z", "x", "c", "v"}));
    // Return presses OK.
    QTest::keyClick(&Win::KZone(), Qt::Key_Return);
    QCoreApplication::processEvents();
    EXPECT_FALSE(Cont_kZone_ON);
    EXPECT_TRUE(Cont_VZone_ON);
}
