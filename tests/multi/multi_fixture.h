#pragma once
// The main window in multi mode over the loopback MIDI layer, the simulated synth on the
// other end, with the multi edit screen shown. Tests drive the real panel, strip, zone
// windows and mixer and look at what the synth received and what Par_MLT holds.
#include "support/Screenshots.h"
#include <QApplication>
#include <QTest>
#include <gtest/gtest.h>

#include "../controls/controls_a_kit.h"
#include "app/AppServices.h"
#include "app/App_Module.h"
#include "app/EditorActions.h"
#include "app/Menu_Module.h"
#include "ui/Migration_Module.h"
#include "app/QMain.h"
#include "midi/Q_Multi.h"
#include "midi/SysexViews.h"
#include "midi/port/LoopbackBackend.h"
#include "model/Public_Properties_Module.h"
#include "model/Q_Declar.h"
#include "model/QLoadStr.h"
#include "model/Q__Micro.h"
#include "multi/Chan_Mix.h"
#include "multi/MultiEditCon.h"
#include "multi/MultiInstCon.h"
#include "multi/MultiViews.h"
#include "multi/MultiZones.h"
#include "support/SynthWindowTest.h"

namespace multitest {

using namespace Public_Properties_Module;
using controls_a::click;
using controls_a::drag;
using controls_a::wheel;

class MultiFixture : public SynthWindowTest {
protected:
    void SetUp() override
    {
        SynthWindowTest::SetUp();
        PF_MDUMP = 1;
        QLoadStr::LoadStrings();
        Q__Micro::LoadQMicroPar();
        synth.setMode(1);
        openSession();
        Win::QMain().show();
        QMODE = 1;
        Menu_Module::Switch_Edit_Screen(126);
        showMain();
    }

    // A message to this model's synth, device 0: "f0 3e <model> 00 <body> f7".
    std::string msg(const std::string& body) const
    {
        return QStringLiteral("f0 3e %1 00 %2 f7").arg(model(), 2, 16, QLatin1Char('0')).arg(QString::fromStdString(body)).toStdString();
    }
    // Lets the strip's timer fire (one whole-multi dump when armed).
    void waitForTimer()
    {
        EXPECT_TRUE(QTest::qWaitFor([this] { return !strip()->TimerPar()->isActive(); }, 2000));
        session->settle();
    }
    // Something the synth sends on its own reaches the editor, and its queue is drained.
    void fromSynth(const QByteArray& message)
    {
        MidiPort::Loopback::Deliver(session->synth, message);
        session->settle();
        QTest::qWait(120);
        session->settle();
        QCoreApplication::processEvents();
    }
    // The next value menu picks the item with this text; the items are kept.
    void pickMenuItem(const QString& item)
    {
        Migration_Module::PopMeMenuHook = [this, item](const QStringList& items) {
            menuItems = items;
            return int(items.indexOf(item));
        };
    }
    // A click low on a value box opens its menu.
    static void openMenu(ParameterM* box) { click(box, QPoint(box->width() / 2, box->height() - 6)); }

    QMain& main() { return Win::QMain(); }
    MultiEditCon* panel() { return qobject_cast<MultiEditCon*>(main().MultiEdit()); }
    MultiInstCon* strip() { return qobject_cast<MultiInstCon*>(main().MultiInst()); }

    QStringList menuItems;
};

// The same tests for the Q and the microQ.
class MultiModels : public MultiFixture, public ::testing::WithParamInterface<int> {
protected:
    int model() const override { return GetParam(); }
};

inline std::string modelName(const ::testing::TestParamInfo<int>& info)
{
    return info.param == FakeSynth::ModelQ ? "Q" : "microQ";
}

} // namespace multitest
