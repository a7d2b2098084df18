// The drum map window as a user meets it: opened from a drum program, edited on its grid,
// received and sent, with every byte the synth gets checked.
#include "drum_fixture.h"

#include "controls/ButtonClassSilver.h"
#include "controls/PianoSelect_Class.h"
#include "support/DrawnKeyboard.h"
#include "support/ViewHooks.h"

using namespace drumtest;

TEST_F(DrumFixture, EditOnADrumProgramShowsItsMapAndSendsNothing)
{
    // Bank row 4 holds the fixture's drum maps, so program 2 opens as D003: slot s plays A(s+1) on
    // key 36 + s at volume 90, centre pan.
    DrumEdit& w = edit(4, 2);
    EXPECT_EQ(w.windowTitle(), QStringLiteral("Drum Map "));
    EXPECT_EQ(w.CurSndN()->text(), QStringLiteral("D003"));
    EXPECT_EQ(w.CurSndT()->text(), QStringLiteral("Drums 3         "));
    Drum_Grid* g = w.PrGrid();
    for (int s = 0; s < 32; ++s) {
        // Column 1 is the slot's sound, its number zero-padded to three digits: slot 0 reads A001,
        // slot 31 A032.
        EXPECT_EQ(g->Cell[s][1], QStringLiteral("A%1").arg(s + 1, 3, 10, QLatin1Char('0'))) << s;
        EXPECT_EQ(g->Cell[s][3], KeyListCol[36 + s]) << s;
        EXPECT_EQ(g->Cell[s][4], QStringLiteral("MAIN")) << s;
        EXPECT_EQ(g->Cell[s][5], QStringLiteral("90")) << s;
        EXPECT_EQ(g->Cell[s][6], QStringLiteral("CNT")) << s;
        EXPECT_EQ(g->Cell[s][7], QStringLiteral("0")) << s;
        EXPECT_EQ(g->Value[s][5], 90) << s;
    }
    // Slot 1 plays A002, the sound the fixture named, so its name column shows that padded name.
    EXPECT_EQ(g->Cell[1][2], QStringLiteral("Snare Tight     "));
    EXPECT_EQ(w.ParD(129)->Value, 40);
    EXPECT_EQ(w.ParD(144)->Value, 5);
    // Right after opening, the edit image equals the bank program's data, and the next check shows
    // that nothing went out.
    EXPECT_EQ(Drum_Module::Collect_DRM(), Q_SND[4][2].Data);
    EXPECT_TRUE(sent().empty());
    screenshot(w, QStringLiteral("drum_map_q"));
}

TEST_F(DrumFixture, VolumeDragSendsTheMapAtPressAndRelease)
{
    DrumEdit& w = edit(4, 2);
    Drum_Grid* g = w.PrGrid();
    // d = 77 pixels right of the track's start (279 + 13) gives 100.
    drag(g, cell(0, 5, 20), {QPoint(330, 10), QPoint(292 + 77, 10)});
    // One whole map goes out at the press, volume still 90, and one at the release with 100. Each
    // is 7 header bytes, the 384-byte image and 2 closing bytes, 393 in all.
    const auto dumps = sentRaw();
    ASSERT_EQ(dumps.size(), 2u);
    for (const QByteArray& m : dumps) {
        ASSERT_EQ(m.size(), 393);
        EXPECT_EQ(m.left(7).toHex(' ').toStdString(), "f0 3e 0f 00 12 20 00");
        EXPECT_EQ(m.right(2).toHex(' ').toStdString(), "00 f7");
    }
    // Image byte 6 is slot 0's volume. Slots lie 9 bytes apart, so bytes 20, 39 and 283 below are
    // slot 2's output, slot 4's pan and slot 31's key.
    EXPECT_EQ(quint8(image(dumps[0])[6]), 90);
    EXPECT_EQ(quint8(image(dumps[1])[6]), 0x64);
    // The simulated synth's edit buffer matches the window's image, so the last dump reached it.
    EXPECT_EQ(synth.drumEdit(), Drum_Module::Collect_DRM());
    EXPECT_EQ(g->Cell[0][5], QStringLiteral("100"));
    EXPECT_FALSE(GONOT);
}

TEST_F(DrumFixture, OutputClickStepsTheSlotsOutput)
{
    DrumEdit& w = edit(4, 2);
    // A click on the output column steps MAIN to SUB1 and sends one map with byte 20, slot 2's
    // output, set to 1.
    click(w.PrGrid(), cell(2, 4));
    auto dumps = sentRaw();
    ASSERT_EQ(dumps.size(), 1u);
    EXPECT_EQ(quint8(image(dumps[0])[20]), 1);
    EXPECT_EQ(w.PrGrid()->Cell[2][4], QStringLiteral("SUB1"));
    // Two more clicks, at offsets 12 and 14 in the cell, step to SUB2 and then wrap to MAIN. Each
    // sends one map.
    click(w.PrGrid(), cell(2, 4, 12));
    click(w.PrGrid(), cell(2, 4, 14));
    EXPECT_EQ(Par_drm[20], 0); // SUB2, then back to MAIN
    // sent() counts only the two clicks after the earlier sentRaw call.
    EXPECT_EQ(sent().size(), 2u);
}

TEST_F(DrumFixture, KeyPickerSetsTheSlotsKey)
{
    DrumEdit& w = edit(4, 2);
    // A click on slot 31's key column opens the key picker and sends nothing yet.
    click(w.PrGrid(), cell(31, 3));
    PianoSel* picker = Win::PianoSelIfOpen();
    ASSERT_NE(picker, nullptr);
    EXPECT_EQ(picker->windowTitle(), QStringLiteral("Select Key:  Channel 32 Key: ") + KeyListCol[36 + 31]);
    EXPECT_TRUE(sent().empty());
    click(picker->PianoSelect_Class1(), QPoint(5 * 63 + 3, 40)); // C3
    const auto dumps = sentRaw();
    ASSERT_EQ(dumps.size(), 1u);
    // The picked key is stored in slot 31's key byte, 9 * 31 + 4, as 0x3C and shown as C3.
    EXPECT_EQ(quint8(image(dumps[0])[283]), 0x3C);
    EXPECT_EQ(w.PrGrid()->Cell[31][3], QStringLiteral("C3"));
    screenshot(*picker, QStringLiteral("drum_key_picker"));
    // The picker closes with the drum map window.
    w.close();
    // Deletion of the window is deferred, so posted deletes run before checking that the picker
    // went with it.
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    EXPECT_EQ(Win::PianoSelIfOpen(), nullptr);
    EXPECT_FALSE(Q_Declar::DrumEdit_ON);
}

TEST_F(DrumFixture, KeyPickerShowsEveryKeyWholeUpToG8)
{
    using namespace DrawnKeyboard;
    DrumEdit& w = edit(4, 2);
    click(w.PrGrid(), cell(0, 3));
    PianoSel* picker = Win::PianoSelIfOpen();
    ASSERT_NE(picker, nullptr);
    PianoSelect_Class* keys = picker->PianoSelect_Class1();
    // The keyboard, its front edge too, lies inside the window.
    EXPECT_TRUE(picker->rect().contains(keys->geometry()));
    const QImage shown = picker->grab().toImage();
    screenshot(*picker, QStringLiteral("drum_key_picker_whole"));
    // Keys are found in the grabbed pixels. All 128 must be drawn, the top one white and ending
    // left of the last pixel column.
    const QList<Key> drawn = DrawnKeyboard::keys(shown);
    ASSERT_EQ(drawn.size(), 128);
    EXPECT_FALSE(drawn.last().black);
    EXPECT_LT(drawn.last().to, shown.width() - 1);
    // What lies on the top key's right end picks G8.
    click(keys, QPoint(drawn.last().to, BandRow));
    // KeyListCol[127] is the top key's name.
    EXPECT_EQ(w.PrGrid()->Cell[0][3], KeyListCol[127]);
}

TEST_F(DrumFixture, ReceiveAsksForTheEditBufferAndShowsTheAnswer)
{
    DrumEdit& w = edit(4, 2);
    // The synth holds a map named From Synth whose slot keys start at 48, so the grid can show
    // data the bank never held.
    synth.drumEdit() = drumImage("From Synth", 48);
    synthAnswers = true;
    click(w.ButtonC(0), QPoint(10, 10));
    // The answer arrives asynchronously. Settling the session on each poll lets it be read in.
    EXPECT_TRUE(QTest::qWaitFor([this] {
        session->settle();
        return Drum_Module::Collect_DRM() == synth.drumEdit();
    }, 5000));
    const auto out = sent();
    ASSERT_EQ(out.size(), 1u); // the request; the answer is not echoed
    // The request differs from a dump in its fifth byte, 02 against 12, and carries no image.
    EXPECT_EQ(out[0], "f0 3e 0f 00 02 20 00 00 f7");
    EXPECT_EQ(Drum_Module::Collect_DRM(), synth.drumEdit());
    EXPECT_EQ(w.CurSndT()->text(), QStringLiteral("From Synth      "));
    for (int s = 0; s < 32; ++s)
        EXPECT_EQ(w.PrGrid()->Cell[s][3], KeyListCol[48 + s]) << s;
}

TEST_F(DrumFixture, ReceiveWithoutAnswerIsReportedOnce)
{
    QStringList status;
    DrumEdit& w = edit(4, 2);
    onlyListener(&SysexViews::Views::MainStatus, [&status](const QString& text) { status << text; });
    // A 50 ms timeout lets the missing answer be reported well within the wait. The listener
    // collects each MainStatus text.
    DrumViews::ReceiveTimeoutMs = 50;
    click(w.ButtonC(0), QPoint(10, 10));
    const QString noAnswer = QStringLiteral("No answer to the drum map request");
    EXPECT_TRUE(QTest::qWaitFor([&status, &noAnswer] { return status.contains(noAnswer); }, 5000));
    QTest::qWait(100); // a second report would come by now
    EXPECT_EQ(status.count(noAnswer), 1);
}

TEST_F(DrumFixture, SendAlwaysSendsTheMap)
{
    DrumEdit& w = edit(4, 2);
    click(w.ButtonC(1), QPoint(10, 10));
    const auto dumps = sentRaw();
    ASSERT_EQ(dumps.size(), 1u);
    EXPECT_EQ(image(dumps[0]), Q_SND[4][2].Data);
}

TEST_F(DrumFixture, WheelStepIsShownAtOnceAndSentWhenTheWheelRests)
{
    DrumViews::WheelRestMs = 1500; // the checks below run well within it, even when slowed
    DrumEdit& w = edit(4, 2);
    // Two wheel notches on slot 4's pan raise it from 64 to 66, shown as R2. Nothing goes out
    // until the wheel rests.
    wheel(w.PrGrid(), 120, cell(4, 6));
    wheel(w.PrGrid(), 120, cell(4, 6));
    EXPECT_EQ(Par_drm[9 * 4 + 3], 66);
    EXPECT_EQ(w.PrGrid()->Cell[4][6], QStringLiteral("R2"));
    EXPECT_TRUE(sent().empty());
    std::vector<QByteArray> dumps;
    // Dumps are gathered across polls because each sentRaw call returns only messages not yet
    // returned. The later 100 ms wait catches any second dump.
    EXPECT_TRUE(QTest::qWaitFor([&] {
        for (const QByteArray& m : sentRaw())
            dumps.push_back(m);
        return !dumps.empty();
    }, 5000));
    QTest::qWait(100);
    for (const QByteArray& m : sentRaw())
        dumps.push_back(m);
    ASSERT_EQ(dumps.size(), 1u);
    // Byte 39 is slot 4's pan, 9 * 4 + 3.
    EXPECT_EQ(quint8(image(dumps[0])[39]), 66);
}

TEST_F(DrumFixture, OpeningOnASoundBankShowsTheMapAsItIs)
{
    // Slot 5's key byte, 9 * 5 + 4, is set before opening. The window then shows the edit image as
    // it stands, so 60 appears as C3 and nothing is sent.
    Par_drm[9 * 5 + 4] = 60;
    DrumEdit& w = edit(4, 25); // program past the drum programs
    EXPECT_EQ(w.PrGrid()->Cell[5][3], QStringLiteral("C3"));
    EXPECT_TRUE(sent().empty());
}

TEST_F(DrumFixture, ALoadWithTheWindowClosedBuildsAndSendsNothing)
{
    // A drum dump arriving over MIDI is stored as the edit image without building the window or
    // sending anything.
    Q_Midi::Drum_Dump(QHEAD + QByteArray("edit") + drumImage("Loaded") + QByteArray("\x00\xF7", 2));
    EXPECT_FALSE(Win::DrumEditExists());
    for (QWidget* top : QApplication::topLevelWidgets())
        EXPECT_EQ(qobject_cast<DrumEdit*>(top), nullptr);
    EXPECT_EQ(Drum_Module::Collect_DRM(), drumImage("Loaded"));
    EXPECT_TRUE(sent().empty());
    EXPECT_FALSE(GONOT);
}
