#pragma once
// The main window in sound mode over the loopback MIDI layer, the simulated synth on the
// other end, drum banks holding known maps. Tests open "Drum Map " with the editor's
// action 125 and drive its real grid, buttons and tool windows.
#include "support/Screenshots.h"
#include <QApplication>
#include <QTest>
#include <gtest/gtest.h>

#include "../controls/controls_a_kit.h"
#include "app/AppServices.h"
#include "app/App_Module.h"
#include "app/EditorActions.h"
#include "app/Menu_Module.h"
#include "app/QMain.h"
#include "drum/DrumEdit.h"
#include "drum/DrumTools.h"
#include "drum/Drum_Module.h"
#include "midi/Q_Midi.h"
#include "midi/SysexViews.h"
#include "midi/port/LoopbackBackend.h"
#include "model/Public_Properties_Module.h"
#include "model/Q_Declar.h"
#include "model/QLoadStr.h"
#include "model/Q__Micro.h"
#include "model/Records.h"
#include "multi/MultiViews.h"
#include "ui/Migration_Module.h"
#include "support/SynthWindowTest.h"

namespace drumtest {

using namespace Public_Properties_Module;
using controls_a::click;
using controls_a::drag;
using controls_a::wheel;

// A drum map whose slot s plays sound A(s+1) on key 36 + s, volume 90, centre pan, no
// transposition, output MAIN; effect types 3 and 5.
inline QByteArray drumImage(const QByteArray& name, int keyBase = 36)
{
    QByteArray image(384, '\0');
    for (int s = 0; s < DrumRecord::Slots; ++s) {
        image[DrumRecord::slotByte(s, DrumRecord::Program)] = char(s);
        image[DrumRecord::slotByte(s, DrumRecord::Pan)] = 64;
        image[DrumRecord::slotByte(s, DrumRecord::Key)] = char(keyBase + s);
        image[DrumRecord::slotByte(s, DrumRecord::Transpose)] = 64;
        image[DrumRecord::slotByte(s, DrumRecord::Volume)] = 90;
    }
    image[288] = 3;
    image[289] = 40;
    image[304] = 5;
    image[305] = 50;
    image.replace(DrumRecord::NameIndex, NameSize, RB_Module::StrFix(name, NameSize));
    return image;
}

// Picks the value menu's row for `value` when a menu opens.
inline void pickMenuValue(int value)
{
    const QString prefix = QStringLiteral("%1").arg(value, 3, 10, QLatin1Char('0'));
    Migration_Module::PopMeMenuHook = [prefix](const QStringList& rows) {
        for (int i = 0; i < rows.size(); ++i)
            if (rows[i].startsWith(prefix))
                return i;
        return -1;
    };
}

class DrumFixture : public SynthWindowTest {
protected:
    void SetUp() override
    {
        SynthWindowTest::SetUp();
        Drum_Module::ArpShowsDrumMap = false;
        QLoadStr::LoadStrings();
        QLoadStr::LoadBankLetters();
        Q__Micro::LoadQMicroPar();
        for (int b = 0; b <= 5; ++b)
            for (int p = 0; p < Programs; ++p) {
                Q_SND[b][p].Data = b < 4 ? QByteArray(384, '\0') : drumImage("Drums " + QByteArray::number(p + 1));
                Q_SND[b][p].Type = b < 4 ? 0 : 1;
            }
        Q_SND[0][1].SetName("Snare Tight");
        openSession();
        showMain();
    }
    void TearDown() override
    {
        DrumTools::CloseTools();
        if (Win::DrumEditExists())
            Win::DrumEdit().close();
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        SynthWindowTest::TearDown();
        DrumViews::Reset();
        Drum_Module::ArpShowsDrumMap = false;
    }

    // Opens the drum map window on a drum program the way the user does: pick, then Edit.
    DrumEdit& edit(int bankRow, int program)
    {
        Cur_SBn = bankRow;
        Cur_SPr = program;
        Menu_Module::EditorAction(125);
        QCoreApplication::processEvents();
        EXPECT_TRUE(Win::DrumEditExists());
        return Win::DrumEdit();
    }
    // The centre of a grid cell.
    static QPoint cell(int row, int column, int dx = 10)
    {
        return QPoint(Drum_Grid::Columns()[size_t(column)].left + dx, 21 * row + 10);
    }
    static QByteArray image(const QByteArray& dump) { return dump.mid(7, 384); }
};

class DrumModels : public DrumFixture, public ::testing::WithParamInterface<int> {
protected:
    int model() const override { return GetParam(); }
};

} // namespace drumtest
