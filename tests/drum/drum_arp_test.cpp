// The arpeggiator window opened by "Arp" stays on the drum map after DrumON has gone back:
// its value menus, the maps that arrive and its section copy all act on the drum map, and
// a window on the sound is left alone by the drum routing.
#include "drum_fixture.h"

#include <QPushButton>
#include <QTableWidget>

#include "controls/ButtonClassSilver.h"
#include "sound/Q_Sound.h"
#include "sound/SndSelector.h"
#include "sound/sections/ArpPanel.h"

using namespace drumtest;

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
    picker.PrList()->selectRow(2);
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
