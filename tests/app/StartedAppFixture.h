#pragma once
// The app started as main starts it, over the loopback with the simulated synth on the
// other end: a run after the first (the model, a Q, is in the settings, so nothing asks).
// A test calls App_Module::Event_Open(), then runSplash() to build the main window.
#include <QFile>
#include <memory>

#include "AppFixture.h"
#include "app/intr.h"
#include "midi/port/MidiSession.h"
#include "multi/MultiViews.h"
#include "support/FakeSynth.h"
#include "support/LoopbackSession.h"

class StartedAppTest : public AppTest {
protected:
    void SetUp() override
    {
        AppTest::SetUp();
        session = std::make_unique<LoopbackSession>(QStringLiteral("Synth"),
                                                    [this](const QByteArray& m) { return synth.receive(m); });
        // Start-up opens MIDI itself; the session has chosen the loopback ports.
        MidiSession::KillMidi_OSX();
        folder = QString::fromUtf8(qgetenv("QFORGE_DATA_DIR"));
        QFile f(folder + QStringLiteral("/tessaly141.ini"));
        ASSERT_TRUE(f.open(QIODevice::WriteOnly));
        f.write("[Tessaly]\n\n\n0\n0\n0\n\n0\n15\n0\n\n100\n0\n1\n14\n15\n16\n17\n\n\n\n1\n1\n1\n0\n");
    }
    void TearDown() override
    {
        session.reset();
        MultiViews::Reset();
        AppTest::TearDown();
    }
    // The splash's nine steps at once, its own timer stopped.
    void runSplash()
    {
        intr& splash = Win::intr();
        splash.Timer3()->stop();
        for (int tick = 1; tick <= 9; ++tick)
            splash.Timer3_Action();
    }

    FakeSynth synth{FakeSynth::ModelQ};
    std::unique_ptr<LoopbackSession> session;
    QString folder;
};
