/*
 * Tests the sound editor in three layers: the section layout of the QSndC page, the SNDdsp window
 * that scrolls that page and routes sound parameters to it, and the writesnd dialog that stores
 * the edited sound in a local bank and on the synth. Section makers installed in PanelRegistry
 * decide what each page slot holds, and SpyPanel makers record every call in log(), so the tests
 * can check calls and their order. Both fixtures build on RoutingTest, whose sent list and synth
 * model show what reached the device. Windows are closed and deleted between tests so that each
 * one starts from a fresh window.
 */
#include "sound_fixture.h"

#include <QCheckBox>
#include <QComboBox>
#include <QDir>
#include <QLineEdit>
#include <QPushButton>
#include <QScrollBar>
#include <QSignalSpy>
#include <QTest>

#include "app/Menu_Module.h"
#include "files/UserMessage.h"
#include "midi/Q_Midi.h"
#include "midi/Q___FIX.h"
#include "model/Q__Micro.h"
#include "model/Qinitial.h"
#include "sound/QSndC.h"
#include "sound/SNDdsp.h"
#include "sound/WriteSound.h"
#include "sound/writesnd.h"

using namespace Public_Properties_Module;
using namespace soundtest;
using PanelRegistry::View;

namespace {

// Writes a PNG of the widget only when QFORGE_SCREENSHOTS names a folder; otherwise it returns
// without grabbing anything.
void saveShot(QWidget& w, const QString& name)
{
    const QString dir = qEnvironmentVariable("QFORGE_SCREENSHOTS");
    if (dir.isEmpty())
        return;
    // mkpath creates any missing parent folders and leaves an existing folder as it is.
    QDir().mkpath(dir);
    w.grab().save(dir + "/" + name + ".png");
}

// Every section of the page made as a spy.
void spyOnAllSections()
{
    // View indices run from 0 to PagePanels - 1, so every page slot gets a maker whose spy knows
    // its own view.
    for (int v = 0; v < PanelRegistry::PagePanels; ++v)
        PanelRegistry::SetMaker(View(v), [v](QWidget* parent) {
            auto* spy = new SpyPanel(View(v), parent);
            return PanelRegistry::Made{spy, spy};
        });
}

// Closes the editor window if there is one and then flushes deferred deletes, so that
// SNDdspExists() is false before the next step.
void closeWindow()
{
    if (Win::SNDdspExists()) {
        Win::SNDdsp().close();
        // close() only queues the deletion; sending the posted DeferredDelete events destroys the
        // window now.
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    }
}

} // namespace

// Checks the fixed geometry table of the page: seven rows, 4 pixels apart, each filling the page
// width, with 2 to 4 pixels between neighbouring sections.
TEST(SoundEditorPage, RowsFillThePageWithoutGapsOrOverlap)
{
    struct Row {
        int top, height;
        QList<View> panels;
    };
    const Row rows[] = {
        {0, 276, {PanelRegistry::CN_osc0, PanelRegistry::CN_osc1, PanelRegistry::CN_osc2}},
        {280, 290, {PanelRegistry::CN_Mix, PanelRegistry::CN_Amp, PanelRegistry::CN_Snd, PanelRegistry::CN_Gld}},
        {574, 270, {PanelRegistry::CN_Env0, PanelRegistry::CN_Env1}},
        {848, 270, {PanelRegistry::CN_Env2, PanelRegistry::CN_Env3}},
        {1122, 330, {PanelRegistry::CN_Flt0, PanelRegistry::CN_Flt1, PanelRegistry::CN_Xpm, PanelRegistry::CN_Phm}},
        {1456, 200, {PanelRegistry::CN_Lfo0, PanelRegistry::CN_Lfo1, PanelRegistry::CN_Lfo2}},
        {1660, 236, {PanelRegistry::CN_FX, PanelRegistry::CN_Rte}},
    };
    // Starting at -4 lets the first row pass the top == previousEnd + 4 check at 0; the next row
    // must then start at 0 + 276 + 4 = 280.
    int previousEnd = -4;
    int count = 0;
    for (const Row& r : rows) {
        EXPECT_EQ(r.top, previousEnd + 4);
        previousEnd = r.top + r.height;
        int x = 0;
        for (View v : r.panels) {
            const QRect place = QSndC::Place(v);
            EXPECT_EQ(place.top(), r.top) << PanelRegistry::Name(v).toStdString();
            EXPECT_EQ(place.height(), r.height);
            // The first section of a row must start at x 0 exactly; each later one must start 2 to
            // 4 pixels after the right edge of the one before it.
            EXPECT_GE(place.left() - x, x == 0 ? 0 : 2);
            EXPECT_LE(place.left() - x, x == 0 ? 0 : 4);
            x = place.left() + place.width();
            ++count;
        }
        // The last section's right edge must meet the page width; for example CN_Rte at 834 with
        // width 120 ends at 954.
        EXPECT_EQ(x, QSndC::PageWidth);
    }
    // The last row ends at 1660 + 236 = 1896, which must equal PageHeight, so no space is left
    // below the rows.
    EXPECT_EQ(previousEnd, QSndC::PageHeight);
    // Counting across the rows proves that each of the PagePanels views appears in exactly one
    // row.
    EXPECT_EQ(count, PanelRegistry::PagePanels);
}

TEST(SoundEditorPage, BuildsMissingSectionsEmptyAndRefreshesInReadingOrder)
{
    // Reset clears the makers that other tests installed, so every section other than CN_FX and
    // CN_Mix uses the page's own panel.
    PanelRegistry::Reset();
    PanelRegistry::SetMaker(PanelRegistry::CN_FX, [](QWidget* parent) {
        auto* spy = new SpyPanel(PanelRegistry::CN_FX, parent);
        return PanelRegistry::Made{spy, spy};
    });
    // Every section has a panel now: a maker that makes nothing stands for a missing one.
    PanelRegistry::SetMaker(PanelRegistry::CN_Mix, [](QWidget*) { return PanelRegistry::Made{}; });
    {
        QSndC page;
        // The slot accessor returns the widget the maker made, and it returns the same object on
        // each call.
        EXPECT_NE(dynamic_cast<SpyPanel*>(page.CN_FX()), nullptr);
        // A Made{} result with no widget makes the page fill the slot with an EmptySection
        // placeholder.
        EXPECT_NE(dynamic_cast<EmptySection*>(page.CN_Mix()), nullptr);
        EXPECT_EQ(page.CN_FX(), page.CN_FX());
        // While the page is alive, the registry finds the panel by its view; once the scope ends
        // and the page is destroyed, Find returns null again.
        EXPECT_EQ(PanelRegistry::Find(PanelRegistry::CN_FX), page.CN_FX());
        EXPECT_EQ(page.panelWidget(PanelRegistry::CN_Rte)->geometry(), QRect(834, 1660, 120, 236));
        // Below the rows the page shows its own near-black.
        page.resize(QSndC::PageWidth, 2342);
        // The page is 2342 pixels tall here, well past the 1896 pixels of rows, so the point at y
        // 2000 shows the page background.
        EXPECT_EQ(page.grab().toImage().pixelColor(500, 2000), QColor(4, 4, 4));
    }
    EXPECT_EQ(PanelRegistry::Find(PanelRegistry::CN_FX), nullptr);

    spyOnAllSections();
    log().clear();
    QSndC page;
    // Form_Activate is expected to refresh every section once, in the reading order of the layout
    // table: row by row, left to right.
    page.Form_Activate();
    QStringList expected;
    for (const char* n : {"CN_osc0", "CN_osc1", "CN_osc2", "CN_Mix", "CN_Amp", "CN_Snd", "CN_Gld", "CN_Env0",
                          "CN_Env1", "CN_Env2", "CN_Env3", "CN_Flt0", "CN_Flt1", "CN_Xpm", "CN_Phm", "CN_Lfo0",
                          "CN_Lfo1", "CN_Lfo2", "CN_FX", "CN_Rte"})
        expected << QString::fromLatin1(n) + " Form_Activate";
    EXPECT_EQ(log(), expected);
    PanelRegistry::Reset();
}

class SoundEditorWindow : public RoutingTest {
protected:
    // Every test starts without an editor window, and with spy makers for all sections, so the
    // window's page builds SpyPanels that write to log().
    void SetUp() override
    {
        RoutingTest::SetUp();
        closeWindow();
        spyOnAllSections();
        // The spies of the fixture stand only for the views the window does not make.
        for (int v = 0; v < PanelRegistry::PagePanels; ++v)
            views[v].reset();
    }
    void TearDown() override
    {
        closeWindow();
        RoutingTest::TearDown();
    }
    // Gets the window (making it if needed), activates it and waits for activation, because the
    // routing and the refresh depend on the activation event.
    SNDdsp& openActive()
    {
        SNDdsp& w = Win::SNDdsp();
        w.activateWindow();
        EXPECT_TRUE(QTest::qWaitForWindowActive(&w));
        return w;
    }
};

TEST_F(SoundEditorWindow, ActivationRefreshesThePageAndLetsTheRoutingIn)
{
    // In multi mode the title carries the one-based instrument number, so CUR_INS 15 shows as
    // "Instrument 16"; in sound mode (QMODE 0) it shows no number.
    QMODE = 1;
    CUR_INS = 15;
    SNDdsp& w = openActive();
    EXPECT_TRUE(Q_Sound::InstrumentON);
    EXPECT_EQ(w.windowTitle(), "Instrument 16");
    // Activation refreshed each section once, which gives one log entry per section.
    EXPECT_EQ(log().size(), PanelRegistry::PagePanels);
    EXPECT_EQ(w.size(), QSize(1020, 660));

    log().clear();
    // While the window is active, a sound parameter goes to the section that owns it; parameter 5
    // lands on CN_osc0.
    Q_Sound::Sound_Parameter(5, 9);
    EXPECT_EQ(log(), QStringList({"CN_osc0 ParC(5)=9"}));

    // Another window active: the page is left alone until the next activation.
    QWidget other;
    other.show();
    other.activateWindow();
    ASSERT_TRUE(QTest::qWaitForWindowActive(&other));
    // When another window takes the focus, InstrumentON goes false, and later parameter changes
    // reach no section.
    EXPECT_FALSE(Q_Sound::InstrumentON);
    log().clear();
    Q_Sound::Sound_Parameter(5, 10);
    EXPECT_TRUE(log().isEmpty());

    QMODE = 0;
    w.activateWindow();
    ASSERT_TRUE(QTest::qWaitForWindowActive(&w));
    EXPECT_EQ(w.windowTitle(), "Instrument");
    EXPECT_EQ(log().size(), PanelRegistry::PagePanels);
}

// The side buttons, the scroll bar and the wheel all move one scroll position from 0 to 6, and the
// page follows at PageTop(value).
TEST_F(SoundEditorWindow, ButtonsScrollBarAndWheelPageThroughTheRows)
{
    QList<int> opened;
    PanelRegistry::SetOpener(29, [&](int n) { opened << n; });
    // An empty maker lets the page build its real panels, so the screenshots show the real page.
    for (int v = 0; v < PanelRegistry::PagePanels; ++v)
        PanelRegistry::SetMaker(View(v), {}); // the page as it stands, for the screenshots
    SNDdsp& w = openActive();
    saveShot(w, "sound_editor_osc");

    struct Step {
        int button;
        int value;
    };
    // Each button index equals the scroll value it selects, and the order of clicks jumps both up
    // and down.
    for (Step s : {Step{6, 6}, Step{2, 2}, Step{0, 0}, Step{4, 4}}) {
        QTest::mouseClick(w.Button(s.button), Qt::LeftButton, {}, QPoint(20, 10));
        EXPECT_EQ(w.ScrollBar1()->value(), s.value);
        EXPECT_EQ(w.QSC()->y(), SNDdsp::PageTop(s.value));
        EXPECT_TRUE(w.QSC()->isVisible());
    }
    QTest::mouseClick(w.Button(6), Qt::LeftButton, {}, QPoint(20, 10));
    // At scroll value 6 the page sits 1556 pixels above the window top.
    EXPECT_EQ(w.QSC()->y(), -1556);
    saveShot(w, "sound_editor_fx");

    // Button 29 calls the opener installed for it and leaves the scroll position at 6.
    QTest::mouseClick(w.Button(29), Qt::LeftButton, {}, QPoint(20, 10));
    EXPECT_EQ(opened, QList<int>({29}));
    EXPECT_EQ(w.ScrollBar1()->value(), 6);

    // One position per wheel event over the button column, none over the page.
    auto wheel = [&](int x, int dy) {
        // The event position decides the target: the page widget starts at x 65, so x 65 and less
        // is over the button column.
        QWheelEvent e(QPointF(x, 100), w.mapToGlobal(QPointF(x, 100)), {}, QPoint(0, dy), Qt::NoButton, {},
                      Qt::NoScrollPhase, false);
        QCoreApplication::sendEvent(&w, &e);
        return w.ScrollBar1()->value();
    };
    w.ScrollBar1()->setValue(3);
    // A delta of 360 (three notches) still moves only one position, from 3 to 2.
    EXPECT_EQ(wheel(40, 360), 2);
    // At x 66 the wheel is over the page, and the scroll position stays the same.
    EXPECT_EQ(wheel(66, 120), 2);
    EXPECT_EQ(wheel(65, -120), 3);
    // A zero delta changes nothing.
    EXPECT_EQ(wheel(40, 0), 3);
    w.ScrollBar1()->setValue(0);
    // The value stops at both ends: scrolling up from 0 and down from 6 leave it in place.
    EXPECT_EQ(wheel(10, 120), 0);
    w.ScrollBar1()->setValue(6);
    EXPECT_EQ(wheel(10, -120), 6);
    EXPECT_EQ(w.QSC()->y(), -1556);

    w.resize(1020, 500);
    // The scroll bar height follows the window height, and the page keeps its full 954 by 2342
    // size and its x of 65.
    EXPECT_EQ(w.ScrollBar1()->height(), 173);
    EXPECT_EQ(w.QSC()->size(), QSize(954, 2342));
    EXPECT_EQ(w.QSC()->x(), 65);
    // A window that is too short leaves the scroll bar no height, and the height does not go below
    // zero.
    w.resize(300, 100);
    EXPECT_EQ(w.ScrollBar1()->height(), 0);
}

TEST_F(SoundEditorWindow, ClosingEndsTheWindowAndTheNextOneStartsAtTheTop)
{
    SNDdsp& w = openActive();
    // Scrolling before the close proves that the next window does not keep the old scroll
    // position.
    w.ScrollBar1()->setValue(5);
    w.close();
    EXPECT_FALSE(Q_Sound::InstrumentON);
    // Flushing the deferred delete destroys the window, and with it the page panels unregister
    // from PanelRegistry.
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    EXPECT_FALSE(Win::SNDdspExists());
    EXPECT_EQ(PanelRegistry::Find(PanelRegistry::CN_osc0), nullptr);

    // The Controls action brings it back, at the top, and asks for the sound being edited.
    QMODE = 1;
    CUR_INS = 2;
    // Editor action 129 recreates the window, scrolled to the top, and sends a request to the
    // synth.
    Menu_Module::EditorAction(129);
    ASSERT_TRUE(Win::SNDdspExists());
    EXPECT_EQ(Win::SNDdsp().ScrollBar1()->value(), 0);
    EXPECT_EQ(Win::SNDdsp().QSC()->y(), 0);
    ASSERT_FALSE(sent.isEmpty());
    // Checks the exact request bytes that were sent last.
    EXPECT_EQ(sent.back(), bytes({0xF0, 0x3E, 0x0F, 0x00, 0x00, 0x30, 0x02, 0x00, 0xF7}));

    // The mode switch hides the active window without closing it.
    ASSERT_TRUE(QTest::qWaitForWindowActive(&Win::SNDdsp()));
    // The mode switch hides the active editor window; the window still exists and is not deleted.
    Q_Midi::ChangeMode(0, false);
    EXPECT_TRUE(Win::SNDdspExists());
    EXPECT_FALSE(Win::SNDdsp().isVisible());
}

class WriteSoundDialog : public RoutingTest {
protected:
    void SetUp() override
    {
        RoutingTest::SetUp();
        // Each test starts on ModelQ with freshly filled banks and edit buffers; the tests for
        // other models call setModel again.
        setModel(ModelQ);
    }
    void TearDown() override
    {
        if (Win::writesndExists())
            delete &Win::writesnd();
        RoutingTest::TearDown();
    }
    // Deletes the existing dialog first, so that the next show() builds one for the new model,
    // then resets the state and fills every bank and edit buffer with known contents.
    void setModel(int model)
    {
        if (Win::writesndExists())
            delete &Win::writesnd();
        reset(model);
        Q__Micro::LoadQMicroPar();
        for (int b = 0; b < SoundRows; ++b)
            for (int p = 0; p < Programs; ++p) {
                Q_SND[b][p].Data = Qinitial::Initial_SND();
                // Rows from DrumRowFirst up are marked as drum maps, which the dialog will not
                // offer as targets.
                Q_SND[b][p].Type = b >= DrumRowFirst;
                // Each program is named "Bank<b> Prog<p>", so the tests can tell from its name
                // which slot a list entry or a proposal came from.
                Q_SND[b][p].SetName(QStringLiteral("Bank%1 Prog%2").arg(b).arg(p).toLatin1());
            }
        const QByteArray image = Qinitial::Initial_SND();
        for (auto& ins : Q_Declar::eQ_SND) { // a sound loaded into each edit buffer
            ins = mQ_SND{};
            ins.Data = image;
        }
        // Only the first 384 bytes of each instrument's parameters are copied from the initial
        // image.
        Par_MLT.fill(0);
        for (int i = 0; i < Instruments; ++i)
            for (int p = 0; p < 384; ++p)
                Par_SND[i][p] = quint8(image[p]);
        Par_SND[0][1] = 52; // an edit, so the written image is the edited one
        Cur_SBn = 0;
        Cur_SPr = 0;
    }
    writesnd& show()
    {
        writesnd& d = Win::writesnd();
        d.show();
        QCoreApplication::processEvents();
        return d;
    }
};

TEST_F(WriteSoundDialog, WritesTheEditedSoundToTheSynthAndTheLocalBank)
{
    // The hook supplies the name shown for the sound; the dialog shows it with its trailing spaces
    // removed. The hook is cleared after the checks so that it does not reach later tests.
    writesnd::SoundBarName = [] { return QByteArray("Bar Name        "); };
    Cur_SBn = 0;
    Cur_SPr = 4;
    writesnd& d = show();
    // Sound number 1 in the title is the one-based form of Cur_SBn 0.
    EXPECT_EQ(d.windowTitle(), "Write Sound 1 to -Q-.");
    // ModelQ offers four banks, and the current bank and program come from Cur_SBn and Cur_SPr.
    EXPECT_EQ(d.Combo2()->count(), 4);
    EXPECT_EQ(d.Combo2()->currentIndex(), 0);
    EXPECT_EQ(d.Combo1()->currentIndex(), 4);
    // Program entries start with a three-digit, one-based program number: index 4 shows as "005".
    EXPECT_EQ(d.Combo1()->itemText(4).trimmed(), "005  Bank0 Prog4");
    EXPECT_EQ(d.sper()->text(), "Bar Name");
    writesnd::SoundBarName = {};

    // Another bank keeps the program row.
    d.Combo2()->setCurrentIndex(2);
    // Changing the bank reloads the program names but keeps the selected index 4.
    EXPECT_EQ(d.Combo1()->currentIndex(), 4);
    EXPECT_EQ(d.Combo1()->itemText(0).trimmed(), "001  Bank2 Prog0");
    d.Combo1()->setCurrentIndex(99);
    // The é cannot be stored as a printable byte, so it is saved as '?' and the name is padded to
    // 16 bytes.
    d.sper()->setText(QString::fromUtf8("Pad\xC3\xA9"));
    QTest::mouseClick(d.PushButton2(), Qt::LeftButton);

    EXPECT_FALSE(d.isVisible());
    const QByteArray written = Q_SND[2][99].Data;
    EXPECT_EQ(Q_SND[2][99].Name(), "Pad?            ");
    EXPECT_EQ(quint8(written[1]), 52);
    // The written data has the edit (byte 1 = 52), and it is equal to edit buffer 0's data.
    EXPECT_EQ(written, Q_Declar::eQ_SND[0].Data);
    EXPECT_EQ(synth->soundQLayout(2, 99), written);
    ASSERT_EQ(sent.size(), 1);
    EXPECT_EQ(sent[0].mid(4, 3), bytes({0x10, 0x02, 0x63}));
    // Exactly one message of 393 bytes went to the synth for this single write.
    EXPECT_EQ(sent[0].size(), 393);

    // The program list shows the new name the next time.
    show();
    d.Combo2()->setCurrentIndex(2);
    // Reopening the dialog rebuilds the program list, so slot 99 (shown as "100") now shows the
    // stored name.
    EXPECT_EQ(d.Combo1()->itemText(99).trimmed(), "100  Pad?");
}

TEST_F(WriteSoundDialog, NamesArePaddedOrCutToSixteenPrintableBytes)
{
    const std::pair<QString, QByteArray> names[] = {
        {"Abc", "Abc             "}, {"Twenty characters!!!", "Twenty character"}, {"", "                "}};
    int program = 0;
    for (const auto& [typed, stored] : names) {
        // Each name is written to its own program slot, and the write is reported as sent.
        EXPECT_EQ(WriteSound::Write(typed, 0, program), A_____Aq::Sent::Yes);
        EXPECT_EQ(Q_SND[0][program].Name(), stored);
        // The name takes 16 bytes from offset 364 of the sound layout, the same bytes that Name()
        // returns from the local bank.
        EXPECT_EQ(synth->soundQLayout(0, program).mid(364, 16), stored);
        ++program;
    }
}

TEST_F(WriteSoundDialog, MultiModeProposesTheInstrumentsProgram)
{
    QMODE = 1;
    CUR_INS = 3;
    // In multi mode the proposal comes from the bank and program bytes of instrument 3 in Par_MLT,
    // and these are copied into Cur_SBn and Cur_SPr.
    Par_MLT[MultiRecord::bankByte(3)] = 1;
    Par_MLT[MultiRecord::programByte(3)] = 11;
    writesnd& d = show();
    EXPECT_EQ(Cur_SBn, 1);
    EXPECT_EQ(Cur_SPr, 11);
    // The title shows CUR_INS + 1.
    EXPECT_EQ(d.windowTitle(), "Write Sound 4 to -Q-.");
    EXPECT_EQ(d.sper()->text(), "Bank1 Prog11");
    EXPECT_EQ(d.Combo1()->currentIndex(), 11);

    // Typing is kept when the dialog is activated again; only showing it refills it.
    d.sper()->setText("Mine");
    // Activating the dialog again keeps the typed name; only show() fills it in again.
    QWidget other;
    other.show();
    other.activateWindow();
    d.activateWindow();
    QCoreApplication::processEvents();
    EXPECT_EQ(d.sper()->text(), "Mine");
    d.PushButton2_Action();
    EXPECT_EQ(Q_SND[1][11].Name(), "Mine            ");
    EXPECT_EQ(synth->soundQLayout(1, 11).mid(364, 4), "Mine");
}

TEST_F(WriteSoundDialog, DrumMapsAndBanksTheModelLacksAreNeverWritten)
{
    // A drum-map bank selected in sound mode, or an instrument playing a drum map: the
    // dialog closes at once.
    Cur_SBn = 4;
    // Bank 4 is a drum-map row, so the dialog hides itself. QTRY_VERIFY waits, because the hiding
    // may happen after show() returns.
    writesnd& d = show();
    QTRY_VERIFY(!d.isVisible());
    QMODE = 1;
    CUR_INS = 2;
    Par_MLT[MultiRecord::bankByte(2)] = 5;
    // An instrument whose bank byte selects a drum map gets no proposal.
    EXPECT_FALSE(WriteSound::Propose("").has_value());
    show();
    QTRY_VERIFY(!d.isVisible());

    // The microQ has three banks; its bank X is not offered and not written.
    setModel(ModelMicroQ);
    // ModelMicroQ offers three banks, so bank 3 has no entry, and the bank box starts with no
    // selection (-1).
    Cur_SBn = 3;
    Cur_SPr = 7;
    writesnd& m = show();
    EXPECT_EQ(m.Combo2()->count(), 3);
    EXPECT_EQ(m.Combo2()->currentIndex(), -1);
    // With no bank chosen, the write button leaves the dialog open and sends nothing.
    m.PushButton2_Action();
    EXPECT_TRUE(m.isVisible());
    EXPECT_EQ(WriteSound::Write("X", 3, 7), A_____Aq::Sent::Refused);
    EXPECT_TRUE(sent.isEmpty());
    m.Combo2()->setCurrentIndex(1);
    m.Combo1()->setCurrentIndex(7);
    m.PushButton2_Action();
    EXPECT_FALSE(m.isVisible());
    // After a valid bank and program are chosen, the write goes through and closes the dialog.
    EXPECT_EQ(synth->soundQLayout(1, 7), Q_SND[1][7].Data);

    // An edit buffer that holds a drum map is not written as a sound.
    Q_Declar::eQ_SND[0].Type = 1;
    sent.clear();
    // An edit buffer of type 1 (drum map) is refused, and neither the synth nor the local bank
    // changes.
    EXPECT_EQ(WriteSound::Write("X", 0, 0), A_____Aq::Sent::Refused);
    EXPECT_TRUE(sent.isEmpty());
    EXPECT_EQ(Q_SND[0][0].Name(), "Bank0 Prog0     ");

    // Nor is an edit buffer that nothing was loaded into: the dialog says so and stays.
    QStringList told;
    // The tell hook captures the user message instead of showing it; it is cleared again after the
    // write attempt.
    UserMessage::setTellHook([&told](const QString& text) { told << text; });
    // A default mQ_SND stands for an edit buffer that was never loaded.
    Q_Declar::eQ_SND[0] = mQ_SND{};
    writesnd& e = show();
    e.Combo2()->setCurrentIndex(0);
    e.Combo1()->setCurrentIndex(0);
    e.PushButton2_Action();
    UserMessage::setTellHook({});
    EXPECT_EQ(told, QStringList{Q___FIX::NoEditedSoundText});
    EXPECT_TRUE(e.isVisible());
    EXPECT_TRUE(sent.isEmpty());
    EXPECT_EQ(Q_SND[0][0].Name(), "Bank0 Prog0     ");

    // Cancel writes nothing.
    Q_Declar::eQ_SND[0].Data = Qinitial::Initial_SND();
    // A valid sound is put back into edit buffer 0, so the check that Cancel writes nothing cannot
    // be explained by a refused write.
    Q_Declar::eQ_SND[0].Type = 0;
    show();
    // PushButton1 is the cancel button; it hides the dialog without sending anything.
    QTest::mouseClick(m.PushButton1(), Qt::LeftButton);
    EXPECT_FALSE(m.isVisible());
    EXPECT_TRUE(sent.isEmpty());
}
