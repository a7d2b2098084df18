// The sound map on the loopback synth, driven by real mouse and wheel events: drags, wheel
// steps and menu picks send exact messages, the strips open their windows, hit tests are
// strict, and a change from the synth redraws its box at once. Every value, label and name
// the map shows is measured against the room it is drawn in.
#include "arp_fixture.h"

#include <QPaintEvent>
#include <set>

#include "controls/ParameterValues.h"
#include "model/SoundMapLayout.h"
#include "sound/SndEdit.h"
#include "support/PaintSpy.h"
#include "support/TextAudit.h"
#include "ui/FitText.h"
#include "ui/pictures/Pictures.h"

namespace arp {
namespace {

// Builds a sound map window over the arpeggiator fixture's loopback synth and drives it with real
// mouse, move and wheel events aimed at box centres. Each test checks received() for what reached
// the synth.
class SoundMap : public ArpTest {
protected:
    // The map is destroyed first, while the synth session from ArpTest is still there, and then
    // the flag that marks it open is cleared.
    void TearDown() override
    {
        map.reset();
        Cont_InstE_ON = false;
        ArpTest::TearDown();
    }

    // The map shown with the synth's sound loaded into it, as the main window does.
    SndEdit& show(int model, int mode = 0, int instrument = 0)
    {
        start(model, mode, instrument, false);
        map = std::make_unique<SndEdit>();
        // The saved placement is restored before showing, as the main window does.
        map->RestoreMe();
        map->show();
        EXPECT_TRUE(QTest::qWaitForWindowExposed(map.get()));
        // Set before the dump is delivered, so the map counts as open when the synth's sound
        // arrives.
        Cont_InstE_ON = true;
        MidiPort::Loopback::Deliver(session->synth, synth->soundDump(0x20, CUR_INS));
        settle();
        // A fixed name, so the name plate and screenshots start from the same text.
        map->SetName(QByteArray("Init Sound"));
        settle();
        // The dump and the name leave messages in the log, and clearing it makes received() report
        // only what the test itself causes.
        synth->clearLog();
        return *map;
    }

    // Stores and sends a value, then forgets what the synth received so far.
    void preset(std::initializer_list<std::pair<int, int>> values)
    {
        // Each value is stored and sent, as an edit would; settle lets the loopback deliver it,
        // and clearLog then drops it.
        for (auto [p, v] : values)
            Q_Sound::Sound_Parameter(p, v);
        settle();
        synth->clearLog();
    }

    // The point is the horizontal middle of box p, 7 px below its top, which lies inside the box
    // drawn from MapY+2.
    QPoint centre(int p) const { return {map->MapX[p] + map->MapW[p] / 2, map->MapY[p] + 7}; }

    // The move updates the map's idea of which box is under the pointer; WheelPar reads 0 once it
    // has left every box.
    void hover(QPoint at) { QTest::mouseMove(map.get(), at); }

    // The pointer hovers first because the wheel acts on the box last hovered. Each step is one
    // notch of ±120; a steps value of 0 sends no event.
    void wheelAt(int p, int steps)
    {
        hover(centre(p));
        const QPointF at = centre(p);
        for (int i = 0; i < std::abs(steps); ++i) {
            QWheelEvent e(at, map->mapToGlobal(at), QPoint(), QPoint(0, steps > 0 ? 120 : -120), Qt::NoButton,
                          Qt::NoModifier, Qt::NoScrollPhase, false);
            QApplication::sendEvent(map.get(), &e);
        }
    }

    // A single move of dx between press and release, so the value comes from the whole offset at
    // once.
    void drag(int p, int dx)
    {
        const QPoint from = centre(p);
        QTest::mousePress(map.get(), Qt::LeftButton, {}, from);
        QTest::mouseMove(map.get(), from + QPoint(dx, 0));
        QTest::mouseRelease(map.get(), Qt::LeftButton, {}, from + QPoint(dx, 0));
    }

    std::unique_ptr<SndEdit> map;
};

// There must be 162 boxes and 24 groups; each box number must be unique, and no two box rectangles
// may overlap.
TEST(SoundMapLayoutTable, BoxesAreDistinctApartAndEachInOneBlock)
{
    const auto& boxes = SoundMapLayout::Boxes();
    ASSERT_EQ(boxes.size(), 162u);
    ASSERT_EQ(SoundMapLayout::Groups().size(), 24u);
    std::set<int> numbers;
    for (const auto& b : boxes) {
        SCOPED_TRACE(b.number);
        EXPECT_TRUE(numbers.insert(b.number).second);
        const QRect r(b.x, b.y, b.w, SoundMapLayout::BoxHeight);
        for (const auto& o : boxes) {
            if (o.number == b.number)
                continue;
            EXPECT_FALSE(r.intersects(QRect(o.x, o.y, o.w, SoundMapLayout::BoxHeight))) << o.number;
        }
        // Groups numbered 4 and up count 1, lower ones count 100, so a box inside one block gives
        // 1, but also lying inside group 2 gives 101 and fails.
        int holders = 0;
        for (const auto& g : SoundMapLayout::Groups())
            if (g.place.contains(r))
                holders += g.number >= 4 ? 1 : 100;
        EXPECT_EQ(holders, 1);
    }
    // These parameters have no box carrying their own number; 58, for instance, is edited through
    // box 389 in the wheel and menu tests.
    for (int p : {58, 130, 196, 300, 312})
        EXPECT_EQ(numbers.count(p), 0u) << p;
}

// The drawn text `text`, or null.
const FitText::Drawn* drawnText(const FitText::Recorder& recorder, const QString& text)
{
    // The first matching draw is returned; the pointer stays valid while the recorder lives.
    for (const FitText::Drawn& d : recorder.drawn)
        if (d.text == text)
            return &d;
    return nullptr;
}

TEST(SoundMapPage, EveryLabelAndTitleShowsWholeBesideItsBox)
{
    using namespace SoundMapLayout;
    Pictures::Table table;
    Pictures::addSoundMapPictures(table);
    FitText::Recorder recorder;
    // The recorder exists while the page is painted, and it collects each text drawn, with its
    // font, room and flags.
    const QImage page = table.value(QStringLiteral("Sndmap.bmp")).paint(QSize(PageWidth, PageHeight));
    QStringList wanted;
    for (const Group& g : Groups())
        wanted << QString::fromLatin1(g.title);
    for (const Box& b : Boxes())
        wanted << QString::fromLatin1(b.label);
    QStringList shown;
    for (const FitText::Drawn& d : std::as_const(recorder.drawn)) {
        shown << d.text;
        // Every drawn text must fit its room, lie on the page, and stay off every box's band (from
        // y+2, BoxHeight high).
        EXPECT_TRUE(FitText::fits(d.font, d.room, d.flags, d.text)) << d.text.toStdString();
        EXPECT_TRUE(page.rect().contains(d.room)) << d.text.toStdString();
        for (const Box& b : Boxes())
            EXPECT_FALSE(d.room.intersects(QRect(b.x, b.y + 2, b.w, BoxHeight))) << d.text.toStdString() << " over " << b.number;
    }
    // Compared as sorted lists, so each title and label must be drawn exactly once, and nothing
    // else may be drawn.
    wanted.sort();
    shown.sort();
    EXPECT_EQ(shown, wanted);
    EXPECT_EQ(shown.count(QStringLiteral("PanM Sr")), 2); // both filters
}

TEST_F(SoundMap, SetMapAndStrictHitTests)
{
    SndEdit& m = show(ModelQ);
    // Box 229 is 29 wide, and box 160 ends at x 97; parameter 400 has no box, so its width is 0.
    EXPECT_EQ(m.MapW[229], 29);
    EXPECT_EQ(m.MapX[160] + m.MapW[160], 97);
    EXPECT_EQ(m.MapW[58], 1);
    EXPECT_EQ(m.MapW[400], 0);
    // The probes pin box 1's edges: x 61 and 97 hit, while 60 and 98 miss; y 71 and 77 hit, while
    // 70 and 84 miss. -1 means no box.
    const std::pair<QPoint, int> boxes[] = {
        {{60, 77}, -1}, {{61, 77}, 1},  {{97, 77}, 1},  {{98, 77}, -1}, {{70, 70}, -1},
        {{70, 71}, 1},  {{70, 84}, -1}, {{70, 88}, 2},  {{0, 1}, -1},   {{612, 160}, 229},
    };
    for (auto [at, p] : boxes)
        EXPECT_EQ(m.FindIndex(at.x(), at.y()), p) << at.x() << "," << at.y();
    EXPECT_EQ(m.FindGroup(551, 50), 13);
    EXPECT_EQ(m.FindGroup(750, 264), 20);
    EXPECT_EQ(m.FindGroup(0, 5), -1);
}

TEST_F(SoundMap, OctaveDragSendsOneRoundedOctave)
{
    // From 64: 1-12 px right give 76, 13-24 give 88; 1-11 left keep 64, 12-23 give 52.
    for (int model : {ModelQ, ModelMicroQ}) {
        show(model);
        // Case -5 expects nothing sent; case 200 stops at 112, the top of the octave range.
        const std::pair<int, int> cases[] = {{1, 76}, {6, 76}, {12, 76}, {13, 88}, {-5, -1}, {-12, 52}, {200, 112}};
        for (auto [dx, sent] : cases) {
            SCOPED_TRACE(dx);
            // Each case restarts from 64, so the cases don't depend on one another.
            preset({{1, 64}});
            drag(1, dx);
            const QList<QByteArray> got = received();
            if (sent < 0) {
                EXPECT_TRUE(got.isEmpty());
                continue;
            }
            ASSERT_EQ(got.size(), 1);
            EXPECT_EQ(got[0], change(1, sent));
        }
        // On the Q only, the exact bytes for a 3 px drag are pinned, as a check that doesn't go
        // through change().
        if (model == ModelQ) {
            preset({{1, 64}});
            drag(1, 3);
            EXPECT_EQ(received().value(0), hex("f03e0f00200000014cf7"));
        }
        // The next oscillator's drag starts from its own stored octave.
        preset({{17, 64}});
        drag(17, 5);
        EXPECT_EQ(received(), QList<QByteArray>{change(17, 76)});
    }
}

// From 120, five moves produce three messages: moves that land on a value already sent, including
// those past 127, send nothing.
TEST_F(SoundMap, DragClampsToTheRangeAndSendsEachValueOnce)
{
    show(ModelQ);
    preset({{3, 120}});
    const QPoint from = centre(3);
    QTest::mousePress(map.get(), Qt::LeftButton, {}, from);
    for (int dx : {2, 4, 7, 20, 40})
        QTest::mouseMove(map.get(), from + QPoint(dx, 0));
    QTest::mouseRelease(map.get(), Qt::LeftButton, {}, from + QPoint(40, 0));
    const QList<QByteArray> got = received();
    ASSERT_EQ(got.size(), 3);
    EXPECT_EQ(got[2], change(3, 127));
    EXPECT_EQ(synthHolds(3), 127);
}

TEST_F(SoundMap, WheelStepsTheBoxUnderThePointer)
{
    show(ModelQ);
    preset({{78, 64}});
    // The exact bytes for one notch up on box 78 from 64.
    wheelAt(78, 1);
    EXPECT_EQ(received(), QList<QByteArray>{hex("f03e0f002000004e41f7")});

    struct Case {
        int box;
        int p;
        int before;
        int steps;
        int after; // -1: nothing sent
    };
    const Case cases[] = {
        {1, 1, 60, 1, 76},     // the octave is first rounded to 64
        {1, 1, 112, 1, -1},    // and stays within 16..112
        {1, 1, 16, -1, -1},
        {3, 3, 127, 1, -1},    // nothing past the top
        {389, 58, 16 + 1, 1, 32 + 1}, // unison field up one, mode bit kept
        {392, 208, 32 + 2, -1, 32 + 1}, // envelope mode field down one, trigger kept
        {144, 144, 9, 1, 32},  // effect-2 types skip the numbers without a name
        {144, 144, 32, -1, 9},
        {128, 128, 9, 1, -1},  // nothing past the last effect-1 type
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.box);
        // Each case presets its value, so a case that expects nothing proves that the wheel itself
        // stopped.
        preset({{c.p, c.before}});
        wheelAt(c.box, c.steps);
        const QList<QByteArray> got = received();
        if (c.after < 0) {
            EXPECT_TRUE(got.isEmpty());
        } else {
            EXPECT_EQ(got, QList<QByteArray>{change(c.p, c.after)});
        }
    }
    // After the pointer left every box the wheel does nothing.
    synth->clearLog();
    // Hovering a point outside every box clears the wheel target, so the wheel event below has
    // nothing to act on.
    hover({2, 300});
    EXPECT_EQ(map->WheelPar, 0);
    const QPointF nowhere(2, 300);
    QWheelEvent e(nowhere, map->mapToGlobal(nowhere), QPoint(), QPoint(0, 120), Qt::NoButton, Qt::NoModifier,
                  Qt::NoScrollPhase, false);
    QApplication::sendEvent(map.get(), &e);
    EXPECT_TRUE(received().isEmpty());
}

TEST_F(SoundMap, MicroQTriggerBoxesIgnorePressAndWheel)
{
    show(ModelMicroQ);
    int menus = 0;
    // Every menu request is counted, so a press that opened a menu would show up even though the
    // hook picks row 0.
    Migration_Module::PopMeMenuHook = [&](const QStringList&) { ++menus; return 0; };
    QTest::mouseClick(map.get(), Qt::LeftButton, {}, centre(391));
    wheelAt(393, 1);
    EXPECT_EQ(menus, 0);
    EXPECT_TRUE(received().isEmpty());
}

TEST_F(SoundMap, MenuPicksPackTheirFields)
{
    show(ModelQ);
    // The low part of 58 is set to 1 beforehand, so the pick is shown to replace only the upper
    // field: row 3 gives 3*16+1 = 49.
    preset({{58, 16 + 1}, {77, 0}});
    for (auto [box, row] : {std::pair{389, 3}, std::pair{77, 2}}) {
        const int pick = row; // clang 14 can't capture a structured binding
        // The hook answers with the row if the menu has that many rows, otherwise with -1, which
        // the code treats as a cancel.
        Migration_Module::PopMeMenuHook = [pick](const QStringList& rows) { return pick < rows.size() ? pick : -1; };
        QTest::mouseClick(map.get(), Qt::LeftButton, {}, centre(box));
    }
    // The default menu is restored for later tests.
    Migration_Module::PopMeMenuHook = {};
    EXPECT_EQ(received(), (QList<QByteArray>{change(58, 3 * 16 + 1), change(77, 2)}));
    // Box 389 shows the field value 3, not the packed 49; box 77 shows the name for value 2.
    EXPECT_EQ(map->ValueX[389], 3);
    EXPECT_EQ(map->Caption[77], SndParDes[77][2]);
}

TEST_F(SoundMap, HeaderStripsOpenTheirWindows)
{
    show(ModelQ);
    QList<int> opened;
    // Each opener only records its number, so no real window opens.
    for (int n : {23, 27, 29})
        PanelRegistry::SetOpener(n, [&opened](int number) { opened << number; });
    int menus = 0;
    Migration_Module::PopMeMenuHook = [&](const QStringList&) { ++menus; return -1; };
    // (200, 8) opens window 29 and (163, 26) opens window 23; the click at (162, 8) must open
    // nothing.
    QTest::mouseClick(map.get(), Qt::LeftButton, {}, {200, 8});
    QTest::mouseClick(map.get(), Qt::LeftButton, {}, {163, 26});
    QTest::mouseClick(map.get(), Qt::LeftButton, {}, {162, 8}); // left of the button: refused
    // Pressed on strip 2, released on strip 3: the slot matrix.
    QTest::mousePress(map.get(), Qt::LeftButton, {}, {250, 26});
    QTest::mouseRelease(map.get(), Qt::LeftButton, {}, {250, 43});
    // A strip press released over a menu box opens no menu.
    QTest::mousePress(map.get(), Qt::LeftButton, {}, {250, 43});
    QTest::mouseRelease(map.get(), Qt::LeftButton, {}, centre(6));
    // Exactly three openings, in this order; the strip where the release lands decides the window,
    // and no menu opened.
    EXPECT_EQ(opened, (QList<int>{29, 23, 27}));
    EXPECT_EQ(menus, 0);
}

TEST_F(SoundMap, AChangeFromTheSynthRedrawsItsBoxAtOnce)
{
    for (int mode : {0, 1}) {
        // Mode 1 runs in multi mode on instrument 3, to show that the redraw follows CUR_INS there
        // too.
        SndEdit& m = show(ModelQ, mode, mode ? 3 : 0);
        screenshot(m, mode ? QStringLiteral("soundmap-multi") : QStringLiteral("soundmap-sound"));
        QCoreApplication::processEvents();
        PaintSpy spy;
        m.installEventFilter(&spy);
        // The change comes from the synth side, not from an edit in the map.
        MidiPort::Loopback::Deliver(session->synth, synth->soundParameterChange(CUR_INS, 98, 33));
        settle();
        QCoreApplication::processEvents();
        // The same band the map draws a box in: from MapY+2, 14 px high.
        const QRect box(m.MapX[98], m.MapY[98] + 2, m.MapW[98], 14);
        EXPECT_TRUE(spy.painted.contains(box));
        EXPECT_EQ(m.Caption[98], SndParDes[98][33]);
        // The page shows it: the box's pixels on screen are the buffer's.
        EXPECT_EQ(m.grab(box).toImage().convertToFormat(QImage::Format_RGB32),
                  m.Buffer().copy(box).convertToFormat(QImage::Format_RGB32));
        // A change that came from the synth is not sent back to it.
        EXPECT_TRUE(received().isEmpty());
        m.removeEventFilter(&spy);
    }
}

TEST_F(SoundMap, EveryValueOfEveryBoxShowsWholeInItsBoxOnBothModels)
{
    for (int model : {ModelQ, ModelMicroQ}) {
        SCOPED_TRACE(model);
        SndEdit& m = show(model);
        QStringList cut;
        for (const SoundMapLayout::Box& b : SoundMapLayout::Boxes()) {
            const int p = b.number;
            if (QLatin1String(b.label) == QLatin1String("-"))
                continue; // a place without a parameter (oscillator 3 has no sub-oscillator)
            // The menu's values, and every number of the range: a stored value outside the
            // names shows as a number.
            QList<int> values = ParameterValues::valueSet(p);
            if (!ParameterValues::hasFixedValueSet(p))
                for (int v = SP_Min[p]; v <= SP_Max[p]; ++v)
                    values << v;
            int widest = values.value(0);
            QFont valueFont;
            // These metrics only pick the widest text, for the final screenshot; whether a text
            // fits is judged by FitText.
            valueFont.setPixelSize(11);
            const QFontMetrics fm(valueFont);
            for (int v : std::as_const(values)) {
                const QString text = ParameterValues::shownText(p, v);
                // A fresh recorder for each value, so drawnText finds only this draw.
                FitText::Recorder recorder;
                m.qSp_draw(p, v, false);
                const FitText::Drawn* d = drawnText(recorder, text);
                const QRect box(m.MapX[p], m.MapY[p] + 2, m.MapW[p], SoundMapLayout::BoxHeight);
                if (!d)
                    cut << QStringLiteral("%1 = %2 \"%3\" not drawn").arg(p).arg(v).arg(text);
                else if (d->device != &m.Buffer() || !box.contains(d->room) || !FitText::fits(d->font, d->room, d->flags, text))
                    cut << QStringLiteral("%1 = %2 \"%3\" cut").arg(p).arg(v).arg(text);
                if (fm.horizontalAdvance(text) > fm.horizontalAdvance(ParameterValues::shownText(p, widest)))
                    widest = v;
            }
            // Each box is left showing its widest value, so the screenshot shows the worst case
            // for every box at once.
            m.qSp_draw(p, widest, false);
        }
        // All failures are collected into one message, so a single run lists every value that was
        // cut.
        EXPECT_TRUE(cut.isEmpty()) << cut.join(QLatin1Char('\n')).toStdString();
        m.update();
        screenshot(m, model == ModelQ ? QStringLiteral("soundmap-widest-q") : QStringLiteral("soundmap-widest-microq"));
    }
}

TEST_F(SoundMap, NamePlateShowsAWholeNameAndRepaintsAllThatChanged)
{
    SndEdit& m = show(ModelQ);
    const QRect plate = SndEdit::NamePlace();
    // A long real name, and the widest name TextAudit finds for the plate's font.
    for (const QByteArray& name : {QByteArray("BRASS ENSEMBLE 2"), TextAudit::widestName(SndEdit::NameFont())}) {
        SCOPED_TRACE(name.toStdString());
        {
            FitText::Recorder recorder;
            m.SetName(name);
            const FitText::Drawn* d = drawnText(recorder, QString::fromLatin1(name));
            if (!d) {
                ADD_FAILURE() << "the name is not drawn into a room";
            } else {
                EXPECT_EQ(d->device, &m.Buffer());
                EXPECT_TRUE(plate.contains(d->room));
                EXPECT_TRUE(FitText::fits(d->font, d->room, d->flags, d->text));
            }
        }
        screenshot(m, name.startsWith("BRASS") ? QStringLiteral("soundmap-long-name") : QStringLiteral("soundmap-widest-name"));
        // After a full repaint the screen matches the buffer, so only the next change can leave
        // stale pixels.
        m.repaint(); // the whole page on screen, as after an expose
        const QImage before = m.Buffer().copy();
        PaintSpy spy;
        m.installEventFilter(&spy);
        m.SetName(QByteArray("PIANO"));
        QCoreApplication::processEvents();
        m.removeEventFilter(&spy);
        const QImage after = m.Buffer().copy();
        int stale = 0;
        // Every pixel the rename changed in the buffer must lie inside a painted region; otherwise
        // the screen would keep the old pixel.
        for (int y = 0; y < after.height(); ++y)
            for (int x = 0; x < after.width(); ++x)
                if (before.pixel(x, y) != after.pixel(x, y) && !spy.painted.contains(QPoint(x, y)))
                    ++stale;
        EXPECT_EQ(stale, 0) << "changed pixels left unpainted";
    }
}

} // namespace
} // namespace arp
