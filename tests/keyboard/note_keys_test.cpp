// Playing the synth from the computer keyboard: what each key sends and changes.
#include <QGuiApplication>
#include <gtest/gtest.h>

#include "keyboard/GrandPiano_Module.h"
#include "midi/port/LoopbackBackend.h"
#include "model/Public_Properties_Module.h"
#include "model/QLoadStr.h"
#include "support/LoopbackSession.h"

using namespace Public_Properties_Module;

namespace {

class NoteKeys : public ::testing::Test {
protected:
    void SetUp() override
    {
        session = std::make_unique<LoopbackSession>();
        QLoadStr::LoadStrings(); // the note names
        PF_CKEY = 1;
        Midi_CH = 2;
        MidiVolume = 100;
        octave = 48;
        notes.fill(0);
        GrandPiano_Module::ShowStatus = [this](const QString& s) { status = s; };
    }
    void TearDown() override
    {
        GrandPiano_Module::ShowStatus = {};
        notes.fill(0);
        PF_CKEY = 0;
        Midi_CH = MidiVolume = octave = 0;
        session.reset();
    }
    QStringList sent()
    {
        session->settle();
        QStringList out;
        for (const QByteArray& m : MidiPort::Loopback::Received(QStringLiteral("Synth")))
            out << QString::fromLatin1(m.toHex(' '));
        MidiPort::Loopback::ClearReceived(QStringLiteral("Synth"));
        return out;
    }
    std::unique_ptr<LoopbackSession> session;
    QString status;
};

TEST_F(NoteKeys, NoteKeysPlayOnceAndReleaseTheirNote)
{
    GrandPiano_Module::PlayNoteON("z");
    GrandPiano_Module::PlayNoteON("z"); // still sounding: nothing again
    GrandPiano_Module::PlayNoteON("m");
    EXPECT_EQ(sent(), (QStringList{"92 30 64", "92 3b 64"}));
    EXPECT_EQ(notes['z'], 1);
    EXPECT_EQ(status, "Play Chn: 3 Key: " + KeyListCol[59] + " Vel: 100");
    GrandPiano_Module::PlayNoteOff('z');
    GrandPiano_Module::PlayNoteOff('q'); // not a note key
    EXPECT_EQ(sent(), QStringList{"82 30 64"});
    EXPECT_EQ(notes['z'], 0);
    EXPECT_EQ(notes['m'], 1);
}

TEST_F(NoteKeys, ControlKeysStepWithinTheirLimits)
{
    struct Case {
        const char* key;
        int* value;
        int from, to;
    };
    const Case cases[] = {
        {"i", &MidiVolume, 100, 105}, {"i", &MidiVolume, 122, 122}, {"u", &MidiVolume, 100, 95},
        {"u", &MidiVolume, 4, 4},     {"o", &octave, 48, 36},        {"o", &octave, 0, 0},
        {"p", &octave, 48, 60},       {"p", &octave, 120, 120},      {"t", &Midi_CH, 2, 1},
        {"t", &Midi_CH, 0, 0},        {"y", &Midi_CH, 2, 3},         {"y", &Midi_CH, 15, 15},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(QStringLiteral("%1 from %2").arg(c.key).arg(c.from).toStdString());
        *c.value = c.from;
        GrandPiano_Module::PlayNoteON(QString::fromLatin1(c.key));
        EXPECT_EQ(*c.value, c.to);
        *c.value = c.key[0] == 'i' || c.key[0] == 'u' ? 100 : c.key[0] == 'o' || c.key[0] == 'p' ? 48 : 2;
    }
    EXPECT_TRUE(sent().isEmpty());
    // The space bar silences all sixteen channels.
    GrandPiano_Module::PlayNoteON(" ");
    EXPECT_EQ(sent().size(), 16);
}

TEST_F(NoteKeys, NothingPlaysWhileTheKeyboardIsOff)
{
    PF_CKEY = 0;
    GrandPiano_Module::PlayNoteON("z");
    GrandPiano_Module::PlayNoteON("i");
    EXPECT_TRUE(sent().isEmpty());
    EXPECT_EQ(notes['z'], 0);
    EXPECT_EQ(MidiVolume, 100);
}

} // namespace
