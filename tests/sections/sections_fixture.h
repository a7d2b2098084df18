#pragma once
// The sound editor window with its real section panels, talking to the simulated synth over
// the loopback MIDI layer: what a panel sends arrives at FakeSynth, what FakeSynth sends is
// queued and applied by a parameter timer like the main window's.
#include <QApplication>
#include <QScrollBar>
#include <QTest>
#include <QTimer>
#include <QWheelEvent>
#include <gtest/gtest.h>
#include <memory>

#include "ui/Migration_Module.h"
#include "midi/ParamQueues.h"
#include "controls/BCGridSimple.h"
#include "controls/Envelop.h"
#include "controls/Parameter.h"
#include "midi/port/Midi_Module.h"
#include "midi/Q_Midi.h"
#include "midi/SysexViews.h"
#include "midi/port/LoopbackBackend.h"
#include "model/Public_Properties_Module.h"
#include "model/Q__Micro.h"
#include "model/Qinitial.h"
#include "sound/PanelRegistry.h"
#include "sound/QSndC.h"
#include "sound/Q_Sound.h"
#include "sound/SNDdsp.h"
#include "sound/sections/Panels.h"
#include "sound/sections/SectionCopy.h"
#include "sound/sections/SectionWindows.h"
#include "sound/ValueMenuApply.h"
#include "support/FakeSynth.h"
#include "support/LoopbackSession.h"
#include "support/ViewHooks.h"

namespace sections {

using namespace Public_Properties_Module;
using PanelRegistry::View;

inline QByteArray hex(const char* text)
{
    return QByteArray::fromHex(text);
}

// The message the synth expects for a change of p to v.
inline QByteArray change(int p, int v)
{
    const int address = Q_Synth == ModelMicroQ && p > 244 ? p - 1 : p;
    QByteArray m("\xF0\x3E", 2);
    for (int b : {Q_Synth, Dev_Num, 0x20, CUR_INS, address / 128, address % 128, v, 0xF7})
        m.append(char(b));
    return m;
}

inline void wheel(QWidget* w, int steps)
{
    const QPointF at(w->width() / 2.0, w->height() / 2.0);
    for (int i = 0; i < std::abs(steps); ++i) {
        QWheelEvent e(at, w->mapToGlobal(at), QPoint(), QPoint(0, steps > 0 ? 120 : -120), Qt::NoButton,
                      Qt::NoModifier, Qt::NoScrollPhase, false);
        QApplication::sendEvent(w, &e);
    }
}

inline void clickRow(BCGridSimple* list, int row)
{
    QTest::mouseClick(list, Qt::LeftButton, {}, QPoint(20, 15 + 16 * row + 8));
}

// Picks row `index` of the next value menu.
inline void pickMenu(Parameter* box, int index)
{
    Migration_Module::PopMeMenuHook = [index](const QStringList& rows) { return index < rows.size() ? index : -1; };
    QTest::mouseClick(box, Qt::LeftButton, {}, QPoint(10, 25));
    Migration_Module::PopMeMenuHook = {};
}

struct Config {
    int model;
    int mode;
    int instrument;
};
inline std::string configName(const testing::TestParamInfo<Config>& info)
{
    return std::string(info.param.model == ModelQ ? "Q" : "microQ") + (info.param.mode ? "_multi" : "_sound");
}
inline const Config configs[] = {{ModelQ, 0, 0}, {ModelMicroQ, 0, 0}, {ModelQ, 1, 5}, {ModelMicroQ, 1, 4}};

class SectionsTest : public ::testing::Test {
protected:
    void TearDown() override { stop(); }

    // Fresh globals and vocabulary for the model, every instrument holding the default
    // sound, the synth on the loopback, and the sound editor window open and active.
    void start(int model, int mode = 0, int instrument = 0, bool open = true)
    {
        stop();
        Q_Synth = model;
        QHEAD = QByteArray("\xF0\x3E").append(char(model));
        Dev_Num = 0;
        QMODE = mode;
        CUR_INS = instrument;
        GONOT = false;
        Cont_InstE_ON = Cont_Arp_ON = Cont_Slt_ON = Cont_Mod_ON = false;
        Q_Sound::InstrumentON = false;
        Q__Micro::LoadQMicroPar();
        const QByteArray image = Qinitial::Initial_SND();
        for (int i = 0; i < Instruments; ++i) {
            Par_SND[i].fill(0);
            Rpar_SND[i].fill(0);
            for (int p = 0; p < image.size(); ++p)
                Par_SND[i][p] = quint8(image[p]);
        }
        SysexViews::Reset();
        PanelRegistry::Reset();
        Q_Midi::SendTap = {};
        synth = std::make_unique<FakeSynth>(model, 0);
        for (int i = 0; i < Instruments; ++i)
            synth->soundEdit(i) = synth->toNative(image);
        session = std::make_unique<LoopbackSession>(QStringLiteral("Synth"),
                                                    [this](const QByteArray& m) { return synth->receive(m); });
        Midi_Module::SysexReceiver = [](const QByteArray& m) { Q_Midi::MidiExclRec(m); };
        Q_Sound::Install();
        queueTimer = std::make_unique<QTimer>();
        queueTimer->setSingleShot(true);
        queueTimer->setInterval(5);
        QObject::connect(queueTimer.get(), &QTimer::timeout, [] { ParamQueues::drainSound([](const QString&) {}); });
        onlyListener(&SysexViews::Views::StartParameterTimer, [this](int id) {
            if (id == 0x20)
                queueTimer->start();
        });
        if (open)
            activate();
        synth->clearLog();
    }

    void stop()
    {
        if (Win::SNDdspExists()) {
            Win::SNDdsp().close();
            QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        }
        if (Win::CNT_SlotExists())
            Win::CNT_Slot().close();
        if (Win::CNT_ModExists())
            Win::CNT_Mod().close();
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        Sections::PickSection = {};
        PopUP_Module::Drum_Parameter = {};
        PopUP_Module::Drum_FX = {};
        DrumON = false;
        Migration_Module::PopMeMenuHook = {};
        session.reset();
        queueTimer.reset();
        SysexViews::Reset();
        PanelRegistry::Reset();
        Q_Sound::InstrumentON = false;
        SndParCol.clear();
        GONOT = false;
    }

    SNDdsp& activate()
    {
        SNDdsp& w = Win::SNDdsp();
        w.activateWindow();
        EXPECT_TRUE(QTest::qWaitForWindowActive(&w));
        return w;
    }

    template <typename T = Sections::SectionPanel>
    T& panel(View v)
    {
        auto* p = dynamic_cast<T*>(PanelRegistry::Find(v));
        if (!p)
            throw std::runtime_error("no such panel");
        return *p;
    }

    // Lets every message reach its end and the incoming queue run.
    void settle()
    {
        session->settle();
        for (int i = 0; i < 50 && (queueTimer->isActive() || !SndParCol.empty()); ++i)
            QTest::qWait(5);
        session->settle();
    }

    // What the synth received since the last clear.
    QList<QByteArray> received()
    {
        settle();
        return synth->log();
    }

    // The synth's edit buffer of the instrument being edited, in the editor's numbering.
    int synthHolds(int p) { return quint8(synth->soundEditQLayout(CUR_INS)[p]); }

    std::unique_ptr<FakeSynth> synth;
    std::unique_ptr<LoopbackSession> session;
    std::unique_ptr<QTimer> queueTimer;
};

} // namespace sections
