// A stored name (16 characters) and a program's tag show whole wherever the app shows
// them: the bars' tags, titles and name boxes, every row of the bank lists (selected or
// not), the multi edit screen's instrument rows and sound plate, "Sound Select", the drum
// map window; every name field takes 16 characters and shows them all.
#include <QFile>
#include <QLineEdit>
#include <QTableWidget>
#include <QTest>

#include "StartedAppFixture.h"
#include "app/Menu_Module.h"
#include "app/QMain.h"
#include "app/bars/mQMultiBarCon.h"
#include "app/bars/mQSoundBarCon.h"
#include "banks/BankGrid.h"
#include "banks/BankRows.h"
#include "banks/MultiBankCon.h"
#include "banks/PrgSel.h"
#include "banks/RenWin.h"
#include "banks/SoundBankCon.h"
#include "drum/DrumEdit.h"
#include "drum/DrumTools.h"
#include "files/FileHooks.h"
#include "midi/Q_Midi.h"
#include "midi/SysexViews.h"
#include "model/Actions.h"
#include "model/Public_Properties_Module.h"
#include "model/RecordLayout.h"
#include "multi/ArrangeWindow.h"
#include "multi/MultiEditCon.h"
#include "multi/SaveMlt.h"
#include "multi/MultiViews.h"
#include "sound/SndEdit.h"
#include "sound/SndSelector.h"
#include "sound/writesnd.h"
#include "sound/sections/SectionCopy.h"
#include "support/DrawnNames.h"
#include "support/MenuCommand.h"
#include "support/PaintSpy.h"
#include "support/Screenshots.h"
#include "support/TextAudit.h"

using namespace Public_Properties_Module;

namespace {

// Joins the lines with line breaks, so an EXPECT_EQ against "" passes only on an empty list and
// otherwise prints each offending text on its own line.
std::string listed(const QStringList& lines) { return lines.join(QLatin1Char('\n')).toStdString(); }

// Each test starts from a fully opened app: the open event must succeed, the splash runs, and the
// main window is shown and settled before any name is set.
class NamesShowWhole : public StartedAppTest {
protected:
    void SetUp() override
    {
        StartedAppTest::SetUp();
        ASSERT_TRUE(App_Module::Event_Open());
        runSplash();
        Win::QMain().show();
        settle();
    }
    // Lets the session finish its pending work and then runs queued Qt events; editor actions
    // below are followed by it so the opened screen is laid out before it is grabbed or checked.
    void settle()
    {
        session->settle();
        QCoreApplication::processEvents();
    }
    static QMain& main() { return Win::QMain(); }
    // qobject_cast yields null when the bar is not of that class, and the callers dereference the
    // result without a check.
    static mQSoundBarCon* soundBar() { return qobject_cast<mQSoundBarCon*>(main().mQSoundBar()); }
    static mQMultiBarCon* multiBar() { return qobject_cast<mQMultiBarCon*>(main().mQMultiBar()); }

    // A long name in capitals and the names of the widest character in plain and bold.
    static QList<QByteArray> names()
    {
        QFont plain = QApplication::font();
        plain.setPixelSize(12);
        QFont bold = plain;
        bold.setBold(true);
        return {"BRASS ENSEMBLE 2", TextAudit::widestName(plain), TextAudit::widestName(bold)};
    }
    // Every stored sound, drum map and multi takes `name`; the lists are filled from the
    // stores as a bank load fills them.
    static void nameEveryProgram(const QByteArray& name)
    {
        for (int row = 0; row < SoundRows; ++row) {
            for (int p = 0; p < BankRows::soundRowCount(row); ++p) {
                // Rows from DrumRowFirst on must hold drum maps (Type 1) and the rows before it
                // sounds (Type 0); a failed ASSERT here returns only from this helper, not from
                // the calling test.
                ASSERT_EQ(Q_SND[row][p].Type, row >= DrumRowFirst ? 1 : 0);
                Q_SND[row][p].SetName(name);
            }
            // The load signal is emitted per row after its programs are named, so the lists refill
            // from the renamed stores just as after a bank load.
            emit FileHooks::views().SoundBankLoad(row);
        }
        for (int bank = 0; bank < MultiRows; ++bank) {
            for (int p = 0; p < Programs; ++p)
                Q_MLT[bank][p].SetName(name);
            emit FileHooks::views().MultiBankLoad(bank);
        }
    }
    // Whether the label shows its text whole.
    static bool showsWhole(const QLabel& label)
    {
        // Fit is judged against the contents rectangle with the label's own alignment, so margins
        // and indents narrow the room the text has.
        return FitText::fits(label.font(), label.contentsRect(), int(label.alignment()), label.text());
    }
    // The first and the last row of each shown list, picked in turn, show their tag and
    // name whole, as do the rows around them.
    void expectListsWhole(const QList<BankGrid*>& grids, const QString& name, QWidget& window)
    {
        for (BankGrid* g : grids) {
            if (!g->isVisible())
                continue;
            for (int row : {0, g->Rows - 1}) {
                // Setting Row selects the row and TopIndex scrolls it into view; the row's column
                // 1 text (its tag) and the name must both be drawn whole while the window is
                // grabbed. Hidden grids are skipped rather than failed.
                g->Row = row;
                g->TopIndex(row);
                const QStringList texts{g->Cell.at(row, 1), name};
                EXPECT_EQ(listed(DrawnNames::notWhole([&] { window.grab(); }, texts)), "")
                    << g->objectName().toStdString() << " row " << row;
            }
        }
    }
};

TEST_F(NamesShowWhole, SoundBarAndSoundBankLists)
{
    // The program tag, for every program of every bank, as the protocol names it.
    QLabel* tag = soundBar()->CurSndN();
    // Each program's tag goes through the same SysexViews signal the decoders use and must land
    // verbatim in the label before its fit is judged; the whole-window audit runs once per bank
    // row.
    for (int row = 0; row < SoundRows; ++row) {
        const int programs = BankRows::soundRowCount(row);
        for (int p = 0; p < programs; ++p) {
            emit SysexViews::views().SetSoundBarLabel(BankRows::soundLabel(row, p));
            ASSERT_EQ(tag->text(), BankRows::soundLabel(row, p));
            EXPECT_TRUE(showsWhole(*tag)) << tag->text().toStdString();
        }
        EXPECT_EQ(listed(TextAudit::problems(main())), "") << tag->text().toStdString();
    }

    Menu_Module::EditorAction(Actions::SoundBankScreen);
    settle();
    auto* browser = qobject_cast<SoundBankCon*>(main().SoundBank());
    ASSERT_NE(browser, nullptr);
    QList<BankGrid*> grids;
    // All SoundBankCon::Grids lists are collected so expectListsWhole can check whichever are
    // visible.
    for (int row = 0; row < SoundBankCon::Grids; ++row)
        grids << browser->PrGrid(row);
    for (const QByteArray& name : names()) {
        SCOPED_TRACE(name.toStdString());
        // For each name every program is renamed, the bar gets row 3's last tag and the name, and
        // the main window must draw the name whole wherever it appears, visible lists included.
        nameEveryProgram(name);
        emit SysexViews::views().SetSoundBarLabel(BankRows::soundLabel(3, Programs - 1));
        emit SysexViews::views().SetSoundBarName(name);
        EXPECT_EQ(listed(DrawnNames::notWhole([] { main().grab(); }, {QString::fromLatin1(name)})), "");
        EXPECT_EQ(listed(TextAudit::problems(main())), "");
        expectListsWhole(grids, QString::fromLatin1(name), main());
    }
    // Taken after the last name, so the picture shows the third name.
    screenshot(main(), QStringLiteral("names_sound_bank"));
}

TEST_F(NamesShowWhole, MultiBarMultiBankListsAndMultiEditScreen)
{
    // The multi bar is expected visible once multi mode and then the multi edit screen are chosen.
    Menu_Module::EditorAction(Actions::MultiMode);
    Menu_Module::EditorAction(Actions::MultiEditScreen);
    settle();
    ASSERT_TRUE(multiBar()->isVisible());
    QLabel* tag = multiBar()->CurMltN();
    for (int p = 0; p < Programs; ++p) {
        // Two spaces are appended to each tag; the label must still show the padded text whole.
        emit SysexViews::views().SetMultiBarLabel(BankRows::multiLabel(p) + QStringLiteral("  "));
        EXPECT_TRUE(showsWhole(*tag)) << tag->text().toStdString();
    }

    MultiEditCon* panel = MultiEditCon::Instance();
    ASSERT_NE(panel, nullptr);
    // The last instrument that plays a sound: its row is drawn in bold, its sound map shows.
    int current = Instruments - 1;
    // Walks down from the last instrument past those whose bank byte is a drum row; the walk stops
    // at instrument 0 whatever that instrument holds.
    while (current > 0 && Par_MLT[MultiRecord::bankByte(current)] >= DrumRowFirst)
        --current;
    // Selecting that instrument makes InstE show a SndEdit, which must be visible before its plate
    // can be checked.
    panel->SetInstument(current);
    settle();
    auto* map = qobject_cast<SndEdit*>(main().InstE());
    ASSERT_NE(map, nullptr);
    ASSERT_TRUE(map->isVisible());
    for (const QByteArray& name : names()) {
        SCOPED_TRACE(name.toStdString());
        // Every instrument row gets the same text built from row 3's last program and the name, so
        // the current row and the others carry the same label.
        const QString row = Q_Midi::ProgramLabel(3, Programs - 1, name);
        for (int i = 0; i < Instruments; ++i)
            emit SysexViews::views().SetInstrumentRow(i, row);
        emit SysexViews::views().SetMultiBarName(name);
        EXPECT_EQ(listed(DrawnNames::notWhole([] { main().grab(); }, {row, QString::fromLatin1(name)})), "");
        EXPECT_EQ(listed(TextAudit::problems(main())), "");

        // The sound map's plate: drawn whole, and all of it repainted.
        PaintSpy spy;
        // The spy records painted rectangles on the map; the first emit checks that the plate text
        // is drawn whole and the second collects the rectangles it occupies.
        map->installEventFilter(&spy);
        const QString plate = QString::fromLatin1(name).trimmed();
        EXPECT_EQ(listed(DrawnNames::notWhole([&] { emit SysexViews::views().SoundMapLoaded(name); }, {plate})), "");
        const QList<QRect> rooms = DrawnNames::roomsOf([&] { emit SysexViews::views().SoundMapLoaded(name); }, plate);
        // Cleared just before processing events so only paints delivered by this call are
        // recorded; each collected rectangle must lie inside them, or part of the old name would
        // stay on screen.
        spy.painted = {};
        QCoreApplication::processEvents();
        map->removeEventFilter(&spy);
        ASSERT_FALSE(rooms.isEmpty());
        for (const QRect& room : rooms)
            EXPECT_TRUE(spy.painted.contains(room)) << "the plate's repaint leaves part of the name";
    }
    screenshot(main(), QStringLiteral("names_multi_edit"));

    // The multi bank screen's two lists, MlGrid(0) and MlGrid(1), are both checked for each name.
    Menu_Module::EditorAction(Actions::MultiBankScreen);
    settle();
    auto* browser = qobject_cast<MultiBankCon*>(main().MultiBank());
    ASSERT_NE(browser, nullptr);
    for (const QByteArray& name : names()) {
        SCOPED_TRACE(name.toStdString());
        nameEveryProgram(name);
        expectListsWhole({browser->MlGrid(0), browser->MlGrid(1)}, QString::fromLatin1(name), main());
    }
    screenshot(main(), QStringLiteral("names_multi_bank"));
}

TEST_F(NamesShowWhole, SoundSelectForAnInstrumentAndForADrumSlot)
{
    for (const QByteArray& name : names()) {
        SCOPED_TRACE(name.toStdString());
        nameEveryProgram(name);
        // Kind 0 opens the picker for instrument 0, kind 1 for drum slot 3; both must show the
        // picker's own sound lists whole.
        for (int kind = 0; kind < 2; ++kind) {
            // The picker opens as "Select" opens it, and as a drum map's slot does.
            if (kind == 0)
                MultiViews::ShowProgramPicker(0);
            else
                DrumViews::ShowSoundPicker(3);
            settle();
            PrgSel* picker = Win::PrgSelOpen();
            ASSERT_NE(picker, nullptr);
            // The picker's SoundBank() gives the same PrGrid lists as the bank screen, so the same
            // list check applies.
            QList<BankGrid*> grids;
            for (int row = 0; row < SoundBankCon::Grids; ++row)
                grids << picker->SoundBank()->PrGrid(row);
            expectListsWhole(grids, QString::fromLatin1(name), *picker);
            EXPECT_EQ(listed(TextAudit::problems(*picker)), "");
            screenshot(*picker, QStringLiteral("names_sound_select_%1").arg(kind));
            picker->close();
            // Runs pending deferred deletions so a picker deleted on close is gone before the next
            // kind opens one.
            QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        }
    }
}

TEST_F(NamesShowWhole, SoundSelectorForASection)
{
    // The selector is expected open once the FX section is picked; it stays open across all names
    // and banks and is closed only at the end.
    Sections::PickSection(QStringLiteral("FX"));
    SndSelector* selector = Win::SndSelectorOpen();
    ASSERT_NE(selector, nullptr);
    QTableWidget* list = selector->PrList();
    for (const QByteArray& name : names()) {
        SCOPED_TRACE(name.toStdString());
        nameEveryProgram(name);
        for (int bank = 0; bank < SoundRows; ++bank) {
            // Clicking a bank's button refills the list; its last row is scrolled to and selected,
            // and that row's tag and the name must be drawn whole.
            QTest::mouseClick(selector->BankX(bank), Qt::LeftButton);
            const int last = list->rowCount() - 1;
            list->scrollToBottom();
            list->selectRow(last);
            const QStringList texts{BankRows::soundLabel(bank, last), QString::fromLatin1(name)};
            EXPECT_EQ(listed(DrawnNames::notWhole([&] { selector->grab(); }, texts)), "") << bank;
        }
    }
    screenshot(*selector, QStringLiteral("names_sound_selector"));
    selector->close();
}

TEST_F(NamesShowWhole, DrumMapWindowPlateAndSlots)
{
    Menu_Module::EditorAction(Actions::SoundBankScreen);
    settle();
    auto* browser = qobject_cast<SoundBankCon*>(main().SoundBank());
    ASSERT_NE(browser, nullptr);
    for (const QByteArray& name : names()) {
        SCOPED_TRACE(name.toStdString());
        nameEveryProgram(name);
        // Pick D020 in the list, then Edit, as the user does.
        BankGrid* drums = browser->PrGrid(DrumRowFirst);
        // TopIndex scrolls toward the last drum program and IndexTop reports where the list
        // landed; y adds 15, the rows between IndexTop and that program times RowHeight, and 5,
        // e.g. 15 + 0 + 5 = 20 when it lands on top.
        drums->TopIndex(DrumPrograms - 1);
        const int y = 15 + (DrumPrograms - 1 - drums->IndexTop) * drums->RowHeight + 5;
        QTest::mouseClick(drums, Qt::LeftButton, {}, QPoint(40, y));
        settle();
        // With that drum map selected the sound edit action must open the DrumEdit window.
        Menu_Module::EditorAction(Actions::SoundEditScreen);
        settle();
        ASSERT_TRUE(Win::DrumEditExists());
        DrumEdit& window = Win::DrumEdit();
        EXPECT_EQ(window.CurSndN()->text(), QStringLiteral("D020"));
        EXPECT_EQ(window.CurSndT()->text(), QString::fromLatin1(name));
        // Only audit lines mentioning CurSnd are kept, so problems elsewhere in the drum window do
        // not fail this plate check.
        const QStringList plate = TextAudit::problems(window).filter(QStringLiteral("CurSnd"));
        EXPECT_EQ(listed(plate), "");
        EXPECT_EQ(listed(DrawnNames::notWhole([&] { window.grab(); }, {QString::fromLatin1(name)})), "");
        screenshot(window, QStringLiteral("names_drum_map"));
        // The window is closed and deleted and the bank screen shown again so the next name's
        // click lands on the list.
        window.close();
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        Menu_Module::EditorAction(Actions::SoundBankScreen);
        settle();
    }
}

// Every field where a stored name is typed takes 16 characters and shows any such name
// whole, from its first character to its last without scrolling: the rename dialog, Write
// Sound's and Write Drum Map's "New Name", the Write Arrangement and Load Multi windows'
// multi and instrument names.
TEST_F(NamesShowWhole, NameFieldsTakeSixteenCharactersAndShowThemAll)
{
    // Each field pairs a trace label with a function that opens its window and returns the field,
    // or null when the window did not open.
    struct Field {
        const char* where;
        std::function<QLineEdit*()> open; // opens the window as the user does
    };
    // Saves the current arrangement through the save window's CompileMlt into the test folder and
    // returns the path, or an empty string when the window or file cannot be opened; the QFile
    // closes as the lambda returns, so the file is complete before it is loaded.
    const auto arrangementFile = [this] {
        Menu_Module::EditorAction(Actions::MultiMode);
        runMenuCommand(main(), "FileSaveMultiArrangement");
        SaveMlt* save = Win::SaveMltOpen();
        const QString path = folder + QStringLiteral("/names._qm");
        QFile file(path);
        if (!save || !file.open(QIODevice::WriteOnly))
            return QString();
        file.write(save->CompileMlt());
        save->close();
        return path;
    };
    const Field fields[] = {
        {"rename",
         [] {
             runMenuCommand(main(), "EditRenameSound");
             return Win::RenWinOpen() ? Win::RenWinOpen()->RenName() : nullptr;
         }},
        {"write sound",
         [] {
             runMenuCommand(main(), "EditWriteSound");
             return Win::writesnd().sper();
         }},
        {"write drum map",
         [this] {
             Menu_Module::EditorAction(Actions::SoundBankScreen);
             // The first drum map is selected before the edit action; ButtonC(2) of the drum
             // window then opens the write drum map window, whose sper field is returned.
             qobject_cast<SoundBankCon*>(main().SoundBank())->SelectProgram(DrumRowFirst, 0);
             Menu_Module::EditorAction(Actions::SoundEditScreen);
             settle();
             if (!Win::DrumEditExists())
                 return static_cast<QLineEdit*>(nullptr);
             QTest::mouseClick(Win::DrumEdit().ButtonC(2), Qt::LeftButton, {}, {10, 10});
             return Win::writeDrmIfOpen() ? Win::writeDrmIfOpen()->sper() : nullptr;
         }},
        {"write arrangement multi",
         [] {
             Menu_Module::EditorAction(Actions::MultiMode);
             runMenuCommand(main(), "EditWriteMulti");
             return Win::WritemltOpen() ? Win::WritemltOpen()->sper() : nullptr;
         }},
        {"write arrangement instrument",
         [] {
             Menu_Module::EditorAction(Actions::MultiMode);
             runMenuCommand(main(), "EditWriteMulti");
             // The instrument field checked is instrument 0's when writing and the last
             // instrument's when loading.
             return Win::WritemltOpen() ? Win::WritemltOpen()->sperS(0) : nullptr;
         }},
        {"load multi multi",
         [&] {
             // Each load writes a fresh arrangement file first.
             FileHooks::LoadMultiArrangement(arrangementFile());
             return Win::LoadmltOpen() ? Win::LoadmltOpen()->sper() : nullptr;
         }},
        {"load multi instrument",
         [&] {
             FileHooks::LoadMultiArrangement(arrangementFile());
             return Win::LoadmltOpen() ? Win::LoadmltOpen()->sperS(Instruments - 1) : nullptr;
         }},
    };
    for (const Field& f : fields) {
        SCOPED_TRACE(f.where);
        QLineEdit* field = f.open();
        ASSERT_NE(field, nullptr);
        ASSERT_TRUE(field->isVisible() && field->isEnabled());
        QWidget& window = *field->window();
        // Clears the field by select all and Backspace, then types key by key, so the field's own
        // length limit applies as it does to a user.
        auto type = [field](const QString& text) {
            field->selectAll();
            QTest::keyClick(field, Qt::Key_Backspace);
            QTest::keyClicks(field, text);
        };
        type(QStringLiteral("EIGHTEEN CHARS NOW"));
        // The 18 typed characters are cut to the first 16.
        EXPECT_EQ(field->text(), QStringLiteral("EIGHTEEN CHARS N"));

        // Also holds the widest name measured in the field's own font, which may differ from the
        // 12 pixel fonts names() measures.
        QStringList wanted{QStringLiteral("BRASS ENSEMBLE 2"), QString::fromLatin1(TextAudit::widestName(field->font()))};
        for (const QByteArray& name : names())
            wanted << QString::fromLatin1(name);
        for (const QString& name : std::as_const(wanted)) {
            type(name);
            ASSERT_EQ(field->text(), name);
            // Shown whole: from its first character to its end without scrolling.
            auto cursor = [field] { return field->inputMethodQuery(Qt::ImCursorRectangle).toRect(); };
            // The cursor rectangle comes from the input method query, and each grab renders the
            // field after the cursor moves before its position is read.
            field->home(false);
            field->grab();
            const int first = cursor().center().x();
            field->end(false);
            field->grab();
            const int last = cursor().center().x();
            const int advance = QFontMetrics(field->font()).horizontalAdvance(name);
            // Had the field scrolled to show the end, the distance between first and last cursor
            // would fall short of the text's advance; one pixel of slack is allowed, e.g. an
            // advance of 120 passes with 119.
            EXPECT_GE(last - first, advance - 1) << name.toStdString() << ": the field scrolled";
            // The cursor after the last character must also end within the field's width.
            EXPECT_LE(cursor().right(), field->width()) << name.toStdString();
            EXPECT_EQ(listed(TextAudit::problems(window)), "");
            screenshot(window, QStringLiteral("names_field_%1").arg(QString::fromLatin1(f.where).replace(' ', '_')));
        }
        window.close();
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        // Sound mode is restored and settled so each later field opens from sound mode.
        Menu_Module::EditorAction(Actions::SoundMode);
        settle();
    }
}

} // namespace
