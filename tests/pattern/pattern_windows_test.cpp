// The pattern editor and the pattern-bank window as a user meets them: opened by the synth's
// pattern edit-buffer dump over the loopback, with every byte the simulated synth receives
// checked. The windows' timers run on the manual pattern clock.
#include <QCheckBox>
#include <QCoreApplication>
#include <QFrame>
#include <QLabel>
#include <QListWidget>
#include <QPushButton>
#include <QScrollBar>
#include <QTest>
#include <QWheelEvent>
#include <memory>

#include "controls/KeyGridCon.h"
#include "controls/PatGridCon.h"
#include "midi/Q_Midi.h"
#include "midi/SysexViews.h"
#include "midi/port/LoopbackBackend.h"
#include "midi/port/Midi_Module.h"
#include "model/Public_Properties_Module.h"
#include "model/QLoadStr.h"
#include "model/Q__Micro.h"
#include "pattern/PatBankCon.h"
#include "pattern/PatEdit.h"
#include "pattern/PatternTimer.h"
#include "pattern/PatternWindows.h"
#include "pattern/Pattern_Module.h"
#include "pattern/PhanPat.h"
#include "support/EditorTest.h"
#include "support/FakeSynth.h"
#include "support/Hex.h"
#include "support/LoopbackSession.h"
#include "support/Screenshots.h"
#include "support/TextAudit.h"

namespace {

using namespace Public_Properties_Module;

// Each test runs once per model, as named by the instantiation at the end, so expected messages
// splice in the model byte.
class PatternWindows : public EditorTest, public ::testing::WithParamInterface<int> {
protected:
    void SetUp() override
    {
        EditorTest::SetUp();
        QLoadStr::LoadStrings();
        Q_Synth = GetParam();
        QHEAD = QByteArray("\xF0\x3E", 2) + char(Q_Synth);
        Q__Micro::LoadQMicroPar();
        synth = FakeSynth(Q_Synth);
        QByteArray& image = synth.patternEdit();
        // The edit buffer the synth will send carries "Groove 1" padded to NameSize, length 15
        // (shown as "16") and line parameter 28 (row 12 of the line list).
        image.replace(PatternRecord::NameIndex, NameSize, QByteArray("Groove 1").leftJustified(NameSize, ' '));
        image[PatternRecord::LengthIndex] = char(15);
        image[PatternRecord::LineParameterIndex] = char(28);
        // Bank 0's multis come from the simulated synth, so the bank window lists their names.
        for (int p = 0; p < Programs; ++p)
            Q_MLT[0][size_t(p)].Data = synth.multi(0, p);
        // With the manual clock, the windows' timers fire only when a test calls
        // PatternClock::advance.
        PatternClock::setManual(true);
        session = std::make_unique<LoopbackSession>(QStringLiteral("Synth"),
                                                    [this](const QByteArray& m) { return synth.receive(m); });
        // Incoming system exclusive messages from the loopback are handed to Q_Midi::MidiExclRec.
        Midi_Module::SysexReceiver = [](const QByteArray& m) { Q_Midi::MidiExclRec(m); };
        ::PatternWindows::Install();
    }
    void TearDown() override
    {
        // The session closes before the sysex views are reset and the base fixture tears down.
        session.reset();
        SysexViews::Reset();
        EditorTest::TearDown();
    }

    // What the synth received since the last call.
    QList<QByteArray> sent()
    {
        EXPECT_TRUE(session->settle());
        QList<QByteArray> out = synth.log();
        synth.clearLog();
        return out;
    }
    // The synth sends its pattern edit buffer; the editor is open afterwards.
    PatEdit& receiveEditBuffer()
    {
        // Delivers the synth's pattern edit buffer as if it arrived on the Synth port, then waits
        // for it to be handled.
        MidiPort::Loopback::Deliver(QStringLiteral("Synth"), synth.patternDump(0x20, 0));
        EXPECT_TRUE(session->settle());
        EXPECT_NE(Win::PatEditOpen(), nullptr);
        return Win::PatEdit();
    }
    // Opens both windows and lets their one-second messages go.
    PatEdit& openedAndSettled()
    {
        PatEdit& w = receiveEditBuffer();
        // One second on the clock lets both windows send their delayed messages. sent() discards
        // them so the test begins with an empty log.
        PatternClock::advance(1000);
        sent();
        return w;
    }
    QByteArray model() const { return QByteArray(1, char(GetParam())); }
    static void pickLine(PatEdit& w, int row)
    {
        QListWidget* list = w.HSLineP();
        // A real mouse click on the row's centre, so the pick takes the user's path with GONOT
        // off.
        QTest::mouseClick(list->viewport(), Qt::LeftButton, {}, list->visualItemRect(list->item(row)).center());
    }
    static int selectedLine(PatEdit& w)
    {
        const QModelIndexList rows = w.HSLineP()->selectionModel()->selectedRows();
        return rows.isEmpty() ? -1 : rows.first().row();
    }
    static void wheelDown(QWidget* w)
    {
        // An angle delta of -120 is one wheel notch downwards.
        QWheelEvent e(QPointF(40, 40), w->mapToGlobal(QPointF(40, 40)), QPoint(), QPoint(0, -120), Qt::NoButton,
                      Qt::NoModifier, Qt::NoScrollPhase, false);
        QCoreApplication::sendEvent(w, &e);
    }
    static void closeNow(QWidget* w)
    {
        w->close();
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    }
    QString shotName(const char* what) const
    {
        // Gives names such as "pattern_editor_q" or "pattern_editor_microq".
        return QStringLiteral("pattern_%1_%2").arg(QLatin1String(what), GetParam() == FakeSynth::ModelQ ? "q" : "microq");
    }

    FakeSynth synth;
    std::unique_ptr<LoopbackSession> session;
};

TEST_P(PatternWindows, FirstDumpOpensBothWindowsAndOneSecondLaterSendsThePatternAndOneRequest)
{
    const QByteArray image = synth.patternEdit();
    PatEdit& w = receiveEditBuffer();
    // The dump only fills the windows, and GONOT is off again once it is handled.
    EXPECT_TRUE(sent().isEmpty()) << "nothing goes out during the dump";
    EXPECT_FALSE(GONOT);

    EXPECT_TRUE(w.isVisible());
    EXPECT_EQ(w.windowTitle(), QStringLiteral("Untitled"));
    EXPECT_EQ(w.size(), QSize(935, 525));
    // The line list has 13 entries. Value 28 from SetUp selects row 12, and length 15 shows as
    // "16" with the bar at 15.
    ASSERT_EQ(w.HSLineP()->count(), 13);
    EXPECT_EQ(w.HSLineP()->item(0)->text(), QStringLiteral(" CONT VALUE 1"));
    EXPECT_EQ(w.HSLineP()->item(4)->text(), QStringLiteral(" NOTE 1"));
    EXPECT_EQ(selectedLine(w), 12); // " TRANSPOSE"
    EXPECT_EQ(w.Qsp(1)->text(), QStringLiteral("16"));
    EXPECT_EQ(w.HSLen()->value(), 15);
    EXPECT_EQ(w.CurINo()->text(), QStringLiteral("Groove 1        "));
    EXPECT_EQ(w.CurMltN()->text(), QStringLiteral("0  "));
    // A fresh editor shows War and hides the key grid; Command1 dismisses War at the end of this
    // test.
    EXPECT_TRUE(w.War()->isVisible());
    EXPECT_FALSE(w.KeyGrid()->isVisible());
    EXPECT_EQ(w.Slid(0)->x(), -1000);
    EXPECT_EQ(w.Qsp(2), nullptr);
    EXPECT_EQ(w.Slid(1), nullptr);

    // The step grid: titles, step numbers and each step's values by the display rule.
    PatGridCon* g = w.PrGrid();
    EXPECT_EQ(g->Cell.at(0, 0), QStringLiteral("  STEP >>>"));
    EXPECT_EQ(g->Cell.at(2, 0), QStringLiteral("Cutoff"));
    EXPECT_EQ(g->Cell.at(30, 0), QStringLiteral("Note 8"));
    EXPECT_EQ(g->Cell.at(0, 32), QStringLiteral("32"));
    // Every step byte from FirstStep on must show in the grid as DisplayOf puts it. Displays of
    // other kinds fill no cell and are skipped.
    for (int p = PatternRecord::FirstStep; p < PatternImageSize; ++p) {
        const Pattern_Module::Display d = Pattern_Module::DisplayOf(p, quint8(image[p]), true);
        if (d.kind == Pattern_Module::Display::Cell) {
            EXPECT_EQ(g->Cell.at(d.row, d.col), d.text) << p;
        }
    }
    // The current cell ends on the last field the dump routed to it: field 6 (row 14) of step 32.
    EXPECT_EQ(g->Row, 14); // the last Hold field
    EXPECT_EQ(g->col, 32);

    PhanPat* bank = Win::PhanPatOpen();
    ASSERT_NE(bank, nullptr);
    EXPECT_TRUE(bank->isVisible());
    EXPECT_EQ(bank->windowTitle(), QStringLiteral("Untitled"));
    EXPECT_EQ(bank->size(), QSize(578, 397));
    BankGrid* list = bank->PatBank()->MlGrid(0);
    EXPECT_EQ(list->Heading, QStringLiteral("MULTI BANK"));
    // No multi is selected in the list, and the second list doesn't exist.
    EXPECT_EQ(list->Row, -1);
    EXPECT_EQ(bank->PatBank()->MlGrid(1), nullptr);
    for (int r = 0; r < Programs; ++r) {
        // Column 1 shows the program number in three digits from 001, and column 2 shows the
        // multi's name.
        EXPECT_EQ(list->Cell.at(r, 1), QStringLiteral("%1").arg(r + 1, 3, 10, QLatin1Char('0')));
        EXPECT_EQ(list->Cell.at(r, 2), QString::fromLatin1(Q_MLT[0][size_t(r)].Name()));
    }
    EXPECT_FALSE(list->Cell.at(5, 2).isEmpty());
    screenshot(w, shotName("editor"));
    screenshot(*bank, shotName("bank"));
    wheelDown(g); // the lower rows scroll into view
    EXPECT_EQ(g->IndexTop, 1);

    // At 999 ms nothing has gone. At 1000 ms the editor's full pattern goes, then the bank
    // window's request.
    PatternClock::advance(999);
    EXPECT_TRUE(sent().isEmpty());
    PatternClock::advance(1);
    const QList<QByteArray> out = sent(); // the synth's answer is handled here too
    ASSERT_EQ(out.size(), 2);
    EXPECT_EQ(out[0], Hex("F03E") + model() + Hex("00132000") + image + Hex("00F7"));
    EXPECT_EQ(out[1], Hex("F03E") + model() + Hex("00032000") + Hex("00F7"));
    // The synth's answer, its edit buffer again, reuses both windows and sends nothing.
    EXPECT_TRUE(sent().isEmpty());
    // Five more seconds send nothing: each window sends its delayed message once.
    PatternClock::advance(5000);
    EXPECT_TRUE(sent().isEmpty());
    EXPECT_EQ(Win::PatEditOpen(), &w);
    EXPECT_EQ(Win::PhanPatOpen(), bank);
    EXPECT_EQ(w.HSLineP()->count(), 13);

    QTest::mouseClick(w.Command1(), Qt::LeftButton);
    EXPECT_FALSE(w.War()->isVisible());
    screenshot(w, shotName("editor_ok"));
}

TEST_P(PatternWindows, PickedLineParameterGoesOutAtOnceOrAsOneDumpASecondAfterTheLastPick)
{
    PatEdit& w = openedAndSettled();
    pickLine(w, 4); // " NOTE 1"
    // With AutoB off a pick goes out at once: row 4 sends value 20, the row plus 16, and the dump
    // timer stays idle.
    EXPECT_EQ(sent(), QList<QByteArray>{Hex("F03E") + model() + Hex("0023000514F7")});
    EXPECT_EQ(synth.patternEdit().at(PatternRecord::LineParameterIndex), char(20));
    EXPECT_FALSE(w.BFMTmr()->isActive());

    // Clicking near the left edge toggles the check box.
    QTest::mouseClick(w.AutoB(), Qt::LeftButton, {}, QPoint(5, w.AutoB()->height() / 2));
    ASSERT_TRUE(w.AutoB()->isChecked());
    // Each pick restarts the one-second timer, so picks 300 ms apart send nothing. 999 ms after
    // the last pick is still quiet, and the dump goes at 1000 ms.
    for (int row : {0, 7, 3}) {
        pickLine(w, row);
        PatternClock::advance(300);
    }
    EXPECT_TRUE(sent().isEmpty());
    PatternClock::advance(699);
    EXPECT_TRUE(sent().isEmpty());
    PatternClock::advance(1);
    const QList<QByteArray> out = sent();
    ASSERT_EQ(out.size(), 1);
    EXPECT_EQ(out[0].size(), 545);
    // The dump carries the last pick, row 3, as value 19, and leaves the synth's buffer equal to
    // Collect_PAT.
    EXPECT_EQ(out[0].at(7 + PatternRecord::LineParameterIndex), char(19)); // " STEP LENGTH"
    EXPECT_EQ(synth.patternEdit(), Pattern_Module::Collect_PAT());
    PatternClock::advance(3000);
    EXPECT_TRUE(sent().isEmpty());
}

// What a routed value shows in the open editor, with and without GONOT.
TEST_P(PatternWindows, RoutedValuesShowInTheEditor)
{
    PatEdit& w = openedAndSettled();
    enum What { CellText, CurrentCell, LengthLabel, LineRow };
    struct Case {
        int p, v;
        bool gonot;
        What what;
        int row, col;
        const char* text; // cell or label text
        int value;        // length bar, or selected line row
    };
    // The cases run in order on one editor. The bar at 31 and the selected row 12 expected in the
    // picked cases are left there by the received cases before them.
    const Case cases[] = {
        {24, 64, true, CellText, 2, 1, "0", 0},
        {521, 100, true, CellText, 4, 32, "100", 0},
        {28, 26, true, CellText, 10, 1, "4 BR", 0},
        {28, 27, true, CellText, 10, 1, "", 0}, // no text past the table
        {30, 9, true, CurrentCell, 14, 1, "", 0},
        {64, 60, false, CellText, 16, 3, "C3", 0},
        {1, 40, true, LengthLabel, 0, 0, "32", 31},
        {1, 3, false, LengthLabel, 0, 0, "4", 31}, // a pick moves the label, not the bar
        {5, 28, true, LineRow, 0, 0, "", 12},
        {5, 16, false, LineRow, 0, 0, "", 12}, // sent, but the list keeps its row
        {5, 0, true, LineRow, 0, 0, "", -1},   // an all-zero pattern: no row
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << "p " << c.p << " v " << c.v << " gonot " << c.gonot);
        {
            // The guard holds GONOT at the case's value for this call only.
            GonotGuard guard(c.gonot);
            Pattern_Module::Pattern_Parameter(c.p, c.v);
        }
        EXPECT_FALSE(GONOT);
        switch (c.what) {
        case CellText:
            EXPECT_EQ(w.PrGrid()->Cell.at(c.row, c.col), QString::fromLatin1(c.text));
            break;
        case CurrentCell:
            EXPECT_EQ(w.PrGrid()->Row, c.row);
            EXPECT_EQ(w.PrGrid()->col, c.col);
            break;
        case LengthLabel:
            EXPECT_EQ(w.Qsp(1)->text(), QString::fromLatin1(c.text));
            EXPECT_EQ(w.HSLen()->value(), c.value);
            break;
        case LineRow:
            EXPECT_EQ(selectedLine(w), c.value);
            break;
        }
        // A received value (GONOT on) sends nothing; a pick sends one message.
        EXPECT_EQ(sent().size(), c.gonot ? 0 : 1);
    }
    // After a line parameter with no row, a pick is still sent.
    pickLine(w, 1);
    // Row 1 goes out as value 17 although no line row was selected before.
    EXPECT_EQ(sent(), QList<QByteArray>{Hex("F03E") + model() + Hex("0023000511F7")});
}

// Closing either window before its second is up: its message never goes; the next
// edit-buffer dump opens a fresh one with its own second.
TEST_P(PatternWindows, ClosingBeforeOneSecondSendsNothingAndTheNextDumpOpensAFreshWindow)
{
    // Each pass closes one window halfway through its second. The other window still sends its
    // message at 1000 ms, and the closed one is opened afresh.
    for (bool closeEditor : {true, false}) {
        SCOPED_TRACE(closeEditor ? "editor closed" : "bank window closed");
        PatEdit& w = receiveEditBuffer();
        // Dismissing the notice here lets War's visibility below tell a new editor, which shows
        // it, from the kept one.
        QTest::mouseClick(w.Command1(), Qt::LeftButton);
        PatternClock::advance(500);
        closeNow(closeEditor ? static_cast<QWidget*>(&w) : Win::PhanPatOpen());
        EXPECT_EQ(closeEditor ? static_cast<QWidget*>(Win::PatEditOpen()) : Win::PhanPatOpen(), nullptr);
        PatternClock::advance(500);
        QList<QByteArray> out = sent();
        ASSERT_EQ(out.size(), 1);
        // Byte 4 tells the two messages apart: 13 for the editor's pattern dump, 03 for the bank
        // window's request, as in the first test.
        EXPECT_EQ(out[0].at(4), closeEditor ? char(0x03) : char(0x13)); // the other window's message

        // The editor closed: the synth's answer to the request was the next dump. Otherwise
        // the synth sends its edit buffer again.
        if (!closeEditor) {
            MidiPort::Loopback::Deliver(QStringLiteral("Synth"), synth.patternDump(0x20, 0));
            EXPECT_TRUE(session->settle());
        }
        // Either way the new window waits its own second before sending.
        PatEdit* fresh = Win::PatEditOpen();
        ASSERT_NE(fresh, nullptr);
        ASSERT_NE(Win::PhanPatOpen(), nullptr);
        EXPECT_EQ(fresh->HSLineP()->count(), 13);
        EXPECT_EQ(fresh->War()->isVisible(), closeEditor);
        PatternClock::advance(1000);
        out = sent();
        ASSERT_EQ(out.size(), 1);
        EXPECT_EQ(out[0].at(4), closeEditor ? char(0x13) : char(0x03));
        // Both windows are closed so the next pass starts as the first dump did.
        closeNow(fresh);
        closeNow(Win::PhanPatOpen());
    }
}

TEST_P(PatternWindows, ARowClickSelectsThatMultiOnTheSynth)
{
    openedAndSettled();
    PatBankCon* con = Win::PhanPat().PatBank();
    BankGrid* list = con->MlGrid(0);
    Midi_CH = 2;
    // The y offset lands on the sixth row, "006", program index 5.
    QTest::mouseClick(list, Qt::LeftButton, {}, QPoint(40, 15 + 5 * 20 + 10)); // "006"
    // The click sends a control change and program change 05 on MIDI channel index 2, then one
    // system exclusive message. The multi bank and program become 0 and 5, and the pattern ones
    // stay 0.
    EXPECT_EQ(sent(), (QList<QByteArray>{Hex("B22060"), Hex("C205"), Hex("F03E") + model() + Hex("0001000500F7")}));
    EXPECT_EQ(Cur_MBn, 0);
    EXPECT_EQ(Cur_MPr, 5);
    EXPECT_EQ(Cur_PBn, 0);
    EXPECT_EQ(Cur_PPr, 0);

    // Arrows and the wheel move the list and send nothing.
    QTest::keyClick(list, Qt::Key_Down);
    // The down arrow moves the current row to 6 without sending anything.
    EXPECT_EQ(list->Row, 6);
    wheelDown(list);
    EXPECT_EQ(list->IndexTop, 1);
    EXPECT_TRUE(sent().isEmpty());

    // The thumb scrolls the list down to "076" at most.
    BankThumb* thumb = con->Suv(0);
    // Dragging the thumb far below the track stops the list with "076" at its top.
    QTest::mousePress(thumb, Qt::LeftButton, {}, QPoint(8, 20));
    QMouseEvent move(QEvent::MouseMove, QPointF(8, 900), thumb->mapToGlobal(QPointF(8, 900)), Qt::NoButton,
                     Qt::LeftButton, Qt::NoModifier);
    QCoreApplication::sendEvent(thumb, &move);
    QTest::mouseRelease(thumb, Qt::LeftButton, {}, QPoint(8, 900));
    EXPECT_EQ(list->Cell.at(list->IndexTop, 1), QStringLiteral("076"));
    EXPECT_TRUE(sent().isEmpty());
}

TEST_P(PatternWindows, ABankDumpIsStoredAndOpensNothing)
{
    // Every number the store holds, 100-127 too.
    for (const auto& [bank, number] : {std::pair{1, 5}, std::pair{0, 100}, std::pair{1, 127}}) {
        // Byte 6 of the dump is overwritten with the target number, and the pattern data lands in
        // Q_PAT[bank][number] unchanged.
        SCOPED_TRACE(number);
        QByteArray dump = synth.patternDump(bank, 5);
        dump[6] = char(number);
        MidiPort::Loopback::Deliver(QStringLiteral("Synth"), dump);
        EXPECT_TRUE(session->settle());
        EXPECT_EQ(Q_PAT[bank][number].Data, synth.pattern(bank, 5));
    }
    // Bank dumps open neither window and get no reply.
    EXPECT_EQ(Win::PatEditOpen(), nullptr);
    EXPECT_EQ(Win::PhanPatOpen(), nullptr);
    EXPECT_TRUE(sent().isEmpty());
}

TEST_P(PatternWindows, HeaderCaptionsAndTheWidestNameShowWhole)
{
    QLabel probe;
    // The widest name TextAudit finds for a label's default font must appear whole in the editor's
    // header.
    const QByteArray name = TextAudit::widestName(probe.font());
    synth.patternEdit().replace(PatternRecord::NameIndex, NameSize, name);
    PatEdit& w = openedAndSettled();
    EXPECT_EQ(w.CurINo()->text(), QString::fromLatin1(name));
    // The notice stands over the step grid until the user has read it.
    QTest::mouseClick(w.Command1(), Qt::LeftButton);
    // With the notice dismissed, TextAudit reports no problem in either window.
    for (QWidget* window : {static_cast<QWidget*>(&w), static_cast<QWidget*>(&Win::PhanPat())})
        EXPECT_EQ(TextAudit::problems(*window).join(QLatin1Char('\n')).toStdString(), "");
    screenshot(w, shotName("editor_widest_name"));
}

// Suites are named Q and microQ after the model.
INSTANTIATE_TEST_SUITE_P(Models, PatternWindows, ::testing::Values(FakeSynth::ModelQ, FakeSynth::ModelMicroQ),
                         [](const auto& info) { return info.param == FakeSynth::ModelQ ? "Q" : "microQ"; });

} // namespace
