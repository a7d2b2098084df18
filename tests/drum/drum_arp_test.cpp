// The arpeggiator window opened by "Arp" stays on the drum map after DrumON has gone back:
// its value menus, the maps that arrive and its section copy all act on the drum map, and
// a window on the sound is left alone by the drum routing. Each opening takes the record
// of its caller, and the window on the drum map never hears a change of the sound.
#include "drum_fixture.h"

#include <QElapsedTimer>
#include <functional>
#include <QPushButton>
#include <QTableWidget>

#include "controls/ButtonClassSilver.h"
#include "controls/SliderBar.h"
#include "sound/PanelRegistry.h"
#include "sound/Q_Sound.h"
#include "sound/SNDdsp.h"
#include "sound/SndSelector.h"
#include "sound/sections/ArpPanel.h"

using namespace drumtest;

namespace {

class DrumArp : public DrumFixture {
protected:
    void TearDown() override
    {
        if (Win::CNT_ARPExists())
            Win::CNT_ARP().close();
        if (Win::SNDdspExists())
            Win::SNDdsp().close();
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        DrumFixture::TearDown();
    }

    // The drum map window on D003, whose arpeggiator has its own setting and steps, and its
    // "Arp" pressed: the arpeggiator window on the drum map, active.
    Sections::Cont_Arp& openOnDrumMap()
    {
        QByteArray& map = Q_SND[4][2].Data;
        map[324] = 40;              // "Length"
        map[338] = char(3 + 8 + 16); // step 3: accent 3, glide, step type 1
        map[354] = char(16 * 2 + 5); // step 3: length 2, timing 5
        DrumEdit& w = edit(4, 2);
        click(w.ButtonC(29), QPoint(10, 10));
        return activeArp();
    }
    Sections::Cont_Arp& activeArp()
    {
        QCoreApplication::processEvents();
        EXPECT_TRUE(QTest::qWaitForWindowActive(&Win::CNT_ARP()));
        return *Win::CNT_ARP().ARP();
    }

    // Messages from the synth, applied as the main window's queue timers apply them.
    void fromSynth(const QByteArray& messages)
    {
        MidiPort::Loopback::Deliver(session->synth, messages);
        QElapsedTimer clock;
        clock.start();
        do {
            session->settle();
            QCoreApplication::processEvents(QEventLoop::AllEvents, 10);
        } while ((!SndParCol.empty() || Win::QMain().SndParTmr()->isActive()) && clock.elapsed() < 5000);
    }

    // Drags bar `i` of a step row from its base line up to value v.
    static void dragBar(SliderBar* row, int i, int v)
    {
        const int x = 15 + 30 * i + 14;
        QTest::mousePress(row, Qt::LeftButton, {}, QPoint(x, row->ZeroLine - 2));
        QTest::mouseMove(row, QPoint(x, row->ZeroLine - SliderBar::StepPixels * v));
        QTest::mouseRelease(row, Qt::LeftButton, {}, QPoint(x, row->ZeroLine - SliderBar::StepPixels * v));
    }
};

} // namespace

TEST_F(DrumFixture, ArpWindowOnTheDrumMapTakesItsMenusLoadsAndCopies)
{
    DrumEdit& w = edit(4, 2);
    click(w.ButtonC(29), QPoint(10, 10));
    QCoreApplication::processEvents();
    EXPECT_FALSE(DrumON);
    ASSERT_TRUE(Win::CNT_ARPExists());
    Sections::Cont_Arp* arp = Win::CNT_ARP().ARP();
    ASSERT_TRUE(arp->Drum());
    clearSent();
    const auto sound = Par_SND[0];

    // "Direction" from its value menu: drum map byte 326, sent once.
    pickMenuValue(2);
    click(arp->ParC(318), QPoint(20, 25));
    const auto dumps = sentRaw();
    ASSERT_EQ(dumps.size(), 1u);
    EXPECT_EQ(quint8(image(dumps[0])[326]), 2);
    EXPECT_EQ(arp->ParC(318)->Value, 2);
    EXPECT_FALSE(DrumON);

    // A map loaded while the window is up shows on it.
    {
        GonotGuard quiet;
        Drum_Module::Drum_Parameter(324, 9);
    }
    EXPECT_EQ(arp->ParC(316)->Value, 9);

    // "Select From Bank": the picked sound's arpeggiator goes into the drum map.
    for (int k = 0; k < 47; ++k)
        Q_SND[0][2].Data[313 + k] = char(k % 8);
    SndSelector& picker = Win::SndSelector();
    picker.ShowMe(QStringLiteral("ARP"));
    clearSent();
    picker.PrList()->selectRow(2);
    const auto copied = sentRaw();
    ASSERT_EQ(copied.size(), 1u); // one drum map for the whole section
    EXPECT_EQ(image(copied[0]), Drum_Module::Collect_DRM());
    picker.PushButton1()->click();
    EXPECT_EQ(Par_drm[324], 3);
    EXPECT_EQ(arp->ParC(316)->Value, 3);
    EXPECT_EQ(synth.drumEdit(), Drum_Module::Collect_DRM());
    EXPECT_EQ(Par_SND[0], sound);

    // Closed, and opened again on the sound: the drum routing no longer reaches it.
    Win::CNT_ARP().close();
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    EXPECT_FALSE(Drum_Module::ArpShowsDrumMap);
    Q_Sound::Show_CNR(29);
    Sections::Cont_Arp* soundArp = Win::CNT_ARP().ARP();
    EXPECT_FALSE(soundArp->Drum());
    {
        GonotGuard quiet;
        Drum_Module::Drum_Parameter(324, 11);
    }
    EXPECT_EQ(soundArp->ParC(316)->Value, Par_SND[0][316]);
    Win::CNT_ARP().close();
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
}

// The sound map, the sound editor window and the drum map window share one arpeggiator
// window: each opening puts it on its caller's record, and edits go to that record only.
TEST_F(DrumArp, EachOpeningTakesTheCallersRecord)
{
    Par_SND[0][316] = 21;
    const auto openFromSoundMap = [] {
        QTest::mouseClick(PanelRegistry::Widget(PanelRegistry::InstE), Qt::LeftButton, {}, {200, 8});
    };
    const auto openFromSoundEditor = [] {
        SNDdsp& editor = Win::SNDdsp();
        editor.show();
        QTest::mouseClick(editor.Button(29), Qt::LeftButton, {}, QPoint(20, 10));
    };
    for (const auto& openOnSound : {std::function<void()>(openFromSoundMap), std::function<void()>(openFromSoundEditor)}) {
        Sections::Cont_Arp& arp = openOnDrumMap();
        ASSERT_TRUE(arp.Drum());
        EXPECT_EQ(Win::CNT_ARP().windowTitle(), QStringLiteral("Drum Map Arp"));
        EXPECT_EQ(arp.ParC(316)->Value, 40);

        openOnSound();
        Sections::Cont_Arp& again = activeArp();
        EXPECT_EQ(&again, &arp); // the same window, now on the sound
        EXPECT_FALSE(again.Drum());
        EXPECT_EQ(Win::CNT_ARP().windowTitle(), QStringLiteral("Arp (Inst 1)"));
        EXPECT_EQ(again.ParC(316)->Value, 21);
        clearSent();
        Parameter* length = again.ParC(316);
        wheel(length, 120, QPoint(length->width() / 2, length->height() / 2));
        const auto changes = sentRaw();
        ASSERT_EQ(changes.size(), 1u); // a sound parameter change, no drum map
        EXPECT_NE(Par_SND[0][316], 21);
        EXPECT_EQ(changes[0].mid(4), QByteArray::fromHex("2000023c").append(char(Par_SND[0][316])).append('\xF7'));
        EXPECT_EQ(Par_drm[324], 40);
        Par_SND[0][316] = 21;

        // And back on the drum map from the drum map window.
        click(Win::DrumEdit().ButtonC(29), QPoint(10, 10));
        EXPECT_TRUE(activeArp().Drum());
        EXPECT_EQ(Win::CNT_ARP().windowTitle(), QStringLiteral("Drum Map Arp"));
        EXPECT_EQ(again.ParC(316)->Value, 40);
        Win::CNT_ARP().close();
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    }
}

// A change of the sound's arpeggiator (here from the synth) while the window shows the drum
// map leaves the window and its step fields alone: the next step edit sends the drum map
// with its own fields, and Restore/Compare brings back the map as it was opened, once.
TEST_F(DrumArp, TheWindowOnTheDrumMapNeverHearsTheSound)
{
    Sections::Cont_Arp& arp = openOnDrumMap();
    const QByteArray opened = Drum_Module::Collect_DRM();
    QByteArray burst;
    for (auto [p, v] : {std::pair{316, 99}, {313, 5}, {330, 6 + 16 * 4}, {346, 16 * 7 + 1}})
        burst += synth.soundParameterChange(0, p, v);
    fromSynth(burst);
    ASSERT_EQ(Par_SND[0][330], 6 + 16 * 4); // the sound took them
    EXPECT_EQ(arp.ParC(316)->Value, 40);
    EXPECT_EQ(arp.ParC(313)->Value, 0);
    EXPECT_EQ(arp.StepA()->Value[2], 3);
    EXPECT_EQ(arp.StepS()->Value[2], 1);
    EXPECT_TRUE(arp.AgggLamp(2)->Lit());
    EXPECT_EQ(arp.StepL()->Value[2], 2);
    EXPECT_EQ(arp.StepT()->Value[2], 5);
    clearSent();

    dragBar(arp.StepS(), 2, 5);
    auto dumps = sentRaw();
    ASSERT_EQ(dumps.size(), 1u);
    EXPECT_EQ(quint8(image(dumps[0])[338]), 3 + 8 + 16 * 5); // its accent and glide kept
    EXPECT_EQ(quint8(image(dumps[0])[354]), 16 * 2 + 5);
    EXPECT_EQ(Par_drm[324], 40);

    Win::CNT_ARP().PushButton1()->click();
    dumps = sentRaw();
    ASSERT_EQ(dumps.size(), 1u);
    EXPECT_EQ(image(dumps[0]), opened);
    EXPECT_EQ(arp.StepS()->Value[2], 1);
}
