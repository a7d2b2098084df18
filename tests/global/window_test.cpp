// The global settings window end to end: opened through the editor's action 111, the
// simulated synth on the loopback answering its dump requests and storing its edits.
#include <QElapsedTimer>
#include <QLabel>
#include <QPushButton>

#include "banks/TransfersFixture.h"
#include "app/Menu_Module.h"
#include "global/GlobalClass.h"
#include "global/GlobalLayout.h"
#include "global/GlobalTexts.h"
#include "global/Global_Module.h"
#include "global/QGlb.h"
#include "midi/port/LoopbackBackend.h"
#include "support/Screenshots.h"
#include "support/TextAudit.h"
#include "ui/FitText.h"

using namespace bankstest;

namespace {

// Dump request bytes: F0 3E, model, device, 04 00 00 00, F7. For model 15 and device 0 this is F0
// 3E 0F 00 04 00 00 00 F7.
QByteArray globalRequest(int model, int device)
{
    return QByteArray::fromHex("F03E").append(char(model)).append(char(device)).append(QByteArray::fromHex("04000000F7"));
}

class GlobalWindow : public TransfersTest {
protected:
    // The statics reset here outlive a test. NoAnswerMs returns to 2500 after the silent-synth
    // test lowers it to 150. They are reset before the base fixture's teardown runs.
    void TearDown() override
    {
        GlobalSettings::Reset();
        QGlb::NoAnswerMs = 2500;
        Global_Module::Global_ON = false;
        Par_GLB.fill(0);
        TransfersTest::TearDown();
    }

    // The synth's globals: 1 almost everywhere (a text on every list), a few chosen values.
    void startWith(int model, std::initializer_list<std::pair<int, int>> values)
    {
        // The editor's store is cleared so every shown value must come from the synth's dump.
        start(model);
        Par_GLB.fill(0);
        QByteArray& g = synth->globals();
        g.fill(1);
        // Sound mode, so box 33 shows SOUND.
        g[33] = 0; // sound mode
        if (model == ModelQ)
            g[37] = 0; // the device number the synth answers to
        for (auto [n, v] : values)
            g[n] = char(v);
        window();
    }

    // Action 111, then every exchange with the synth.
    QGlb& openWindow()
    {
        // Action 111 opens the window. settle() lets the dump request and its answer finish before
        // any text is read.
        Menu_Module::EditorAction(111);
        QGlb* w = Win::QGlbOpen();
        EXPECT_NE(w, nullptr);
        EXPECT_TRUE(QTest::qWaitForWindowActive(w, 2000));
        EXPECT_TRUE(session->settle());
        return *w;
    }
    GlobalClass& page() { return *Win::QGlbOpen()->GlobalC(); }
    // A box's shown text is the Caption of its ControlHolder.
    QString text(int box) { return page().CntLab[size_t(box)].Caption; }
    QPoint centre(int box)
    {
        const ControlHolder& c = page().CntLab[size_t(box)];
        return {c.Left + c.Width / 2, c.Top + c.Height / 2};
    }
    // Press at the box centre, then one move dx pixels right with the left button held, then
    // release there. The values below show how far a drag moves.
    void dragBy(int box, int dx)
    {
        QTest::mousePress(&page(), Qt::LeftButton, Qt::NoModifier, centre(box));
        QMouseEvent move(QEvent::MouseMove, centre(box) + QPoint(dx, 0), page().mapToGlobal(centre(box) + QPoint(dx, 0)),
                         Qt::NoButton, Qt::LeftButton, Qt::NoModifier);
        QApplication::sendEvent(&page(), &move);
        QTest::mouseRelease(&page(), Qt::LeftButton, Qt::NoModifier, centre(box) + QPoint(dx, 0));
    }
    void choose(int box, int entry)
    {
        // The fixture's menus answer with menuChoice. -1 stands for a dismissed menu.
        menuChoice = entry;
        QTest::mouseClick(&page(), Qt::LeftButton, Qt::NoModifier, centre(box));
    }
    static QByteArray change(int model, int number, int value)
    {
        // Edit bytes: F0 3E, model, 7F 24 00, number, value, F7. change(15, 37, 5) is F0 3E 0F 7F
        // 24 00 25 05 F7, the first message expected below.
        return QByteArray::fromHex("F03E").append(char(model)).append(QByteArray::fromHex("7F2400")).append(char(number)).append(char(value)).append(char(0xF7));
    }
};

} // namespace

TEST_F(GlobalWindow, QDumpFillsEveryBoxAndEditsSendExactBytes)
{
    startWith(ModelQ, {{33, 0}, {37, 0}, {12, 64}, {13, 0}, {39, 17}, {34, 7}, {35, 1}, {47, 12}, {48, 0}, {36, 3}, {69, 64}});
    EXPECT_TRUE(Menu_Module::ActionAvailable(111));
    QGlb& w = openWindow();
    EXPECT_EQ(w.windowTitle(), "Global Settings");
    EXPECT_TRUE(Global_Module::Global_ON);
    EXPECT_EQ(w.windowModality(), Qt::ApplicationModal);
    // Opening sends exactly one dump request.
    EXPECT_EQ(received(), QList<QByteArray>{globalRequest(ModelQ, 0)});

    // Since the synth holds 1 almost everywhere, every ModelQ row must show some text.
    for (const GlobalLayout::Row& row : GlobalLayout::Rows(ModelQ))
        EXPECT_FALSE(text(row.box).isEmpty()) << row.caption;
    const std::pair<int, const char*> shown[] = {
        {12, "440"}, {13, "-64"}, {39, "2 Sec"}, {34, "X007"}, {35, "EXTERNAL"}, {47, "I:012"}, {48, "INTERNAL"},
        {33, "SOUND"}, {36, "3"}, {37, "000"}, {69, "064 %"}, {14, "CC"}, {15, "ON"}, {42, "EXP 2"}, {32, "INST: 2"},
    };
    for (auto [box, t] : shown)
        EXPECT_EQ(text(box), t) << box;
    EXPECT_EQ(Midi_CH, 2);
    EXPECT_TRUE(w.AnswerLine()->isHidden());
    screenshot(w, QStringLiteral("global_settings_q"));

    // In order: box 37 dragged to 5, entry 9 on box 42, and box 36 dragged far right. The sent
    // value is 16, box 36's highest text.
    dragBy(37, 5);
    choose(42, 9);
    dragBy(36, 100);
    choose(7, -1); // dismissed
    // The switch goes from 1 to 0 even though the menu answer is -1.
    choose(15, -1); // a switch toggles on a press
    // Four messages in this order. The dismissed menu on box 7 sent nothing.
    EXPECT_EQ(received(), (QList<QByteArray>{QByteArray::fromHex("F03E0F7F24002505F7"), QByteArray::fromHex("F03E0F7F24002A09F7"),
                                             change(ModelQ, 36, 16), change(ModelQ, 15, 0)}));
    // The switch press leaves the menu index at the last box whose menu opened, box 7.
    EXPECT_EQ(w.CMenuIndex, 7);
    EXPECT_EQ(quint8(synth->globals()[37]), 5);
    EXPECT_EQ(quint8(synth->globals()[42]), 9);
    EXPECT_EQ(quint8(synth->globals()[36]), 16);
    EXPECT_EQ(text(37), "005");
    EXPECT_EQ(text(42), "FIX 127");
    EXPECT_EQ(text(36), "16");
    EXPECT_EQ(text(15), "OFF");
    // Dev_Num follows box 37. Midi_CH was 2 with box 36 at 3 and is 15 with it at 16.
    EXPECT_EQ(Dev_Num, 5);
    EXPECT_EQ(Midi_CH, 15);
    ASSERT_GE(menus.size(), 2);
    // The first recorded menu is box 42's, ending at its tenth entry.
    EXPECT_EQ(menus[0].last(), "9 FIX 127");
}

TEST_F(GlobalWindow, MicroQRenumbersAndDropsBoxesItLacks)
{
    // MicroQ numbers: 5 feeds box 12, 24/25 feed 36/37, 58 feeds 71, 35 feeds 73, 15 feeds 27, and
    // 28 feeds 39 (58 gives "7 Sec").
    startWith(ModelMicroQ, {{5, 64}, {24, 3}, {25, 0}, {58, 7}, {35, 2}, {15, 1}, {28, 58}});
    QGlb& w = openWindow();
    EXPECT_EQ(received(), QList<QByteArray>{globalRequest(ModelMicroQ, 0)});
    int filled = 0;
    for (const GlobalLayout::Row& row : GlobalLayout::Rows(ModelMicroQ)) {
        // Only rows with a microQ number, plus report-only box 27, get text.
        const bool hasNumber = GlobalTexts::MicroNumberOfBox(row.box) >= 0 || row.box == 27;
        EXPECT_EQ(!text(row.box).isEmpty(), hasNumber) << row.caption;
        filled += hasNumber;
    }
    // 20 matches the 19 box pairs listed in the texts test plus box 27.
    EXPECT_EQ(filled, 20);
    const std::pair<int, const char*> shown[] = {{12, "440"}, {36, "3"}, {37, "000"}, {71, "FX 2 WET"},
                                                 {73, "Inst. 2"}, {27, "ON"}, {39, "7 Sec"}, {14, "CNTR"}};
    for (auto [box, t] : shown)
        EXPECT_EQ(text(box), t) << box;
    screenshot(w, QStringLiteral("global_settings_microq"));

    dragBy(4, 20);    // no microQ number: nothing
    choose(7, 3);     // no microQ menu
    dragBy(37, 5);
    choose(71, 7);
    choose(46, 2);
    choose(27, 0);    // Arp Send is never sent
    // Bytes use model 0x10. 0x19, 0x3A and 0x4A are numbers 25, 58 and 74, the numbers of boxes
    // 37, 71 and 46.
    EXPECT_EQ(received(), (QList<QByteArray>{QByteArray::fromHex("F03E107F24001905F7"), QByteArray::fromHex("F03E107F24003A07F7"),
                                             QByteArray::fromHex("F03E107F24004A02F7")}));
    EXPECT_EQ(page().ParValue[4], 0);
    EXPECT_EQ(w.CMenuIndex, 46);
    EXPECT_EQ(quint8(synth->globals()[25]), 5);
    EXPECT_EQ(quint8(synth->globals()[58]), 7);
}

TEST_F(GlobalWindow, EachActivationAsksAgainAndASilentSynthIsReported)
{
    startWith(ModelQ, {{33, 0}});
    // The synth ignores this request, and the shorter wait brings the answer line up quickly.
    synth->unanswered << globalRequest(ModelQ, 0);
    QGlb::NoAnswerMs = 150;
    QGlb& w = openWindow();
    EXPECT_EQ(received(), QList<QByteArray>{globalRequest(ModelQ, 0)});
    ASSERT_TRUE(waitFor([&] { return !w.AnswerLine()->isHidden(); }));
    EXPECT_EQ(w.AnswerLine()->text(), QGlb::NoAnswerText());
    // With no dump, box 12 stays empty.
    EXPECT_TRUE(text(12).isEmpty());

    // Another window, then back: asked again; this time the synth answers.
    synth->unanswered.clear();
    // Leaving for another window and coming back sends a new request.
    QWidget other;
    other.show();
    other.activateWindow();
    ASSERT_TRUE(QTest::qWaitForWindowActive(&other, 2000));
    w.activateWindow();
    ASSERT_TRUE(QTest::qWaitForWindowActive(&w, 2000));
    EXPECT_EQ(received(), QList<QByteArray>{globalRequest(ModelQ, 0)});
    EXPECT_TRUE(w.AnswerLine()->isHidden());
    // Box 12's value is 1 from startWith, plus 376.
    EXPECT_EQ(text(12), "377");
}

TEST_F(GlobalWindow, AfterCloseReceivedChangesReachOnlyTheStore)
{
    startWith(ModelQ, {{33, 0}});
    QGlb& w = openWindow();
    received();
    // The close button clears Global_ON and the window goes away.
    QTest::mouseClick(w.PushButton1(), Qt::LeftButton);
    EXPECT_FALSE(Global_Module::Global_ON);
    ASSERT_TRUE(waitFor([] { return Win::QGlbOpen() == nullptr; }));
    // A change reported by the synth after closing updates Par_GLB only; nothing is sent back.
    MidiPort::Loopback::Deliver(QStringLiteral("Synth"), synth->globalParameterChange(12, 70));
    ASSERT_TRUE(waitFor([] { return Par_GLB[12] == 70; }));
    EXPECT_TRUE(received().isEmpty());

    // Opened again: a new page, asked again.
    openWindow();
    EXPECT_EQ(received(), QList<QByteArray>{globalRequest(ModelQ, 0)});
    // The reopened page shows the stored 70 plus 376.
    EXPECT_EQ(text(12), "446");
}

TEST_F(GlobalWindow, EveryCaptionAndEveryValueShowsWhole)
{
    // Each value a box may receive (list boxes past their entries keep their text), the
    // multi and pattern numbers with either bank: every caption and value drawn whole in
    // its own box; then the page read as a whole.
    for (int model : {int(ModelQ), int(ModelMicroQ)}) {
        startWith(model, {{33, 0}});
        QGlb& w = openWindow();
        QStringList found;
        for (int bank : {0, 1})
            for (int v = 0; v <= 127; ++v) {
                for (const GlobalLayout::Row& row : GlobalLayout::Rows(model)) {
                    // Bank boxes take only 0 or 1; every other box takes v.
                    const int value = row.box == 35 || row.box == 48 ? bank : v;
                    if (model == ModelQ) {
                        Par_GLB[row.box] = value;
                        // ModelQ stores by box; the microQ stores by its own number and skips
                        // boxes that have none.
                        emit Global_Module::Notifier().Global_ParRQ(row.box, value, true);
                    } else if (const int n = GlobalTexts::MicroNumberOfBox(row.box); n >= 0) {
                        Par_GLB[n] = value;
                        emit Global_Module::Notifier().Global_ParMQ(n, value, true);
                    }
                }
                QStringList drawn;
                // The recorder collects every FitText draw made while grab() paints the page.
                FitText::Recorder recorder;
                page().grab();
                for (const FitText::Drawn& d : std::as_const(recorder.drawn)) {
                    drawn << d.text;
                    if (!FitText::fits(d.font, d.room, d.flags, d.text))
                        found << QStringLiteral("\"%1\" does not fit its box").arg(d.text);
                }
                // Any caption or value missing from the draws was painted some other way and so
                // never measured.
                for (const GlobalLayout::Row& row : GlobalLayout::Rows(model))
                    for (const QString& t : {QString::fromLatin1(row.caption), text(row.box)})
                        if (!drawn.contains(t))
                            found << QStringLiteral("\"%1\" not drawn through FitText, so unmeasured").arg(t);
                // Without this, one fault would be listed for each of the 256 passes.
                found.removeDuplicates();
            }
        found << TextAudit::problems(w);
        // Compared as one joined string, so a failure prints every problem at once.
        EXPECT_EQ(found.join(QLatin1Char('\n')).toStdString(), "") << "model " << model;
        screenshot(w, QStringLiteral("global_settings_widest_%1").arg(model));
        w.close();
    }
}
