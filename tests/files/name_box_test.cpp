#include "ui/pictures/Pictures.h"
#include "ui/NameBoxClass.h"

#include <gtest/gtest.h>

namespace {
QImage background()
{
    return Pictures::get("NameImg.bmp").toImage().convertToFormat(QImage::Format_ARGB32_Premultiplied);
}
QImage shot(NameBoxClass& box)
{
    return box.grab().toImage().convertToFormat(QImage::Format_ARGB32_Premultiplied);
}
int columnsTouched(const QImage& a, const QImage& b)
{
    int last = -1;
    for (int x = 0; x < a.width(); ++x)
        for (int y = 0; y < a.height(); ++y)
            if (a.pixel(x, y) != b.pixel(x, y))
                last = x;
    return last;
}
}

TEST(NameBox, ShowsItsTextOverThePictureAndWholeNames)
{
    NameBoxClass box;
    EXPECT_EQ(box.size(), QSize(136, 22));
    EXPECT_TRUE(Pictures::exists("NameImg.bmp"));
    EXPECT_EQ(shot(box), background()); // empty text: the picture only

    box.setText("Init Sound 2.0");
    EXPECT_EQ(box.Text(), "Init Sound 2.0"); // readable before any repaint
    const QImage named = shot(box);
    const int lastColumn = columnsTouched(named, background());
    EXPECT_GE(lastColumn, 20);
    EXPECT_LT(lastColumn, 130);

    // A stored name of the widest letter: drawn narrower and smaller, inside the box's
    // margin, no ellipsis.
    box.setText(QString(16, 'W'));
    const int widest = columnsTouched(shot(box), background());
    EXPECT_GT(widest, lastColumn);
    EXPECT_LT(widest, 132);
    box.setText("");
    EXPECT_EQ(shot(box), background());
}
