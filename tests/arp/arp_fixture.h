#pragma once
// The arpeggiator window over the loopback synth: the sound editor fixture without the
// sound editor window, plus the arpeggiator window opened the way the editors open it.
#include "sections/sections_fixture.h"

#include "controls/SliderBar.h"
#include "drum/Drum_Module.h"
#include "sound/sections/ArpPanel.h"
#include "model/QLoadStr.h"
#include "support/Screenshots.h"

namespace arp {

using namespace sections;
using Sections::CNT_ARP;
using Sections::Cont_Arp;
using Sections::GlideLamp;

// Drags bar `i` of a step row from its base line up to value v.
inline void dragBar(SliderBar* row, int i, int v)
{
    const int x = 15 + 30 * i + 14;
    QTest::mousePress(row, Qt::LeftButton, {}, QPoint(x, row->ZeroLine - 2));
    QTest::mouseMove(row, QPoint(x, row->ZeroLine - SliderBar::StepPixels * v));
    QTest::mouseRelease(row, Qt::LeftButton, {}, QPoint(x, row->ZeroLine - SliderBar::StepPixels * v));
}

class ArpTest : public SectionsTest {
protected:
    void TearDown() override
    {
        closeArp();
        DrumON = false;
        SectionsTest::TearDown();
    }

    void closeArp()
    {
        if (Win::CNT_ARPExists()) {
            Win::CNT_ARP().close();
            QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        }
        Cont_Arp_ON = false;
    }

    // The synth and model as `start` leaves them, stored values in place, and the window
    // opened through the section opener and active.
    CNT_ARP& open(int model, int mode = 0, int instrument = 0, std::vector<std::pair<int, int>> stored = {})
    {
        closeArp();
        start(model, mode, instrument, false);
        QLoadStr::LoadPatternMasks();
        for (auto [p, v] : stored)
            Par_SND[CUR_INS][p] = v;
        return show();
    }

    CNT_ARP& show()
    {
        Q_Sound::Show_CNR(29);
        CNT_ARP& w = Win::CNT_ARP();
        EXPECT_TRUE(QTest::qWaitForWindowActive(&w));
        settle();
        synth->clearLog();
        return w;
    }

    Cont_Arp& panel() { return *Win::CNT_ARP().ARP(); }
};

} // namespace arp
