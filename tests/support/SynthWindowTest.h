#pragma once
// The main window over the loopback MIDI layer with the simulated synth on the other end,
// on top of EditorTest's reset. A fixture's SetUp calls SynthWindowTest::SetUp, prepares
// what its windows need, then openSession() and showMain(); sent() tells what the synth
// received since the last look.
#include <QApplication>
#include <memory>
#include <string>
#include <vector>

#include "app/AppServices.h"
#include "app/App_Module.h"
#include "app/EditorActions.h"
#include "app/QMain.h"
#include "midi/SysexViews.h"
#include "midi/port/LoopbackBackend.h"
#include "midi/port/MidiSession.h"
#include "midi/port/Midi_Module.h"
#include "model/Public_Properties_Module.h"
#include "multi/MultiViews.h"
#include "support/EditorTest.h"
#include "support/FakeSynth.h"
#include "support/LoopbackSession.h"
#include "ui/Migration_Module.h"

class SynthWindowTest : public EditorTest {
protected:
    virtual int model() const { return FakeSynth::ModelQ; }

    void SetUp() override
    {
        EditorTest::SetUp();
        AppServices::reset();
        SysexViews::Reset();
        Public_Properties_Module::Q_Synth = model();
        Public_Properties_Module::QHEAD = QByteArray("\xF0\x3E", 2) + char(model());
        synth = FakeSynth(model());
    }
    void TearDown() override
    {
        Migration_Module::PopMeMenuHook = {};
        EditorTest::TearDown(); // the main window and the single-instance windows end here
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        session.reset();
        EditorActions::clear();
        SysexViews::Reset();
        MultiViews::Reset();
        AppServices::reset();
    }

    // Attaches the synth (answering only while synthAnswers is set) and wires the editor
    // without the app's mode change and raw SysEx services. With loseEvery set the link
    // loses every loseEvery-th message each way.
    void openSession()
    {
        session = std::make_unique<LoopbackSession>(QStringLiteral("Synth"), [this](const QByteArray& m) {
            if (loseEvery > 0 && ++toSynth_ % loseEvery == 0)
                return QList<QByteArray>{};
            const QList<QByteArray> answers = synth.receive(m);
            QList<QByteArray> out;
            for (const QByteArray& a : answers)
                if (synthAnswers && (loseEvery <= 0 || ++fromSynth_ % loseEvery != 0))
                    out << a;
            return out;
        });
        App_Module::wireSubsystems();
        AppServices::services().changeMode = {};
        AppServices::services().sendSysex = {};
    }
    // No MIDI output chosen: the synth is still heard, nothing reaches it.
    void closeOutput()
    {
        Midi_Module::MIDI_OUT_NUMBER = -1;
        MidiSession::MIDI_OUT_OSX_ACTIVATE();
    }

    // Shows the main window and forgets what opening it sent.
    void showMain()
    {
        Win::QMain().show();
        EXPECT_TRUE(session->settle());
        QCoreApplication::processEvents();
        clearSent();
    }

    // What the synth received since the last call, as hex text ("f0 3e ...").
    std::vector<std::string> sent()
    {
        std::vector<std::string> out;
        for (const QByteArray& m : sentRaw())
            out.push_back(m.toHex(' ').toStdString());
        return out;
    }
    std::vector<QByteArray> sentRaw()
    {
        session->settle();
        const QList<QByteArray> got = session->sentToSynth();
        // No events run between the look and the clearing: a timer firing here would
        // send a message that is cleared unseen.
        MidiPort::Loopback::ClearReceived(session->synth);
        synth.clearLog();
        return {got.begin(), got.end()};
    }
    void clearSent()
    {
        session->settle();
        MidiPort::Loopback::ClearReceived(session->synth);
        synth.clearLog();
    }

    FakeSynth synth{FakeSynth::ModelQ};
    std::unique_ptr<LoopbackSession> session;
    bool synthAnswers = false;
    int loseEvery = 0;

private:
    int toSynth_ = 0;
    int fromSynth_ = 0;
};
