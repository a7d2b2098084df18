// Activation (snapshot and quiet fill), the packed mode bytes, the trigger selector and the
// section compare.
#include "sections_fixture.h"

#include "controls/ParameterValues.h"

namespace sections {
namespace {

using Sections::SectionPanel;

struct Section {
    View view;
    QList<int> numbers;
};

// Builds the inclusive run first..last, so span(1, 13) holds the 13 numbers 1 to 13; when first is
// past last the list stays empty.
QList<int> span(int first, int last)
{
    QList<int> out;
    for (int n = first; n <= last; ++n)
        out << n;
    return out;
}

// The exact set each section's activation must copy into the snapshot. Numbers between the runs,
// such as 14 to 16, belong to no section here, so an activation that copied one of them would fail
// the check below.
const Section sectionsOfThePage[] = {
    {PanelRegistry::CN_osc0, span(1, 13)},       {PanelRegistry::CN_osc1, span(17, 29)},
    {PanelRegistry::CN_osc2, span(33, 45)},      {PanelRegistry::CN_Amp, span(121, 124)},
    {PanelRegistry::CN_Snd, {49, 57, 58, 59, 244}}, {PanelRegistry::CN_Gld, {53, 56}},
    {PanelRegistry::CN_Env0, span(199, 205)},    {PanelRegistry::CN_Env1, span(211, 217)},
    {PanelRegistry::CN_Env2, span(223, 229)},    {PanelRegistry::CN_Env3, span(235, 241)},
    {PanelRegistry::CN_Flt0, span(77, 95)},      {PanelRegistry::CN_Flt1, span(97, 115)},
    {PanelRegistry::CN_Lfo0, span(160, 170)},    {PanelRegistry::CN_Lfo1, span(172, 182)},
    {PanelRegistry::CN_Lfo2, span(184, 194)},
};

// For every section, all instruments get distinct values and a snapshot of -7; after the panel
// activates, only instrument 3's numbers of that section may hold their value, and every other
// slot must still read -7.
TEST_F(SectionsTest, ActivationSnapshotsExactlyItsSectionQuietly)
{
    start(ModelQ, 1, 3);
    for (const Section& s : sectionsOfThePage) {
        SCOPED_TRACE(PanelRegistry::Name(s.view).toStdString());
        for (int i = 0; i < Instruments; ++i)
            for (int n = 0; n < int(Par_SND[i].size()); ++n) {
                // The pattern keeps each value within 0..127 and never equal to -7, so a copied
                // slot always differs from an untouched one; for example, instrument 3, number 2
                // holds (14 + 3) % 128 = 17.
                Par_SND[i][n] = (n * 7 + i) % 128;
                Rpar_SND[i][n] = -7;
            }
        synth->clearLog();
        // Sending is held on during the activation, so the check after it shows that activation
        // leaves GONOT as it found it instead of forcing it off.
        GonotGuard held(true);
        panel(s.view).Form_Activate();
        EXPECT_TRUE(GONOT); // given back as it was
        for (int i = 0; i < Instruments; ++i)
            for (int n = 0; n < int(Par_SND[i].size()); ++n) {
                const bool taken = i == 3 && s.numbers.contains(n);
                ASSERT_EQ(Rpar_SND[i][n], taken ? Par_SND[i][n] : -7) << "instrument " << i << " number " << n;
            }
    }
    // Once the guard has left scope, GONOT is back to its earlier off state.
    EXPECT_FALSE(GONOT);
    // A whole activation of the window sends nothing either.
    QWidget other;
    other.show();
    other.activateWindow();
    ASSERT_TRUE(QTest::qWaitForWindowActive(&other));
    synth->clearLog();
    activate();
    EXPECT_TRUE(received().isEmpty());
}

// On each model the unison list has six rows, with model-specific texts, and the mode list has two
// rows; both lists read and write the one packed parameter, 58.
TEST_F(SectionsTest, ThePackedVoiceModeAndUnisonFollowTheirRows)
{
    for (int model : {ModelQ, ModelMicroQ}) {
        start(model);
        auto& snd = panel<Sections::Cont_Snd>(PanelRegistry::CN_Snd);
        BCGridSimple* mode = snd.List(388);
        BCGridSimple* unison = snd.List(389);
        const QStringList texts = model == ModelQ ? QStringList{"OFF", "DUAL", "D2", "D3", "D4", "D5"}
                                                  : QStringList{"OFF", "DUAL", "3", "4", "5", "6"};
        ASSERT_EQ(unison->Rows, 6);
        for (int r = 0; r < 6; ++r)
            EXPECT_EQ(unison->list[r], texts[r]);
        EXPECT_EQ(mode->Rows, 2);
        EXPECT_EQ(mode->list[1], "MONO");

        // In each case the stored value is split into rows and a click is sent back. For 38 = 2×16
        // + 6, unison shows row 2 and mode shows row 0 (bit 0 is clear). Clicking unison row 2
        // then sends 32, because the 6 in bits 1-3 is dropped. For 96, unison shows row 6, and a
        // mode click sends 5×16 + 1 = 81.
        struct Case {
            int stored, mode, unison, clickList, clickRow, sent;
        };
        // Rows a stored value shows, and what a click then sends (bits 1-3 dropped; a row
        // past the list's end counts as its last, so 58 never goes above 81).
        for (Case c : {Case{81, 1, 5, 388, 1, 81}, Case{17, 1, 1, 388, 0, 16}, Case{38, 0, 2, 389, 2, 32},
                       Case{96, 0, 6, 388, 1, 81}, Case{127, 1, 7, 388, 1, 81}, Case{0, 0, 0, 389, 0, 0}}) {
            SCOPED_TRACE(c.stored);
            Par_SND[0][58] = c.stored;
            snd.Form_Activate();
            EXPECT_EQ(mode->Row, c.mode);
            EXPECT_EQ(unison->Row, c.unison);
            synth->clearLog();
            clickRow(snd.List(c.clickList), c.clickRow);
            EXPECT_EQ(received(), QList<QByteArray>{change(58, c.sent)});
        }
    }
}

// The packed envelope byte splits into trigger = stored / 32 and mode = stored % 32. For example,
// 70 gives trigger 2 and mode 6, and 127 gives 3 and 31. SNDParAdd[19] holds the two parts, and
// the mode list and trigger control show them.
TEST_F(SectionsTest, EnvelopeModeAndTriggerShareTheirByte)
{
    start(ModelQ);
    auto& env0 = panel<Sections::Cont_Env>(PanelRegistry::CN_Env0);
    struct Split {
        int stored, trigger, mode;
    };
    for (Split s : {Split{70, 2, 6}, Split{127, 3, 31}, Split{20, 0, 20}, Split{33, 1, 1}}) {
        Par_SND[0][196] = s.stored;
        env0.Form_Activate();
        EXPECT_EQ(SNDParAdd[19][1], s.trigger);
        EXPECT_EQ(SNDParAdd[19][0], s.mode);
        EXPECT_EQ(env0.List(390)->Row, s.mode);
        EXPECT_EQ(env0.ParC(391)->Value, s.trigger);
    }
    // "LOOP ALL" on a stored 33 keeps the trigger, in each envelope.
    for (View v : {PanelRegistry::CN_Env0, PanelRegistry::CN_Env1, PanelRegistry::CN_Env2, PanelRegistry::CN_Env3}) {
        auto& env = panel<Sections::Cont_Env>(v);
        ASSERT_EQ(env.List(env.ModeList())->Rows, 5);
        EXPECT_EQ(env.List(env.ModeList())->list[4], "LOOP ALL");
        // A stored 33 is trigger 1, mode 1, so picking mode row 4 sends 1×32 + 4 = 36, with the
        // trigger kept.
        Par_SND[0][env.Packed()] = 33;
        env.Form_Activate();
        synth->clearLog();
        clickRow(env.List(env.ModeList()), 4);
        EXPECT_EQ(received(), QList<QByteArray>{change(env.Packed(), 36)});
    }
    // The trigger menu keeps the mode; a dismissed menu changes and sends nothing.
    Parameter* trigger = env0.ParC(391);
    struct Pick {
        int stored, index, sent;
        const char* shows;
    };
    // A stored 36 (trigger 1, mode 4) sends 4 when NORMAL is picked, and a stored 4 sends 36 when
    // SINGLE is picked. Index -1 dismisses the menu, so nothing goes out and the label keeps the
    // SINGLE it was filled with.
    for (Pick p : {Pick{36, 0, 4, "NORMAL"}, Pick{4, 1, 36, "SINGLE"}, Pick{36, -1, -1, "SINGLE"}}) {
        Par_SND[0][196] = p.stored;
        env0.Form_Activate();
        synth->clearLog();
        pickMenu(trigger, p.index);
        EXPECT_EQ(received(), p.sent < 0 ? QList<QByteArray>{} : QList<QByteArray>{change(196, p.sent)});
        EXPECT_EQ(trigger->ValueLabel, p.shows);
    }
    // The wheel leaves the trigger alone.
    synth->clearLog();
    wheel(trigger, -1);
    wheel(trigger, 1);
    EXPECT_EQ(trigger->ValueLabel, "SINGLE");
    // The wheel writes neither the control's own slot 391 nor the packed byte, which still holds
    // the 36 from the last pick.
    EXPECT_EQ(Par_SND[0][391], 0);
    EXPECT_EQ(Par_SND[0][196], 36);
    EXPECT_TRUE(received().isEmpty());
}

// Only the trigger's visibility depends on the model; the mode list and the control at Packed() +
// 3 show on both.
TEST_F(SectionsTest, TheTriggerIsHiddenOnTheMicroQOnly)
{
    for (int model : {ModelQ, ModelMicroQ}) {
        start(model);
        for (View v : {PanelRegistry::CN_Env0, PanelRegistry::CN_Env1, PanelRegistry::CN_Env2, PanelRegistry::CN_Env3}) {
            auto& env = panel<Sections::Cont_Env>(v);
            EXPECT_EQ(env.ParC(env.Trigger())->isVisible(), model == ModelQ);
            EXPECT_TRUE(env.List(env.ModeList())->isVisible());
            EXPECT_TRUE(env.ParC(env.Packed() + 3)->isVisible());
        }
    }
}

// Instrument 2's cutoff is snapshotted at 99 and then wheeled to 100, while 79 changes behind the
// panel's back. The compare swaps the working values with the snapshot, and only the two numbers
// that now differ go out, in number order.
TEST_F(SectionsTest, TheCompareSwapsWithTheSnapshotAndTellsTheSynth)
{
    start(ModelQ, 1, 2);
    auto& flt = panel(PanelRegistry::CN_Flt0);
    Par_SND[2][78] = 99;
    Par_SND[2][79] = 5; // no control, still part of the section
    flt.Form_Activate();
    wheel(flt.ParC(78), 1);
    Par_SND[2][79] = 6;
    synth->clearLog();

    flt.RestCom_Click();
    EXPECT_EQ(Par_SND[2][78], 99);
    EXPECT_EQ(Rpar_SND[2][78], 100);
    EXPECT_EQ(flt.ParC(78)->Value, 99);
    EXPECT_EQ(received(), (QList<QByteArray>{change(78, 99), change(79, 5)}));
    EXPECT_EQ(synthHolds(78), 99);

    synth->clearLog();
    // A second compare swaps back, so the edited 100 returns and the snapshot holds 99 again.
    flt.RestCom_Click();
    EXPECT_EQ(Par_SND[2][78], 100);
    EXPECT_EQ(Rpar_SND[2][78], 99);
    EXPECT_EQ(flt.ParC(78)->Value, 100);
    EXPECT_EQ(received().size(), 2);

    // A snapshot of another instrument is only taken again.
    CUR_INS = 7;
    Par_SND[7][78] = 40;
    Rpar_SND[7][78] = 10;
    synth->clearLog();
    flt.RestCom_Click();
    EXPECT_EQ(Par_SND[7][78], 40);
    EXPECT_EQ(Rpar_SND[7][78], 40);
    EXPECT_TRUE(received().isEmpty());
}

} // namespace
} // namespace sections
