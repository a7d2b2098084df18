// The bank manager beside the main window, both on the application's own wiring, with the
// simulated synth on the loopback: what the synth receives, what the stores hold and what
// the windows show after the bank manager's commands, a bank receive and drags.
#include <QDesktopServices>
#include <QElapsedTimer>
#include <QLabel>
#include <QLineEdit>
#include <QMimeData>
#include <QPaintEvent>
#include <QPushButton>
#include <QTest>
#include <QTimer>
#include <QToolButton>
#include <functional>
#include <memory>

#include "app/Menu_Module.h"
#include "app/bars/mQMultiBarCon.h"
#include "app/bars/mQSoundBarCon.h"
#include "app/intr.h"
#include "banks/BankManagerModels.h"
#include "banks/Librarian.h"
#include "banks/M_Rec.h"
#include "banks/MBANK.h"
#include "banks/MesQ.h"
#include "banks/MultiBankCon.h"
#include "banks/RenWin.h"
#include "banks/SoundBankCon.h"
#include "banks/TransferDialogs.h"
#include "files/UserMessage.h"
#include "midi/A_____Aq_Transfer.h"
#include "midi/Q_Midi.h"
#include "model/Actions.h"
#include "model/Q_Declar.h"
#include "model/QLoadStr.h"
#include "model/Qinitial.h"
#include "model/RecordLayout.h"
#include "multi/Chan_Mix.h"
#include "multi/MultiEditCon.h"
#include "support/PaintSpy.h"
#include "support/SynthWindowTest.h"
#include "support/WaitFor.h"
#include "ui/NameBoxClass.h"

namespace {

using namespace Public_Properties_Module;
namespace LM = Library_Module;

QByteArray bankSoundName(int bank, int program) { return QStringLiteral("Snd %1 %2").arg(bank).arg(program).toLatin1(); }

mQ_SND namedSound(const QByteArray& name, int cat = 0)
{
    mQ_SND r;
    r.Data = QByteArray(384, '\0');
    for (int i = 0; i < 300; ++i)
        r.Data[i] = char((i * 5 + name.size()) & 0x7F);
    r.SetName(name);
    r.Cat = cat;
    return r;
}

// Collects the addresses handed to the desktop instead of opening them.
class SessionUrlCatcher : public QObject {
    Q_OBJECT
public:
    QList<QUrl> urls;
public slots:
    void open(const QUrl& url) { urls << url; }
};

class BankmanSessionTest : public SynthWindowTest {
protected:
    void SetUp() override
    {
        SynthWindowTest::SetUp();
        QLoadStr::LoadBankLetters(); // as start-up names the banks
        for (int b = 0; b < DrumRowFirst; ++b)
            for (int p = 0; p < Programs; ++p)
                Q_SND[size_t(b)][size_t(p)] = namedSound(bankSoundName(b, p), p % 32);
        LM::LIB_LOADED = true; // the library below stands for the stored one
        LM::InitCat();
        for (int i = 0; i < 5; ++i)
            LM::LIB_PATCH[2][i] = namedSound(QStringLiteral("Lib 2 %1").arg(i).toLatin1(), 2);
        LM::LIB_SIZE[2] = 5;
        UserMessage::setTellHook([this](const QString& text) { told << text; });
        openSession();
        synthAnswers = true;
        showMain();
        Menu_Module::EditorAction(Actions::SoundBankScreen);
        clearSent();
    }
    void TearDown() override
    {
        answerer_.reset();
        if (MBANK* w = BankManager::Existing()) {
            w->close();
            QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        }
        TransferDialogs::Reset();
        UserMessage::setTellHook({});
        LM::LIB_LOADED = false;
        SynthWindowTest::TearDown();
    }

    SoundBankCon& soundBank() { return *qobject_cast<SoundBankCon*>(Win::QMain().SoundBank()); }
    mQSoundBarCon& soundBar() { return *qobject_cast<mQSoundBarCon*>(Win::QMain().mQSoundBar()); }

    // A click on a program of the main window's bank grid.
    void pickInMainWindow(int bank, int program)
    {
        BCGridVoice* grid = soundBank().PrGrid(bank);
        grid->TopIndex(program);
        const int y = 15 + (program - grid->IndexTop) * grid->RowHeight + grid->RowHeight / 2;
        QTest::mouseClick(grid, Qt::LeftButton, Qt::NoModifier, QPoint(60, y));
        clearSent();
    }

    MBANK& openBankManager()
    {
        Menu_Module::EditorAction(Actions::BankManager);
        MBANK* w = BankManager::Existing();
        EXPECT_NE(w, nullptr);
        QCoreApplication::processEvents();
        return *w;
    }
    static void clickRow(PanelList* list, int row, Qt::KeyboardModifiers mods = Qt::NoModifier)
    {
        list->scrollTo(list->model()->index(row, 0));
        QTest::mouseClick(list->viewport(), Qt::LeftButton, mods, list->visualRect(list->model()->index(row, 1)).center());
    }
    static void drop(QWidget* target, QMimeData* mime)
    {
        const QPoint at = target->rect().center();
        QDragEnterEvent enter(at, Qt::CopyAction, mime, Qt::LeftButton, Qt::NoModifier);
        QApplication::sendEvent(target, &enter);
        QDropEvent ev(QPointF(at), Qt::CopyAction, mime, Qt::LeftButton, Qt::NoModifier);
        QApplication::sendEvent(target, &ev);
    }
    // Answers every question box that comes up with the button of `answer` (0 Cancel,
    // 1 OK, 2 NO), counting them.
    void answerQuestions(int answer)
    {
        asked = 0;
        answerer_ = std::make_unique<QTimer>();
        answerer_->setInterval(5);
        QObject::connect(answerer_.get(), &QTimer::timeout, [this, answer] {
            if (auto* box = qobject_cast<MesQ*>(QApplication::activeModalWidget())) {
                ++asked;
                box->cmdOK(answer)->click();
            }
        });
        answerer_->start();
    }
    QString mainCell(int bank, int program) { return soundBank().PrGrid(bank)->Cell.at(program, 2); }
    QByteArray nativeWrite(int bank, int program, const QByteArray& image) const
    {
        return QByteArray::fromHex("F03E") + char(Q_Synth) + char(Dev_Num) + char(0x10) + char(bank) + char(program)
            + synth.toNative(image) + QByteArray::fromHex("00F7");
    }

    QStringList told;
    int asked = 0;

private:
    std::unique_ptr<QTimer> answerer_;
};

// A bank receive, started by the bank manager's own Receive or by the main window's,
// repaints the rows of the bank manager's list it changed: the list names the received
// sounds, which its drags and auditions already use.
TEST_F(BankmanSessionTest, BankManagerListShowsTheReceivedBank)
{
    MBANK& w = openBankManager();
    PanelList* list = w.PrGrid();
    const std::pair<const char*, std::function<void()>> routes[] = {
        {"bank manager's Receive", [&w] { w.PushBB(3)->click(); }},
        {"main window's receive", [] { Menu_Module::EditorAction(140); }},
    };
    for (const auto& [route, receive] : routes) {
        SCOPED_TRACE(route);
        for (int p = 0; p < Programs; ++p)
            Q_SND[0][size_t(p)] = namedSound(bankSoundName(0, p));
        w.BankNo_Action(0); // the list shows bank A as it was
        list->scrollToTop();
        QCoreApplication::processEvents();
        ASSERT_EQ(list->model()->index(2, 1).data().toString().trimmed(), QString::fromLatin1(bankSoundName(0, 2)));

        PaintSpy spy;
        list->viewport()->installEventFilter(&spy);
        receive();
        M_Rec* dialog = Win::M_RecOpen();
        ASSERT_NE(dialog, nullptr);
        dialog->HScroll1()->setValue(0);
        QTest::mouseClick(dialog->PushButton1(), Qt::LeftButton);
        ASSERT_TRUE(waitFor([] { return !Win::M_RecOpen(); }));
        QCoreApplication::processEvents();
        list->viewport()->removeEventFilter(&spy);

        ASSERT_EQ(Q_SND[0][2].Data, synth.soundQLayout(0, 2)); // the bank did arrive
        for (int row = 0; row < 3; ++row) {
            const QModelIndex cell = list->model()->index(row, 1);
            EXPECT_EQ(cell.data().toString(), QString::fromLatin1(Q_SND[0][size_t(row)].Name())) << row;
            EXPECT_NE(Q_SND[0][size_t(row)].Name().trimmed(), bankSoundName(0, row)) << row;
            EXPECT_TRUE(spy.painted.contains(list->visualRect(cell))) << "row " << row << " still shows the old name";
        }
    }
}

// After a bank arrives, the current program is still the one the user picked: the grid
// highlight, the sound bar and Edit > Paste Sound all mean that program.
TEST_F(BankmanSessionTest, BankReceiveLeavesTheUsersPickCurrent)
{
    pickInMainWindow(0, 4);
    ASSERT_EQ(soundBar().CurSndN()->text(), "A005");

    Menu_Module::EditorAction(141); // receive bank B
    M_Rec* dialog = Win::M_RecOpen();
    ASSERT_NE(dialog, nullptr);
    dialog->HScroll1()->setValue(0);
    QTest::mouseClick(dialog->PushButton1(), Qt::LeftButton);
    ASSERT_TRUE(waitFor([] { return !Win::M_RecOpen(); }));
    ASSERT_EQ(Q_SND[1][99].Data, synth.soundQLayout(1, 99)); // the bank did arrive

    EXPECT_EQ(std::pair(Cur_SBn, Cur_SPr), std::pair(0, 4));
    EXPECT_EQ(soundBank().PrGrid(0)->Row, 4);
    EXPECT_EQ(soundBar().CurSndN()->text(), "A005");

    const QByteArray received99 = Q_SND[1][99].Data;
    LM::COPY_PATCH[0] = namedSound("Pasted");
    LM::COPY_PATCH_COUNT = 1;
    clearSent();
    Win::QMain().item(QStringLiteral("EditPasteSound"))->trigger();
    EXPECT_EQ(sentRaw(), std::vector<QByteArray>{nativeWrite(0, 4, LM::COPY_PATCH[0].Data)});
    EXPECT_EQ(Q_SND[0][4].Name().trimmed(), "Pasted");
    EXPECT_EQ(Q_SND[1][99].Data, received99);
    EXPECT_EQ(mainCell(0, 4).trimmed(), "Pasted");
}

// A bank dump the synth sends on its own (not answering a receive) makes its program the
// current one: the grid highlight moves with the sound bar, so Edit > Paste Sound writes to
// the highlighted program. A multi dump moves the multi grid's highlight and the multi bar.
TEST_F(BankmanSessionTest, ADumpFromTheSynthMovesTheHighlightWithTheCurrentProgram)
{
    pickInMainWindow(0, 4);
    ASSERT_EQ(soundBank().PrGrid(0)->Row, 4);

    MidiPort::Loopback::Deliver(session->synth, synth.soundDump(1, 9));
    ASSERT_TRUE(session->settle());
    QCoreApplication::processEvents();
    EXPECT_EQ(std::pair(Cur_SBn, Cur_SPr), std::pair(1, 9));
    EXPECT_EQ(soundBank().PrGrid(1)->Row, 9);
    EXPECT_EQ(soundBank().PrGrid(0)->Row, -1);
    EXPECT_EQ(soundBar().CurSndN()->text(), "B010");
    EXPECT_EQ(soundBar().CurSndT()->Text(), QString::fromLatin1(Q_SND[1][9].Name()));

    LM::COPY_PATCH[0] = namedSound("Pasted");
    LM::COPY_PATCH_COUNT = 1;
    clearSent();
    Win::QMain().item(QStringLiteral("EditPasteSound"))->trigger();
    EXPECT_EQ(sentRaw(), std::vector<QByteArray>{nativeWrite(1, 9, LM::COPY_PATCH[0].Data)});
    EXPECT_EQ(mainCell(1, 9).trimmed(), "Pasted");
    EXPECT_EQ(Q_SND[0][4].Name(), bankSoundName(0, 4).leftJustified(16));

    // A drum map dump: the drum grid takes the highlight from the sound grid.
    MidiPort::Loopback::Deliver(session->synth, synth.drumDump(0, 2));
    ASSERT_TRUE(session->settle());
    EXPECT_EQ(std::pair(Cur_SBn, Cur_SPr), std::pair(DrumRowFirst, 2));
    EXPECT_EQ(soundBank().PrGrid(DrumRowFirst)->Row, 2);
    EXPECT_EQ(soundBank().PrGrid(1)->Row, -1);
    EXPECT_EQ(soundBar().CurSndN()->text(), "D003");

    auto* multis = qobject_cast<MultiBankCon*>(Win::QMain().MultiBank());
    ASSERT_NE(multis, nullptr);
    multis->MlGrid(0)->Row = 3;
    MidiPort::Loopback::Deliver(session->synth, synth.multiDump(1, 41));
    ASSERT_TRUE(session->settle());
    EXPECT_EQ(std::pair(Cur_MBn, Cur_MPr), std::pair(1, 41));
    EXPECT_EQ(multis->MlGrid(1)->Row, 41);
    EXPECT_EQ(multis->MlGrid(0)->Row, -1);
    auto* multiBar = qobject_cast<mQMultiBarCon*>(Win::QMain().mQMultiBar());
    ASSERT_NE(multiBar, nullptr);
    EXPECT_EQ(multiBar->CurMltN()->text(), "042  ");
}

// A write into the synth's memory names the written sound in the sound bar only when the
// bar shows that program: the bar never pairs one program's number with another's name.
TEST_F(BankmanSessionTest, AWriteNamesTheSoundBarOnlyForTheProgramItShows)
{
    pickInMainWindow(0, 4);
    const QString shown = soundBar().CurSndT()->Text();
    ASSERT_EQ(shown, QString::fromLatin1(Q_SND[0][4].Name()));

    struct Case {
        const char* name;
        std::function<void(const mQ_SND&)> write;
        bool named; // the bar takes the written name
    };
    auto drum = [](const QByteArray& name) {
        mQ_SND r = namedSound(name);
        r.Type = 1;
        return r;
    };
    const Case cases[] = {
        {"another program of the bank", [](const mQ_SND& r) { A_____Aq::Send_Wrt_Snd(r, 0, 9, true); }, false},
        {"the same number in another bank", [](const mQ_SND& r) { A_____Aq::Send_Wrt_Snd(r, 1, 4, true); }, false},
        {"a drum map", [&](const mQ_SND& r) { A_____Aq::Send_Wrt_Drm(drum(r.Name()), 0, 4, true); }, false},
        {"the program the bar shows", [](const mQ_SND& r) { A_____Aq::Send_Wrt_Snd(r, 0, 4, true); }, true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        soundBar().CurSndT()->setText(shown);
        c.write(namedSound("Written"));
        EXPECT_EQ(soundBar().CurSndN()->text(), "A005");
        EXPECT_EQ(soundBar().CurSndT()->Text().trimmed(), c.named ? "Written" : shown.trimmed());
    }
}

// In multi mode a bank manager write of a program an instrument plays renames that
// instrument's row and its mixer label; an instrument playing another program keeps its own.
TEST_F(BankmanSessionTest, BankManagerRenameShowsOnTheMultiInstrumentsPlayingTheProgram)
{
    QMODE = 1;
    Menu_Module::Switch_Edit_Screen(126);
    QCoreApplication::processEvents();
    auto* panel = qobject_cast<MultiEditCon*>(Win::QMain().MultiEdit());
    ASSERT_NE(panel, nullptr);
    for (int i : {0, 3}) {
        Par_MLT[MultiRecord::bankByte(i)] = 0;
        Par_MLT[MultiRecord::programByte(i)] = i == 0 ? 4 : 5;
        panel->SetRowCaption(i, Q_Midi::SoundFormat(0, i == 0 ? 4 : 5));
    }
    Menu_Module::EditorAction(50); // the mixer
    QCoreApplication::processEvents();
    ASSERT_EQ(Ch_Mix_W, 1);
    const QString other = panel->Inst(3)->Caption;

    MBANK& w = openBankManager();
    clickRow(w.PrGrid(), 4);
    answerQuestions(1);
    w.runMenu("mnuRen");
    RenWin* dialog = Win::RenWinOpen();
    ASSERT_NE(dialog, nullptr);
    dialog->RenName()->setText("Renamed");
    QTest::mouseClick(dialog->PushOK(), Qt::LeftButton);
    ASSERT_EQ(Q_SND[0][4].Name().trimmed(), "Renamed");

    EXPECT_TRUE(panel->Inst(0)->Caption.startsWith(QStringLiteral("A005  Renamed"))) << panel->Inst(0)->Caption.toStdString();
    EXPECT_EQ(Win::Chan_Mix().Ch_Mixer()->ParA(0)->text(), QStringLiteral(" ") + panel->Inst(0)->Caption);
    EXPECT_EQ(panel->Inst(3)->Caption, other);
}

// Every bank manager command that stores into the shown bank leaves the main window's grid,
// and the sound bar when it names the program, showing what the bank now holds.
TEST_F(BankmanSessionTest, BankManagerWritesShowInTheMainWindow)
{
    pickInMainWindow(0, 4);
    MBANK& w = openBankManager();
    QTest::mouseClick(w.CatN(2), Qt::LeftButton);

    struct Case {
        const char* name;
        int program;    // the row picked in the bank manager, first written
        int answer;     // the answer to a question, if one comes
        std::function<void()> act;
        int changed;    // programs written from `program` on
    };
    const Case cases[] = {
        {"rename", 4, 1, [&] {
             w.runMenu("mnuRen");
             RenWin* dialog = Win::RenWinOpen();
             ASSERT_NE(dialog, nullptr);
             dialog->RenName()->setText("Renamed");
             QTest::mouseClick(dialog->PushOK(), Qt::LeftButton);
         }, 1},
        {"initialize", 4, 1, [&] { w.runMenu("mnuIni"); }, 1},
        {"initialize another program", 7, 1, [&] { w.runMenu("mnuIni"); }, 1},
        {"bank paste, NO", 4, 2, [&] {
             LM::COPY_PATCH[0] = namedSound("Clip One");
             LM::COPY_PATCH[1] = namedSound("Clip Two");
             LM::COPY_PATCH_COUNT = 2;
             w.runMenu("mnuPaste");
         }, 2},
        {"left arrow, NO", 4, 2, [&] {
             clickRow(w.LbGrid(), 1);
             QTest::mouseClick(w.SSCommand1(1), Qt::LeftButton);
         }, 1},
        {"drop on the bank list, NO", 4, 2, [&] {
             clickRow(w.LbGrid(), 3);
             ASSERT_TRUE(LM::DragFromLibrary(3));
             const std::unique_ptr<QMimeData> mime(panelMimeData(LM::PayloadLibrary));
             drop(w.PrGrid()->viewport(), mime.get());
         }, 1},
        {"new bank, NO", 0, 2, [&] { w.runMenu("BankNewBank"); }, Programs},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        for (int p = 0; p < Programs; ++p)
            Q_SND[0][size_t(p)] = namedSound(bankSoundName(0, p));
        soundBank().BankLoad(0);
        soundBar().CurSndT()->setText(QString::fromLatin1(Q_SND[0][4].Name()));
        clickRow(w.PrGrid(), c.program);
        answerQuestions(c.answer);
        c.act();
        for (int p = c.program; p < c.program + c.changed; ++p) {
            ASSERT_NE(Q_SND[0][size_t(p)].Name(), bankSoundName(0, p).leftJustified(16)) << p; // written
            EXPECT_EQ(mainCell(0, p), QString::fromLatin1(Q_SND[0][size_t(p)].Name())) << p;
        }
        // The bar names A005 throughout and shows its name as the bank holds it.
        EXPECT_EQ(soundBar().CurSndN()->text(), "A005");
        EXPECT_EQ(soundBar().CurSndT()->Text(), QString::fromLatin1(Q_SND[0][4].Name()));
    }
}

// With no MIDI output the bank manager's writes keep the program in the bank and the main
// status line says the synth did not get it.
TEST_F(BankmanSessionTest, BankManagerWritesWithoutOutputSayTheSynthDidNotGetThem)
{
    MBANK& w = openBankManager();
    QTest::mouseClick(w.CatN(2), Qt::LeftButton);
    closeOutput();
    const std::pair<const char*, std::function<void()>> cases[] = {
        {"rename", [&] {
             w.runMenu("mnuRen");
             RenWin* dialog = Win::RenWinOpen();
             ASSERT_NE(dialog, nullptr);
             dialog->RenName()->setText("Renamed");
             QTest::mouseClick(dialog->PushOK(), Qt::LeftButton);
         }},
        {"initialize", [&] { w.runMenu("mnuIni"); }},
        {"drop on the bank list, OK", [&] {
             clickRow(w.LbGrid(), 3);
             ASSERT_TRUE(LM::DragFromLibrary(3));
             const std::unique_ptr<QMimeData> mime(panelMimeData(LM::PayloadLibrary));
             drop(w.PrGrid()->viewport(), mime.get());
         }},
    };
    for (const auto& [name, act] : cases) {
        SCOPED_TRACE(name);
        Q_SND[0][4] = namedSound(bankSoundName(0, 4));
        Win::QMain().StatA()->clear();
        clickRow(w.PrGrid(), 4);
        answerQuestions(1);
        clearSent();
        act();
        EXPECT_NE(Q_SND[0][4].Name(), bankSoundName(0, 4).leftJustified(16)); // kept in the bank
        EXPECT_TRUE(sent().empty());
        EXPECT_EQ(Win::QMain().StatA()->text(), "Not sent: no MIDI output (the synth did not get A005)");
    }
}

// A pick the user cannot see is no pick: after the bank list is filled again, Initialize and
// a drop on the bank list leave the bank and the synth alone until a row is picked.
TEST_F(BankmanSessionTest, BankManagerActsOnAVisiblePickOnly)
{
    MBANK* w = &openBankManager();
    clickRow(w->PrGrid(), 6);
    w->close();
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    w = &openBankManager();
    ASSERT_TRUE(w->PrGrid()->selectedNumbers().isEmpty());
    QTest::mouseClick(w->CatN(2), Qt::LeftButton);
    clearSent();

    answerQuestions(1);
    const QByteArray before6 = Q_SND[0][6].Data;
    w->runMenu("mnuIni");
    clickRow(w->LbGrid(), 0);
    clickRow(w->LbGrid(), 2, Qt::ControlModifier);
    ASSERT_TRUE(LM::DragFromLibrary(0));
    const std::unique_ptr<QMimeData> mime(panelMimeData(LM::PayloadLibrary));
    clearSent();
    drop(w->PrGrid()->viewport(), mime.get());
    EXPECT_EQ(asked, 0);
    EXPECT_EQ(Q_SND[0][6].Data, before6);
    EXPECT_EQ(Q_SND[0][0].Name(), bankSoundName(0, 0).leftJustified(16));
    EXPECT_TRUE(sent().empty());

    // A row picked and then unpicked is no pick either.
    clickRow(w->PrGrid(), 9);
    clickRow(w->PrGrid(), 9, Qt::ControlModifier);
    ASSERT_TRUE(w->PrGrid()->selectedNumbers().isEmpty());
    clearSent();
    w->runMenu("mnuIni");
    EXPECT_TRUE(sent().empty());

    // A visible pick is initialized in the bank and in the synth.
    clickRow(w->PrGrid(), 6);
    clearSent();
    w->runMenu("mnuIni");
    EXPECT_EQ(Q_SND[0][6].Data, Qinitial::Initial_SND());
    EXPECT_EQ(sentRaw(), std::vector<QByteArray>{nativeWrite(0, 6, Qinitial::Initial_SND())});
}

// Drag data of our type from another process is refused, and a drag that has ended leaves
// nothing in the drag buffer for a later drop to store.
TEST_F(BankmanSessionTest, DropsComeOnlyFromThisProcessAndOnlyDuringTheirDrag)
{
    MBANK& w = openBankManager();
    QTest::mouseClick(w.CatN(2), Qt::LeftButton);
    clickRow(w.PrGrid(), 4);
    clickRow(w.PrGrid(), 6, Qt::ControlModifier);
    clickRow(w.LbGrid(), 1);

    // Another process's drag: the payload alone, or with another process's mark, while
    // this process's buffer holds two bank sounds.
    ASSERT_TRUE(LM::DragFromBank({4, 6}));
    const QByteArray before4 = Q_SND[0][4].Data;
    answerQuestions(1);
    for (const QByteArray& mark : {QByteArray(), QByteArray("{another process}")}) {
        SCOPED_TRACE(mark.toStdString());
        auto foreign = [&mark](const QString& payload) {
            auto mime = std::make_unique<QMimeData>();
            mime->setData(PanelMimeType, payload.toUtf8());
            if (!mark.isEmpty())
                mime->setData(PanelOriginType, mark);
            return mime;
        };
        drop(w.CatN(9), foreign(LM::PayloadBank).get());
        drop(w.LbGrid()->viewport(), foreign(LM::PayloadBank).get());
        drop(w.PrGrid()->viewport(), foreign(LM::PayloadLibrary).get());
    }
    EXPECT_EQ(Q_SND[0][4].Data, before4);
    EXPECT_EQ(LM::LIB_SIZE[9], 0);
    EXPECT_EQ(LM::LIB_SIZE[2], 5);
    EXPECT_EQ(asked, 0);
    EXPECT_EQ(w.CatNu(9)->text(), "-");

    // The same drop from this process's own list is taken.
    const std::unique_ptr<QMimeData> own(panelMimeData(LM::PayloadBank));
    drop(w.CatN(9), own.get());
    EXPECT_EQ(LM::LIB_SIZE[9], 2);

    // A real drag of the selected bank rows (this platform ends it at once, undropped):
    // once it is over, its sounds are gone from the buffer.
    ASSERT_TRUE(LM::DragFromBank({1, 2, 3}));
    QWidget* vp = w.PrGrid()->viewport();
    const QPoint from = w.PrGrid()->visualRect(w.PrGrid()->model()->index(4, 1)).center();
    QMouseEvent press(QEvent::MouseButtonPress, from, vp->mapToGlobal(from), Qt::LeftButton, Qt::LeftButton, Qt::NoModifier);
    QApplication::sendEvent(vp, &press);
    for (const QPoint step : {QPoint(2, 0), QPoint(40, 0)}) {
        QMouseEvent move(QEvent::MouseMove, from + step, vp->mapToGlobal(from + step), Qt::NoButton, Qt::LeftButton,
                         Qt::NoModifier);
        QApplication::sendEvent(vp, &move);
    }
    EXPECT_EQ(LM::DRAG_PATCH_COUNT, 0);
    drop(w.CatN(9), own.get());
    EXPECT_EQ(LM::LIB_SIZE[9], 2);
    EXPECT_EQ(LM::LIB_SIZE[2], 5);
}

// Return presses "Edit" (the window's default button) but not while a category name is
// typed; Help reaches the main window's About and help page; a copy of nothing offers no
// paste.
TEST_F(BankmanSessionTest, KeysHelpAndCopyOfNothing)
{
    MBANK& w = openBankManager();
    QTest::mouseClick(w.CatN(2), Qt::LeftButton);
    EXPECT_TRUE(w.PushButton1()->isDefault());

    // Copy with nothing selected in either list enables neither paste.
    w.runMenu("mnuLCopy");
    w.runMenu("mnuCopy");
    EXPECT_FALSE(w.menuItem("mnuPaste")->isEnabled());
    EXPECT_FALSE(w.menuItem("mnuLPaste")->isEnabled());
    EXPECT_EQ(LM::COPY_PATCH_COUNT, 0);

    // Return while a category name is typed ends the name only.
    clickRow(w.LbGrid(), 3);
    w.runMenu("mnuRenCat");
    QTest::keyClicks(w.EditCat(), "x");
    clearSent();
    QTest::keyClick(w.EditCat(), Qt::Key_Return);
    EXPECT_FALSE(w.EditCat()->isVisible());
    EXPECT_TRUE(w.isVisible());
    EXPECT_TRUE(sent().empty());

    // Return in the library list with a row selected: the sound goes to the editor and the
    // synth's edit buffer, the window hides.
    clickRow(w.LbGrid(), 3);
    clearSent();
    QTest::keyClick(w.LbGrid(), Qt::Key_Return);
    EXPECT_FALSE(w.isVisible());
    session->settle();
    EXPECT_EQ(synth.soundEdit(0), synth.toNative(LM::LIB_PATCH[2][3].Data));

    // With a library row selected, copy offers both pastes.
    MBANK& again = openBankManager();
    again.runMenu("mnuLCopy");
    EXPECT_EQ(LM::COPY_PATCH_COUNT, 1);
    EXPECT_TRUE(again.menuItem("mnuPaste")->isEnabled());
    EXPECT_TRUE(again.menuItem("mnuLPaste")->isEnabled());

    // Help: the main window's About window (start-up is over) and help page.
    Q_Declar::AboutScreen = true;
    ASSERT_TRUE(again.menuItem("FileAbout")->isEnabled());
    ASSERT_TRUE(again.menuItem("HelpOnLine")->isEnabled());
    again.menuItem("FileAbout")->trigger();
    ASSERT_TRUE(Win::intrExists());
    EXPECT_TRUE(Win::intr().AboutS());
    SessionUrlCatcher catcher;
    QDesktopServices::setUrlHandler(QStringLiteral("file"), &catcher, "open");
    again.menuItem("HelpOnLine")->trigger();
    QDesktopServices::unsetUrlHandler(QStringLiteral("file"));
    ASSERT_EQ(catcher.urls.size(), 1);
    EXPECT_TRUE(catcher.urls[0].toLocalFile().endsWith(QStringLiteral("/README.md")));
}

} // namespace

#include "session_test.moc"
