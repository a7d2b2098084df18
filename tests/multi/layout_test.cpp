// The controls come from the layout rows: geometry, creation (tab) order, ranges and value
// texts of the built widgets match the rows they were made from.
#include "multi_fixture.h"

#include "multi/MultiLayout.h"

using namespace multitest;

namespace {
// Every parameter row's widget has the row's place, range and value-text row, in order.
void expectBuiltFrom(const QWidget* owner, const std::vector<MultiLayout::ControlRow>& rows)
{
    // Direct children come back in creation order, so the n-th widget carrying a TabIndex property
    // must match rows[n]; position counts only those widgets.
    const QList<QWidget*> built = owner->findChildren<QWidget*>(QString(), Qt::FindDirectChildrenOnly);
    int position = 0;
    for (QWidget* w : built) {
        // Labels and other children without a TabIndex are not built from a row and do not advance
        // position.
        if (!w->property("TabIndex").isValid())
            continue;
        // Ends the helper when more tagged widgets exist than rows, before rows[position] would
        // read past the end.
        ASSERT_LT(position, int(rows.size()));
        const MultiLayout::ControlRow& row = rows[size_t(position)];
        EXPECT_EQ(w->property("TabIndex").toInt(), position);
        EXPECT_EQ(w->objectName(), row.name) << position;
        EXPECT_EQ(w->property("Index").toInt(), row.index) << position;
        // Only ParameterM controls carry geometry, range, look and a value-text row; other row
        // widgets are checked for tab index, name and Index only.
        if (auto* p = qobject_cast<ParameterM*>(w)) {
            EXPECT_EQ(p->geometry(), QRect(row.left, row.top, row.width, row.height)) << position;
            EXPECT_EQ(p->Min, row.min) << position;
            EXPECT_EQ(p->Max, row.max) << position;
            EXPECT_EQ(p->CntType, row.look) << position;
            EXPECT_EQ(p->ValueLabIndex, row.row) << position;
        }
        ++position;
    }
    // Catches the opposite mismatch: rows left over with no widget built for them.
    EXPECT_EQ(position, int(rows.size()));
}
} // namespace

TEST_F(MultiFixture, WidgetsFollowTheirLayoutRows)
{
    expectBuiltFrom(panel(), MultiLayout::panel());
    expectBuiltFrom(strip(), MultiLayout::strip());
    Menu_Module::EditorAction(50);
    // Lets the action's queued events run before the mixer is fetched and checked.
    QCoreApplication::processEvents();
    expectBuiltFrom(Win::Chan_Mix().Ch_Mixer(), MultiLayout::mixer());
    expectBuiltFrom(&Win::KZone(), MultiLayout::keyZones());
    expectBuiltFrom(&Win::VZone(), MultiLayout::velZones());
}

TEST(MultiLayout, MixerRowsGiveEachStripItsPlaceAndOrder)
{
    const auto rows = MultiLayout::mixer();
    // Ten sets of sixteen strips, the same ten sets the last loop lists.
    ASSERT_EQ(rows.size(), 160u);
    struct Case {
        const char* set;
        int strip;
        int position; // creation order = tab index
        int left, top;
    };
    // Sets either run in strip order or interleave with a partner. ParA strip s sits at 80+s:
    // strip 3 is 83, strip 12 is 92. InsFX1 strip s sits at 128+2s and InsFX2 at 129+2s: strip 5
    // is 138, strip 10's InsFX2 is 149.
    for (const Case& c : {Case{"InsCh", 0, 0, 5, 87}, Case{"ParL", 15, 79, 772, 321}, Case{"ParP", 15, 78, 772, 255},
                          Case{"ParA", 0, 80, 5, 16}, Case{"ParA", 3, 83, 155, 61}, Case{"ParA", 12, 92, 622, 16},
                          Case{"InsDtn", 5, 101, 260, 565}, Case{"InsPat", 5, 117, 260, 631}, Case{"InsPat", 8, 120, 417, 631},
                          Case{"InsFX1", 5, 138, 261, 119}, Case{"InsFX1", 11, 150, 567, 119},
                          Case{"InsFX2", 10, 149, 517, 187}, Case{"InsOut", 4, 21, 211, 467}}) {
        const int at = MultiLayout::find(rows, QString::fromLatin1(c.set), c.strip);
        EXPECT_EQ(at, c.position) << c.set << c.strip;
        // find gives -1 when nothing matches; the guard keeps rows[-1] from being read after a
        // failed expectation.
        if (at >= 0) {
            EXPECT_EQ(rows[size_t(at)].left, c.left) << c.set << c.strip;
            EXPECT_EQ(rows[size_t(at)].top, c.top) << c.set << c.strip;
        }
    }
    // Strips run 0 to 15, so strip 16 is absent from every set.
    for (const char* set : {"InsCh", "InsOut", "InsTrn", "ParP", "ParL", "ParA", "InsDtn", "InsPat", "InsFX1", "InsFX2"})
        EXPECT_EQ(MultiLayout::find(rows, QString::fromLatin1(set), 16), -1) << set;
}

TEST_F(MultiFixture, ControlsShowTheirValueTexts)
{
    Menu_Module::EditorAction(50);
    QCoreApplication::processEvents();
    Ch_Mix* mixer = Win::Chan_Mix().Ch_Mixer();
    // The mixer accessors return nullptr past the last strip rather than a widget.
    EXPECT_EQ(mixer->ParA(16), nullptr);
    EXPECT_EQ(mixer->InsFX1(16), nullptr);
    struct Case {
        ParameterM* control;
        int value;
        const char* text;
    };
    for (const Case& c : {Case{mixer->InsDtn(4), 64, "0"}, Case{mixer->InsDtn(4), 0, "-64"}, Case{mixer->InsPat(2), 0, "OFF"},
                          Case{mixer->InsPat(2), 1, "1"}, Case{mixer->ParP(0), 64, "CNT"}, Case{mixer->ParP(0), 1, "L63"},
                          Case{mixer->InsOut(7), 7, "AUX"}, Case{mixer->InsFX2(1), 127, "127"},
                          Case{panel()->ParM(1), 121, "W:GLB"}, Case{panel()->ParM(4), 0, "Z:0"},
                          Case{strip()->control("InssRx"), 3, "K+M"}, Case{strip()->control("InsEng"), 2, "SOLO"}}) {
        // SetValue refreshes ValueLabel from the control's value texts. Detune is centred on 64:
        // 64 shows "0" and 0 shows "-64". Pan 64 shows "CNT" and 1 shows "L63".
        c.control->SetValue(c.value);
        EXPECT_EQ(c.control->ValueLabel, QString::fromLatin1(c.text)) << c.text;
    }
    // Before any value arrives: pattern shows "0", output a blank, name labels "Label:".
    Win::Chan_Mix().close();
    QCoreApplication::processEvents();
    Ch_Mix fresh;
    EXPECT_EQ(fresh.InsPat(0)->ValueLabel, QStringLiteral("0"));
    EXPECT_EQ(fresh.InsOut(0)->ValueLabel, QStringLiteral(" "));
    // Pan starts at 1 even though no value has arrived.
    EXPECT_EQ(fresh.ParP(0)->Value, 1);
    EXPECT_EQ(fresh.ParA(0)->text(), QStringLiteral("Label:"));
}

TEST_F(MultiFixture, ScreenshotOfTheMultiEditScreen)
{
    for (int i = 0; i < 16; ++i) {
        // Descending bytes give each row a different value: instrument 0 gets 100, instrument 15
        // gets 55.
        Par_MLT[MultiRecord::instrumentByte(i, 3)] = 100 - 3 * i;
        Par_MLT[MultiRecord::instrumentByte(i, 8)] = 64;
        // The number is zero-padded to three digits, so row 0 reads "A001  SOUND 1".
        panel()->SetRowCaption(i, QStringLiteral("A%1  SOUND %2").arg(i + 1, 3, 10, QLatin1Char('0')).arg(i + 1));
    }
    panel()->ParM(0)->SetValue(100);
    for (int n = 1; n <= 4; ++n)
        panel()->ParM(n)->SetValue(30 * n);
    click(panel()->Inst(3), QPoint(10, 9));
    EXPECT_TRUE(panel()->isVisible());
    EXPECT_TRUE(strip()->isVisible());
    // The strip starts at x 219, where the 219-wide panel ends, and both sit at y 75.
    EXPECT_EQ(panel()->geometry(), QRect(0, 75, 219, 540));
    EXPECT_EQ(strip()->geometry(), QRect(219, 75, 802, 84));
    screenshot(main(), QStringLiteral("multi_edit_screen"));
}
