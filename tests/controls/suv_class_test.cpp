#include <QSignalSpy>
#include <QTest>
#include <gtest/gtest.h>

#include "controls/Suv_Class.h"

TEST(Suv_ClassTest, DragMovesTheThumbCentreToThePointerWithinTheTravel)
{
    ASSERT_EQ(Suv_Class::thumbSize().height(), 34);
    // (height, rows per pixel, pointer y) -> thumb top and reported row offset.
    const struct { int h; float area; int y; int top; int value; } cases[] = {
        {501, 6.0f, -50, 0, 0},     // above the control: centre at 17
        {501, 6.0f, 17, 0, 0},
        {501, 6.0f, 100, 83, 13},
        {501, 6.0f, 900, 467, 77},  // below: centre at height - 17
        {233, 3.0f, 900, 199, 66},  // drum-map bank
        {233, 3.0f, 60, 43, 14},
    };
    for (const auto& c : cases) {
        Suv_Class thumb;
        thumb.resize(16, c.h);
        thumb.YArea = c.area;
        thumb.show();
        QSignalSpy changed(&thumb, &Suv_Class::ValueChanged);
        QTest::mousePress(&thumb, Qt::LeftButton, {}, QPoint(8, 5));
        EXPECT_EQ(changed.count(), 0); // a press alone moves nothing
        QTest::mouseMove(&thumb, QPoint(8, c.y));
        QTest::mouseMove(&thumb, QPoint(8, c.y)); // the same place: reported once
        QTest::mouseRelease(&thumb, Qt::LeftButton, {}, QPoint(8, c.y));
        EXPECT_EQ(thumb.AValue, c.top) << c.h << " y " << c.y;
        EXPECT_EQ(thumb.Value, c.value) << c.h << " y " << c.y;
        EXPECT_EQ(changed.count(), c.top == 0 ? 0 : 1) << c.h << " y " << c.y;
        if (c.top != 0) {
            EXPECT_EQ(changed.first().at(0).toInt(), c.value);
        }
    }
}

TEST(Suv_ClassTest, SmallMovesReportAgainAndTheThumbIsDrawnWhereItStands)
{
    Suv_Class thumb;
    thumb.resize(16, 501);
    thumb.show();
    QSignalSpy changed(&thumb, &Suv_Class::ValueChanged);
    QTest::mousePress(&thumb, Qt::LeftButton, {}, QPoint(8, 200));
    QTest::mouseMove(&thumb, QPoint(8, 200));
    QTest::mouseMove(&thumb, QPoint(8, 201)); // one pixel: the same row, reported again
    ASSERT_EQ(changed.count(), 2);
    EXPECT_EQ(changed.at(0).at(0).toInt(), changed.at(1).at(0).toInt());
    QTest::mouseRelease(&thumb, Qt::LeftButton, {}, QPoint(8, 201));

    const QImage img = thumb.grab().toImage();
    EXPECT_EQ(thumb.PValue, thumb.AValue);
    // Track black above the thumb, the thumb's picture at its place.
    EXPECT_EQ(img.pixelColor(8, thumb.AValue - 20), QColor(Qt::black));
    EXPECT_NE(img.pixelColor(8, thumb.AValue + 5), QColor(Qt::black));
}

TEST(Suv_ClassTest, WithoutAScrollStepDragsAreIgnored)
{
    Suv_Class thumb;
    thumb.resize(16, 233);
    thumb.YArea = 0.0f;
    thumb.show();
    QSignalSpy changed(&thumb, &Suv_Class::ValueChanged);
    QTest::mousePress(&thumb, Qt::LeftButton, {}, QPoint(8, 100));
    QTest::mouseMove(&thumb, QPoint(8, 150));
    QTest::mouseRelease(&thumb, Qt::LeftButton, {}, QPoint(8, 150));
    EXPECT_EQ(changed.count(), 0);
    EXPECT_EQ(thumb.Value, 0);
}
