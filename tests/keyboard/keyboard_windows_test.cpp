// The virtual keyboard's windows driven like a musician would: typed keys in each window,
// the drawn keyboard, the strip's wheels and menus, the keyboard command and the pop-up.
#include <QMouseEvent>
#include <QSignalSpy>
#include <QTest>

#include "app/Menu_Module.h"
#include "genetics/SndMut.h"
#include "keyboard_fixture.h"
#include "keyboard/GrandPiano_Class.h"
#include "keyboard/GrandPiano_Con.h"
#include "keyboard/KeyboardWindows.h"
#include "model/QLoadStr.h"
#include "support/DrawnKeyboard.h"
#include "support/Screenshots.h"
#include "ui/Migration_Module.h"

namespace {

TEST_F(KeyboardWindowsTest, TypedKeysPlayFromEveryWindowAndEndSoonAfterRelease)
{
    const std::pair<const char*, std::function<QWidget*()>> windows[] = {
        {"main window", [] { return Win::QMain().canvas(); }},
        {"V-Piano", [] { return static_cast<QWidget*>(&Win::PianoW()); }},
        {"pop-up", [] { return static_cast<QWidget*>(&Win::StatWin()); }},
        {"genetics", [] { return static_cast<QWidget*>(&Win::SndMut()); }},
    };
    StatWin::Clock = [] { return qint64(0); }; // the pop-up stays while the test types into it
    QMain& main = Win::QMain();
    for (const auto& [name, window] : windows) {
        SCOPED_TRACE(name);
        QWidget* w = window();
        QTest::keyPress(w, Qt::Key_Z);
        QTest::keyPress(w, Qt::Key_Z, Qt::NoModifier); // auto-repeat plays nothing more
        EXPECT_EQ(notesReceived(), QStringList{"90 30 64"});
        EXPECT_TRUE(main.TimerNote()->isActive());
        main.TimerNote_Action(); // held: the sweep lets it sound
        EXPECT_TRUE(notesReceived().isEmpty());
        QTest::keyRelease(w, Qt::Key_Z);
        main.TimerNote_Action(); // the first tick after the release
        EXPECT_EQ(notesReceived(), QStringList{"80 30 64"});
        EXPECT_FALSE(main.TimerNote()->isActive());
    }
    // The space bar silences every channel.
    QTest::keyClick(main.canvas(), Qt::Key_Space);
    QStringList silence;
    for (int ch = 0; ch < 16; ++ch)
        silence << QStringLiteral("B%1 7B 00").arg(ch, 0, 16).toUpper();
    EXPECT_EQ(notesReceived(), silence);
}

TEST_F(KeyboardWindowsTest, CanvasFindsTheKeyUnderThePointer)
{
    struct Hit {
        int x, y, key;
    };
    const Hit hits[] = {
        {9, 29, 0},    {10, 29, 2},  {62, 29, 11},  {63, 29, 12},  {6, 28, 1},     {6, 29, 0},
        {5, 0, 0},     {14, 0, 2},   {41, 0, 7},    {50, 0, 9},    {59, 0, 11},    {671, 0, 127},
        {675, 40, 127}, {672, 0, 127}, {676, 0, -1}, {676, 40, -1}, {-1, 10, -1}, {677, 10, -1},
    };
    GrandPiano_Class canvas;
    for (const Hit& h : hits)
        EXPECT_EQ(canvas.PianoZone(h.x, h.y), h.key) << h.x << "," << h.y;
    canvas.SetValue(61);
    EXPECT_EQ(canvas.CurX, 321);
    EXPECT_EQ(canvas.CurK, 1);
}

TEST_F(KeyboardWindowsTest, ADragHoldsEachKeyOnceAndReleasesThemAll)
{
    GrandPiano_Class canvas;
    canvas.DragMe = true;
    QSignalSpy on(&canvas, &GrandPiano_Class::KeyON);
    QSignalSpy off(&canvas, &GrandPiano_Class::KeyOFF);
    QSignalSpy context(&canvas, &GrandPiano_Class::LeftClick);
    auto keys = [](QSignalSpy& spy) {
        QList<int> out;
        for (const auto& args : spy)
            out << args.at(0).toInt();
        spy.clear();
        return out;
    };
    // Row 0 from C over C sharp to D and back; every x inside a held key plays nothing new.
    mouse(&canvas, QEvent::MouseButtonPress, {0, 0});
    for (int x : {3, 8, 12, 14, 3})
        mouse(&canvas, QEvent::MouseMove, {x, 0});
    EXPECT_EQ(keys(on), (QList<int>{0, 1, 2}));
    EXPECT_TRUE(off.isEmpty());
    mouse(&canvas, QEvent::MouseButtonRelease, {3, 0});
    EXPECT_EQ(keys(off), (QList<int>{0, 1, 2}));
    // Straight down from a black key onto its white key plays nothing; past the top key nothing.
    mouse(&canvas, QEvent::MouseButtonPress, {8, 0});
    mouse(&canvas, QEvent::MouseMove, {8, 40});
    mouse(&canvas, QEvent::MouseMove, {676, 0});
    mouse(&canvas, QEvent::MouseButtonRelease, {676, 0});
    EXPECT_EQ(keys(on), QList<int>{1});
    EXPECT_EQ(keys(off), QList<int>{1});
    // The contextual click names the last key played and plays nothing.
    mouse(&canvas, QEvent::MouseButtonPress, {40, 40}, Qt::RightButton);
    EXPECT_EQ(keys(context), QList<int>{1});
    EXPECT_TRUE(on.isEmpty());
}

TEST_F(KeyboardWindowsTest, StripSendsKeysAndWheelsAndShowsThem)
{
    GrandPiano_Con strip;
    strip.show();
    QLabel* statC = Win::QMain().StatC();
    strip.Initialize();
    EXPECT_TRUE(notesReceived().isEmpty());
    EXPECT_EQ(strip.Suvak1()->Value, 100);
    EXPECT_EQ(strip.VolP()->text(), "Vol. 100");
    EXPECT_EQ(strip.MidP()->text(), "Ch. 1");
    EXPECT_EQ(statC->text(), "---");

    octave = 0; // the computer keyboard's octave plays no part
    QWidget* keys = strip.GrandP();
    mouse(keys, QEvent::MouseButtonPress, {316, 40}); // key 60
    EXPECT_EQ(notesReceived(), QStringList{"90 3C 64"});
    EXPECT_EQ(statC->text(), "Chn. 1  C3  Vel. 100");
    mouse(keys, QEvent::MouseButtonRelease, {316, 40});
    EXPECT_EQ(notesReceived(), QStringList{"80 3C 00"});
    EXPECT_EQ(statC->text(), "");

    struct Wheel {
        Suvak* slider;
        int toY; // where the drag goes; 23 is where the press was
        QString dragText;
        QStringList bytes; // drag and spring-back
        QString releaseText;
    };
    const Wheel wheels[] = {
        {strip.PitchV(), 1000, "Pitch -64", {"E0 00 00", "E0 00 40"}, "Pitch 0"},
        {strip.PitchV(), -1000, "Pitch 63", {"E0 00 7F", "E0 00 40"}, "Pitch 0"},
        {strip.PitchV(), 23, "", {"E0 00 40"}, "Pitch 0"},
        {strip.ModWhV(), -1000, "Mod Wheel 127", {"B0 01 7F", "B0 01 00"}, "Mod Wheel 0"},
        {strip.ModWhV(), 23, "", {"B0 01 00"}, "Mod Wheel 0"},
    };
    for (const Wheel& w : wheels) {
        SCOPED_TRACE(w.bytes.join(", ").toStdString());
        mouse(w.slider, QEvent::MouseButtonPress, {6, 23});
        if (w.toY != 23) {
            mouse(w.slider, QEvent::MouseMove, {6, w.toY});
            EXPECT_EQ(statC->text(), w.dragText);
        }
        mouse(w.slider, QEvent::MouseButtonRelease, {6, w.toY});
        EXPECT_EQ(notesReceived(), w.bytes);
        EXPECT_EQ(statC->text(), w.releaseText);
    }

    // The velocity slider and the menus change the shared settings, send nothing.
    mouse(strip.Suvak1(), QEvent::MouseButtonPress, {6, 45}); // below the level: one step down
    EXPECT_EQ(MidiVolume, 99);
    EXPECT_EQ(strip.VolP()->text(), "Vol. 99");
    int pick = 15;
    Migration_Module::PopMeMenuHook = [&pick](const QStringList&) { return pick; };
    QTest::mouseClick(strip.MidP(), Qt::LeftButton);
    EXPECT_EQ(Midi_CH, 15);
    EXPECT_EQ(strip.MidP()->text(), "Ch. 16");
    pick = -1;
    QTest::mouseClick(strip.MidP(), Qt::LeftButton);
    QTest::mouseClick(strip.PiLab(), Qt::LeftButton);
    EXPECT_EQ(Midi_CH, 15);
    EXPECT_EQ(strip.PiLab()->text(), "Key");
    pick = 7;
    QTest::mouseClick(strip.PiLab(), Qt::LeftButton);
    EXPECT_EQ(strip.PiLab()->text(), "Major 7 (2)");
    EXPECT_TRUE(notesReceived().isEmpty());
    mouse(keys, QEvent::MouseButtonPress, {316, 40});
    mouse(keys, QEvent::MouseButtonRelease, {316, 40});
    EXPECT_EQ(notesReceived(), (QStringList{"9F 3C 63", "8F 3C 00"}));
}

TEST_F(KeyboardWindowsTest, KeyboardCommandMovesTheStripBetweenItsHomes)
{
    QMain& main = Win::QMain();
    auto pianos = [] {
        flushClosed();
        int n = 0;
        for (QWidget* w : QApplication::topLevelWidgets())
            n += qobject_cast<PianoW*>(w) && w->isVisible();
        return n;
    };
    // In its own window: one window however often asked, the strip showing the settings.
    MidiVolume = 80;
    Menu_Module::EditorAction(114);
    main.item(QStringLiteral("mnuPiano"))->trigger();
    main.ToolBarX_Click(QStringLiteral("Piano"));
    EXPECT_EQ(pianos(), 1);
    EXPECT_EQ(Win::PianoW().windowTitle(), "V-Piano");
    EXPECT_EQ(Win::PianoW().size(), QSize(895, 58));
    EXPECT_EQ(Win::PianoW().GrandPiano()->geometry(), QRect(0, 0, 895, 58));
    EXPECT_EQ(Win::PianoW().GrandPiano()->VolP()->text(), "Vol. 80");
    EXPECT_EQ(main.item(QStringLiteral("mnuPiano"))->shortcut(), QKeySequence(QStringLiteral("Ctrl+P")));

    // Embedded in the main window: the window goes, the strip toggles.
    PF_NEWPIANO = 0;
    Menu_Module::EditorAction(114);
    EXPECT_EQ(pianos(), 0);
    ASSERT_NE(main.GrandPiano, nullptr);
    EXPECT_EQ(main.GrandPiano->geometry(), QRect(10, 625, 895, 58));
    EXPECT_FALSE(main.GrandPiano->isHidden());
    main.show();
    screenshot(main, QStringLiteral("keyboard_strip_in_main_window"));
    screenshot(*main.GrandPiano, QStringLiteral("keyboard_strip"));
    Menu_Module::EditorAction(114);
    EXPECT_TRUE(main.GrandPiano->isHidden());
    Menu_Module::EditorAction(114);
    EXPECT_FALSE(main.GrandPiano->isHidden());
    GrandPiano_Module::PlayNoteON(QStringLiteral("y")); // refreshes the strip at home
    EXPECT_EQ(qobject_cast<GrandPiano_Con*>(main.GrandPiano.data())->MidP()->text(), "Ch. 2");
    EXPECT_EQ(pianos(), 0);

    // Back to its own window: the embedded strip goes.
    PF_NEWPIANO = 1;
    Menu_Module::EditorAction(114);
    flushClosed();
    EXPECT_EQ(main.GrandPiano, nullptr);
    EXPECT_EQ(pianos(), 1);
    // Closed, it comes back with a channel or velocity key, not with an octave or note key.
    Win::closePianoW();
    for (const char* key : {"o", "z", "y", "u"}) {
        GrandPiano_Module::PlayNoteON(QString::fromLatin1(key));
        EXPECT_EQ(pianos(), *key == 'y' || *key == 'u' ? 1 : 0) << key;
        Win::closePianoW();
    }
}

TEST_F(KeyboardWindowsTest, PopUpClosesASecondAfterItsLastText)
{
    qint64 now = 0;
    StatWin::Clock = [&now] { return now; };
    GrandPiano_Module::PlayNoteON(QStringLiteral("i"));
    ASSERT_TRUE(Win::StatWinExists());
    StatWin& pop = Win::StatWin();
    EXPECT_EQ(pop.Stat()->text(), "Note Velocity: 105");
    EXPECT_EQ(pop.size(), QSize(275, 20));
    const QPoint off = pop.geometry().center() - QGuiApplication::primaryScreen()->availableGeometry().center();
    EXPECT_LE(off.manhattanLength(), 4); // centred, give or take the frame
    screenshot(pop, QStringLiteral("note_status_popup"));

    now = 600; // a key typed into the pop-up itself restarts the count
    QTest::keyClick(&pop, Qt::Key_T);
    EXPECT_EQ(pop.Stat()->text(), "Playing Midi Chn: 1");
    for (qint64 t : {1000, 1599}) {
        now = t;
        pop.Timer1_Action();
        flushClosed();
        ASSERT_TRUE(Win::StatWinExists()) << t;
        EXPECT_TRUE(pop.Timer1()->isActive());
    }
    now = 1600;
    pop.Timer1_Action();
    flushClosed();
    EXPECT_FALSE(Win::StatWinExists());

    // The next text opens a new one that lives one second.
    GrandPiano_Module::PlayNoteON(QStringLiteral("p"));
    ASSERT_TRUE(Win::StatWinExists());
    EXPECT_EQ(Win::StatWin().Stat()->text(), "Octave 3");
    now = 2600;
    Win::StatWin().Timer1_Action();
    flushClosed();
    EXPECT_FALSE(Win::StatWinExists());
}

TEST_F(KeyboardWindowsTest, VPianoWithAKeyHeld)
{
    Menu_Module::EditorAction(114);
    PianoW& w = Win::PianoW();
    mouse(w.GrandPiano()->GrandP(), QEvent::MouseButtonPress, {316, 40});
    mouse(w.GrandPiano()->GrandP(), QEvent::MouseMove, {322, 10}); // on to C sharp
    EXPECT_EQ(notesReceived(), (QStringList{"90 3C 64", "90 3D 64"}));
    screenshot(w, QStringLiteral("vpiano_keys_held"));
    mouse(w.GrandPiano()->GrandP(), QEvent::MouseButtonRelease, {322, 10});
    EXPECT_EQ(notesReceived(), (QStringList{"80 3C 00", "80 3D 00"}));
}

TEST_F(KeyboardWindowsTest, VPianoKeyboardEndsAtG8InsideItsFrameAndPlaysTheKeyDrawn)
{
    using namespace DrawnKeyboard;
    Menu_Module::EditorAction(114);
    PianoW& w = Win::PianoW();
    GrandPiano_Class* canvas = w.GrandPiano()->GrandP();
    EXPECT_TRUE(w.rect().contains(QRect(canvas->mapTo(&w, QPoint(0, 0)), canvas->size())));
    const QImage plain = canvas->grab().toImage();
    expectWholeKeyboard(plain, [canvas](int x, int y) { return canvas->PianoZone(x, y); });
    const QList<Key> drawn = keys(plain);
    // G8 pressed on its top right corner sounds and shows down over all of it.
    const int right = drawn.last().to;
    mouse(canvas, QEvent::MouseButtonPress, {right, BandRow});
    EXPECT_EQ(notesReceived(), QStringList{"90 7F 64"});
    const QImage held = canvas->grab().toImage();
    screenshot(w, QStringLiteral("vpiano_top_key_held"));
    for (int row : {BandRow, WhiteRow})
        for (int x = 0; x < plain.width(); ++x)
            EXPECT_EQ(held.pixel(x, row) != plain.pixel(x, row), keyAt(drawn, plain, x, row) == 127) << x << "," << row;
    mouse(canvas, QEvent::MouseButtonRelease, {right, BandRow});
    EXPECT_EQ(notesReceived(), QStringList{"80 7F 00"});
}

TEST_F(KeyboardWindowsTest, StripLetsGoOnTheChannelItPlayedOn)
{
    Menu_Module::EditorAction(114);
    PianoW& w = Win::PianoW();
    GrandPiano_Con* strip = w.GrandPiano();
    QWidget* keys = strip->GrandP();
    // "y" while a key is held: the key ends on channel 1, the next one plays on channel 2.
    mouse(keys, QEvent::MouseButtonPress, {316, 40});
    QTest::keyClick(&w, Qt::Key_Y);
    mouse(keys, QEvent::MouseButtonRelease, {316, 40});
    mouse(keys, QEvent::MouseButtonPress, {316, 40});
    mouse(keys, QEvent::MouseButtonRelease, {316, 40});
    EXPECT_EQ(notesReceived(), (QStringList{"90 3C 64", "80 3C 00", "91 3C 64", "81 3C 00"}));

    // A wheel moved on channel 2 stays there while "t" steps to channel 1 mid-drag, until
    // it is back at rest; a wheel at rest goes to the channel of the moment.
    struct Wheel {
        Suvak* slider;
        QStringList bytes; // up, down, release, a click at rest
    };
    const Wheel wheels[] = {
        {strip->PitchV(), {"E1 00 7F", "E1 00 00", "E1 00 40", "E0 00 40"}},
        {strip->ModWhV(), {"B1 01 7F", "B1 01 00", "B0 01 00", "B0 01 00"}},
    };
    for (const Wheel& wheel : wheels) {
        SCOPED_TRACE(wheel.bytes.first().toStdString());
        Midi_CH = 1;
        mouse(wheel.slider, QEvent::MouseButtonPress, {6, 23});
        mouse(wheel.slider, QEvent::MouseMove, {6, -1000});
        QTest::keyClick(&w, Qt::Key_T);
        mouse(wheel.slider, QEvent::MouseMove, {6, 1000});
        mouse(wheel.slider, QEvent::MouseButtonRelease, {6, 1000});
        mouse(wheel.slider, QEvent::MouseButtonPress, {6, 23});
        mouse(wheel.slider, QEvent::MouseButtonRelease, {6, 23});
        EXPECT_EQ(notesReceived(), wheel.bytes);
    }

    // Closing the window mid-press lets go of the key and the bent wheel.
    Midi_CH = 2;
    mouse(keys, QEvent::MouseButtonPress, {316, 40});
    mouse(strip->PitchV(), QEvent::MouseButtonPress, {6, 23});
    mouse(strip->PitchV(), QEvent::MouseMove, {6, 13});
    Midi_CH = 0;
    Win::closePianoW();
    flushClosed();
    EXPECT_EQ(notesReceived(), (QStringList{"92 3C 64", "E2 00 4A", "82 3C 00", "E2 00 40"}));

    // The strip in the main window, deleted by the keyboard command (Ctrl+P) once the
    // preference puts the keyboard in its own window, lets go of its key first.
    PF_NEWPIANO = 0;
    Menu_Module::EditorAction(114);
    QMain& main = Win::QMain();
    auto* embedded = qobject_cast<GrandPiano_Con*>(main.GrandPiano.data());
    ASSERT_NE(embedded, nullptr);
    mouse(embedded->GrandP(), QEvent::MouseButtonPress, {316, 40});
    PF_NEWPIANO = 1;
    main.item(QStringLiteral("mnuPiano"))->trigger();
    EXPECT_EQ(main.GrandPiano, nullptr);
    EXPECT_EQ(notesReceived(), (QStringList{"90 3C 64", "80 3C 00"}));
}

} // namespace
