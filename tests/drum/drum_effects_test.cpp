// "Effects" over the drum map window: the shared effects page in drum mode, every edit sent
// as the whole map, the page following what the routing stores, and drum mode ending with
// the window.
#include "drum_fixture.h"

#include "controls/ButtonClassSilver.h"
#include "controls/ParameterFX.h"
#include "drum/FX_Drum.h"
#include "midi/qmidi.h"
#include "sound/sections/Panels.h"

using namespace drumtest;

namespace {

FX_Drum* openEffects(DrumEdit& w, int typeBox)
{
    click(w.ParD(typeBox), QPoint(20, 25));
    QCoreApplication::processEvents();
    return Win::FX_DrumIfOpen();
}

void closed()
{
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
}

} // namespace

TEST_F(DrumFixture, TypeBoxOpensTheEffectsPageOnTheDrumMap)
{
    DrumEdit& w = edit(4, 2); // effect 1 PHASER (3), amount 40; effect 2 OVERDRIVE (5), 50
    click(w.ParD(129), QPoint(20, 25)); // a mix knob opens nothing
    EXPECT_EQ(Win::FX_DrumIfOpen(), nullptr);
    clearSent();

    FX_Drum* fx = openEffects(w, 128);
    ASSERT_NE(fx, nullptr);
    EXPECT_TRUE(DrumON);
    EXPECT_EQ(fx->windowTitle(), QStringLiteral("Effects"));
    EXPECT_EQ(fx->windowModality(), Qt::ApplicationModal);
    EXPECT_EQ(fx->size(), QSize(821, 229));
    Sections::Cont_fx* page = fx->CN_FX();
    EXPECT_FALSE(page->ButtonClassSilver1()->isVisibleTo(fx));
    EXPECT_TRUE(fx->OKbut()->isVisibleTo(fx));
    EXPECT_EQ(fx->OKbut()->geometry(), QRect(762, 188, 46, 22));
    EXPECT_EQ(page->ParC(128)->Value, 3);
    EXPECT_EQ(page->ParC(129)->Value, 40);
    EXPECT_EQ(page->ParC(144)->Value, 5);
    EXPECT_EQ(page->ParC(145)->Value, 50);
    EXPECT_TRUE(page->ParFX(5)->isVisibleTo(page)); // PHASER's Center
    EXPECT_FALSE(page->ParFX2(4)->isVisibleTo(page)); // OVERDRIVE has no knob 4
    EXPECT_TRUE(sent().empty());
    screenshot(*fx, QStringLiteral("drum_effects"));

    // A note letter goes to the note input and changes nothing.
    int played = 0;
    DrumViews::PlayKey = [&](QKeyEvent*) { ++played; };
    QTest::keyClick(fx, Qt::Key_Z);
    EXPECT_EQ(played, 1);

    // Effect 2's type from its value menu: stored, sent, the knob page rebuilt, the drum map
    // window's box following.
    pickMenuValue(2); // FLANGER
    click(page->ParC(144), QPoint(20, 25));
    auto dumps = sentRaw();
    ASSERT_EQ(dumps.size(), 1u);
    EXPECT_EQ(quint8(image(dumps[0])[304]), 2);
    EXPECT_EQ(page->ParC(144)->Value, 2);
    EXPECT_TRUE(page->ParFX2(4)->isVisibleTo(page));
    EXPECT_EQ(page->ParFX2(4)->Caption, QStringLiteral("Feedback"));
    EXPECT_EQ(w.ParD(144)->Value, 2);

    // Its knob 4: the whole map goes out with byte 310 changed.
    const int before = Par_drm[310];
    QTest::keyClick(page->ParFX2(4), Qt::Key_Right);
    dumps = sentRaw();
    ASSERT_EQ(dumps.size(), 1u);
    ASSERT_EQ(dumps[0].size(), 393);
    EXPECT_EQ(dumps[0].left(7).toHex(' ').toStdString(), "f0 3e 0f 00 12 20 00");
    EXPECT_EQ(quint8(image(dumps[0])[310]), before + 1);
    EXPECT_EQ(synth.drumEdit(), Drum_Module::Collect_DRM());
    EXPECT_EQ(Par_SND[0][150], 0); // the sound is not touched

    // "Done" closes it and drum mode ends.
    click(fx->OKbut(), QPoint(10, 10));
    EXPECT_FALSE(DrumON);
    closed();
    EXPECT_EQ(Win::FX_DrumIfOpen(), nullptr);
    EXPECT_TRUE(sent().empty());
}

TEST_F(DrumFixture, EffectsPageFollowsMapsThatArriveAndReopensOnTheNewMap)
{
    DrumEdit& w = edit(4, 2);
    FX_Drum* fx = openEffects(w, 144);
    ASSERT_NE(fx, nullptr);
    Sections::Cont_fx* page = fx->CN_FX();

    // A map from the synth while the window is up: the page shows its types and values.
    QByteArray answer = drumImage("From Synth");
    answer[288] = 2;  // FLANGER
    answer[294] = 99; // its feedback
    answer[289] = 12;
    answer[304] = 7; // VOCODER
    answer[306] = 20;
    synth.drumEdit() = answer;
    synthAnswers = true;
    qmidi::Dump_reqest(2, 0x20, 0);
    session->settle();
    QCoreApplication::processEvents();
    session->settle();
    ASSERT_EQ(Drum_Module::Collect_DRM(), answer);
    EXPECT_EQ(page->ParC(128)->Value, 2);
    EXPECT_EQ(page->ParC(129)->Value, 12);
    EXPECT_EQ(page->ParFX(4)->Value, 99);
    EXPECT_EQ(page->ParFX(4)->Caption, QStringLiteral("Feedback"));
    EXPECT_EQ(page->ParC(144)->Value, 7);
    EXPECT_EQ(page->ParFX2(0)->Value, 20);
    EXPECT_EQ(page->ParFX2(0)->Caption, QStringLiteral("Bands"));
    synthAnswers = false;

    // The close box does what "Done" does; the next opening reads the map afresh.
    fx->close();
    EXPECT_FALSE(DrumON);
    closed();
    ASSERT_EQ(Win::FX_DrumIfOpen(), nullptr);
    {
        GonotGuard quiet;
        Drum_Module::Drum_Parameter(288, 8); // REVERB
        Drum_Module::Drum_Parameter(290, 77);
    }
    clearSent();
    fx = openEffects(w, 128);
    ASSERT_NE(fx, nullptr);
    EXPECT_EQ(fx->CN_FX()->ParC(128)->Value, 8);
    EXPECT_EQ(fx->CN_FX()->ParFX(0)->Value, 77);
    EXPECT_EQ(fx->CN_FX()->ParFX(0)->Caption, QStringLiteral("Size"));
    EXPECT_TRUE(sent().empty());

    // Closing the drum map window closes it too.
    w.close();
    EXPECT_FALSE(DrumON);
    closed();
    EXPECT_EQ(Win::FX_DrumIfOpen(), nullptr);
}

TEST_F(DrumFixture, TheSoundsEffectsPageKeepsToTheSoundWhileTheDrumMapIsEdited)
{
    // The sound editor's page lives on while "Effects" is up; a sound change reaching it
    // then must neither show nor lower the drum map's values.
    Par_SND[0][130] = 100;
    Sections::Cont_fx soundPage(nullptr);
    DrumEdit& w = edit(4, 2);
    Par_drm[290] = 100;
    ASSERT_NE(openEffects(w, 128), nullptr);
    soundPage.FX_Type1(7); // VOCODER: knob 0 ends at 23
    EXPECT_EQ(Par_drm[290], 100);
    EXPECT_EQ(Par_SND[0][130], 23);
    EXPECT_EQ(soundPage.ParFX(0)->Value, 23);
}
