/*
 * Tests when the two push buttons emit Click and how the silver button's look follows hover and
 * press. ButtonClass clicks on any release that follows a press, wherever it lands.
 * ButtonClassSilver clicks only on a release inside its rectangle. It shows its state through
 * BorderColor and the top highlight row of its picture.
 */
#include <QEnterEvent>
#include <QSignalSpy>
#include <QTest>
#include <gtest/gtest.h>

#include "controls/ButtonClass.h"
#include "controls/ButtonClassSilver.h"

TEST(ButtonClassTest, ClickFollowsAPressWhereverTheReleaseFalls)
{
    ButtonClass button(QStringLiteral("Key Zone"), 10);
    button.resize(75, 21);
    button.show();
    QSignalSpy click(&button, &ButtonClass::Click);

    // A release with no press before it is ignored.
    QTest::mouseRelease(&button, Qt::LeftButton, {}, QPoint(5, 5)); // no press before it
    EXPECT_EQ(click.count(), 0);
    QTest::mouseClick(&button, Qt::LeftButton, {}, QPoint(5, 5));
    EXPECT_EQ(click.count(), 1);
    QTest::mousePress(&button, Qt::LeftButton, {}, QPoint(5, 5));
    // A release far outside the 75 x 21 button still counts as a click.
    QTest::mouseRelease(&button, Qt::LeftButton, {}, QPoint(200, 90));
    EXPECT_EQ(click.count(), 2);
}

TEST(ButtonClassSilverTest, ClickOnlyOnAReleaseOverTheButtonBoundsIncluded)
{
    // The bounds are inclusive at both ends: on a 60 x 22 button, releases at (0, 0) and (60, 22)
    // click, while one pixel beyond in any direction does not.
    const struct { QPoint release; bool clicks; } cases[] = {
        {{30, 10}, true}, {{60, 22}, true}, {{0, 0}, true}, {{-1, 10}, false}, {{30, -1}, false},
        {{61, 10}, false}, {{30, 40}, false},
    };
    for (const auto& c : cases) {
        ButtonClassSilver button(QStringLiteral("Osc"));
        button.resize(60, 22);
        button.show();
        QSignalSpy click(&button, &ButtonClassSilver::Click);
        QTest::mousePress(&button, Qt::LeftButton, {}, QPoint(30, 10));
        QTest::mouseRelease(&button, Qt::LeftButton, {}, c.release);
        EXPECT_EQ(click.count(), c.clicks ? 1 : 0) << c.release.x() << "," << c.release.y();
        // With no enter event sent, the border is black again after each release.
        EXPECT_EQ(button.BorderColor, QColor(Qt::black));
    }
}

TEST(ButtonClassSilverTest, HoverFramesGreyAndPressingShiftsTheLook)
{
    ButtonClassSilver button(QStringLiteral("Filter"));
    button.resize(60, 22);
    button.show();
    QCoreApplication::processEvents();
    auto look = [&] { return button.grab().toImage(); };
    // A leave is sent first, so a pointer that happens to be over the new window does not leave
    // the button in its hover look.
    QEvent leave0(QEvent::Leave); // the pointer may start over a freshly shown window
    QCoreApplication::sendEvent(&button, &leave0);
    const QImage raised = look();
    // Raised: white highlight along the top, frame black.
    EXPECT_EQ(raised.pixelColor(10, 1), QColor(Qt::white));

    QEnterEvent enter(QPointF(5, 5), QPointF(5, 5), QPointF(5, 5));
    QCoreApplication::sendEvent(&button, &enter);
    EXPECT_EQ(button.BorderColor, QColor(0x80, 0x80, 0x80));
    const QImage hover = look();
    // Hovering changes the top frame row.
    EXPECT_NE(hover.pixelColor(30, 0), raised.pixelColor(30, 0));

    QTest::mousePress(&button, Qt::LeftButton, {}, QPoint(10, 10));
    const QImage pressed = look();
    // Pressed: a grey shadow replaces the white highlight along the top.
    EXPECT_EQ(pressed.pixelColor(10, 1), QColor(0x80, 0x80, 0x80));
    EXPECT_EQ(button.BorderColor, QColor(0x80, 0x80, 0x80));
    QTest::mouseRelease(&button, Qt::LeftButton, {}, QPoint(10, 10));
    // Releasing brings back the white top highlight.
    EXPECT_EQ(look().pixelColor(10, 1), QColor(Qt::white));

    QEvent leave(QEvent::Leave);
    QCoreApplication::sendEvent(&button, &leave);
    EXPECT_EQ(button.BorderColor, QColor(Qt::black));

    // A resized button rebuilds its buffer at the next paint; an empty one still gets one.
    button.resize(0, 22);
    // At width 0 the buffer is still one pixel wide, at the full height of 22.
    button.init_BUFF();
    EXPECT_EQ(button.buffer().deviceIndependentSize().toSize(), QSize(1, 22));
}
