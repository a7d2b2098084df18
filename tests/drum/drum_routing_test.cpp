// The drum routing without a window, the grid's maths and the effect knob, and the output
// queue's handling of a stream of whole drum maps.
#include "drum_fixture.h"

#include "midi/port/OutputQueue.h"

using namespace drumtest;

TEST_F(DrumFixture, RoutingStoresCorrectsAndSendsTheWholeMap)
{
    // The edit image starts as 384 zero bytes, so each case's stored value and sent map are
    // checked from a known start.
    Q_Declar::eQ_DRM.Data = QByteArray(384, '\0');
    Q_Declar::eQ_DRM.Type = 1;
    // p is the parameter index and v the value given; stored is what Par_drm must hold afterwards.
    struct Case {
        int p, v;
        int stored;   // -1: nothing stored
        int sends;    // whole maps sent
    };
    for (const Case& c : {Case{0, 5, 3, 1},      // slot bank above 3 -> X
                          Case{9, 2, 2, 1},
                          Case{304, 20, 32, 1},  // effect 2 types 10-31 -> 32
                          Case{304, 33, 33, 1},
                          Case{304, 40, 40, 1},
                          Case{286, 7, 7, 1},    // fields 7, 8 of the last slot: stored and sent
                          Case{370, 'x', 'x', 1},
                          Case{390, 9, 9, 1},    // past the image: stored, image unchanged
                          Case{401, 9, -1, 0},
                          Case{-1, 9, -1, 0}}) {
        // Each in-range call stores one value and sends the whole image as one map. Indices 401
        // and -1 store and send nothing.
        Drum_Module::Drum_Parameter(c.p, c.v);
        if (c.stored >= 0) {
            EXPECT_EQ(Par_drm[c.p], c.stored) << c.p;
        }
        // sentRaw returns only what went out since the previous case, so each case's count stands
        // alone.
        const auto out = sentRaw();
        ASSERT_EQ(int(out.size()), c.sends) << c.p;
        if (c.sends) {
            EXPECT_EQ(image(out[0]), Drum_Module::Collect_DRM()) << c.p;
        }
    }
    EXPECT_EQ(Drum_Module::Collect_DRM().size(), 384);
    // Byte 370, inside the image, keeps the raw value its case gave.
    EXPECT_EQ(Drum_Module::Collect_DRM()[370], 'x');
    {
        GonotGuard quiet;
        // SendDrmPar takes field, slot and value: field 5 of slot 31 lies at 9 * 31 + 5 = 284. The
        // guard stores it without sending.
        Drum_Module::SendDrmPar(5, 31, 64);
    }
    EXPECT_EQ(Par_drm[284], 64);
    EXPECT_TRUE(sent().empty());
}

TEST_F(DrumFixture, ViewsFollowTheRoutingWhileTheWindowIsOpen)
{
    DrumEdit& w = edit(4, 2);
    // A bank value above 3 is stored as 3, which the grid shows as X, so slot 0 reads X001.
    Drum_Module::Drum_Parameter(0, 5);
    EXPECT_EQ(w.PrGrid()->Cell[0][1], QStringLiteral("X001"));
    // Field 1 of slot 0 is the program, shown one-based: 99 becomes X100.
    Drum_Module::SendDrmPar(1, 0, 99);
    EXPECT_EQ(w.PrGrid()->Cell[0][1], QStringLiteral("X100"));
    // Pan field 3 shows 64 as CNT and otherwise L or R with the distance from 64: 0 is L64, 127 is
    // R63.
    for (auto [v, text] : {std::pair{0, "L64"}, {64, "CNT"}, {127, "R63"}}) {
        Drum_Module::SendDrmPar(3, 1, v);
        EXPECT_EQ(w.PrGrid()->Cell[1][6], QString::fromLatin1(text));
    }
    // Transpose field 5 shows the value minus 64: 4 is -60 and 124 is 60.
    for (auto [v, text] : {std::pair{4, "-60"}, {64, "0"}, {124, "60"}}) {
        Drum_Module::SendDrmPar(5, 1, v);
        EXPECT_EQ(w.PrGrid()->Cell[1][7], QString::fromLatin1(text));
    }
    // Effect 2's type 20 is corrected to 32 before the window's box shows it.
    Drum_Module::Drum_Parameter(304, 20);
    EXPECT_EQ(w.ParD(144)->Value, 32);
    Drum_Module::Drum_Parameter(289, 77);
    EXPECT_EQ(w.ParD(129)->Value, 77);
}

TEST(DrumGrid, CellsValuesAndThumbs)
{
    Drum_Grid g;
    // Rows are 21 px high: y 20 is row 0 and y 21 row 1. y 900, below the last row, still gives
    // row 31.
    g.resize(702, 674);
    struct Press {
        int x, y, column, row;
    };
    // Column 1 starts at x 28 and column 8 at x 684.
    for (const Press& c : {Press{27, 5, 0, 0}, Press{28, 5, 1, 0}, Press{683, 5, 7, 0}, Press{684, 5, 8, 0},
                           Press{40, 20, 1, 0}, Press{40, 21, 1, 1}, Press{40, 672, 1, 31}, Press{40, 900, 1, 31}}) {
        const QPoint cell = g.cellAt(c.x, c.y);
        EXPECT_EQ(cell.x(), c.column) << c.x << "," << c.y;
        EXPECT_EQ(cell.y(), c.row) << c.x << "," << c.y;
    }
    struct Drag {
        int column, d, value;
    };
    // Volume (column 5) runs 0 to 127 over d 0 to 97, clamped at both ends. Transpose (column 7)
    // runs 4 to 124 over d 0 to 98.
    for (const Drag& c : {Drag{5, -4, 0}, Drag{5, 0, 0}, Drag{5, 48, 62}, Drag{5, 96, 125}, Drag{5, 97, 127},
                          Drag{5, 200, 127}, Drag{7, 0, 4}, Drag{7, 97, 123}, Drag{7, 98, 124}})
        EXPECT_EQ(g.dragValue(c.column, c.d), c.value) << c.column << " d " << c.d;
    // thumbOffset maps values back to pixels: the top value sits at 96 for volume and 97 for
    // transpose, the bottom at 0.
    EXPECT_EQ(g.thumbOffset(5, 127), 96);
    EXPECT_EQ(g.thumbOffset(7, 124), 97);
    EXPECT_EQ(g.thumbOffset(5, 0), 0);
    EXPECT_EQ(g.thumbOffset(7, 4), 0);
}

TEST(DrumGrid, PressesDragsAndWheel)
{
    Drum_Grid g;
    g.resize(702, 674);
    QList<QPoint> menus, changes;
    QObject::connect(&g, &Drum_Grid::ShowMenu, [&](int r, int c) { menus << QPoint(c, r); });
    QObject::connect(&g, &Drum_Grid::ValueChanged, [&](int r, int c) { changes << QPoint(c, r); });
    // x 700 falls in column 8, past the last real column, so no signal comes.
    controls_a::click(&g, QPoint(700, 5)); // right of the last column: nothing
    EXPECT_TRUE(menus.isEmpty());
    // x 300, y 30 is row 1 of column 5. A press and a release each emit ShowMenu, and no value
    // changes without a move.
    controls_a::click(&g, QPoint(300, 30)); // a slider without a move: press and release
    EXPECT_EQ(menus, (QList<QPoint>{{5, 1}, {5, 1}}));
    EXPECT_TRUE(changes.isEmpty());
    // SetValue takes value, row and column. Wheel up on 127 stays at Max, while wheel down steps
    // to 126 and emits one ValueChanged.
    g.SetValue(127, 2, 5, true);
    controls_a::wheel(&g, 120, QPoint(300, 50)); // past Max: nothing
    EXPECT_TRUE(changes.isEmpty());
    controls_a::wheel(&g, -120, QPoint(300, 50));
    EXPECT_EQ(changes, (QList<QPoint>{{5, 2}}));
    EXPECT_EQ(g.Value[2][5], 126);
    controls_a::wheel(&g, 120, QPoint(100, 50)); // a text column never steps
    EXPECT_EQ(changes.size(), 1);
    g.SetValue(-1, 3, 5, true);
    EXPECT_EQ(g.mValue[3][5], -99);
}

TEST(DrumOutput, AQueuedDrumMapGivesWayToTheNext)
{
    QList<QByteArray> out;
    // The queue paces output at the wire rate, so pushed messages wait and queued ones can still
    // be replaced.
    MidiPort::OutputQueue q([&out](const QByteArray& m) { out << m; }, MidiPort::WireRate);
    auto map = [](int step) {
        QByteArray m = QByteArray("\xF0\x3E\x0F\x00\x12\x20\x00", 7) + QByteArray(384, char(step)) + QByteArray("\x00\xF7", 2);
        return m;
    };
    const QByteArray other = QByteArray("\xF0\x3E\x0F\x00\x02\x20\x00\x00\xF7", 9);
    // Map 0 is sent, and the queued maps 1 to 126 collapse into the last of them.
    for (int step = 0; step < 127; ++step)
        q.push(map(step)); // a knob dragged over its whole range
    q.push(other);
    // A map pushed after another message queues behind it instead of merging with the earlier map
    // 126.
    q.push(map(126));
    // Two dump times (126 ms each) and the short request between them.
    EXPECT_TRUE(QTest::qWaitFor([&] { return q.pending() == 0; }, 400));
    ASSERT_EQ(out.size(), 4);
    EXPECT_EQ(out[0], map(0));
    EXPECT_EQ(out[1], map(126));
    EXPECT_EQ(out[2], other); // the order around other messages is kept
    EXPECT_EQ(out[3], map(126));
}
