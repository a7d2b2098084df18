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
#include "support/FakeSynth.h"
#include "support/LoopbackSession.h"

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
    for (int s = 0; s < 32; ++s) {
        image[9 * s + 1] = char(s);
        image[9 * s + 3] = 64;
        image[9 * s + 4] = char(keyBase + s);
        image[9 * s + 5] = 64;
        image[9 * s + 6] = 90;
    }
    image[288] = 3;
    image[289] = 40;
    image[304] = 5;
    image[305] = 50;
    image.replace(368, 16, RB_Module::StrFix(name, 16));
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

class DrumFixture : public ::testing::Test {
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
        QLoadStr::LoadBankLetters();
        Q__Micro::LoadQMicroPar();
        for (int b = 0; b <= 5; ++b)
            for (int p = 0; p < Programs; ++p) {
                Q_SND[b][p].Data = b < 4 ? QByteArray(384, '\0') : drumImage("Drums " + QByteArray::number(p + 1));
                Q_SND[b][p].Type = b < 4 ? 0 : 1;
            }
        Q_SND[0][1].SetName("Snare Tight");
        synth = FakeSynth(model());
        session = std::make_unique<LoopbackSession>(QStringLiteral("Synth"), [this](const QByteArray& m) {
            const QList<QByteArray> answers = synth.receive(m);
            return synthAnswers ? answers : QList<QByteArray>{};
        });
        App_Module::wireSubsystems();
        AppServices::services().changeMode = {};
        AppServices::services().sendSysex = {};
        Win::QMain().show();
        EXPECT_TRUE(session->settle());
        QCoreApplication::processEvents();
        clearSent();
    }
    void TearDown() override
    {
        DrumTools::CloseTools();
        if (Win::DrumEditExists())
            Win::DrumEdit().close();
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        Migration_Module::PopMeMenuHook = {};
        Win::destroyQMain();
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        session.reset();
        EditorActions::clear();
        SysexViews::Reset();
        MultiViews::Reset();
        DrumViews::Reset();
        AppServices::reset();
        resetState();
    }
    static void resetState()
    {
        Q_Synth = FakeSynth::ModelQ;
        QHEAD = QByteArray("\xF0\x3E\x0F", 3);
        Dev_Num = 0;
        QMODE = 0;
        CUR_INS = 0;
        Cur_SBn = 0;
        Cur_SPr = 0;
        Cont_SoundBank_ON = Cont_MultiBank_ON = Cont_MultiEdit_ON = Cont_MultiInst_ON = Cont_InstE_ON = false;
        Q_Declar::DrumEdit_ON = false;
        Q_Declar::eQ_DRM = mQ_SND();
        Par_drm.fill(0);
        DrumON = false;
        Drum_Module::ArpShowsDrumMap = false;
        GONOT = false;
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
    std::vector<QByteArray> sentRaw()
    {
        session->settle();
        std::vector<QByteArray> out;
        for (const QByteArray& m : session->sentToSynth())
            out.push_back(m);
        clearSent();
        return out;
    }
    void clearSent()
    {
        session->settle();
        MidiPort::Loopback::ClearReceived(session->synth);
        synth.clearLog();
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

    FakeSynth synth{FakeSynth::ModelQ};
    std::unique_ptr<LoopbackSession> session;
    bool synthAnswers = false;
};

class DrumModels : public DrumFixture, public ::testing::WithParamInterface<int> {
protected:
    int model() const override { return GetParam(); }
};

} // namespace drumtest
