#pragma once
// The "Midi Setup" window over the loopback layer: the simulated synth attached as
// "Synth", fresh MIDI flags and globals, the editor's wiring (action 101 included).
#include "support/Screenshots.h"
#include <QCheckBox>
#include <QComboBox>
#include <QLabel>
#include <QPushButton>
#include <QSlider>
#include <QTabBar>
#include <QTest>
#include <QTimer>
#include <QTreeWidget>
#include <memory>

#include "app/AppFixture.h"
#include "app/Menu_Module.h"
#include "global/Global_Module.h"
#include "midi/port/LoopbackBackend.h"
#include "midi/port/MidiSession.h"
#include "setup/MIDI_IO.h"
#include "setup/MidiSetup.h"
#include "support/FakeSynth.h"
#include "support/LoopbackSession.h"

namespace setuptest {

namespace Loopback = MidiPort::Loopback;
inline QByteArray hex(const char* text) { return QByteArray::fromHex(text); }
inline const QByteArray IdentityRequest = QByteArray::fromHex("F07E7F0601F7");

inline void resetMidiFlags()
{
    using namespace Midi_Module;
    for (bool* f : {&MI_Update, &VF_SysexOn, &VF_CCOn, &VF_ClockOn, &VF_NoteOn, &VF_PRGOn, &VFO_CCOn, &VFO_ClockOn,
                    &VFO_NoteOn, &VFO_SysexOn, &MC_CCOn, &MC_PrgOn, &MC_ClockOn, &MC_NoteOn, &MC_SysexOn,
                    &VFO_MidiINOn, &VF_Update, &MC_Enabled, &SYSEXEDIT, &CCMapActive})
        *f = false;
}

class SetupTest : public AppTest {
protected:
    void SetUp() override
    {
        AppTest::SetUp();
        start(ModelQ, true);
    }
    void TearDown() override
    {
        MidiSetup::Reset();
        session.reset();
        resetMidiFlags();
        Global_Module::Warnings = {};
        Global_Module::Global_ON = false;
        Par_GLB.fill(0);
        MidiPort::SelectBackend(MidiPort::BackendChoice::Loopback);
        AppTest::TearDown();
    }

    // A synth of `model` on the loopback; with `newUser` no port is chosen yet.
    void start(int model, bool newUser)
    {
        MidiSetup::Reset();
        session.reset();
        resetMidiFlags();
        Q_Synth = model;
        QHEAD = QByteArray("\xF0\x3E").append(char(model));
        Global_Module::Warnings = {};
        Global_Module::Global_ON = false;
        Par_GLB.fill(0);
        synth = std::make_unique<FakeSynth>(model);
        session = std::make_unique<LoopbackSession>(QStringLiteral("Synth"),
                                                    [this](const QByteArray& m) { return synth->receive(m); });
        if (newUser) {
            using namespace Midi_Module;
            MIDI_IN_NUMBER = MIDI_OUT_NUMBER = -1;
            MidiSession::MIDI_IN_OSX_ACTIVATE();
            MidiSession::MIDI_OUT_OSX_ACTIVATE();
        }
        App_Module::wireSubsystems();
        // The main window, as at start-up: the synth's first message would open it.
        Win::QMain().show();
        settle();
        synth->clearLog();
        actions.clear();
        MidiSetup::RunAction = [this](qint64 n) { actions << n; };
    }

    // The user's command (F2): the window shows and is activated.
    MIDI_IO& open()
    {
        Menu_Module::EditorAction(101);
        MIDI_IO& w = Win::MIDI_IO();
        EXPECT_TRUE(QTest::qWaitForWindowActive(&w));
        settle();
        return w;
    }

    void settle()
    {
        if (session) {
            EXPECT_TRUE(session->settle());
        }
    }

    // What the synth received since the last call.
    QList<QByteArray> received()
    {
        settle();
        if (!synth)
            return {};
        QList<QByteArray> out = synth->log();
        synth->clearLog();
        return out;
    }
    int polls() { return int(received().count(IdentityRequest)); }

    static QStringList rows(const QTreeWidget* list)
    {
        QStringList out;
        for (int i = 0; i < list->topLevelItemCount(); ++i)
            out << list->topLevelItem(i)->text(0) + QLatin1Char(' ') + list->topLevelItem(i)->text(1);
        return out;
    }
    static int selected(const QTreeWidget* list)
    {
        const auto items = list->selectedItems();
        return items.isEmpty() ? -1 : list->indexOfTopLevelItem(items.first());
    }
    // A click on row `row` of a list, as the user makes it.
    static void pick(QTreeWidget* list, int row)
    {
        QTreeWidgetItem* item = list->topLevelItem(row);
        ASSERT_TRUE(item) << row;
        const QRect r = list->visualItemRect(item);
        QTest::mouseClick(list->viewport(), Qt::LeftButton, Qt::NoModifier, r.center());
    }
    static QByteArray connected(const std::optional<MidiPort::Endpoint>& e) { return e ? e->name : QByteArray("-"); }

    std::unique_ptr<FakeSynth> synth;
    std::unique_ptr<LoopbackSession> session;
    QList<qint64> actions;
};

} // namespace setuptest
