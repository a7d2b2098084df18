// The librarian's operations without a window: what the stores hold, what was asked and
// the exact bytes the simulated synth receives.
#include "BankmanFixture.h"

#include <QFile>

#include "files/ZAV_FileM_Module.h"
#include "model/Qinitial.h"

using namespace bankmantest;

namespace {

class OperationsTest : public LibrarianTest, public ::testing::WithParamInterface<int> {
protected:
    void SetUp() override
    {
        AppTest::SetUp();
        start(GetParam());
        received();
    }
    void TearDown() override
    {
        ZAV_FileM_Module::setDialogHook({});
        LibrarianTest::TearDown();
    }
    // The save dialog answers this path, or is cancelled when it is empty.
    void dialogAnswers(const QString& path)
    {
        ZAV_FileM_Module::setDialogHook([path](const ZAV_FileM_Module::DialogRequest&) -> std::optional<QString> {
            if (path.isEmpty())
                return std::nullopt;
            return path;
        });
    }
};

// Library sounds into bank A by the left arrow: question, stores and writes.
TEST_P(OperationsTest, LibraryToBankAsksOnceAndWritesByTheAnswer)
{
    struct Case {
        int count;
        int start;
        int answer;
        const char* question;
        int filled;
    };
    const Case cases[] = {
        {1, 9, LM::OK, "Send selected Sounds to Synth and replace A-010 ?", 1},
        {1, 9, LM::NO, "Send selected Sounds to Synth and replace A-010 ?", 1},
        {1, 9, LM::Cancel, "Send selected Sounds to Synth and replace A-010 ?", 0},
        {5, 97, LM::OK, "Send selected sounds to Synth and replace A-098...A-100 ?", 3},
        {3, 9, LM::OK, "Send selected sounds to Synth and replace A-010...A-012 ?", 3},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE((c.question + QByteArray(" answer ") + QByteArray::number(c.answer)).toStdString());
        fillStores();
        LM::CUR_CAT = 2;
        asked.clear();
        answers = {c.answer};
        QList<int> picked;
        for (int i = 0; i < c.count; ++i)
            picked << i;
        LM::LibraryToBank(picked, c.start);

        EXPECT_EQ(asked, QStringList{c.question});
        QList<QByteArray> expected;
        for (int i = 0; i < 100; ++i) {
            const mQ_SND& slot = Q_SND[0][i];
            const int k = i - c.start;
            if (k >= 0 && k < c.filled) {
                EXPECT_EQ(slot.Data, LM::LIB_PATCH[2][k].Data) << i;
                // OK keeps the program's category, NO takes the library's.
                EXPECT_EQ(slot.Cat, c.answer == LM::OK ? i % 32 : 2) << i;
                if (c.answer == LM::OK)
                    expected << write(0, i, slot.Data);
            } else {
                EXPECT_EQ(slot.Name().trimmed(), soundName(0, i)) << i;
            }
        }
        EXPECT_EQ(received(), expected);
        for (int k = 0; k < c.filled && c.answer == LM::OK; ++k)
            EXPECT_EQ(synth->sound(0, c.start + k), synth->toNative(LM::LIB_PATCH[2][k].Data));
        EXPECT_EQ(LM::LIB_SIZE[2], 5); // the library keeps its sounds
    }
}

// Drops: payload x target x selection, checked on the library, the bank and the question.
TEST_P(OperationsTest, DropMatrix)
{
    enum Target { Label5, Label2, Library, Bank };
    struct Case {
        const char* payload;
        Target target;
        QList<int> selection; // library rows selected
        QList<QByteArray> cat2; // the current category afterwards
        QList<QByteArray> cat5;
        int questions;
        int dragLeft; // DRAG_PATCH_COUNT afterwards
    };
    const QList<QByteArray> lib2 = {"Lib 2 0", "Lib 2 1", "Lib 2 2", "Lib 2 3", "Lib 2 4"};
    const Case cases[] = {
        // Bank sounds join the label's category, or the current one.
        {"Bank Preset", Label5, {}, lib2, {"Snd 0 2", "Snd 0 3", "Snd 0 9"}, 0, 0},
        {"Bank Preset", Label2, {}, lib2 + QList<QByteArray>{"Snd 0 2", "Snd 0 3", "Snd 0 9"}, {}, 0, 0},
        {"Bank Preset", Library, {}, lib2 + QList<QByteArray>{"Snd 0 2", "Snd 0 3", "Snd 0 9"}, {}, 0, 3},
        {"Bank Preset", Bank, {}, lib2, {}, 0, 3},
        // Library sounds move to another label only.
        {"Lib Panel", Label5, {1, 3, 4}, {"Lib 2 0", "Lib 2 2"}, {"Lib 2 1", "Lib 2 3", "Lib 2 4"}, 0, 1},
        {"Lib Panel", Label5, {4}, {"Lib 2 0", "Lib 2 1", "Lib 2 2", "Lib 2 3"}, {"Lib 2 4"}, 0, 1},
        {"Lib Panel", Label2, {1, 3}, lib2, {}, 0, 1},
        {"Lib Panel", Library, {1, 3}, lib2, {}, 0, 1},
        {"Lib Panel", Bank, {}, lib2, {}, 0, 1},
        // Genetics sounds join a category or are written once.
        {"The Kid", Label5, {}, lib2, {"Kid"}, 0, 0},
        {"Top Offspring", Library, {}, lib2 + QList<QByteArray>{"Kid"}, {}, 0, 1},
        {"The Kid", Bank, {}, lib2, {}, 1, 1},
        // Anything else does nothing.
        {"Somewhere", Label5, {1}, lib2, {}, 0, 1},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE((QByteArray(c.payload) + " on " + QByteArray::number(c.target)).toStdString());
        fillStores();
        LM::CUR_CAT = 2;
        LM::CUR_IN_BANK = 0;
        asked.clear();
        answers = {LM::Cancel};
        A_____Aq::drag_Prg = sound("Kid", 7);
        const QString payload = QString::fromLatin1(c.payload);
        const bool dragged = payload == LM::PayloadBank
            ? LM::DragFromBank({2, 3, 9})
            : LM::DragFromLibrary(c.selection.isEmpty() ? 0 : c.selection.last());
        ASSERT_TRUE(dragged);
        if (payload == LM::PayloadBank || payload == LM::PayloadLibrary) {
            EXPECT_EQ(LM::DRAG_PATCH_COUNT, payload == LM::PayloadBank ? 3 : 1);
        }

        switch (c.target) {
        case Label5: LM::DropOnCategory(payload, 5, c.selection); break;
        case Label2: LM::DropOnCategory(payload, 2, c.selection); break;
        case Library: LM::DropOnLibrary(payload); break;
        case Bank: LM::DropOnBank(payload, c.selection); break;
        }
        EXPECT_EQ(names(2), c.cat2);
        EXPECT_EQ(names(5), c.cat5);
        for (int i = 0; i < LM::LIB_SIZE[5]; ++i)
            EXPECT_EQ(LM::LIB_PATCH[5][i].Cat, 5);
        EXPECT_EQ(asked.size(), c.questions);
        EXPECT_EQ(LM::DRAG_PATCH_COUNT, c.dragLeft);
        EXPECT_EQ(Q_SND[0][0].Name().trimmed(), "Snd 0 0"); // Cancel: the bank is unchanged
        EXPECT_TRUE(received().isEmpty());
    }
}

// Several library sounds dropped on the bank from A-099: one question naming the bank's
// end, two writes, the third sound skipped; the dropped categories are taken.
TEST_P(OperationsTest, LibraryRowsDroppedOnTheBankWriteFromThePickedProgram)
{
    LM::CUR_CAT = 3;
    LM::CUR_IN_BANK = 98;
    QList<QList<int>> started;
    QObject::disconnect(&LM::Notifier(), &LM::LibrarySignals::OnTransferStarted, nullptr, nullptr);
    QObject::connect(&LM::Notifier(), &LM::LibrarySignals::OnTransferStarted, &LM::Notifier(),
                     [&](const QList<int>& programs) { started << programs; });
    ASSERT_TRUE(LM::DragFromLibrary(0));
    answers = {LM::OK};
    LM::DropOnBank(LM::PayloadLibrary, {0, 2, 4});
    EXPECT_EQ(asked, QStringList{"Write/Replace Presets: \r099 to 100\r in the Synth Bank?"});
    EXPECT_EQ(Q_SND[0][98].Data, LM::LIB_PATCH[3][0].Data);
    EXPECT_EQ(Q_SND[0][99].Data, LM::LIB_PATCH[3][2].Data);
    EXPECT_EQ(Q_SND[0][99].Cat, 3);
    EXPECT_EQ(received(), QList<QByteArray>({write(0, 98, Q_SND[0][98].Data), write(0, 99, Q_SND[0][99].Data)}));
    EXPECT_EQ(started, (QList<QList<int>>{{98, 99}}));

    // One library sound: its own question; NO stores, keeps the category, sends nothing.
    asked.clear();
    LM::CUR_IN_BANK = 4;
    ASSERT_TRUE(LM::DragFromLibrary(1));
    answers = {LM::NO};
    LM::DropOnBank(LM::PayloadLibrary, {1});
    EXPECT_EQ(asked, QStringList{"Write -Lib 3 1         - to\r005 Snd 0 4         \r in the Synth Bank?"});
    EXPECT_EQ(Q_SND[0][4].Data, LM::LIB_PATCH[3][1].Data);
    EXPECT_EQ(Q_SND[0][4].Cat, 4);
    EXPECT_TRUE(received().isEmpty());
}

// Copy, Paste, Cut, Delete; a damaged clipboard entry leaves its row alone.
TEST_P(OperationsTest, CopyPasteCutDelete)
{
    LM::BankCopy({3, 7, 9});
    ASSERT_EQ(LM::COPY_PATCH_COUNT, 3);
    LM::COPY_PATCH[1].Data.chop(10); // a damaged entry
    const QByteArray row21 = Q_SND[0][21].Data;

    answers = {LM::OK};
    EXPECT_TRUE(LM::BankPaste(20));
    EXPECT_EQ(asked, QStringList{"Send selected sounds to Synth and replace A-021...A-023 ?"});
    EXPECT_EQ(Q_SND[0][20].Data, Q_SND[0][3].Data);
    EXPECT_EQ(Q_SND[0][21].Data, row21);
    EXPECT_EQ(Q_SND[0][22].Data, Q_SND[0][9].Data);
    EXPECT_EQ(Q_SND[0][20].Cat, 20 % 32); // OK keeps the program's category
    EXPECT_EQ(received(), QList<QByteArray>({write(0, 20, Q_SND[0][3].Data), write(0, 22, Q_SND[0][9].Data)}));

    // A first entry that is no full sound stops the paste before asking.
    asked.clear();
    LM::COPY_PATCH[0].Type = 1;
    EXPECT_FALSE(LM::BankPaste(0));
    EXPECT_TRUE(asked.isEmpty());

    // Library paste takes sounds only; copy then delete is a cut.
    LM::CUR_CAT = 2;
    LM::LibraryPaste();
    EXPECT_EQ(names(2).mid(5), QList<QByteArray>({"Snd 0 9"}));
    EXPECT_EQ(LM::LIB_PATCH[2][5].Cat, 2);
    LM::LibraryCopy({1, 3});
    LM::LibraryDelete({3, 1});
    EXPECT_EQ(LM::COPY_PATCH_COUNT, 2);
    EXPECT_EQ(LM::COPY_PATCH[0].Name().trimmed(), "Lib 2 1");
    EXPECT_EQ(LM::COPY_PATCH[1].Name().trimmed(), "Lib 2 3");
    EXPECT_EQ(names(2), QList<QByteArray>({"Lib 2 0", "Lib 2 2", "Lib 2 4", "Snd 0 9"}));
    LM::CUR_CAT = 5;
    LM::LibraryPaste();
    EXPECT_EQ(names(5), QList<QByteArray>({"Lib 2 1", "Lib 2 3"}));
}

// A full category takes what fits; the source keeps the rest and the user is told.
TEST_P(OperationsTest, MoveIntoAFullCategoryLosesNothing)
{
    LM::LIB_SIZE[9] = LM::CategoryBound; // room for one more
    for (int i = 0; i < LM::CategoryBound; ++i)
        LM::LIB_PATCH[9][i] = sound("Full", 9);
    LM::CUR_CAT = 2;
    LM::MoveToCategory({0, 2, 4}, 9);
    EXPECT_EQ(LM::LIB_SIZE[9], LM::CategoryBound + 1);
    EXPECT_EQ(LM::LIB_PATCH[9][LM::CategoryBound].Name().trimmed(), "Lib 2 0");
    EXPECT_EQ(names(2), QList<QByteArray>({"Lib 2 1", "Lib 2 2", "Lib 2 3", "Lib 2 4"}));
    EXPECT_EQ(told, QStringList{"The category is full: 2 sounds were not added."});

    told.clear();
    ASSERT_TRUE(LM::DragFromBank({0, 1}));
    LM::DropOnCategory(LM::PayloadBank, 9, {});
    EXPECT_EQ(LM::LIB_SIZE[9], LM::CategoryBound + 1);
    EXPECT_EQ(told, QStringList{"The category is full: 2 sounds were not added."});
}

// Bank into the library: OK sorts by each sound's category, NO puts all in the current
// one, Cancel nothing; programs holding no sound are skipped.
TEST_P(OperationsTest, LoadFromUserBank)
{
    Q_SND[0][40].Data.clear();
    Q_SND[0][41].Type = 1;
    for (const int answer : {int(LM::Cancel), int(LM::OK), int(LM::NO)}) {
        SCOPED_TRACE(answer);
        fillStores();
        Q_SND[0][40].Data.clear();
        Q_SND[0][41].Type = 1;
        LM::CUR_CAT = 2;
        answers = {answer};
        asked.clear();
        LM::LoadFromUserBank();
        EXPECT_EQ(asked, QStringList{"Sort bank presets into corresponding library categories?"});
        int total = 0;
        for (int c = 0; c < LM::Categories; ++c)
            total += LM::LIB_SIZE[c];
        EXPECT_EQ(total, answer == LM::Cancel ? 10 : 108);
        if (answer == LM::OK) {
            EXPECT_EQ(LM::LIB_SIZE[7], 4 - 1); // programs 7, 39, 71; 103 is past the bank
            EXPECT_EQ(LM::LIB_PATCH[7][1].Name().trimmed(), "Snd 0 39");
            EXPECT_EQ(LM::LIB_PATCH[7][1].Cat, 7);
        } else if (answer == LM::NO) {
            EXPECT_EQ(LM::LIB_SIZE[2], 5 + 98);
            EXPECT_EQ(LM::LIB_PATCH[2][5 + 7].Cat, 2);
        }
    }
}

// New Bank and New Library: nothing is replaced until the save has written its file.
TEST_P(OperationsTest, NewBankAndNewLibraryOnlyAfterASafeSave)
{
    const QByteArray before = Q_SND[0][50].Data;
    const QByteArray initial = Qinitial::Initial_SND();
    struct Case {
        int answer;
        QString savePath;
        bool replaced;
    };
    const Case cases[] = {
        {LM::Cancel, {}, false},
        {LM::OK, {}, false}, // save dialog cancelled
        {LM::NO, {}, true},
        {LM::OK, QStringLiteral("saved"), true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(QStringLiteral("%1 %2").arg(c.answer).arg(c.savePath).toStdString());
        fillStores();
        dialogAnswers(c.savePath.isEmpty() ? QString() : dataPath(c.savePath));
        answers = {c.answer};
        asked.clear();
        LM::NewBank();
        EXPECT_EQ(asked, QStringList{"Would you like to save changes to the Synth Bank?"});
        EXPECT_EQ(Q_SND[0][50].Data, c.replaced ? initial : before);
        EXPECT_EQ(Q_SND[0][99].Data, c.replaced ? initial : Q_SND[0][99].Data);

        answers = {c.answer};
        asked.clear();
        LM::Libra_NewLibrary();
        EXPECT_EQ(asked, QStringList{"Would you like to save changes to the library?"});
        EXPECT_EQ(LM::LIB_SIZE[2], c.replaced ? 0 : 5);
        if (c.answer == LM::OK && c.replaced) {
            EXPECT_TRUE(QFile::exists(ZAV_FileM_Module::FILEMANFileName));
        }
        EXPECT_TRUE(received().isEmpty()); // nothing is sent
    }
}

// Initialize writes the initial sound to the picked program; a rename writes the name.
TEST_P(OperationsTest, InitializeAndRenameWriteTheProgram)
{
    LM::BN_Bank_DisplayAll(1);
    LM::CUR_IN_BANK = 12;
    LM::InitializeProgram();
    EXPECT_EQ(Q_SND[1][12].Data, Qinitial::Initial_SND());
    EXPECT_EQ(received(), QList<QByteArray>{write(1, 12, Qinitial::Initial_SND())});

    LM::RenamePanel("Warm Pad", 0, 30);
    EXPECT_EQ(Q_SND[1][30].Name(), "Warm Pad        ");
    EXPECT_EQ(received(), QList<QByteArray>{write(1, 30, Q_SND[1][30].Data)});
    LM::CUR_CAT = 3;
    LM::RenamePanel("Lib Renamed\xE9", 1, 2);
    EXPECT_EQ(LM::LIB_PATCH[3][2].Name(), "Lib Renamed?    ");
    EXPECT_TRUE(received().isEmpty());
}

// Audition by selection goes to the edit buffer only when the kind fits the bank.
TEST_P(OperationsTest, AuditionChecksTheKind)
{
    LM::BN_Send_Preset(LM::LIB_PATCH[2][0]);
    const QList<QByteArray> got = received();
    ASSERT_EQ(got.size(), 1);
    EXPECT_TRUE(got[0].startsWith(QByteArray::fromHex("F03E") + char(Q_Synth) + QByteArray::fromHex("00102000")));
    LM::BN_Send_Preset(sound("Drums", 0, 1));
    EXPECT_EQ(told, QStringList{"Can't send Drum Map to the Sound Bank"});
    LM::BN_Send_Preset(sound("Broken", 40));
    EXPECT_TRUE(received().isEmpty());
}

// Both questions start from Cancel: an asker that gives nothing back is a Cancel.
TEST_P(OperationsTest, QuestionsStartFromCancel)
{
    answers = {LM::OK};
    LM::MqBOX("first");
    EXPECT_EQ(LM::OK_select, LM::OK);
    LM::MesQAsker = [](const QString&) { return 7; };
    LM::MOKBox("second");
    EXPECT_EQ(LM::OK_select, LM::Cancel);
}

INSTANTIATE_TEST_SUITE_P(Models, OperationsTest, ::testing::Values(FakeSynth::ModelQ, FakeSynth::ModelMicroQ),
                         [](const auto& info) { return info.param == FakeSynth::ModelQ ? "Q" : "microQ"; });

} // namespace
