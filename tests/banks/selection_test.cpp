// Picking programs in the bank grids with real clicks: the globals, the exact messages the
// simulated synth receives, the bars, the one-drum-map rule, and what the synth's answers
// and other incoming dumps do to the rows.
#include "BanksFixture.h"

#include "midi/port/LoopbackBackend.h"

using namespace bankstest;

namespace {

class SelectionTest : public BanksTest {};

TEST_F(SelectionTest, SoundModePickSelectsTheProgramOnTheSynthAndShowsItInTheBar)
{
    struct Case {
        int channel, grid, row;
        QByteArray bankSelect, programChange;
    };
    const Case cases[] = {
        {0, 1, 41, hex("B02001"), hex("C029")},
        {5, 4, 19, hex("B52004"), hex("C513")},
        {15, 3, 99, hex("BF2003"), hex("CF63")},
    };
    SoundBankCon& sb = soundBank();
    sb.RestoreME();
    for (const Case& c : cases) {
        SCOPED_TRACE(c.grid);
        Midi_CH = c.channel;
        sb.PrGrid(0)->Row = 5; // an older selection elsewhere
        received();
        actions.clear();
        soundBar.clear();

        press(sb.PrGrid(c.grid), c.row);

        EXPECT_EQ(received(), QList<QByteArray>({c.bankSelect, c.programChange}));
        EXPECT_EQ(actions, QList<qint64>{110}); // then the sound edit buffer is asked for
        EXPECT_EQ(Cur_SBn, c.grid);
        EXPECT_EQ(Cur_SPr, c.row);
        EXPECT_EQ(soundBar, QStringList({BankRows::soundLabel(c.grid, c.row),
                                         QString::fromLatin1(soundName(c.grid, c.row)).leftJustified(16)}));
        for (int i = 0; i < SoundBankCon::Grids; ++i)
            EXPECT_EQ(sb.PrGrid(i)->Row, i == c.grid ? c.row : -1) << i;
    }
}

TEST_F(SelectionTest, MultiModePickAssignsTheProgramToTheInstrumentWithoutChannelMessages)
{
    QMODE = 1;
    SoundBankCon& sb = soundBank();
    sb.RestoreME();
    Cur_SBn = 2;
    Cur_SPr = 8;
    received();

    press(sb.PrGrid(1), 12);

    // The instrument's bank byte, then its program byte, as multi parameter changes.
    EXPECT_EQ(received(), QList<QByteArray>({hex("F03E0F0021002001F7"), hex("F03E0F002100210CF7")}));
    EXPECT_EQ(Par_MLT[32], 1);
    EXPECT_EQ(Par_MLT[33], 12);
    EXPECT_EQ(synth->multiEdit().mid(32, 2), hex("010C"));
    EXPECT_TRUE(actions.isEmpty());
    EXPECT_EQ(Cur_SBn, 2);
    EXPECT_EQ(Cur_SPr, 8);
}

TEST_F(SelectionTest, OnlyOneDrumMapPerMulti)
{
    QMODE = 1;
    SoundBankCon& sb = soundBank();
    sb.RestoreME();
    Par_MLT.fill(0); // whatever multi the window's opening fetched
    Par_MLT[MultiRecord::bankByte(3)] = 4; // instrument 4 plays a drum map
    Par_MLT[MultiRecord::bankByte(9)] = 5;
    received();

    for (int grid : {4, 5}) {
        told.clear();
        press(sb.PrGrid(grid), 2);
        ASSERT_EQ(told.size(), 1);
        EXPECT_TRUE(told[0].startsWith("You can assign only 1 Drum Map in Multi\n"));
        EXPECT_TRUE(told[0].endsWith(" Drum Map already assigned on Channel 4"));
        EXPECT_EQ(sb.PrGrid(grid)->Row, -1);
    }
    EXPECT_TRUE(menus.isEmpty());
    EXPECT_TRUE(received().isEmpty());

    // The instrument being assigned may swap its own drum map.
    Par_MLT[MultiRecord::bankByte(9)] = 0;
    sb.CIndex = 3;
    press(sb.PrGrid(5), 7);
    EXPECT_TRUE(told.size() == 1);
    EXPECT_EQ(Par_MLT[MultiRecord::bankByte(3)], 5);
    EXPECT_EQ(Par_MLT[MultiRecord::programByte(3)], 7);
    EXPECT_EQ(received().size(), 2);
}

TEST_F(SelectionTest, MultiPickSelectsLoadsAndFetchesTheMultiWhoseAnswerLoadsTheEditor)
{
    MultiBankCon& mb = multiBank();
    mb.move(0, 75);
    mb.RestoreME();
    mQ_MLT fromSynth;
    fromSynth.Data = QByteArray(384, '\0');
    fromSynth.SetName("On The Synth");
    synth->multi(0, 99) = fromSynth.Data;
    synth->multi(1, 4) = fromSynth.Data;
    received();

    struct Case {
        int grid, row;
        QList<QByteArray> sent;
    };
    const Case cases[] = {
        {0, 99, {hex("B02060"), hex("C063"), hex("F03E0F0001006300F7")}},
        {1, 4, {hex("B02060"), hex("C004"), hex("F03E0F0001010400F7")}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.grid);
        edits.clear();
        multiBar.clear();
        press(mb.MlGrid(c.grid), c.row);
        EXPECT_EQ(Cur_MBn, c.grid);
        EXPECT_EQ(Cur_MPr, c.row);
        // The stored copy is loaded, not sent, before the synth's copy arrives.
        ASSERT_EQ(edits.size(), 1);
        EXPECT_EQ(edits[0], std::pair(multiName(c.grid, c.row).leftJustified(16, ' '), false));
        EXPECT_EQ(multiBar, QStringList({BankRows::multiLabel(c.row) + "  ",
                                         QString::fromLatin1(multiName(c.grid, c.row)).leftJustified(16)}));
        EXPECT_EQ(received(), c.sent);
        // The synth's answer loads the editor; the stored record and its row stay.
        const mQ_MLT stored = Q_MLT[size_t(c.grid)][size_t(c.row)];
        session->settle();
        EXPECT_EQ(Q_Declar::eQ_MLT.Data, fromSynth.Data);
        EXPECT_EQ(Q_MLT[size_t(c.grid)][size_t(c.row)], stored);
        EXPECT_EQ(mb.MlGrid(c.grid)->Cell.at(c.row, 2), QString::fromLatin1(stored.Name()));
    }
}

TEST_F(SelectionTest, IncomingBankDumpsUpdateTheirRows)
{
    SoundBankCon& sb = soundBank();
    MultiBankCon& mb = multiBank();
    auto image = [](int type, const QByteArray& name) {
        mQ_SND r;
        r.Type = type;
        r.Data = QByteArray(384, '\0');
        r.SetName(name);
        return r.Data;
    };
    synth->sound(2, 7) = image(0, "Sound In C");
    synth->drum(1, 3) = image(1, "Drum In E");
    mQ_MLT m;
    m.Data = QByteArray(384, '\0');
    m.SetName("Multi In X");
    synth->multi(1, 50) = m.Data;

    for (const QByteArray& dump : {synth->soundDump(2, 7), synth->drumDump(1, 3)})
        MidiPort::Loopback::Deliver(QStringLiteral("Synth"), dump);
    ASSERT_TRUE(session->settle());
    // A multi bank dump fills the store during a transfer (outside one it answers a pick).
    Receive_ON = true;
    MidiPort::Loopback::Deliver(QStringLiteral("Synth"), synth->multiDump(1, 50));
    ASSERT_TRUE(session->settle());
    Receive_ON = false;

    EXPECT_EQ(sb.PrGrid(2)->Cell.at(7, 2).trimmed(), "Sound In C");
    EXPECT_EQ(sb.PrGrid(5)->Cell.at(3, 2).trimmed(), "Drum In E");
    EXPECT_EQ(mb.MlGrid(1)->Cell.at(50, 2).trimmed(), "Multi In X");
    // Neighbouring rows keep their names.
    EXPECT_EQ(sb.PrGrid(2)->Cell.at(8, 2).trimmed(), QString::fromLatin1(soundName(2, 8)));
}

} // namespace
