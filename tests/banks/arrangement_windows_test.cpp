// The multi arrangement windows against the simulated synth on the loopback: a file loaded
// into the Load Multi window and written or sent, the Write Arrangement window, the
// destination pickers, and the Save window with received buffers.
#include "TransfersFixture.h"

#include <QCheckBox>
#include <QComboBox>
#include <QEnterEvent>
#include <QLineEdit>
#include <QTemporaryDir>

#include "banks/Librarian.h"
#include "files/ArrangementFile.h"
#include "model/Actions.h"
#include "files/ZAV_FileM_Module.h"
#include "model/Q_Declar.h"
#include "multi/ArrangeWindow.h"
#include "multi/SaveMlt.h"

using namespace bankstest;

namespace {

// Index of the multi line's tick box in Cbox(), one past the sixteen instrument rows 0 to 15 that
// the tests walk through.
constexpr int MultiTick = 16;

// Returns a copy of image whose 16 bytes at at are replaced by name padded with spaces. The tests
// put sound names at 364, drum-map names at 368 and multi names at 16, so named(img, "Pad/Lead",
// 16) fills bytes 16 to 31 with "Pad/Lead" and eight spaces.
QByteArray named(QByteArray image, const QByteArray& name, int at = 364)
{
    image.replace(at, 16, name.leftJustified(16, ' '));
    return image;
}

// The first bytes of each message: header, id, location, program ("11 00 07").
QStringList heads(const QList<QByteArray>& messages)
{
    // Skips the first four bytes of each message and spells the next three as spaced hex. A
    // message whose bytes 4 to 6 are 11, 00 and 07 yields "11 00 07"; the tests compare only this
    // part of what reached the synth.
    QStringList out;
    for (const QByteArray& m : messages)
        out << QString::fromLatin1(m.mid(4, 3).toHex(' '));
    return out;
}

// Runs every test once per model, GetParam() being ModelQ or ModelMicroQ, against the loopback
// synth that TransfersTest provides.
class ArrangeTest : public TransfersTest, public ::testing::WithParamInterface<int> {
protected:
    void SetUp() override
    {
        TransfersTest::SetUp();
        // A model other than ModelQ is started here, before window() is called for the main
        // window.
        if (GetParam() != ModelQ)
            start(GetParam());
        window();
        // Both the editor (QMODE) and the simulated synth are put in multi mode; the Write
        // Arrangement test shows that window refuses to open with QMODE 0.
        QMODE = 1;
        synth->setMode(1);
        // The multi compiled into every file load() writes. Its bank and program bytes are zeroed
        // for each instrument, so the rows alone decide where sounds go.
        multi = named(patternedImage(1), "Loaded Multi", 16);
        // The file's multi plays A001 on every instrument; rows point it elsewhere.
        for (int i = 0; i < Instruments; ++i)
            multi[MultiRecord::bankByte(i)] = multi[MultiRecord::programByte(i)] = 0;
        // With both lists empty, Ask records each question and answers Cancel until a test queues
        // answers.
        answers.clear();
        questions.clear();
    }
    void TearDown() override
    {
        // Some tests install dialog lambdas that capture locals by reference, so the hook is
        // cleared before those locals are gone.
        ZAV_FileM_Module::setDialogHook({});
        TransfersTest::TearDown();
    }

    // True for the microQ run, which the picker assertions show has no bank X, a single drum bank
    // and a single multi bank.
    bool micro() const { return GetParam() == ModelMicroQ; }

    // Writes an arrangement file and loads it through action 200.
    Loadmlt& load(const std::vector<std::tuple<int, int, int>>& rows, int multiProgram = 7)
    {
        // Each tuple is (row, bank, program). Banks 0 to 3 are sound banks and 4 and up are
        // drum-map banks, so the name goes at 368 for those. Rows not listed keep a
        // default-constructed Sound.
        std::array<ArrangementFile::Sound, 16> sounds;
        for (const auto& row : rows) {
            const int i = std::get<0>(row), bank = std::get<1>(row);
            sounds[size_t(i)] = {named(patternedImage(unsigned(100 + i), micro() && bank < 4), "File " + QByteArray::number(i), bank >= 4 ? 368 : 364),
                                 bank, std::get<2>(row)};
        }
        const QString path = dir.filePath("arr._qm");
        QFile f(path);
        EXPECT_TRUE(f.open(QIODevice::WriteOnly));
        // The file is one zero byte followed by the compiled arrangement, the same shape the Save
        // test expects on disk, with patternedImage(9) passed as the drum image.
        f.write(QByteArray(1, '\0') + ArrangementFile::CompileMlt(multiProgram, multi, sounds, patternedImage(9)));
        f.close();
        // The file dialog is answered with this path, so the Load Multi Arrangement action opens
        // the file without user input.
        ZAV_FileM_Module::setDialogHook([path](const ZAV_FileM_Module::DialogRequest&) { return std::optional(path); });
        Menu_Module::EditorAction(Actions::LoadMultiArrangement);
        Loadmlt* w = Win::LoadmltOpen();
        EXPECT_NE(w, nullptr);
        // Questions from the window go here: the text is logged and the queued answers are handed
        // out front first, Cancel once the queue runs dry.
        w->Ask = [this](const QString& text) {
            questions << text;
            return answers.isEmpty() ? int(Library_Module::Cancel) : answers.takeFirst();
        };
        // Whatever reached the synth while loading is drained here, so the test's next received()
        // sees only the window's own sends.
        received();
        return *w;
    }

    // setCurrentIndex alone does not emit activated, which Qt reserves for user picks, so the
    // signal is emitted by hand to run the window's handler.
    static void choose(QComboBox* c, int row)
    {
        c->setCurrentIndex(row);
        emit c->activated(row);
    }

    // Holds the files written by load() and the Save tests; QTemporaryDir removes it with the
    // fixture.
    QTemporaryDir dir;
    QByteArray multi;
    // Answers handed out by Ask, front first; questions holds every text Ask was given.
    QList<int> answers;
    QStringList questions;
};

TEST_P(ArrangeTest, LoadedFileWritesTheMultiFirstThenTheTickedRowsInOrder)
{
    // Rows 6 and 7 have no place on the synth, since bank 9 does not exist and program 150 lies
    // past a bank's 100, so they stay unticked and disabled. Row 3, bank 4, is a drum map shown as
    // bank D.
    Loadmlt& w = load({{0, 0, 4}, {2, 2, 11}, {3, 4, 1}, {5, 1, 0}, {6, 9, 0}, {7, 0, 150}});
    const QPointer<Loadmlt> open(&w);
    EXPECT_EQ(w.windowTitle(), "Load Multi");
    // Combo1 starts on the multi program stored in the file, load()'s default of 7.
    EXPECT_EQ(w.Combo1()->currentIndex(), 7);
    EXPECT_EQ(w.sper()->text(), "Loaded Multi    ");
    EXPECT_TRUE(w.Cbox(MultiTick)->isChecked() && w.Cbox(MultiTick)->isEnabled());
    for (int r = 0; r < 16; ++r) {
        const bool held = r == 0 || r == 2 || r == 3 || r == 5; // 6 and 7 have no place
        EXPECT_EQ(w.Cbox(r)->isChecked(), held) << r;
        EXPECT_EQ(w.Cbox(r)->isEnabled(), held) << r;
    }
    EXPECT_EQ(w.SBank(3)->text(), "D");
    EXPECT_TRUE(w.SName(2)->text().startsWith("C012  ")) << w.SName(2)->text().toStdString();
    EXPECT_EQ(w.sperS(3)->text(), "File 3          ");
    screenshot(w, micro() ? "load_multi_microq" : "load_multi");

    // Renaming row 0 changes the name written to A005; unticking row 5 keeps B001 out of the
    // write.
    w.sperS(0)->setText("New Pad");
    w.Cbox(5)->setChecked(false);
    QTest::mouseClick(w.PushButton2(), Qt::LeftButton);

    const QList<QByteArray> sent = received();
    // The multi goes first to program 8 of the first multi bank ("11 00 07"), then the ticked rows
    // in row order: A005, C012 (0x0b is 11) and row 3's drum map D002. Row 5 is absent.
    EXPECT_EQ(heads(sent), QStringList({"11 00 07", "10 00 04", "10 02 0b", "12 00 01", "12 00 01"}));
    const QByteArray written = Q_MLT[0][7].Data;
    EXPECT_EQ(written.mid(16, 16), "Loaded Multi    ");
    // Bytes 32 and 33 are the first instrument's bank and program, now 00 04 for A005; the other
    // instruments' pairs are found through MultiRecord::bankByte.
    EXPECT_EQ(written.mid(32, 2), QByteArray::fromHex("0004"));
    EXPECT_EQ(written.mid(MultiRecord::bankByte(3), 2), QByteArray::fromHex("0401"));
    EXPECT_EQ(written.mid(MultiRecord::bankByte(5), 2), QByteArray::fromHex("0000")); // unticked: as the file had it
    EXPECT_EQ(synth->multi(0, 7), written);
    EXPECT_EQ(Q_SND[0][4].Name(), "New Pad         ");
    EXPECT_EQ(synth->soundQLayout(0, 4), Q_SND[0][4].Data);
    EXPECT_EQ(synth->drum(0, 1), Q_SND[4][1].Data);
    EXPECT_EQ(Q_SND[4][1].Name(), "File 3          ");
    EXPECT_EQ(multiBank().MlGrid(0)->Cell.at(7, 2).trimmed(), "Loaded Multi");
    // After a successful write the window no longer shows; the QPointer also covers it having been
    // deleted.
    EXPECT_TRUE(!open || !open->isVisible());
}

TEST_P(ArrangeTest, EachLoadStartsEmptyAndAFileWithoutAnArrangementIsTold)
{
    // The first load ticks rows 0 and 2; the second load must not keep those ticks.
    Loadmlt& w = load({{0, 0, 4}, {2, 2, 11}});
    const QString path = dir.filePath("second._qm");
    auto loadBytes = [&](const QByteArray& bytes) {
        QFile f(path);
        ASSERT_TRUE(f.open(QIODevice::WriteOnly));
        f.write(bytes);
        f.close();
        Arrange::LoadFile(path);
    };
    const QByteArray sound1 = named(patternedImage(7, micro()), "Second");
    // This file holds one sound in its arrangement frame and no multi, so afterwards only row 1 is
    // ticked and the multi line is unticked and disabled.
    loadBytes(QByteArray(1, '\0') + "<Q Multi Arrang 0003<Q Sound      011011" + sound1 + ">Q Sound      011011>Q Multi Arrang 0003");
    EXPECT_EQ(Win::LoadmltOpen(), &w);
    EXPECT_FALSE(w.Cbox(MultiTick)->isChecked() || w.Cbox(MultiTick)->isEnabled());
    EXPECT_FALSE(w.TO_W_MLT().isValid());
    for (int r = 0; r < 16; ++r)
        EXPECT_EQ(w.Cbox(r)->isChecked(), r == 1) << r;
    EXPECT_EQ(w.SBank(0)->text(), "");
    EXPECT_EQ(w.sperS(1)->text(), "Second          ");

    // A file without the frame is refused with a message naming it, and the window keeps what the
    // previous load put there.
    loadBytes("no arrangement here");
    EXPECT_EQ(told, QStringList({"\"second._qm\" holds no multi arrangement."}));
    EXPECT_TRUE(w.Cbox(1)->isChecked());
}

TEST_P(ArrangeTest, SendToBuffersSendsTheMultiThenEachTickedRowToItsInstrument)
{
    Loadmlt& w = load({{0, 0, 4}, {2, 2, 11}, {3, 4, 1}});
    // The edited name, not the file's, reaches the multi edit buffer.
    w.sper()->setText("Sent Multi");
    QTest::mouseClick(w.PushButton5(), Qt::LeftButton);
    // Send to Buffers targets edit buffers: the multi at location 0x20, rows 0 and 2 at 0x30 with
    // the row as program, and row 3's drum map at 0x20. Unlike Write, it leaves the window open.
    EXPECT_EQ(heads(received()), QStringList({"11 20 00", "10 30 00", "10 30 02", "12 20 00"}));
    EXPECT_EQ(synth->multiEdit().mid(16, 16), "Sent Multi      ");
    EXPECT_EQ(synth->multiEdit().mid(MultiRecord::bankByte(2), 2), QByteArray::fromHex("020b"));
    EXPECT_EQ(w.TO_W_MLT().Data, synth->multiEdit());
    EXPECT_EQ(synth->drumEdit(), w.TO_W_SND(3).Data);
    EXPECT_TRUE(w.isVisible());
    EXPECT_FALSE(GONOT);
}

TEST_P(ArrangeTest, ASharedDestinationIsAskedTwiceAndAnythingButOKChangesNothing)
{
    struct Case {
        QList<int> answers;
        int questions;
        bool written;
    };
    const QString first = "The same destination for Inst. 2 and Inst. 5\rContinue?";
    const QString second = "The same destination for Inst. 5 and Inst. 2\rContinue?";
    for (const Case& c : {Case{{Library_Module::NO}, 1, false}, Case{{Library_Module::Cancel}, 1, false},
                          Case{{Library_Module::OK, Library_Module::NO}, 2, false},
                          Case{{Library_Module::OK, Library_Module::OK}, 2, true}}) {
        // Tags each case by answer count and last answer, so two answers ending in OK give 20 plus
        // OK's value.
        SCOPED_TRACE(c.answers.size() * 10 + c.answers.last());
        // Rows 1 and 4 both go to B012 and row 6 to B013, so the clash is asked about once from
        // each row of the pair before anything is sent.
        Loadmlt& w = load({{1, 1, 11}, {4, 1, 11}, {6, 1, 12}});
        const auto before = Par_MLT;
        const QByteArray stored = Q_SND[1][11].Data;
        // NO or Cancel at the first question stops at once; only two OKs let the write through.
        answers = c.answers;
        questions.clear();
        QTest::mouseClick(w.PushButton2(), Qt::LeftButton);
        EXPECT_EQ(questions, QStringList({first, second}).mid(0, c.questions));
        const QList<QByteArray> sent = received();
        if (c.written) {
            // B012 is written twice, once for each clashing row, before B013.
            EXPECT_EQ(heads(sent), QStringList({"11 00 07", "10 01 0b", "10 01 0b", "10 01 0c"}));
            EXPECT_EQ(Q_SND[1][11].Name(), "File 4          "); // row 4 went last
        } else {
            EXPECT_TRUE(sent.isEmpty());
            EXPECT_EQ(Par_MLT, before);
            EXPECT_EQ(Q_SND[1][11].Data, stored);
            EXPECT_TRUE(w.isVisible());
            // A refused write leaves the window open, so it is closed by hand before the next
            // case.
            w.close();
        }
        // Runs pending deleteLater deletions, so the closed window is gone before the next case
        // calls load().
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    }
}

TEST_P(ArrangeTest, WriteWithoutAMultiDestinationSaysSoAndChangesNothing)
{
    Loadmlt& w = load({{0, 0, 4}});
    if (!micro()) {
        // On the Q, picking the second multi bank lists its 100 programs and leaves Combo1 on
        // none. The microQ's single bank offers no such pick, so there the selection is cleared
        // directly.
        choose(w.Combo2(), 1);
        EXPECT_EQ(w.Combo1()->currentIndex(), -1);
        EXPECT_EQ(w.Combo1()->count(), 100);
    } else {
        w.Combo1()->setCurrentIndex(-1);
    }
    QTest::mouseClick(w.PushButton2(), Qt::LeftButton);
    // With no multi destination, Write only tells the user: nothing is sent and the window stays.
    EXPECT_EQ(told, QStringList({"Choose the multi's destination program."}));
    EXPECT_TRUE(received().isEmpty());
    EXPECT_TRUE(w.isVisible());
}

TEST_P(ArrangeTest, PickersKeepTheRowsKindAndFollowTheModel)
{
    // Row 2 is a drum map: bank 4 (D) on the microQ, bank 5 (E) on the Q, whose second drum bank
    // the microQ lacks.
    Loadmlt& w = load({{0, 0, 11}, {1, 1, 11}, {2, micro() ? 4 : 5, 3}});
    // A012 moved to bank C keeps its program.
    QTest::mouseClick(w.SBank(0), Qt::LeftButton);
    // Clicking a bank cell swaps it for the two pickers. The bank list holds A, B, C and, on the Q
    // only, X.
    EXPECT_TRUE(w.Combo21()->isVisible() && w.Combo11()->isVisible());
    EXPECT_FALSE(w.SBank(0)->isVisible());
    EXPECT_EQ(w.Combo21()->count(), micro() ? 3 : 4);
    EXPECT_EQ(w.Combo11()->count(), 100);
    EXPECT_EQ(w.Combo11()->currentIndex(), 11);
    // Index 2 is bank C; WB and WP hold the chosen destination, 2 and 11.
    choose(w.Combo21(), 2);
    EXPECT_TRUE(w.SName(0)->text().startsWith("C012  "));
    EXPECT_EQ(w.SBank(0)->text(), "C");
    EXPECT_EQ(w.WB(0), 2);
    EXPECT_EQ(w.WP(0), 11);

    // A drum-map row offers the drum-map banks with their 20 programs.
    QTest::mouseClick(w.SName(2), Qt::LeftButton);
    // Opening row 2's pickers returns row 0 to its label.
    EXPECT_TRUE(w.SBank(0)->isVisible());
    EXPECT_EQ(w.Combo21()->count(), micro() ? 1 : 2);
    EXPECT_EQ(w.Combo21()->itemText(w.Combo21()->currentIndex()), micro() ? "D" : "E");
    EXPECT_EQ(w.Combo11()->count(), 20);
    screenshot(w, micro() ? "load_multi_pickers_microq" : "load_multi_pickers");
    // Index 19 is the last of the 20 drum-map programs, shown as 020.
    choose(w.Combo11(), 19);
    EXPECT_TRUE(w.SName(2)->text().startsWith(micro() ? "D020  " : "E020  "));

    // The help tag shows the stored numbers.
    QEnterEvent enter(QPointF(2, 2), QPointF(2, 2), QPointF(2, 2));
    QApplication::sendEvent(w.SName(1), &enter);
    // Bank 1 and program 11, the stored indices behind row 1's B012.
    EXPECT_EQ(w.SName(1)->toolTip(), "1 : 11");

    // Select All ticks only rows that hold a sound and leaves the multi's tick alone.
    w.Cbox(MultiTick)->setChecked(false);
    // Rows 0 to 2 hold sounds and rows 3 to 15 do not. After the two buttons only the former are
    // ticked, and the multi tick keeps the false set above.
    QTest::mouseClick(w.PushButton3(), Qt::LeftButton);
    QTest::mouseClick(w.PushButton4(), Qt::LeftButton);
    EXPECT_FALSE(w.Combo21()->isVisible());
    for (int r = 0; r < 16; ++r)
        EXPECT_EQ(w.Cbox(r)->isChecked(), r <= 2) << r;
    EXPECT_FALSE(w.Cbox(MultiTick)->isChecked());

    // The multi line: programs as the multi bank grid shows them, banks by model.
    EXPECT_EQ(w.Combo1()->itemText(8), multiBank().MlGrid(0)->Cell.at(8, 1) + "  " + multiBank().MlGrid(0)->Cell.at(8, 2));
    EXPECT_TRUE(w.Combo1()->itemText(8).startsWith("009  Mlt 0 8"));
    // The microQ's single multi bank leaves Combo2 with one entry, hidden.
    EXPECT_EQ(w.Combo2()->count(), micro() ? 1 : 2);
    EXPECT_EQ(w.Combo2()->isVisible(), !micro());
}

TEST_P(ArrangeTest, WriteArrangementOpensOnlyInMultiModeAndWritesAMovedRow)
{
    // With QMODE 0 the Write Arrangement action opens no window.
    QMODE = 0;
    Menu_Module::EditorAction(Actions::WriteMultiArrangement);
    EXPECT_EQ(Win::WritemltOpen(), nullptr);

    QMODE = 1;
    // The first instrument now plays A001 (bank 0, program 0). Byte 32 + 22 is the next
    // instrument's bank, and 9 there names no bank, so that row shows --- and cannot be ticked.
    Par_MLT[32] = 0;
    Par_MLT[33] = 0;
    Par_MLT[32 + 22] = 9; // no such bank
    const QByteArray a001 = Q_SND[0][0].Data;
    const QByteArray b050 = Q_SND[1][49].Data;
    Menu_Module::EditorAction(Actions::WriteMultiArrangement);
    QPointer<Writemlt> w = Win::WritemltOpen();
    ASSERT_NE(w, nullptr);
    EXPECT_EQ(w->windowTitle(), "Write Multi 1 to -Q-.");
    EXPECT_EQ(w->size(), QSize(502, 533));
    EXPECT_EQ(w->SBank(1)->text(), "---");
    EXPECT_FALSE(w->Cbox(1)->isEnabled());
    EXPECT_TRUE(w->Cbox(MultiTick)->isChecked());
    EXPECT_EQ(w->sperS(0)->text(), QString::fromLatin1(soundName(0, 0)).leftJustified(16));

    // Row 0 is moved from A001 to B050, bank index 1 and program index 49.
    QTest::mouseClick(w->SBank(0), Qt::LeftButton);
    choose(w->Combo21(), 1);
    choose(w->Combo11(), 49);
    screenshot(*w, micro() ? "write_arrangement_pickers_microq" : "write_arrangement_pickers");
    EXPECT_TRUE(w->SName(0)->text().startsWith("B050  "));
    w->Cbox(0)->setChecked(true);
    w->sper()->setText("Written");
    QTest::mouseClick(w->PushButton2(), Qt::LeftButton);

    // The multi goes to the first multi program, then A001's sound to B050 (0x31 is 49).
    EXPECT_EQ(heads(received()), QStringList({"11 00 00", "10 01 31"}));
    // Bytes 16 to 31 hold the new name; bytes 32 and 33 hold the first instrument's new bank and
    // program, 01 and 0x31.
    EXPECT_EQ(Q_MLT[0][0].Data.mid(16, 18), QByteArray("Written         ") + QByteArray::fromHex("0131"));
    EXPECT_EQ(synth->multi(0, 0), Q_MLT[0][0].Data);
    // B050 now holds A001's data while A001 itself is untouched.
    EXPECT_EQ(Q_SND[1][49].Data, a001);
    EXPECT_NE(Q_SND[1][49].Data, b050);
    EXPECT_EQ(Q_SND[0][0].Data, a001);
    EXPECT_EQ(synth->soundQLayout(1, 49), a001);
    EXPECT_TRUE(!w || !w->isVisible());
}

TEST_P(ArrangeTest, SaveWindowSavesTheReceivedBuffers)
{
    // Nothing received yet: told at opening and at Save, and nothing asked.
    int dialogs = 0;
    QString suggested;
    QString path = dir.filePath("saved");
    // Counts file dialogs, keeps the suggested name and answers with path, read by reference so
    // that the later reassignments take effect.
    ZAV_FileM_Module::setDialogHook([&](const ZAV_FileM_Module::DialogRequest& r) {
        ++dialogs;
        suggested = r.suggestedName;
        return std::optional(path);
    });
    Menu_Module::EditorAction(Actions::SaveMultiArrangement);
    QPointer<SaveMlt> w = Win::SaveMltOpen();
    ASSERT_NE(w, nullptr);
    // Save with nothing received is refused as well; the first of the two messages came when the
    // window opened.
    QTest::mouseClick(w->PushButton2(), Qt::LeftButton);
    EXPECT_EQ(told, QStringList({"Multi Arrangement not complete. RECEIVE Multi...", "Multi Arrangement not complete."}));
    EXPECT_EQ(dialogs, 0);

    // The synth's multi plays known places.
    QByteArray edit = named(patternedImage(3), "Pad/Lead", 16);
    for (int i = 0; i < Instruments; ++i) {
        // Instrument index i plays bank i % 3 and program i, so index 5 plays bank 2, program 5,
        // shown as C:006.
        edit[MultiRecord::bankByte(i)] = char(i % 3);
        edit[MultiRecord::programByte(i)] = char(i);
    }
    synth->multiEdit() = edit;
    synth->drumEdit() = patternedImage(5);
    // PushButton3 receives the arrangement. Both conditions are waited for because the drum map is
    // the last answer and may land after the ReCMulti window closes.
    QTest::mouseClick(w->PushButton3(), Qt::LeftButton);
    ASSERT_TRUE(waitFor([] { return !Win::ReCMultiOpen(); }));
    ASSERT_TRUE(waitFor([this] { return Q_Declar::eQ_DRM.Data == synth->drumEdit(); })); // the last answer
    Q_Declar::eQ_SND[1].Data.clear(); // saved from the bank instead
    Par_MLT[32 + 44] = 9;               // a bank no model has
    // Activating the window makes it show the buffers again, including the two changes just made.
    QEvent activate(QEvent::WindowActivate);
    QApplication::sendEvent(w, &activate);
    EXPECT_EQ(w->windowTitle(), "Save Multi Arrangement 1");
    EXPECT_EQ(w->SBank(2)->text(), "---");
    EXPECT_EQ(w->SBank(5)->text(), "C:006");
    screenshot(*w, "save_multi_arrangement");

    // The expected file takes row 1's sound from B002 in the bank (instrument 1 plays bank 1,
    // program 1), leaves out row 2 for its unknown bank, and takes every other row from the
    // synth's sound edit buffer.
    std::array<ArrangementFile::Sound, 16> sounds;
    for (int i = 0; i < Instruments; ++i)
        if (i != 2)
            sounds[size_t(i)] = {i == 1 ? Q_SND[1][1].Data : synth->soundEditQLayout(i), i % 3, i};
    const QByteArray expected = QByteArray(1, '\0') + ArrangementFile::CompileMlt(0, edit, sounds, synth->drumEdit());

    // A save that fails names the file and keeps the window.
    path = dir.filePath("missing/saved");
    told.clear();
    QTest::mouseClick(w->PushButton2(), Qt::LeftButton);
    ASSERT_EQ(told.size(), 1);
    EXPECT_TRUE(told[0].startsWith("Could not save \"saved._qm\"")) << told[0].toStdString();
    EXPECT_TRUE(w->isVisible());

    path = dir.filePath("saved");
    QTest::mouseClick(w->PushButton2(), Qt::LeftButton);
    // The multi's name is suggested for the file, with the slash turned into a dash.
    EXPECT_EQ(suggested, "Pad-Lead");
    QFile f(dir.filePath("saved._qm"));
    ASSERT_TRUE(f.open(QIODevice::ReadOnly));
    EXPECT_EQ(f.readAll(), expected);
    EXPECT_TRUE(!w || !w->isVisible());
}

TEST_P(ArrangeTest, SavedArrangementWritesBackTheDrumMapAnInstrumentPlays)
{
    // Instrument 10 plays D003; its sound edit buffer holds a sound, not that drum map.
    const QByteArray kit = named(patternedImage(21), "Kit Three", 368);
    // The kit sits in bank D program 3 on both sides and in the synth's drum edit buffer; Type 1
    // marks the bank entry as a drum map.
    Q_SND[4][2].Data = kit;
    Q_SND[4][2].Type = 1;
    synth->drum(0, 2) = kit;
    synth->drumEdit() = kit;
    QByteArray edit = named(patternedImage(3), "With Drums", 16);
    for (int i = 0; i < Instruments; ++i) {
        // Instrument index 9 plays bank 4, program 2, which is D003; every other index i plays
        // A001 onward by i.
        edit[MultiRecord::bankByte(i)] = char(i == 9 ? 4 : 0);
        edit[MultiRecord::programByte(i)] = char(i == 9 ? 2 : i);
    }
    synth->multiEdit() = edit;
    Menu_Module::EditorAction(Actions::RequestEditBuffer);
    ASSERT_TRUE(waitFor([] { return !Win::ReCMultiOpen(); }));
    ASSERT_TRUE(waitFor([&kit] { return Q_Declar::eQ_DRM.Data == kit; }));
    // The kit arrives in eQ_DRM, while instrument 10's own edit buffer holds a sound.
    ASSERT_TRUE(Q_Declar::eQ_SND[9].isValid());
    received();

    QString path = dir.filePath("drums");
    ZAV_FileM_Module::setDialogHook([&path](const ZAV_FileM_Module::DialogRequest&) { return std::optional(path); });
    Menu_Module::EditorAction(Actions::SaveMultiArrangement);
    QPointer<SaveMlt> save = Win::SaveMltOpen();
    ASSERT_NE(save, nullptr);
    EXPECT_EQ(save->SBank(9)->text(), "D:003");
    EXPECT_EQ(save->SName(9)->text(), "Kit Three       ");
    QTest::mouseClick(save->PushButton2(), Qt::LeftButton);
    // The save appended ._qm to the chosen path.
    ASSERT_TRUE(QFile::exists(path + "._qm"));

    // The load dialog hook reads path by reference, so from now on it returns the saved file.
    path += "._qm";
    Menu_Module::EditorAction(Actions::LoadMultiArrangement);
    Loadmlt* load = Win::LoadmltOpen();
    ASSERT_NE(load, nullptr);
    load->Ask = [](const QString&) { return int(Library_Module::OK); };
    // Row 9 came back ticked as a drum-map row in bank D.
    ASSERT_TRUE(load->Cbox(9)->isChecked());
    EXPECT_EQ(load->SBank(9)->text(), "D");
    QTest::mouseClick(load->PushButton2(), Qt::LeftButton);

    const QList<QByteArray> sent = received();
    // Writing the loaded arrangement sends the kit back to D003, and no message is shown.
    EXPECT_TRUE(heads(sent).contains("12 00 02"));
    EXPECT_EQ(synth->drum(0, 2), kit);
    EXPECT_EQ(Q_SND[4][2].Data, kit);
    EXPECT_TRUE(told.isEmpty()) << told.join('|').toStdString();
}

// Each test name gets the suffix Q or microQ for its model.
INSTANTIATE_TEST_SUITE_P(Models, ArrangeTest, ::testing::Values(int(ModelQ), int(ModelMicroQ)),
                         [](const ::testing::TestParamInfo<int>& info) { return info.param == ModelQ ? "Q" : "microQ"; });

} // namespace
