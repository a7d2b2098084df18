// The drawn label: caption and colours from code, repaint only on request.
#include <QSignalSpy>
#include <gtest/gtest.h>

#include "controls/SimpleLabel.h"
#include "controls_a_kit.h"

using namespace controls_a;

namespace {
// Scans every pixel and stops at the first exact match of the colour.
bool contains(const QImage& img, QColor colour)
{
    for (int y = 0; y < img.height(); ++y)
        for (int x = 0; x < img.width(); ++x)
            if (img.pixelColor(x, y) == colour)
                return true;
    return false;
}
}

TEST(SimpleLabel, CaptionShowsOnRequestOrAtTheNextPaint)
{
    SimpleLabel label;
    label.resize(190, 18);
    label.BackColor = QColor(0, 0, 80);
    label.ForeColor = QColor(255, 255, 0);
    PaintCounter paints(&label);

    // An empty caption repaints at once, but the buffer holds only background, with no foreground
    // pixel.
    label.SetCaption(QString(), true);
    EXPECT_GT(paints.paintsNow(), 0);
    EXPECT_FALSE(contains(label.buffer().toImage(), label.ForeColor)); // background alone

    paints.settle();
    // With false there is no paint event, but the buffer already has the caption drawn in
    // ForeColor.
    label.SetCaption(QStringLiteral("1 Init Sound"), false);
    EXPECT_EQ(paints.paintsNow(), 0);
    EXPECT_TRUE(contains(label.buffer().toImage(), label.ForeColor));

    // Changing ForeColor alone draws nothing; it shows only once SetCaption draws again.
    label.ForeColor = QColor(0, 255, 255); // recolouring shows at the next SetCaption
    label.SetCaption(label.Caption, true);
    EXPECT_GT(paints.paintsNow(), 0);
    EXPECT_TRUE(contains(label.buffer().toImage(), QColor(0, 255, 255)));
}

TEST(SimpleLabel, ResizeRebuildsTheBufferAndMouseGoesToTheOwner)
{
    SimpleLabel label;
    label.resize(100, 18);
    label.SetCaption(QStringLiteral("A very long caption that does not fit"), false);
    // This paints at 100 wide first, so the check below shows the resize replaces the buffer
    // rather than keeping the old size.
    label.grab();
    label.resize(150, 20);
    const QImage img = label.grab().toImage();
    EXPECT_EQ(label.buffer().deviceIndependentSize().toSize(), QSize(150, 20));
    EXPECT_EQ(img.size(), QSize(150, 20));

    QSignalSpy down(&label, &SimpleLabel::MouseDown);
    QSignalSpy up(&label, &SimpleLabel::MouseUp);
    // MouseDown carries the x of the press, here 10.
    click(&label, {10, 5});
    ASSERT_EQ(down.count(), 1);
    EXPECT_EQ(down.at(0).at(0).toInt(), 10);
    EXPECT_EQ(up.count(), 1);
}
