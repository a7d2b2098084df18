/*
 * Tests QSnapShots::AddSnapShot, which copies a sound image into the global Snap_Col array and
 * advances Snap_Count. The source depends on the SoundBankVisible callback and the bank number
 * Cur_SBn. With the bank shown and a bank such as 1 it takes the slot Q_SND[bank][program]; with
 * banks 3 or 4, or a hidden bank, it takes the edit state Par_SND of instrument CUR_INS. Images
 * without a name are dropped, AddListRow is sent only while Win_Open_SN is set, and the store
 * stops growing once full until ClearSnapShots. All of this is global state, so the fixture resets
 * it around every test.
 */
#include <gtest/gtest.h>
#include <vector>

#include "model/Public_Properties_Module.h"
#include "model/QSnapShots.h"
#include "model/Qinitial.h"

using namespace Public_Properties_Module;

namespace {

QByteArray soundNamed(const QByteArray& name)
{
    // Starts from the default sound so the test images differ only in their names.
    mQ_SND r{Qinitial::Initial_SND(), 0, false, 0};
    r.SetName(name);
    return r.Data;
}

void editSound(int instrument, const QByteArray& image)
{
    // Writes the image byte by byte into that instrument's row of the edit state.
    for (int i = 0; i < image.size(); ++i)
        Par_SND[instrument][i] = uchar(image[i]);
}

class SnapshotStore : public ::testing::Test {
protected:
    void SetUp() override { reset(); }
    void TearDown() override { reset(); }

    static void reset()
    {
        QSnapShots::ClearSnapShots();
        QSnapShots::SoundBankVisible = nullptr;
        QSnapShots::CollectSound = nullptr;
        // Removes every connection to the notifier, including lambdas that captured locals of a
        // test that has ended.
        QObject::disconnect(&QSnapShots::Notifier(), nullptr, nullptr, nullptr);
        Win_Open_SN = 0;
        Cur_SBn = Cur_SPr = CUR_INS = 0;
        // Zeroes the whole edit state, which the nameless-image test relies on.
        Par_SND = {};
        for (auto& row : Q_SND)
            row.fill(mQ_SND());
    }

    void showBank(bool shown)
    {
        QSnapShots::SoundBankVisible = [shown] { return shown; };
    }
};

} // namespace

TEST_F(SnapshotStore, TakesTheSelectedProgramOfSoundBanksAToC)
{
    Q_SND[1][5] = mQ_SND{soundNamed("Bank B 6"), 7, true, 0};
    // The edit state is named too, so a snapshot of "Bank B 6" shows that the bank slot won.
    editSound(0, soundNamed("Edited"));
    showBank(true);
    Cur_SBn = 1;
    Cur_SPr = 5;

    QSnapShots::AddSnapShot();

    ASSERT_EQ(Snap_Count, 1);
    EXPECT_EQ(Snap_Col[0].Data, Q_SND[1][5].Data);
    // The slot's Cat of 7 and OK of true are not carried over.
    EXPECT_EQ(Snap_Col[0].Cat, 0); // only the image is copied
    EXPECT_FALSE(Snap_Col[0].OK);
}

TEST_F(SnapshotStore, OtherwiseTakesTheSoundBeingEdited)
{
    struct Case {
        bool bankShown;
        int bank;
    } cases[] = {{true, 3}, {true, 4}, {false, 0}};
    for (const Case& c : cases) {
        // Each case must start from an empty store, so the state is reset inside the loop as well.
        reset();
        // Program 2 of every bank holds a named image, so a wrong pick would show "In the bank".
        for (int bank = 0; bank < 6; ++bank)
            Q_SND[bank][2].Data = soundNamed("In the bank");
        CUR_INS = 3;
        editSound(3, soundNamed("Instrument 4"));
        showBank(c.bankShown);
        Cur_SBn = c.bank;
        Cur_SPr = 2;

        QSnapShots::AddSnapShot();

        ASSERT_EQ(Snap_Count, 1) << c.bank;
        EXPECT_EQ(Snap_Col[0].Name(), QByteArray("Instrument 4    ")) << c.bank;
    }
}

TEST_F(SnapshotStore, DropsImagesWithoutAName)
{
    showBank(true);
    // Bank 0 program 0 is still a default record with no data.
    QSnapShots::AddSnapShot(); // empty bank slot
    EXPECT_EQ(Snap_Count, 0);
    EXPECT_TRUE(Snap_Col[0].Data.isEmpty());

    showBank(false);
    QSnapShots::AddSnapShot(); // edit state of all zeros
    EXPECT_EQ(Snap_Count, 0);
    EXPECT_TRUE(Snap_Col[0].Data.isEmpty());

    // Only a name that starts and ends with a zero byte counts as none.
    Par_SND[0][379] = 'x';
    QSnapShots::AddSnapShot();
    EXPECT_EQ(Snap_Count, 1);
}

TEST_F(SnapshotStore, ListsTheSnapshotOnlyWhileTheWindowIsOpen)
{
    std::vector<std::pair<int, QByteArray>> rows;
    QObject::connect(&QSnapShots::Notifier(), &QSnapShots::SnapSignals::AddListRow,
                     [&](int n, const QByteArray& name) { rows.emplace_back(n, name); });
    editSound(0, soundNamed("First"));

    // The window is closed: the snapshot is stored, but no row is sent.
    QSnapShots::AddSnapShot();
    EXPECT_TRUE(rows.empty());

    Win_Open_SN = 1;
    QSnapShots::AddSnapShot();
    ASSERT_EQ(rows.size(), 1u);
    // The row carries 1, the 0-based position of the second snapshot.
    EXPECT_EQ(rows[0].first, 1);
    EXPECT_EQ(rows[0].second, QByteArray("First           "));

    // Two snapshots without an edit between them are separate, equal records.
    EXPECT_EQ(Snap_Count, 2);
    EXPECT_EQ(Snap_Col[0], Snap_Col[1]);
}

TEST_F(SnapshotStore, StopsWhenFullAndRefillsAfterClearing)
{
    editSound(0, soundNamed("Full"));
    // Setting the count directly skips filling the store. The add at this count still succeeds,
    // the next one does not.
    Snap_Count = SnapshotBound;
    QSnapShots::AddSnapShot();
    EXPECT_EQ(Snap_Count, SnapshotBound + 1);
    EXPECT_EQ(Snap_Col[SnapshotBound].Name(), QByteArray("Full            "));

    QSnapShots::AddSnapShot();
    EXPECT_EQ(Snap_Count, SnapshotBound + 1);

    QSnapShots::ClearSnapShots();
    EXPECT_EQ(Snap_Count, 0);
    // Clearing empties the stored data, not only the count.
    EXPECT_TRUE(Snap_Col[SnapshotBound].Data.isEmpty());
    QSnapShots::AddSnapShot();
    EXPECT_EQ(Snap_Count, 1);
}
