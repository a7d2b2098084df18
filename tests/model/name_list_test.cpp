/*
 * Tests Qnew's NameList and SortCol on sound and multi images built from the default images with a
 * chosen name. NameList gives a row per image for the kinds "S" and "M", with the 16-byte
 * space-padded name and a one-based item number; for any other kind it gives an empty list.
 * SortCol appends source images to the target in source order, duplicates and short images
 * included, and changes nothing for an unknown kind.
 */
#include <gtest/gtest.h>

#include "model/Qinitial.h"
#include "model/Qnew_SortCol.h"

namespace {

QByteArray sound(const QByteArray& name)
{
    // Starts from the default sound image and overwrites only its name bytes.
    mQ_SND r{Qinitial::Initial_SND(), 0, false, 0};
    r.SetName(name);
    return r.Data;
}

QByteArray multi(const QByteArray& name)
{
    mQ_MLT r{Qinitial::Initial_Mlt(), 0, false};
    r.SetName(name);
    return r.Data;
}

} // namespace

TEST(NameList, RowsCarryTheNameAndTheItemNumber)
{
    const QList<QByteArray> sounds{sound("Pad"), sound("Bass")};
    const QList<Qnew::NameRow> rows = Qnew::NameList(sounds, "S");
    ASSERT_EQ(rows.size(), 2);
    EXPECT_EQ(rows[0].name, QByteArray("Pad             "));
    EXPECT_EQ(rows[1].name, QByteArray("Bass            "));
    // Item numbers count from 1, so the second row holds 2.
    EXPECT_EQ(rows[1].item, 2);

    EXPECT_EQ(Qnew::NameList({multi("Live Set")}, "M").value(0).name, QByteArray("Live Set        "));
    EXPECT_TRUE(Qnew::NameList(sounds, "X").isEmpty());
}

TEST(NameList, SortColAppendsEveryItemOnceInSourceOrder)
{
    const QByteArray stub("short"); // too short to hold a name: still copied, once
    const QList<QByteArray> source{sound("Same"), stub, sound("Same"), sound("Aaa")};
    QList<QByteArray> target{multi("Kept")};

    Qnew::SortCol(source, target, "S");
    // Despite its name, SortCol does not sort: "Aaa" stays last and both "Same" images are kept.
    EXPECT_EQ(target, (QList<QByteArray>{multi("Kept"), source[0], stub, source[2], source[3]}));

    Qnew::SortCol(source, target, "X");
    EXPECT_EQ(target.size(), 5);

    QList<QByteArray> empty;
    Qnew::SortCol({}, empty, "M");
    EXPECT_TRUE(empty.isEmpty());
}
