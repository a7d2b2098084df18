/*
 * Drives Q_Sound::Sound_Parameter and its neighbours against the spy panels and fake synth of
 * RoutingTest, then checks three outcomes of each change: the value stored in Par_SND, the SysEx
 * message captured in `sent`, and the view calls written to log(). Each TEST_F begins from the
 * state reset() builds, and calling reset() inside a test throws away what was sent and logged
 * before it. Table-driven cases cover one parameter per routing group and the views each change
 * refreshes. The TEST blocks without the fixture check the octave value maps and which group
 * numbers open a section window.
 */
#include "sound_fixture.h"

#include <QCoreApplication>

#include "midi/Q___FIX.h"
#include "sound/sections/ArpPanel.h"
#include "sound/sections/Panels.h"
#include "sound/sections/SectionWindows.h"

using namespace Public_Properties_Module;
using namespace soundtest;
using PanelRegistry::View;

namespace {

// One row of the send table: the parameter number and the value given, the value expected in
// Par_SND, and the address expected on each model.
struct SendCase {
    int p;
    int v;
    int stored; // also the value sent
    int addrQ;  // address the Q is sent
    int addrMicro; // address the microQ is sent; -1: not sent
};

// One parameter of every routing group, with the address each model is sent.
const SendCase sendCases[] = {
    {1, 40, 40, 1, 1},         {17, 28, 28, 17, 17},       {58, 33, 33, 58, 58},
    {123, 3, 3, 123, 123},     {128, 20, 20, 128, 128},    {144, 20, 32, 144, 144},
    {129, 64, 64, 129, 129},   {163, 9, 9, 163, 163},      {200, 64, 64, 200, 200},
    {244, 2, 2, 244, 244},     {245, 1, 1, 245, -1},       {246, 5, 5, 246, 245},
    {262, 7, 7, 262, 261},     {313, 2, 2, 313, 312},      {330, 91, 91, 330, 329},
    {363, 4, 4, 363, 362},     {100, 200, 127, 100, 100},  {100, -3, 0, 100, 100},
};

// Builds the parameter-change message the tests expect, with the model byte and device that
// reset() installed.
QByteArray expectedMessage(int model, int device, int ins, int address, int value)
{
    return bytes({0xF0, 0x3E, model, device, 0x20, ins, address / 128, address % 128, value, 0xF7});
}

} // namespace

class SoundRouting : public RoutingTest {};

// The table runs on both models and in both modes, so 18 rows give 72 cases; mode 1 moves the
// current instrument to 5, which must appear as the instrument byte and as the Par_SND row.
TEST_F(SoundRouting, EveryGroupIsStoredSentOnceAndAppliedBySynth)
{
    for (int model : {ModelQ, ModelMicroQ})
        for (int mode : {0, 1})
            for (const SendCase& c : sendCases) {
                SCOPED_TRACE(QStringLiteral("model %1 mode %2 p %3 v %4").arg(model).arg(mode).arg(c.p).arg(c.v).toStdString());
                reset(model, 3);
                QMODE = mode;
                CUR_INS = mode == 0 ? 0 : 5;
                // Out-of-range values are clamped before they are stored and sent, so row {100,
                // 200} stores and sends 127 and {100, -3} sends 0; row {144, 20} is raised to 32.
                Q_Sound::Sound_Parameter(c.p, c.v);
                EXPECT_EQ(Par_SND[CUR_INS][c.p], c.stored);
                const int address = model == ModelQ ? c.addrQ : c.addrMicro;
                // On the microQ, parameter 245 is stored but never sent, and every later parameter
                // goes out one address lower (246 to 245, 330 to 329).
                if (address < 0) {
                    EXPECT_TRUE(sent.isEmpty());
                    continue;
                }
                ASSERT_EQ(sent.size(), 1);
                EXPECT_EQ(sent[0], expectedMessage(model, 3, CUR_INS, address, c.stored));
                // The fake synth must hold the same byte in its own edit buffer, which shows that
                // the message was applied as well as sent.
                EXPECT_EQ(quint8(synth->soundEditQLayout(CUR_INS)[c.p]), c.stored);

                // The same change with GONOT set is stored and shown, but not sent.
                sent.clear();
                {
                    GonotGuard quiet;
                    // The opposite value (1, or 0 when the first value was 1) guarantees that the
                    // quiet call really changes what is stored.
                    Q_Sound::Sound_Parameter(c.p, c.v == 0 ? 1 : 0);
                }
                EXPECT_TRUE(sent.isEmpty());
                EXPECT_EQ(Par_SND[CUR_INS][c.p], c.v == 0 ? 1 : 0);
            }
}

TEST_F(SoundRouting, MessagesMatchTheSynthsOwnExamples)
{
    // This first change is thrown away by the reset that follows it, and so is 250; only the 244
    // change may reach the synth, which the single synth log entry confirms.
    Q_Sound::Sound_Parameter(200, 64);
    reset(ModelMicroQ);
    Q_Sound::Sound_Parameter(250, 5);
    reset(ModelMicroQ);
    Q_Sound::Sound_Parameter(244, 1);
    ASSERT_EQ(sent.size(), 1);
    // 244 is 1*128 + 116, hence the bytes 0x01 0x74.
    EXPECT_EQ(sent[0], bytes({0xF0, 0x3E, 0x10, 0x00, 0x20, 0x00, 0x01, 0x74, 0x01, 0xF7}));
    EXPECT_EQ(synth->log().size(), 1);
    reset(ModelQ);
    Q_Sound::Sound_Parameter(200, 64);
    EXPECT_EQ(sent.value(0), bytes({0xF0, 0x3E, 0x0F, 0x00, 0x20, 0x00, 0x01, 0x48, 0x40, 0xF7}));
    reset(ModelMicroQ);
    Q_Sound::Sound_Parameter(250, 5);
    EXPECT_EQ(sent.value(0), bytes({0xF0, 0x3E, 0x10, 0x00, 0x20, 0x00, 0x01, 0x79, 0x05, 0xF7}));
}

// Numbers 0 to 383 are stored even where no message is sent; anything below 0 or from 384 up
// leaves Par_SND unchanged and calls no view, even with every view switched on.
TEST_F(SoundRouting, NumbersOutsideTheSentRangeAreStoredOnlyOrIgnored)
{
    // Every view flag is turned on, so an empty log shows that the numbers were ignored and not
    // merely left unshown.
    Cont_InstE_ON = Q_Sound::InstrumentON = Cont_Arp_ON = Cont_Mod_ON = Cont_Slt_ON = true;
    Par_SND[0][384] = Par_SND[0][400] = 77;
    for (int p : {0, 364, 379, 383})
        Q_Sound::Sound_Parameter(p, 65);
    for (int p : {0, 364, 383})
        EXPECT_EQ(Par_SND[0][p], 65) << p;
    for (int p : {-1, 384, 400, 401, 100000})
        Q_Sound::Sound_Parameter(p, 5);
    EXPECT_EQ(Par_SND[0][384], 77);
    EXPECT_EQ(Par_SND[0][400], 77);
    EXPECT_TRUE(sent.isEmpty());
    EXPECT_TRUE(log().isEmpty()) << log().join("; ").toStdString();

    // A current instrument outside 0-15 stores nowhere.
    CUR_INS = 16;
    // Only `sent` is checked here, because with CUR_INS at 16 there is no Par_SND row to inspect.
    Q_Sound::Sound_Parameter(5, 9);
    EXPECT_TRUE(sent.isEmpty());
}

// The recording entry point clamps the way Sound_Parameter does (144 at 12 becomes 32) and
// refreshes only the map, since only Cont_InstE_ON is set.
TEST_F(SoundRouting, RecordingEntryRefreshesButNeverSends)
{
    Cont_InstE_ON = true;
    Q_Sound::Sound_ParameterRec(5, 9);
    Q_Sound::Sound_ParameterRec(144, 12);
    EXPECT_EQ(Par_SND[0][5], 9);
    EXPECT_EQ(Par_SND[0][144], 32);
    EXPECT_EQ(log(), QStringList({"InstE box(5)=9", "InstE box(144)=32"}));
    EXPECT_TRUE(sent.isEmpty());
}

namespace {
// One change and the log it should produce with both views on; an empty list means that neither
// view is refreshed for that parameter.
struct RefreshCase {
    int p;
    int v;
    QStringList expected; // with the sound map shown and the sound editor window active
};

const RefreshCase refreshCases[] = {
    {17, 40, {"InstE box(17)=2", "CN_osc1 ParC(17)=2"}},
    {17, 41, {"InstE box(17)=0", "CN_osc1 ParC(17)=0"}},
    {33, 112, {"InstE box(33)=8", "CN_osc2 ParC(33)=8"}},
    {5, 9, {"InstE box(5)=9", "CN_osc0 ParC(5)=9"}},
    {44, 3, {"InstE box(44)=3", "CN_osc2 ParC(44)=3"}},
    {15, 3, {}},
    {49, 1, {"InstE box(49)=1", "CN_Snd ParC(49)=1"}},
    {53, 1, {"InstE box(53)=1", "CN_Gld ParC(53)=1"}},
    {52, 1, {}},
    {58, 33, {"InstE box(388)=1", "InstE box(389)=2"}},
    {59, 7, {"InstE box(59)=7", "CN_Snd ParC(59)=7"}},
    {60, 7, {}},
    {62, 4, {"InstE box(62)=4", "CN_Mix ParC(62)=4"}},
    {70, 1, {}},
    {78, 3, {"InstE box(78)=3", "CN_Flt0 ParC(78)=3"}},
    {104, 3, {"CN_Flt1 ParC(104)=3"}},
    {116, 3, {}},
    {122, 4, {"InstE box(122)=4", "CN_Amp ParC(122)=4"}},
    {123, 3, {"InstE box(123)=3"}},
    {127, 3, {"InstE box(127)=3", "CN_Xpm ParC(127)=3"}},
    {128, 15, {"InstE box(128)=15", "CN_FX FX_Type1(15)"}},
    {129, 64, {"InstE box(129)=64", "CN_FX ParC(129)=64"}},
    {133, 5, {}},
    {144, 20, {"InstE box(144)=32", "CN_FX Fx_type2(32)"}},
    {144, 33, {"InstE box(144)=33", "CN_FX Fx_type2(33)"}},
    {144, 40, {"CN_FX Fx_type2(40)"}},
    {145, 7, {"InstE box(145)=7", "CN_FX ParC(145)=7"}},
    {163, 9, {"InstE box(163)=9", "CN_Lfo0 ParC(163)=9"}},
    {190, 9, {"InstE box(190)=9", "CN_Lfo2 ParC(190)=9"}},
    {162, 9, {"InstE box(162)=9", "CN_Lfo0 ParC(162)=9"}},
    {196, 33, {"InstE box(390)=1", "InstE box(391)=1", "CN_Env0 ShowValue(196)=33"}},
    {208, 20, {"InstE box(392)=4", "InstE box(393)=0", "CN_Env1 ShowValue(208)=20"}},
    {199, 127, {"InstE box(199)=127!", "CN_Env0 ShowValue(199)=127"}},
    {225, 10, {"InstE box(225)=10", "InstE PaintEnv(2)!", "CN_Env2 ShowValue(225)=10"}},
    {244, 3, {"InstE box(244)=3", "CN_Snd ParC(244)=3"}},
    {250, 1, {}},
    {313, 2, {}},
    {330, 91, {}},
};

// Keeps the sound-map entries (prefixed "InstE") when map is true, and the section-window entries
// otherwise, giving the log expected when only one view is shown.
QStringList only(const QStringList& entries, bool map)
{
    QStringList out;
    for (const QString& e : entries) {
        const bool isMap = e.startsWith("InstE");
        if (isMap == map)
            out << e;
    }
    return out;
}
} // namespace

TEST_F(SoundRouting, EachChangeRefreshesExactlyTheViewsOfItsRange)
{
    // Case 1 turns the window flag off and case 2 the map flag, so each list is reused three times
    // through only().
    for (int shown : {0, 1, 2}) // map and window, map only, window only
        for (const RefreshCase& c : refreshCases) {
            SCOPED_TRACE(QStringLiteral("views %1 p %2 v %3").arg(shown).arg(c.p).arg(c.v).toStdString());
            reset(ModelQ);
            for (int i = 0; i < 400; ++i)
                SndParDes[129][i] = SndParDes[145][i] = QString::number(i);
            Cont_InstE_ON = shown != 2;
            Q_Sound::InstrumentON = shown != 1;
            Q_Sound::Sound_Parameter(c.p, c.v);
            QStringList expected = c.expected;
            if (shown == 1)
                expected = only(c.expected, true);
            if (shown == 2)
                expected = only(c.expected, false);
            EXPECT_EQ(log(), expected);
            // Every case sends exactly one message whatever is shown, so refreshing never costs
            // the send and never adds one.
            EXPECT_EQ(sent.size(), 1);
        }
    // After reset() both view flags are false again, so neither a plain parameter nor an envelope
    // one reaches any view.
    reset(ModelQ);
    Q_Sound::Sound_Parameter(5, 9);
    Q_Sound::Sound_Parameter(199, 9);
    EXPECT_TRUE(log().isEmpty());
}

TEST_F(SoundRouting, PackedSoundModeAndAmpListSetTheirLists)
{
    Q_Sound::InstrumentON = true;
    view(PanelRegistry::CN_Amp).List(123)->Row = 0;
    // 58 is packed: 33 sets the two sound-map lists to rows 1 and 2, and 18 sets them to rows 0
    // and 1.
    Q_Sound::Sound_Parameter(58, 33);
    EXPECT_EQ(view(PanelRegistry::CN_Snd).List(388)->Row, 1);
    EXPECT_EQ(view(PanelRegistry::CN_Snd).List(389)->Row, 2);
    Q_Sound::Sound_Parameter(58, 18);
    EXPECT_EQ(view(PanelRegistry::CN_Snd).List(388)->Row, 0);
    EXPECT_EQ(view(PanelRegistry::CN_Snd).List(389)->Row, 1);
    Q_Sound::Sound_Parameter(123, 3);
    EXPECT_EQ(view(PanelRegistry::CN_Amp).List(123)->Row, 3);
}

TEST_F(SoundRouting, EffectKnobsFollowOnlyOutsideChanges)
{
    Q_Sound::InstrumentON = true;
    for (int i = 0; i < 128; ++i)
        SndParDes[129][i] = QString::number(i);
    // Without GONOT, effect parameters from 133 on are treated as the user's own knob turns and
    // are not drawn back, although the change is still sent.
    Q_Sound::Sound_Parameter(133, 9); // the user's own knob: already shows it
    EXPECT_TRUE(log().isEmpty());
    {
        GonotGuard quiet;
        Q_Sound::Sound_Parameter(150, 11);
        Q_Sound::Sound_Parameter(129, 64);
    }
    // Under GONOT, 150 lands on ParFX2 index 4, and 129 is logged twice; the single message
    // counted below is the one for 133.
    EXPECT_EQ(log(), QStringList({"CN_FX ParFX2(4)=11", "CN_FX ParC(129)=64", "CN_FX ParC(129)=64"}));
    EXPECT_EQ(sent.size(), 1);
}

// The section windows follow the sound themselves, each its own section, from their
// opening to their closing.
TEST_F(SoundRouting, SectionWindowsFollowOnlyWhileOpen)
{
    // Closed: nothing moves, not even the arpeggiator's step fields.
    Q_Sound::Sound_Parameter(330, 91);
    EXPECT_EQ(ARP_ST[2], 0);

    // Group numbers 27, 23 and 29 open the slot matrix, modifier and arpeggiator windows; each
    // window then follows only its own parameters, so 316 stays at 0 after 264 and 249.
    Q_Sound::Show_CNR(27);
    Q_Sound::Show_CNR(23);
    Q_Sound::Show_CNR(29);
    Sections::Cont_Slt& matrix = *Win::CNT_Slot().MAT();
    Sections::Cont_Mod& modifiers = *Win::CNT_Mod().MM();
    Sections::Cont_Arp& arp = *Win::CNT_ARP().ARP();
    Q_Sound::Sound_Parameter(264, 4);
    Q_Sound::Sound_Parameter(249, 5);
    EXPECT_EQ(matrix.ParC(264)->Value, 4);
    EXPECT_EQ(modifiers.ParC(249)->Value, 5);
    EXPECT_EQ(arp.ParC(316)->Value, 0);

    Q_Sound::Sound_Parameter(313, 2);
    EXPECT_EQ(arp.ParC(313)->Value, 2);
    Q_Sound::Sound_Parameter(324, 15);
    // The pattern length control is 30 pixels wide per step: 15 gives (15+1)*30 = 480, and 0 gives
    // 30.
    EXPECT_EQ(arp.Patlen()->width(), 480);
    Q_Sound::Sound_Parameter(324, 0);
    EXPECT_EQ(arp.Patlen()->width(), 30);
    Q_Sound::Sound_Parameter(330, 91); // type 5, glide, accent 3
    Q_Sound::Sound_Parameter(345, 46); // length 2, bit 3 ignored, timing 6
    Q_Sound::Sound_Parameter(331, 80); // type 5, no glide
    Q_Sound::Sound_Parameter(361, 1);
    // 330 and 331 fill the step arrays at indexes 2 and 3, and 345 fills index 1, so each field
    // shows up in only one of the arrays compared here.
    EXPECT_EQ((std::array{ARP_AC[2], ARP_GT[2], ARP_ST[2], ARP_TM[1], ARP_LN[1]}), (std::array{3, 1, 5, 6, 2}));
    EXPECT_EQ(arp.StepA()->Value[2], 3);
    EXPECT_EQ(arp.StepS()->Value[2], 5);
    EXPECT_TRUE(arp.AgggLamp(2)->Lit());
    EXPECT_FALSE(arp.AgggLamp(3)->Lit());
    EXPECT_EQ(arp.StepL()->Value[1], 2);
    EXPECT_EQ(arp.StepT()->Value[1], 6);
    // Ten messages are the nine changes made since the windows opened plus the first 330 sent
    // while they were closed, so opening and closing a window never blocks a send.
    EXPECT_EQ(sent.size(), 10);

    // Closed, before they are gone: no longer followed.
    Win::CNT_Slot().close();
    Win::CNT_Mod().close();
    Win::CNT_ARP().close();
    Q_Sound::Sound_Parameter(264, 9);
    Q_Sound::Sound_Parameter(249, 9);
    Q_Sound::Sound_Parameter(330, 0);
    EXPECT_EQ(matrix.ParC(264)->Value, 4);
    EXPECT_EQ(modifiers.ParC(249)->Value, 5);
    EXPECT_EQ(ARP_ST[2], 5);
    // Runs the pending deferred deletions so that the closed windows are destroyed before the next
    // test's reset.
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
}

TEST_F(SoundRouting, EnvelopeThumbnailsTrackTheirBlock)
{
    Q_Sound::Install();
    Cont_InstE_ON = true;
    Q_Sound::Sound_Parameter(199, 127);
    // 199 is the first parameter of envelope 0's block; each block is 12 parameters long, so 235 =
    // 199 + 36 is the attack of envelope 3 and leaves envelope 0's points alone.
    EXPECT_EQ(Q_Sound::SMEnv[0].XX[1], 42);
    Q_Sound::Sound_Parameter(202, 127);
    EXPECT_EQ(Q_Sound::SMEnv[0].YY[2], 2);
    EXPECT_EQ(Q_Sound::SMEnv[0].YY[3], 2);
    Q_Sound::Sound_Parameter(201, 0);
    EXPECT_EQ(Q_Sound::SMEnv[0].XX[2], 42);
    EXPECT_EQ(Q_Sound::SMEnv[0].XX[3], 58);
    Q_Sound::Sound_Parameter(235, 10); // attack of envelope 4
    EXPECT_EQ(Q_Sound::SMEnv[3].XX[1], 3);
    EXPECT_EQ(Q_Sound::SMEnv[0].XX[1], 42);

    // A visible map gets the thumbnail after every parameter of the block, but not
    // while a whole sound is being loaded.
    view(PanelRegistry::InstE).show();
    log().clear();
    Q_Sound::Sound_Parameter(242, 1);
    // With PaintOFF set on envelope 1, the 211 change is shown in its box but neither repaints nor
    // recomputes that thumbnail, whose XX[1] stays 0.
    Q_Sound::SMEnv[1].PaintOFF = true;
    Q_Sound::Sound_Parameter(211, 1);
    EXPECT_EQ(log(), QStringList({"InstE box(242)=1", "InstE PaintEnv(3)", "InstE box(211)=1"}));
    EXPECT_EQ(Q_Sound::SMEnv[1].XX[1], 0);
}

TEST_F(SoundRouting, AFailingViewCostsNeitherTheValueNorTheMessage)
{
    struct Broken : SpyPanel {
        using SpyPanel::SpyPanel;
        // Every ParC call on this panel throws, so refreshing parameter 5 fails midway; the value
        // must still be stored and the message sent.
        Parameter* ParC(int) override { throw std::runtime_error("no control"); }
    } broken(PanelRegistry::CN_osc0);
    PanelRegistry::Register(PanelRegistry::CN_osc0, &broken);
    Q_Sound::InstrumentON = true;
    Q_Sound::Sound_Parameter(5, 9);
    EXPECT_EQ(Par_SND[0][5], 9);
    EXPECT_EQ(sent.size(), 1);

    // A view that is gone is simply not reached.
    views[PanelRegistry::CN_Snd].reset();
    // 59 is routed to CN_Snd, whose spy has just been destroyed; the change is still sent without
    // reaching the deleted panel.
    Q_Sound::Sound_Parameter(59, 2);
    EXPECT_EQ(sent.size(), 2);
}

TEST_F(SoundRouting, ChangesFromTheSynthAndLoadedSoundsAreNotEchoed)
{
    Cont_InstE_ON = true;
    QMODE = 1;
    CUR_INS = 1;
    // A change that arrives from the synth is stored and shown on the map (40 shows as octave 2),
    // but nothing is sent back.
    ASSERT_TRUE(Q_Midi::ApplySoundParChange(synth->soundParameterChange(1, 17, 40)));
    EXPECT_EQ(Par_SND[1][17], 40);
    EXPECT_EQ(log(), QStringList({"InstE box(17)=2"}));

    mQ_SND sound;
    sound.Data = QByteArray(384, 0);
    sound.Data[199] = char(127);
    sound.Data[17] = char(52);
    log().clear();
    // Loading a whole sound recomputes the envelope thumbnails, then clears PaintOFF and GONOT
    // again, and sends nothing.
    Q___FIX::Get_Sound_Param(sound);
    EXPECT_EQ(Par_SND[1][17], 52);
    EXPECT_EQ(Q_Sound::SMEnv[0].XX[1], 42);
    EXPECT_FALSE(Q_Sound::SMEnv[0].PaintOFF);
    EXPECT_TRUE(log().contains("InstE box(17)=3"));
    EXPECT_TRUE(sent.isEmpty());
    EXPECT_FALSE(GONOT);
}

// SubOctave_R maps index k in 0-8 to 16 + 12k and gives 0 outside that range; SubOctave inverts it
// and gives 0 for any value off that grid.
TEST(OctaveMaps, ValuesIndexesAndRawValues)
{
    for (int k = 0; k <= 8; ++k) {
        EXPECT_EQ(Q_Sound::SubOctave_R(k), 16 + 12 * k);
        EXPECT_EQ(Q_Sound::SubOctave(Q_Sound::SubOctave_R(k)), k);
        EXPECT_EQ(Q_Sound::SubOctave_RR(16 + 12 * k), 16 + 12 * k);
    }
    for (int v : {0, 41, 15, 113, -12})
        EXPECT_EQ(Q_Sound::SubOctave(v), 0) << v;
    for (int k : {-1, 9})
        EXPECT_EQ(Q_Sound::SubOctave_R(k), 0) << k;
    // SubOctave_RR snaps a raw value up to the next grid value and caps it at 112, for example 17
    // to 28 and 101 to 112, while 100 is already on the grid.
    const std::pair<int, int> raw[] = {{0, 16}, {17, 28}, {29, 40}, {53, 64}, {100, 100}, {101, 112}, {127, 112}};
    for (auto [in, out] : raw)
        EXPECT_EQ(Q_Sound::SubOctave_RR(in), out) << in;
}

TEST(SectionWindows, OpenByGroupNumberOnly)
{
    QList<int> opened;
    for (int n : {23, 27, 29})
        PanelRegistry::SetOpener(n, [&](int number) { opened << number; });
    for (int n : {14, 15, 29, 23, 27, 0, 28})
        Q_Sound::Show_CNR(n);
    // Only 23, 27 and 29 reach an opener, in the order they were shown; the other numbers are
    // ignored.
    EXPECT_EQ(opened, QList<int>({29, 23, 27}));
    PanelRegistry::Reset();
    Q_Sound::Show_CNR(29); // no window there yet: nothing happens
}
