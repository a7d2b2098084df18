#include <QTest>

#include "app/menus/Menu_QMain.h"
#include "menus_fixture.h"
#include "midi/Q_Midi.h"

namespace {

class ToolBarTest : public MenusTest {
protected:
    QPoint centre(TooBarItemClass* bar, int i) { return QPoint(bar->L(i) + 25, 18); }
};

TEST_F(ToolBarTest, EachButtonPerformsItsAction)
{
    recordActions();
    QMain& w = Win::QMain();
    TooBarItemClass* bar = w.ToolBarX();
    ASSERT_EQ(bar->ButCount(), 9);
    const QStringList captions{"Multi", "Sound", "Open", "Save", "Receive", "Send", "Write M", "Write S", "Global",
                               "MIDI"};
    for (int i = 0; i <= bar->ButCount(); ++i) {
        EXPECT_EQ(bar->Caption(i), captions[i]);
        QTest::mouseClick(bar, Qt::LeftButton, {}, centre(bar, i));
    }
    EXPECT_EQ(performed, (QList<qint64>{118, 119, 107, 104, 110, 122, 103, 102, 111, 101}));
    // Captions are compared without regard to case; unknown ones do nothing. "Piano" is
    // defined without a button of its own.
    performed.clear();
    w.ToolBarX_Click(QStringLiteral("midi"));
    w.ToolBarX_Click(QStringLiteral("Joystick"));
    w.ToolBarX_Click(QStringLiteral("piano"));
    EXPECT_EQ(performed, (QList<qint64>{101, 114}));
}

TEST_F(ToolBarTest, OnlyAPressAndReleaseInsideOneButtonClicks)
{
    recordActions();
    TooBarItemClass* bar = Win::QMain().ToolBarX();
    // The left edge column belongs to no button, nor do the gaps; x 54 to 102 is "Sound".
    const std::pair<int, int> hits[] = {{0, -1}, {1, 0}, {49, 0}, {51, -1}, {53, -1}, {54, 1},
                                         {102, 1}, {103, -1}, {532, 9}, {533, -1}, {600, -1}};
    for (const auto& [x, item] : hits)
        EXPECT_EQ(bar->CurrentItem(x), item) << x;

    QTest::mouseClick(bar, Qt::LeftButton, {}, QPoint(51, 18));
    QTest::mousePress(bar, Qt::LeftButton, {}, centre(bar, 3)); // "Save" ...
    QTest::mouseRelease(bar, Qt::LeftButton, {}, centre(bar, 4)); // ... released over "Receive"
    EXPECT_EQ(bar->CurBut(), 3);
    QTest::mousePress(bar, Qt::LeftButton, {}, QPoint(bar->L(3) + 10, 40)); // below the box
    QTest::mouseRelease(bar, Qt::LeftButton, {}, QPoint(bar->L(3) + 10, 40));
    EXPECT_TRUE(performed.isEmpty());
    QTest::mouseClick(bar, Qt::LeftButton, {}, QPoint(bar->L(3) + 10, 35));
    EXPECT_EQ(performed, QList<qint64>{104});
}

TEST_F(ToolBarTest, ModeButtonsFollowTheMode)
{
    // The real dispatcher and mode switch behind the buttons.
    App_Module::wireSubsystems();
    QList<QByteArray> sent;
    Q_Midi::SendTap = [&sent](const QByteArray& m) { sent << m.toHex(' '); };
    QMain& w = Win::QMain();
    TooBarItemClass* bar = w.ToolBarX();
    ASSERT_TRUE(bar->ItemEnabled(0) && bar->ItemEnabled(1));

    QTest::mouseClick(bar, Qt::LeftButton, {}, centre(bar, 0));
    EXPECT_EQ(QMODE, 1);
    ASSERT_FALSE(sent.isEmpty());
    EXPECT_EQ(sent.first(), "f0 3e 0f 00 17 01 f7"); // the synth is told first
    EXPECT_TRUE(bar->Value(0));
    EXPECT_FALSE(bar->Value(1));
    QTest::mouseClick(bar, Qt::LeftButton, {}, centre(bar, 0)); // again: stays pressed
    EXPECT_TRUE(bar->Value(0));
    // The Mode menu reaches the same switch.
    w.item(QStringLiteral("mnuMode0"))->trigger();
    EXPECT_EQ(QMODE, 0);
    EXPECT_FALSE(bar->Value(0));
    EXPECT_TRUE(bar->Value(1));
    // A mode the editor does not know leaves the buttons alone.
    Q_Midi::ChangeMode(2, false);
    EXPECT_FALSE(bar->Value(0));
    EXPECT_TRUE(bar->Value(1));
    screenshot(*bar, "main_toolbar");
}

TEST_F(ToolBarTest, ButtonsOfCommandsThatCannotRunAreDimmedAndDead)
{
    QMain& w = Win::QMain();
    TooBarItemClass* bar = w.ToolBarX();
    ASSERT_FALSE(Menu_Module::ActionAvailable(101));
    EXPECT_FALSE(bar->ItemEnabled(9)); // "MIDI": the set-up window is not there
    const QImage dim = bar->grab().toImage();

    int shown = 0;
    QTest::mouseClick(bar, Qt::LeftButton, {}, centre(bar, 9));
    EditorActions::set(101, [&] { ++shown; });
    EXPECT_EQ(shown, 0);
    EXPECT_TRUE(bar->ItemEnabled(9));
    EXPECT_NE(bar->grab().toImage(), dim); // drawn anew, undimmed
    QTest::mouseClick(bar, Qt::LeftButton, {}, centre(bar, 9));
    EXPECT_EQ(shown, 1);
}

} // namespace
