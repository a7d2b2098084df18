// Text drawn into a fixed room shows whole: as it is when it fits, else narrower, then
// smaller, never past the room, never shortened.
#include <gtest/gtest.h>

#include <QFontInfo>
#include <QImage>
#include <QPainter>

#include "ui/FitLabel.h"
#include "ui/FitText.h"

namespace {

// Reference face: 11 px is the size the Narrower cases must keep and the Smaller cases must drop
// below.
QFont valueFont(bool bold = false)
{
    QFont f;
    f.setPixelSize(11);
    f.setBold(bold);
    return f;
}

// The columns and rows of `image` holding ink (anything but the black background).
QRect inkOf(const QImage& image)
{
    // Starts as a null rect, and uniting with a null rect gives the other one. So an image with no
    // ink yields a null rect, and each lit pixel grows the box to cover it.
    QRect ink;
    for (int y = 0; y < image.height(); ++y)
        for (int x = 0; x < image.width(); ++x)
            if ((image.pixel(x, y) & 0xFFFFFF) != 0)
                ink |= QRect(x, y, 1, 1);
    return ink;
}

TEST(FitText, DrawsEveryTextWholeInsideItsRoom)
{
    enum Expect { AsGiven, Narrower, Smaller };
    struct Case {
        const char* text;
        int width;
        bool bold;
        Expect expect;
        int align = Qt::AlignLeft;
    };
    const Case cases[] = {
        {"ADSR", 60, false, AsGiven},
        {"Tune Mode", 66, false, AsGiven}, // the bar of the "T" overhangs its advance: moved in, not shrunk
        {"ADS1DS2R", 52, false, Narrower}, // 60 px wide in the normal face
        {"LFO1*Mw", 42, false, Narrower},
        {"BRASS ENSEMBLE 2", 70, true, Smaller},
        {"", 10, false, AsGiven},
        // Ink reaching past the advance (a leading "T", a closing "f") is kept inside by
        // moving the text inward, not by drawing it smaller.
        {"TRIANG", 60, false, AsGiven},
        {"Cutoff", 40, false, AsGiven, Qt::AlignRight},
        {"  ", 10, false, AsGiven}, // blank: nothing to cut, nothing to shrink
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.text);
        // The room sits 10 px in from the left of an image that is 40 px wider than it, so ink
        // spilling past either side lands on the image and shows in inkOf.
        const QRect room(10, 2, c.width, 14);
        QImage image(c.width + 40, 18, QImage::Format_RGB32);
        image.fill(Qt::black);
        {
            // The recorder and painter live only in this block, so the painter has finished with
            // the image before inkOf reads it.
            FitText::Recorder recorder;
            QPainter p(&image);
            p.setFont(valueFont(c.bold));
            p.setPen(Qt::white);
            FitText::draw(p, room, c.align | Qt::AlignVCenter, QString::fromLatin1(c.text));
            // draw may switch to a narrower or smaller font, but it must hand the painter back its
            // own font.
            EXPECT_EQ(p.font(), valueFont(c.bold)) << "the painter keeps its font";
            ASSERT_EQ(recorder.drawn.size(), 1);
            const FitText::Drawn& d = recorder.drawn[0];
            EXPECT_EQ(d.text, QString::fromLatin1(c.text)) << "never shortened";
            // The recorded font, flags and text must fit the room: the choice is checked, not only
            // the pixels.
            EXPECT_TRUE(FitText::fits(d.font, room, d.flags, d.text));
            const QFontInfo info(d.font);
            switch (c.expect) {
            case AsGiven:
                EXPECT_EQ(d.font, valueFont(c.bold));
                break;
            case Narrower:
                EXPECT_EQ(info.pixelSize(), 11);
                EXPECT_LT(d.font.stretch(), 100);
                break;
            case Smaller:
                EXPECT_LT(info.pixelSize(), 11);
                EXPECT_GE(info.pixelSize(), FitText::SmallestPixelSize);
                break;
            }
            // A stretch of 0 means none was set and is counted as 100. Either way, no font may be
            // narrower than NarrowestStretch.
            EXPECT_GE(d.font.stretch() == 0 ? 100 : d.font.stretch(), FitText::NarrowestStretch);
        }
        const QRect ink = inkOf(image);
        // Blank texts leave no ink, and the null rect from inkOf would say nothing, so only texts
        // with visible characters are checked.
        if (!QString::fromLatin1(c.text).trimmed().isEmpty())
            EXPECT_TRUE(room.contains(ink)) << "ink " << ink.x() << ".." << ink.right() << " room " << room.x() << ".."
                                            << room.right();
    }
}

TEST(FitText, ARoomTooSmallForAnyReadableFaceGetsTheSmallestAndIsReported)
{
    const QRect room(0, 0, 20, 14);
    // Sixteen W's cannot fit 20 px in any face. fitting still returns its last resort, the
    // smallest size at the narrowest stretch, and fits reports the miss.
    const QFont f = FitText::fitting(valueFont(), room, Qt::AlignLeft, QStringLiteral("WWWWWWWWWWWWWWWW"));
    EXPECT_EQ(QFontInfo(f).pixelSize(), FitText::SmallestPixelSize);
    EXPECT_EQ(f.stretch(), FitText::NarrowestStretch);
    EXPECT_FALSE(FitText::fits(f, room, Qt::AlignLeft, QStringLiteral("WWWWWWWWWWWWWWWW")));
}

TEST(FitLabel, ShowsItsWholeTextInItsFixedSizeAndKeepsTextAndFont)
{
    FitLabel label(QStringLiteral("Library (Not Assigned)"));
    label.setFont(valueFont(true));
    label.setGeometry(0, 0, 120, 16);
    FitText::Recorder recorder;
    // grab paints the label offscreen, which is what makes it draw through FitText while the
    // recorder lives.
    label.grab();
    ASSERT_EQ(recorder.drawn.size(), 1);
    EXPECT_EQ(recorder.drawn[0].text, QStringLiteral("Library (Not Assigned)"));
    EXPECT_TRUE(FitText::fits(recorder.drawn[0].font, recorder.drawn[0].room, recorder.drawn[0].flags,
                              recorder.drawn[0].text));
    EXPECT_EQ(label.font(), valueFont(true));
    EXPECT_EQ(label.text(), QStringLiteral("Library (Not Assigned)"));
}

TEST(FitTextRecorder, NestedRecordersEachGetEveryTextDrawnWhileTheyLive)
{
    QImage image(60, 20, QImage::Format_RGB32);
    QPainter p(&image);
    const QRect room(0, 0, 60, 20);
    // outer lives through both draws. inner lives only through the first, so only outer sees
    // "second".
    FitText::Recorder outer;
    {
        FitText::Recorder inner;
        FitText::draw(p, room, Qt::AlignLeft, QStringLiteral("first"));
        EXPECT_EQ(inner.drawn.size(), 1);
    }
    FitText::draw(p, room, Qt::AlignLeft, QStringLiteral("second"));
    ASSERT_EQ(outer.drawn.size(), 2);
    EXPECT_EQ(outer.drawn[1].text, QStringLiteral("second"));
}

} // namespace
