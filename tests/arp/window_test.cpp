// The arpeggiator window: titles, the single instance and its open flag, the compare, the
// drum-map mode, values from the synth, and the pattern lamps.
#include "arp_fixture.h"

#include "sound/sections/SectionCopy.h"

namespace arp {
namespace {

// Each pass opens the window again with a mode and an instrument. The title shows the instrument
// index plus one, so instrument 9 reads "Inst 10". The window's type number is 29, the same number
// that Show_CNR is given in the other tests.
TEST_F(ArpTest, TitleNamesTheInstrumentInSoundAndMultiMode)
{
    for (auto [mode, ins, title] : {std::tuple{0, 0, "Arp (Inst 1)"}, std::tuple{1, 9, "Arp (Inst 10)"},
                                    std::tuple{1, 15, "Arp (Inst 16)"}}) {
        CNT_ARP& w = open(ModelQ, mode, ins);
        EXPECT_EQ(w.windowTitle(), QString::fromLatin1(title));
        EXPECT_EQ(w.CNTYPE, 29);
    }
    screenshot(Win::CNT_ARP(), QStringLiteral("arp-window"));
}

TEST_F(ArpTest, OneInstanceWhoseOpenFlagFollowsItsLife)
{
    CNT_ARP& w = open(ModelQ);
    EXPECT_TRUE(Cont_Arp_ON);
    // Asking for type 29 again while the window is open must hand back the same instance, not
    // build a second window.
    Q_Sound::Show_CNR(29);
    EXPECT_EQ(&Win::CNT_ARP(), &w);
    w.PushButton2()->click();
    // Deferred deletes are flushed so that the close really destroys the widget. Only then can the
    // exists check, the open flag and the registry be tested.
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    EXPECT_FALSE(Win::CNT_ARPExists());
    EXPECT_FALSE(Cont_Arp_ON);
    EXPECT_FALSE(PanelRegistry::Find(PanelRegistry::ARP));
    // A change now touches no panel and no window comes back.
    Q_Sound::Sound_Parameter(316, 9);
    EXPECT_FALSE(Win::CNT_ARPExists());
}

TEST_F(ArpTest, SelectFromBankWaitsForThePicker)
{
    CNT_ARP& w = open(ModelQ);
    EXPECT_FALSE(w.PushButton3()->isEnabled());
    // Once the picker exists, the next activation enables the button, which asks for "ARP".
    QStringList picked;
    // The hook is set before the window is reopened because the button's enabled state is only
    // decided when the window is activated. That is why the first window still shows the button
    // disabled.
    Sections::PickSection = [&](const QString& kind) { picked << kind; };
    closeArp();
    CNT_ARP& again = show();
    EXPECT_TRUE(again.PushButton3()->isEnabled());
    again.PushButton3()->click();
    // The hook is cleared so that later tests see no picker.
    Sections::PickSection = {};
    EXPECT_EQ(picked, QStringList{QStringLiteral("ARP")});
}

TEST_F(ArpTest, CompareTwiceRestoresEditorAndSynth)
{
    // Parameter 335 starts at 16*2+1: step 7's S value 2 sits in the high nibble, with 1 below it.
    // Dragging the bar to 6 gives 16*6+1, so the low nibble is kept.
    open(ModelQ, 1, 3, {{316, 10}, {335, 16 * 2 + 1}});
    wheel(panel().ParC(316), 5);
    dragBar(panel().StepS(), 7, 6);
    ASSERT_EQ(Par_SND[3][316], 15);
    ASSERT_EQ(Par_SND[3][335], 16 * 6 + 1);
    // The log is settled and cleared so that only the compare's own messages are counted below.
    settle();
    synth->clearLog();

    Win::CNT_ARP().PushButton1()->click();
    EXPECT_EQ(panel().ParC(316)->Value, 10);
    EXPECT_EQ(panel().StepS()->Value[7], 2);
    EXPECT_EQ(synthHolds(316), 10);
    EXPECT_EQ(synthHolds(335), 16 * 2 + 1);
    // The first compare sends exactly two messages, one for each changed parameter.
    EXPECT_EQ(received().size(), 2);

    Win::CNT_ARP().PushButton1()->click();
    EXPECT_EQ(panel().ParC(316)->Value, 15);
    EXPECT_EQ(panel().StepS()->Value[7], 6);
    EXPECT_EQ(synthHolds(316), 15);
    EXPECT_EQ(synthHolds(335), 16 * 6 + 1);
    // After the second compare, the compare store still holds the value from before the edit, 10,
    // ready for the next compare.
    EXPECT_EQ(Rpar_SND[3][316], 10);
}

TEST_F(ArpTest, DrumModeEditsAndComparesTheDrumMapOnly)
{
    start(ModelQ, 0, 0, false);
    // The whole drum map is zeroed so that only the two values set below can show up on the panel.
    for (int p = 0; p < 384; ++p)
        Par_drm[p] = 0;
    Par_drm[324] = 40; // "Length" of the drum map
    // The value 16*4 puts 4 in the high nibble, which is read as step 0's S value.
    Par_drm[336] = 16 * 4;
    const auto sound = Par_SND[0];
    // The drum map editor's arpeggiator button: DrumON only while the window is opened.
    DrumON = true;
    Q_Sound::Show_CNR(29);
    DrumON = false;
    CNT_ARP& w = Win::CNT_ARP();
    ASSERT_TRUE(QTest::qWaitForWindowActive(&w));
    EXPECT_EQ(w.windowTitle(), QStringLiteral("Drum Map Arp"));
    EXPECT_EQ(panel().ParC(316)->Value, 40);
    EXPECT_EQ(panel().StepS()->Value[0], 4);
    screenshot(w, QStringLiteral("arp-window-drum"));
    settle();
    synth->clearLog();

    // Each edit sends the whole drum map once, holding the new value at number + 8.
    wheel(panel().ParC(316), 2);
    dragBar(panel().StepA(), 0, 3);
    QTest::mouseClick(panel().AgggLamp(0), Qt::LeftButton, {}, QPoint(5, 5));
    // The wheel's two notches count as two edits. With the drag and the lamp click that makes four
    // sends.
    EXPECT_EQ(received().size(), 4);
    EXPECT_EQ(Par_drm[324], 42);
    // The lamp adds 8 and the A value 3 lands in the low bits, while the high nibble 4 is kept.
    EXPECT_EQ(Par_drm[336], 16 * 4 + 8 + 3);
    EXPECT_TRUE(panel().AgggLamp(0)->Lit());
    EXPECT_EQ(synth->drumEdit(), Drum_Module::Collect_DRM());

    synth->clearLog();
    w.PushButton1()->click();
    EXPECT_EQ(received().size(), 1); // the map goes out once
    EXPECT_EQ(Par_drm[324], 40);
    EXPECT_EQ(Par_drm[336], 16 * 4);
    EXPECT_EQ(panel().ParC(316)->Value, 40);
    EXPECT_FALSE(panel().AgggLamp(0)->Lit());
    EXPECT_EQ(synth->drumEdit(), Drum_Module::Collect_DRM());
    w.PushButton1()->click();
    EXPECT_EQ(Par_drm[324], 42);
    EXPECT_EQ(panel().StepA()->Value[0], 3);
    // A later activation keeps the drum mode; the sound's block never took a drum value.
    EXPECT_EQ(w.Title(), QStringLiteral("Drum Map Arp"));
    EXPECT_EQ(Par_SND[0], sound);
}

TEST_F(ArpTest, ValuesFromTheSynthMoveTheControlsAlsoWhileHidden)
{
    for (bool hidden : {false, true}) {
        open(ModelMicroQ, 1, 2);
        if (hidden) {
            // Hiding the window while keeping the open flag set lets the second pass prove that a
            // hidden panel still follows the synth.
            Q_Midi::CleanAfterMode(QMODE);
            ASSERT_TRUE(Win::CNT_ARP().isHidden());
            ASSERT_TRUE(Cont_Arp_ON);
        }
        QByteArray burst;
        for (auto [p, v] : {std::pair{316, 77}, {324, 5}, {313, 15}, {332, 16 * 3 + 8 + 6}, {350, 16 * 7 + 2}})
            burst += synth->soundParameterChange(CUR_INS, p - 1, v);
        MidiPort::Loopback::Deliver(session->synth, burst);
        settle();
        Cont_Arp& a = panel();
        EXPECT_EQ(a.ParC(316)->Value, 77);
        // A length value of 5 draws 6 steps, at 30 pixels each.
        EXPECT_EQ(a.Patlen()->width(), 6 * 30);
        EXPECT_EQ(a.ParC(313)->Value, 15);
        EXPECT_TRUE(a.PatternLit(3)); // preset "14" shows mask 14: steps 1, 4, 7, ...
        EXPECT_FALSE(a.PatternLit(1));
        // From 332 = 16*3+8+6: the high nibble 3 is step 4's S value, bit 8 lights lamp 4 and 6 is
        // the A value. From 350 = 16*7+2, step 6 gets L 7 and T 2.
        EXPECT_EQ(a.StepS()->Value[4], 3);
        EXPECT_EQ(a.StepA()->Value[4], 6);
        EXPECT_TRUE(a.AgggLamp(4)->Lit());
        EXPECT_EQ(a.StepL()->Value[6], 7);
        EXPECT_EQ(a.StepT()->Value[6], 2);
        // Values coming from the synth are not echoed back to it.
        EXPECT_TRUE(received().isEmpty());
    }
}

TEST_F(ArpTest, TheMicroQHidesTheSequenceSettingsAndTheQShowsThem)
{
    open(ModelMicroQ);
    EXPECT_TRUE(panel().ParC(325)->isHidden());
    EXPECT_TRUE(panel().ParC(326)->isHidden());
    open(ModelQ, 0, 0, {{325, 1}, {326, 60}});
    EXPECT_FALSE(panel().ParC(325)->isHidden());
    EXPECT_EQ(panel().ParC(325)->Value, 1);
    EXPECT_EQ(panel().ParC(326)->Value, 60);
}

// Lamps lit for each pattern type: types 2-16 show mask type - 1.
TEST(ArpPatternLamps, EveryTypeLightsItsPresetSteps)
{
    // The masks must be loaded before PatternMask is read.
    QLoadStr::LoadPatternMasks();
    const std::pair<int, const char*> table[] = {
        {0, "................"},   {1, "................"},  {2, "xx.xxx.xxx.xxx.x"},
        {3, "x..x.x.xx..x.x.x"},   {4, "xx.x.x.xxx.x.x.x"},  {5, ".x.xxx.x.x.xxx.x"},
        {6, "x.xx.x.xx.xx.x.x"},   {7, ".xx.x.xx.xx.x.xx"},  {8, "x.x.x.xx.x.x.x.x"},
        {9, ".x.xx.x.xx.x.x.x"},   {10, ".xxx.xxx.xxx.xxx"}, {11, ".xxx.xx.xx.xx.xx"},
        {12, ".x.x.xx.xx.xx.xx"},  {13, ".x.xx.xx.x.xx.xx"}, {14, "xxx.x.xx.x.x.x.x"},
        {15, "x..x..x..x..x..x"},  {16, ".x.xx..x.x.x.x.x"}, {17, "................"},
        {127, "................"}, {-1, "................"},
    };
    // Types 0, 1, 17, 127 and -1 light no step.
    for (auto [type, steps] : table) {
        const std::array<bool, 16> lit = Sections::Arp::LitSteps(Sections::Arp::PatternMask(type));
        QString shown;
        for (bool l : lit)
            shown += l ? QLatin1Char('x') : QLatin1Char('.');
        EXPECT_EQ(shown.toStdString(), steps) << "type " << type;
    }
    // A mask above 65535 lights the same steps as 65535, so only the low 16 bits count.
    EXPECT_EQ(Sections::Arp::LitSteps(70000.0f), Sections::Arp::LitSteps(65535.0f));
}

TEST(ArpLayout, FiftyEightControlsInCreationOrder)
{
    const auto& t = Sections::Arp::Layout();
    ASSERT_EQ(t.size(), 58u);
    EXPECT_EQ(t.front().kind, Sections::Arp::Kind::PatternLamp);
    // The first control created is a pattern lamp at this rectangle, and the last one is parameter
    // 326.
    EXPECT_EQ(t.front().place, QRect(705, 15, 19, 12));
    EXPECT_EQ(t.back().index, 326);
    int settings = 0;
    for (const auto& c : t)
        settings += c.kind == Sections::Arp::Kind::Setting;
    EXPECT_EQ(settings, 16);
}

} // namespace
} // namespace arp
