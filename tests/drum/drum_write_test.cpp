// "Write Drum Map": the dialog's banks by model, its title by mode, and the write's bytes.
#include "drum_fixture.h"

#include <QComboBox>
#include <QLineEdit>
#include <QPushButton>

#include "banks/SoundBankCon.h"
#include "controls/ButtonClassSilver.h"
#include "files/UserMessage.h"

using namespace drumtest;

namespace {
writeDrm* openWriteDialog(DrumEdit& w)
{
    // ButtonC(2) opens the write dialog; processing events first lets it appear before the lookup,
    // which returns null when no dialog is open.
    click(w.ButtonC(2), QPoint(10, 10));
    QCoreApplication::processEvents();
    return Win::writeDrmIfOpen();
}
} // namespace

TEST_F(DrumFixture, WriteToTheLastProgramOfBankE)
{
    // Bank index 5, row 19 is program E020, the last row of bank E, since rows count from 0.
    DrumEdit& w = edit(5, 19);
    writeDrm* d = openWriteDialog(w);
    ASSERT_NE(d, nullptr);
    EXPECT_EQ(d->windowTitle(), QStringLiteral("Write Drum Map to -Q-."));
    // On the Q the bank combo offers two banks, D and E; the microQ test below sees only D.
    EXPECT_EQ(d->Combo2()->count(), 2);
    EXPECT_EQ(d->Combo2()->currentText(), QStringLiteral("BANK E"));
    EXPECT_TRUE(d->Combo1()->currentText().startsWith(QStringLiteral("E020")));
    EXPECT_EQ(d->sper()->text(), QStringLiteral("Drums 20        "));
    screenshot(*d, QStringLiteral("drum_write_dialog"));
    d->sper()->setText(QStringLiteral("Kit"));
    // PushButton2 is the write button; the cancel test uses PushButton1.
    QTest::mouseClick(d->PushButton2(), Qt::LeftButton);
    // The memory write goes out twice when its views are refreshed (the protocol's own rule).
    const auto out = sentRaw();
    ASSERT_EQ(out.size(), 2u);
    EXPECT_EQ(out[0], out[1]);
    const QByteArray& m = out[0];
    // 393 bytes are the 7-byte header, the 384-byte drum map image and the closing 00 f7.
    ASSERT_EQ(m.size(), 393);
    // The last header byte, 0x13, is program 19; the location byte 01 matches the fake synth's
    // drum(1, 19) read below.
    EXPECT_EQ(m.left(7).toHex(' ').toStdString(), "f0 3e 0f 00 12 01 13");
    EXPECT_EQ(m.right(2).toHex(' ').toStdString(), "00 f7");
    // The name sits at 0-based offset 368 (1-based 369) and fills 16 bytes, so "Kit" is padded
    // with 13 spaces.
    EXPECT_EQ(image(m).mid(368), QByteArray("Kit") + QByteArray(13, ' '));
    EXPECT_EQ(image(m), synth.drum(1, 19));
    EXPECT_EQ(Q_SND[5][19].Name(), QByteArray("Kit") + QByteArray(13, ' '));
    EXPECT_EQ(w.CurSndT()->text(), QStringLiteral("Kit             "));
    // The sound-bank browser's drum bank E lists the new name on row E020.
    auto* browser = qobject_cast<SoundBankCon*>(Win::QMain().SoundBank());
    ASSERT_NE(browser, nullptr);
    EXPECT_EQ(browser->PrGrid(5)->Cell.at(19, 1), QStringLiteral("E020"));
    EXPECT_EQ(browser->PrGrid(5)->Cell.at(19, 2), QStringLiteral("Kit             "));
    // Flushing deferred deletes carries out the dialog's pending deletion after a successful
    // write, so no write dialog is open afterwards.
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    EXPECT_EQ(Win::writeDrmIfOpen(), nullptr);
}

TEST_F(DrumFixture, WriteWithoutMidiOutputSaysSoAndChangesNothing)
{
    QStringList told;
    // Captures every message the user would be told, so the test can check the exact text.
    UserMessage::setTellHook([&told](const QString& text) { told << text; });
    DrumEdit& w = edit(5, 19);
    // Snapshot of the stored image, to prove the refused write leaves the store untouched.
    const QByteArray before = Q_SND[5][19].Data;
    closeOutput();
    writeDrm* d = openWriteDialog(w);
    ASSERT_NE(d, nullptr);
    d->sper()->setText(QStringLiteral("Kit"));
    QTest::mouseClick(d->PushButton2(), Qt::LeftButton);
    // The hook is cleared before the asserts because it refers to the local list, which must not
    // be used after the test ends.
    UserMessage::setTellHook({});
    EXPECT_EQ(told, QStringList{QStringLiteral("Not sent: no MIDI output")});
    EXPECT_EQ(Win::writeDrmIfOpen(), d); // open with the user's choice, to write again
    EXPECT_TRUE(d->isVisible());
    EXPECT_EQ(Q_SND[5][19].Data, before);
    EXPECT_EQ(w.CurSndT()->text(), QStringLiteral("Drums 20        "));
    EXPECT_TRUE(sentRaw().empty());
}

TEST_F(DrumFixture, WriteNeedsAProgramAndTakesSevenBitNames)
{
    DrumEdit& w = edit(4, 0);
    writeDrm* d = openWriteDialog(w);
    ASSERT_NE(d, nullptr);
    // Combo index 1 is bank E while the edited program is in D, so no program is selected yet and
    // writing stays disabled.
    d->Combo2()->setCurrentIndex(1); // another bank: no program chosen yet
    EXPECT_EQ(d->Combo1()->count(), 20);
    EXPECT_TRUE(d->Combo1()->itemText(0).startsWith(QStringLiteral("E001")));
    EXPECT_FALSE(d->PushButton2()->isEnabled());
    d->Combo1()->setCurrentIndex(0);
    EXPECT_TRUE(d->PushButton2()->isEnabled());
    // The accented character becomes '?' and the name is cut to 16 bytes, as the expectation below
    // shows.
    d->sper()->setText(QStringLiteral("Caf\u00e9 Drums and more"));
    QTest::mouseClick(d->PushButton2(), Qt::LeftButton);
    const auto out = sentRaw();
    ASSERT_EQ(out.size(), 2u);
    // Location 01, program 00: the first program of bank E.
    EXPECT_EQ(out[0].mid(4, 3).toHex(' ').toStdString(), "12 01 00");
    EXPECT_EQ(image(out[0]).mid(368), QByteArray("Caf? Drums and m"));
}

TEST_F(DrumFixture, CancelWritesNothingAndTheDialogClosesWithTheWindow)
{
    DrumEdit& w = edit(4, 0);
    writeDrm* d = openWriteDialog(w);
    ASSERT_NE(d, nullptr);
    // The edited image before the cancel, compared afterwards to show that cancelling also leaves
    // the editor's parameters alone.
    const QByteArray before = Drum_Module::Collect_DRM();
    d->sper()->setText(QStringLiteral("Other"));
    QTest::mouseClick(d->PushButton1(), Qt::LeftButton);
    EXPECT_TRUE(sent().empty());
    EXPECT_EQ(Drum_Module::Collect_DRM(), before);
    d = openWriteDialog(w);
    ASSERT_NE(d, nullptr);
    // Closing the drum map window also schedules its open write dialog for deletion.
    w.close();
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    EXPECT_EQ(Win::writeDrmIfOpen(), nullptr);
}

TEST_F(DrumFixture, WriteTitleInMultiMode)
{
    // In multi mode the title names the instrument 1-based, so CUR_INS 15 reads as 16.
    QMODE = 1;
    CUR_INS = 15;
    EXPECT_EQ(DrumTools::WriteTitle(), QStringLiteral("Write Drum Map 16 to -Q-."));
    QMODE = 0;
    EXPECT_EQ(DrumTools::WriteTitle(), QStringLiteral("Write Drum Map to -Q-."));
}

class DrumMicroQ : public DrumFixture {
protected:
    int model() const override { return FakeSynth::ModelMicroQ; }
};

TEST_F(DrumMicroQ, OneDrumBankAndItsOwnModelByte)
{
    DrumEdit& w = edit(4, 2);
    screenshot(w, QStringLiteral("drum_map_microq"));
    click(w.ButtonC(1), QPoint(10, 10));
    const auto out = sentRaw();
    ASSERT_EQ(out.size(), 1u);
    // The microQ's model byte is 0x10, where the Q's is 0x0f, and location 0x20 carries the edit
    // buffer.
    EXPECT_EQ(out[0].left(7).toHex(' ').toStdString(), "f0 3e 10 00 12 20 00");
    EXPECT_EQ(synth.drumEdit(), Drum_Module::Collect_DRM());
    // The comma operator clicks first and then looks the dialog up, without the helper's event
    // processing.
    writeDrm* d = (click(w.ButtonC(2), QPoint(10, 10)), Win::writeDrmIfOpen());
    ASSERT_NE(d, nullptr);
    ASSERT_EQ(d->Combo2()->count(), 1);
    EXPECT_EQ(d->Combo2()->itemText(0), QStringLiteral("BANK D"));
    // Bank index 1 (E) does not exist on the microQ, so the write is refused before anything is
    // sent.
    EXPECT_EQ(DrumTools::WriteDrumMap(1, 0, QStringLiteral("No E")), A_____Aq::Sent::Refused);
    EXPECT_TRUE(sent().empty());
}
