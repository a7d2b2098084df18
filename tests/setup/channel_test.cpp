// The channel and device number chosen in the "Midi Setup" window reach the next messages
// the editor sends: a pick in the bank browser, a dump request.
#include "banks/BanksFixture.h"
#include "app/Menu_Module.h"
#include "midi/qmidi.h"
#include "setup/MIDI_IO.h"
#include "setup/MidiSetup.h"

#include <QComboBox>
#include <QLabel>
#include <QSlider>

namespace setupchannel {
using namespace bankstest;

namespace {

class ChannelTest : public BanksTest {
protected:
    void TearDown() override
    {
        MidiSetup::Reset();
        BanksTest::TearDown();
    }
};

TEST_F(ChannelTest, Channel16AndDevice9ReachTheNextMessages)
{
    SoundBankCon& sb = soundBank();
    sb.RestoreME();
    Menu_Module::EditorAction(101);
    MIDI_IO& w = Win::MIDI_IO();
    ASSERT_TRUE(QTest::qWaitForWindowActive(&w));
    received();

    w.MidiBox()->setCurrentIndex(15);
    EXPECT_EQ(w.MidiBox()->currentText(), "Channel 16");
    EXPECT_EQ(Midi_CH, 15);
    w.Par(37)->setValue(9);
    EXPECT_EQ(w.qGp(37)->text(), "009");
    EXPECT_TRUE(received().isEmpty()) << "nothing is sent for either";

    press(sb.PrGrid(1), 41);
    EXPECT_EQ(received(), QList<QByteArray>({hex("BF2001"), hex("CF29")}));

    qmidi::Dump_reqest(0, 0x20, 0);
    const QList<QByteArray> request = received();
    ASSERT_EQ(request.size(), 1);
    EXPECT_EQ(request[0], hex("F03E0F0900200000F7")) << "device 9 after the header";
}

} // namespace
} // namespace setupchannel
