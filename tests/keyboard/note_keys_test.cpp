// Playing the synth from the computer keyboard: what each key sequence sends and shows,
// through the module's recording sink and the main window's real release sweep.
#include <gtest/gtest.h>

#include "app/AppServices.h"
#include "app/KeyboardWiring.h"
#include "app/QMain.h"
#include "keyboard/GrandPiano_Module.h"
#include "model/Public_Properties_Module.h"
#include "model/QLoadStr.h"
#include "support/EditorTest.h"

using namespace Public_Properties_Module;

namespace {

// One scenario: the starting octave, channel and velocity, a step script, then the expected log
// and end state. In "note at 48", octave 48 gives note 30 hex, channel 0 gives status 90, and
// velocity 100 gives the byte 64.
struct NoteCase {
    const char* name;
    int octave, channel, velocity;
    // "+z" the key goes down, "-z" it goes up (one sweep tick follows); "alt", "ctrl" and
    // "free" set the held modifiers; "ckey0"/"ckey1" the preference.
    const char* steps;
    QStringList log; // what reached the synth and the screen, in order
    const char* end; // octave, channel, velocity afterwards
};

// Routes the MIDI output, the all-notes-off callback and the four notifier signals into one log,
// so each case checks what was sent and what was shown in a single ordered list.
class NoteKeys : public EditorTest {
protected:
    void SetUp() override
    {
        EditorTest::SetUp();
        QLoadStr::LoadStrings(); // the note names
        auto& s = AppServices::services();
        s.changeMode = {};
        s.sendSysex = {};
        installSink();
        auto& n = GrandPiano_Module::Notifier();
        using S = GrandPiano_Module::KeyboardSignals;
        // ctx is the context of the four connections below; destroying it in TearDown removes
        // them, so no later signal writes into this fixture's log.
        ctx = std::make_unique<QObject>();
        QObject::connect(&n, &S::statusText, ctx.get(), [this](const QString& t) { log << "StatC " + t; });
        QObject::connect(&n, &S::channelText, ctx.get(), [this](const QString& t) { log << "StatA " + t; });
        QObject::connect(&n, &S::popupText, ctx.get(), [this](const QString& t) { log << "pop-up " + t; });
        QObject::connect(&n, &S::refreshStrip, ctx.get(), [this] { log << "strip"; });
    }
    void TearDown() override
    {
        // Reset first, so signals emitted while services and the editor are torn down reach
        // nothing.
        ctx.reset();
        AppServices::reset();
        EditorTest::TearDown();
    }
    // Messages are recorded, modifiers come from the test.
    void installSink()
    {
        // Bytes print as two uppercase hex digits, so a note-on for note 48 at velocity 100 on
        // channel 0 logs "90 30 64". Each case reinstalls this sink after ResetState.
        GrandPiano_Module::setOutput({[this](int st, int d1, int d2) {
                                          log << QStringLiteral("%1 %2 %3")
                                                     .arg(st, 2, 16, QLatin1Char('0'))
                                                     .arg(d1, 2, 16, QLatin1Char('0'))
                                                     .arg(d2, 2, 16, QLatin1Char('0'))
                                                     .toUpper();
                                      },
                                      [this] { log << "silence"; }});
        // Lets the "alt", "ctrl" and "free" steps change what the module sees without real key
        // events.
        GrandPiano_Module::setModifierQuery([this] { return modifiers; });
    }
    // A modifier step replaces the whole set rather than adding to it; "ckeyN" sets PF_CKEY to N.
    void run(const QString& steps)
    {
        QMain& w = Win::QMain();
        for (const QString& step : steps.split(' ', Qt::SkipEmptyParts)) {
            const QString key = step.mid(1) == "space" ? QStringLiteral(" ") : step.mid(1);
            if (step == "alt" || step == "ctrl" || step == "free")
                modifiers = step == "alt" ? Qt::AltModifier : step == "ctrl" ? Qt::ControlModifier : Qt::NoModifier;
            else if (step.startsWith("ckey"))
                PF_CKEY = step.mid(4).toInt();
            else if (step[0] == '+') {
                // The key state gets the lowercase character, but PlayNoteON gets the key as
                // typed: in the "shift" case "+Z" marks z held while the module is handed "Z" and
                // nothing is logged.
                w.keymbs()->press(key[0].toLower().unicode());
                GrandPiano_Module::PlayNoteON(key);
            } else if (step[0] == '-') {
                w.keymbs()->release(key[0].toLower().unicode());
                // One sweep tick follows each release; in "note at 48" the note-off 80 30 64 and
                // the repeated status line come from "-z" plus this tick.
                w.TimerNote_Action();
            }
        }
    }
    QStringList log;
    Qt::KeyboardModifiers modifiers = Qt::NoModifier;
    std::unique_ptr<QObject> ctx;
};

TEST_F(NoteKeys, KeySequencesSendAndShow)
{
    const QString on48 = "StatC Play Chn: 1 Key: C2 Vel: 100";
    // Held notes keep what they started with: in "octave up while held" p moves the octave from 48
    // to 60 (Octave 3), yet the release still sends 80 30 64. Velocity steps by 5 without passing
    // 126: from 120, two i presses show 125 twice; from 121 one shows 126; from 3, u leaves 3. At
    // octave 120, b sends 7F (G8) while h and n send nothing.
    const NoteCase cases[] = {
        {"note at 48", 48, 0, 100, "+z -z", {"90 30 64", on48, "80 30 64", on48}, "48 0 100"},
        {"top of the octave", 48, 0, 100, "+m", {"90 3B 64", "StatC Play Chn: 1 Key: B2 Vel: 100"}, "48 0 100"},
        {"auto-repeat", 48, 0, 100, "+z +z +z -z", {"90 30 64", on48, "80 30 64", on48}, "48 0 100"},
        {"octave up while held", 48, 0, 100, "+z +p -z",
         {"90 30 64", on48, "pop-up Octave 3", "80 30 64", on48}, "60 0 100"},
        {"channel down while held", 48, 1, 100, "+z +t -z",
         {"91 30 64", "StatC Play Chn: 2 Key: C2 Vel: 100", "pop-up Playing Midi Chn: 1", "StatA Playing Midi Chn: 1",
          "strip", "81 30 64", "StatC Play Chn: 2 Key: C2 Vel: 100"},
         "48 0 100"},
        {"shift", 48, 0, 100, "+Z -Z", {}, "48 0 100"},
        {"alt", 48, 0, 100, "alt +z +i", {}, "48 0 100"},
        {"ctrl", 48, 0, 100, "ctrl +z +space", {}, "48 0 100"},
        {"released with alt held", 48, 0, 100, "+z alt -z", {"90 30 64", on48, "80 30 64", on48}, "48 0 100"},
        {"preference off", 48, 0, 100, "ckey0 +z +p +t", {}, "48 0 100"},
        {"released after the preference went off", 48, 0, 100, "+z ckey0 -z",
         {"90 30 64", on48, "80 30 64", on48}, "48 0 100"},
        {"octave floor", 0, 0, 100, "+o", {}, "0 0 100"},
        {"octave ceiling", 120, 0, 100, "+p", {}, "120 0 100"},
        {"octave down", 48, 0, 100, "+o", {"pop-up Octave 1"}, "36 0 100"},
        {"octave climbs to 120", 96, 0, 100, "+p +p +p", {"pop-up Octave 7", "pop-up Octave 8"}, "120 0 100"},
        {"above MIDI's notes", 120, 0, 100, "+h +n -h", {}, "120 0 100"},
        {"still MIDI's top", 120, 0, 100, "+b", {"90 7F 64", "StatC Play Chn: 1 Key: G8 Vel: 100"}, "120 0 100"},
        {"velocity up to its ceiling", 48, 0, 120, "+i +i",
         {"pop-up Note Velocity: 125", "strip", "pop-up Note Velocity: 125", "strip"}, "48 0 125"},
        {"velocity from 121", 48, 0, 121, "+i", {"pop-up Note Velocity: 126", "strip"}, "48 0 126"},
        {"velocity down to 0", 48, 0, 5, "+u +z",
         {"strip", "pop-up Note Velocity: 0", "90 30 00", "StatC Play Chn: 1 Key: C2 Vel: 0"}, "48 0 0"},
        {"velocity from 3", 48, 0, 3, "+u", {"strip", "pop-up Note Velocity: 3"}, "48 0 3"},
        {"channel floor", 48, 0, 100, "+t",
         {"pop-up Playing Midi Chn: 1", "StatA Playing Midi Chn: 1", "strip"}, "48 0 100"},
        {"channel ceiling", 48, 15, 100, "+y", {"pop-up Play Chn: 16", "strip"}, "48 15 100"},
        {"space keeps the notes", 48, 0, 100, "+z +space", {"90 30 64", on48, "silence"}, "48 0 100"},
    };
    // Every case starts with no held marks, no keys down, a reset module with a fresh sink, no
    // modifiers and the preference on, so nothing left by an earlier case changes a later log.
    for (const NoteCase& c : cases) {
        SCOPED_TRACE(c.name);
        notes.fill(0);
        Win::QMain().keymbs()->clear();
        GrandPiano_Module::ResetState();
        installSink();
        modifiers = Qt::NoModifier;
        PF_CKEY = 1;
        octave = c.octave;
        Midi_CH = c.channel;
        MidiVolume = c.velocity;
        log.clear();
        run(QString::fromLatin1(c.steps));
        EXPECT_EQ(log, c.log);
        EXPECT_EQ(QStringLiteral("%1 %2 %3").arg(octave).arg(Midi_CH).arg(MidiVolume), QLatin1String(c.end));
    }
}

TEST_F(NoteKeys, AHeldKeyKeepsItsNoteUntilReleasedAndSpaceKeepsTheMark)
{
    PF_CKEY = 1;
    octave = 48;
    run("+z +space");
    EXPECT_EQ(notes['z'], 1); // all-notes-off leaves the mark: the key's release still sends
    // The note z started, 48 at octave 48; it becomes -1 once the key is released.
    EXPECT_EQ(GrandPiano_Module::heldNote('z'), 48);
    KeyboardWiring::Install();
    run("+x");
    EXPECT_TRUE(Win::QMain().TimerNote()->isActive()); // a note from any window starts it
    // With both keys released, the mark and the held note are cleared, and with nothing down the
    // timer is expected to stop.
    run("-z -x");
    EXPECT_EQ(notes['z'], 0);
    EXPECT_EQ(GrandPiano_Module::heldNote('z'), -1);
    EXPECT_FALSE(Win::QMain().TimerNote()->isActive());
}

} // namespace
