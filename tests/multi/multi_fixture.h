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
#include "support/FakeSynth.h"
#include "support/LoopbackSession.h"

namespace multitest {

using namespace Public_Properties_Module;
using controls_a::click;
using controls_a::drag;
using controls_a::wheel;

// Index of an instrument field in Par_MLT.
inline int byteOf(int instrument, int offset) { return 32 + 22 * instrument + offset; }

class MultiFixture : public ::testing::Test {
protected:
    virtual int model() const { return FakeSynth::ModelQ; }

    void SetUp() override
    {
        Win::destroyQMain();
        AppServices::reset();
        SysexViews::Reset();
        resetState();
        Q_Synth = model();
        QHEAD = QByteArray("\xF0\x3E", 2) + char(model());
        QLoadStr::LoadStrings();
        Q__Micro::LoadQMicroPar();
        synth = FakeSynth(model());
        synth.setMode(1);
        session = std::make_unique<LoopbackSession>(QStringLiteral("Synth"), [this](const QByteArray& m) {
            const QList<QByteArray> answers = synth.receive(m);
            return synthAnswers ? answers : QList<QByteArray>{};
        });
        App_Module::wireSubsystems();
        AppServices::services().changeMode = {};
        AppServices::services().sendSysex = {};
        QMain& w = Win::QMain();
        w.show();
        QMODE = 1;
        Menu_Module::Switch_Edit_Screen(126);
        EXPECT_TRUE(session->settle());
        QCoreApplication::processEvents();
        clearSent();
    }
    void TearDown() override
    {
        Migration_Module::PopMeMenuHook = {};
        Win::destroyQMain();
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        session.reset();
        EditorActions::clear();
        SysexViews::Reset();
        MultiViews::Reset();
        AppServices::reset();
        resetState();
    }
    static void resetState()
    {
        Q_Synth = FakeSynth::ModelQ;
        QHEAD = QByteArray("\xF0\x3E\x0F", 3);
        Dev_Num = 0;
        QMODE = 0;
        PF_MDUMP = 1;
        CUR_INS = 0;
        Cont_SoundBank_ON = Cont_MultiBank_ON = Cont_MultiEdit_ON = Cont_MultiInst_ON = Cont_InstE_ON = false;
        Cont_kZone_ON = Cont_VZone_ON = false;
        Ch_Mix_W = 0;
        Q_Declar::DrumEdit_ON = false;
        Par_MLT.fill(0);
        for (auto& row : Par_SND)
            row.fill(0);
        Par_drm.fill(0);
        GONOT = false;
        Q_Multi::SEND_MLT_TIMER = false;
        for (auto* a : {&Q_Multi::PAR_sRx, &Q_Multi::PAR_sTx, &Q_Multi::PAR_eng, &Q_Multi::PAR_mPT, &Q_Multi::PAR_mMW,
                        &Q_Multi::PAR_mAT, &Q_Multi::PAR_mST, &Q_Multi::PAR_mBT, &Q_Multi::PAR_mPC})
            a->fill(0);
    }

    // What the synth received since the last call, as hex text.
    std::vector<std::string> sent()
    {
        session->settle();
        std::vector<std::string> out;
        for (const QByteArray& m : session->sentToSynth())
            out.push_back(m.toHex(' ').toStdString());
        clearSent();
        return out;
    }
    void clearSent()
    {
        session->settle();
        MidiPort::Loopback::ClearReceived(session->synth);
        synth.clearLog();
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

    FakeSynth synth{FakeSynth::ModelQ};
    std::unique_ptr<LoopbackSession> session;
    bool synthAnswers = false;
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
