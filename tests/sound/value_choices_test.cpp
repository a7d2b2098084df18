// The modifiers and slot matrix windows over the loopback with the simulated synth: their
// value boxes offer only values that have a name, in the menu and on the wheel, while a
// stored value outside them is kept and shown by its number.
#include <QTest>
#include <QWheelEvent>
#include <gtest/gtest.h>

#include "controls/Parameter.h"
#include "controls/PopUP_Module.h"
#include "model/QLoadStr.h"
#include "model/Q__Micro.h"
#include "model/Qinitial.h"
#include "sound/Q_Sound.h"
#include "sound/sections/Panels.h"
#include "sound/sections/SectionWindows.h"
#include "support/Screenshots.h"
#include "support/SynthWindowTest.h"

namespace {

class ValueChoices : public SynthWindowTest, public ::testing::WithParamInterface<int> {
protected:
    int model() const override { return GetParam(); }

    void SetUp() override
    {
        SynthWindowTest::SetUp();
        QLoadStr::LoadStrings();
        Q__Micro::LoadQMicroPar();
        // The default sound holds 64 in every operator and slot destination.
        const QByteArray image = Qinitial::Initial_SND();
        for (int p = 0; p < image.size(); ++p)
            Public_Properties_Module::Par_SND[0][p] = quint8(image[p]);
        openSession();
        showMain();
    }

    // The edited sound's value of p (sound mode: instrument 0).
    static int stored(int p) { return Public_Properties_Module::Par_SND[0][p]; }

    static void wheel(QWidget* w, int dy)
    {
        const QPointF at(w->width() / 2.0, w->height() / 2.0);
        QWheelEvent e(at, w->mapToGlobal(at), QPoint(), QPoint(0, dy), Qt::NoButton, Qt::NoModifier,
                      Qt::NoScrollPhase, false);
        QApplication::sendEvent(w, &e);
    }

    // The rows of the box's value menu, dismissed.
    static QStringList menuOf(Parameter* box)
    {
        QStringList rows;
        Migration_Module::PopMeMenuHook = [&rows](const QStringList& items) {
            rows = items;
            return -1;
        };
        QTest::mouseClick(box, Qt::LeftButton, {}, QPoint(10, 25));
        Migration_Module::PopMeMenuHook = {};
        return rows;
    }

    // The parameter change the synth receives for p at v (the microQ numbers 245 and up
    // one lower).
    QByteArray change(int p, int v) const
    {
        const int address = model() == FakeSynth::ModelMicroQ && p > 244 ? p - 1 : p;
        QByteArray m("\xF0\x3E", 2);
        for (int b : {model(), 0, 0x20, 0, address / 128, address % 128, v, 0xF7}) // device 0, instrument 0
            m.append(char(b));
        return m;
    }
};

TEST_P(ValueChoices, BoxesOfferOnlyNamedValuesAndKeepTheStoredOne)
{
    struct Case {
        int window; // the section window's number
        int p;
        int last; // the last named value
        const char* lastRow;
    } cases[] = {
        {23, 248, 7, "007  MIB"},            // modifier 1's operator
        {23, 260, 7, "007  MIB"},            // modifier 4's operator
        {27, 263, 30, "030  MidiVolume"},    // fast slot 1's destination
        {27, 287, 57, "057  O2 Sub Volume"}, // standard slot 1's destination
        {27, 308, 57, "057  O2 Sub Volume"}, // standard slot 8's destination
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.p);
        Q_Sound::Show_CNR(c.window);
        Sections::SectionPanel* panel = c.window == 23 ? static_cast<Sections::SectionPanel*>(Win::CNT_Mod().MM())
                                                       : Win::CNT_Slot().MAT();
        Parameter* box = panel->ParC(c.p);
        ASSERT_NE(box, nullptr);
        ASSERT_EQ(stored(c.p), 64);
        EXPECT_EQ(box->ValueLabel, "64"); // a value without a name reads as its number

        const QStringList rows = menuOf(box);
        ASSERT_EQ(rows.size(), c.last + 1);
        EXPECT_EQ(rows.last(), c.lastRow);
        for (const QString& row : rows)
            EXPECT_GT(row.size(), 5) << row.toStdString(); // every row has a name
        EXPECT_EQ(stored(c.p), 64); // looking changes nothing
        EXPECT_TRUE(sent().empty());

        wheel(box, 120); // nothing named above
        EXPECT_TRUE(sent().empty());
        wheel(box, -120); // down to the last named value
        EXPECT_EQ(stored(c.p), c.last);
        EXPECT_EQ(sentRaw(), std::vector<QByteArray>{change(c.p, c.last)});
        wheel(box, 120);
        EXPECT_EQ(stored(c.p), c.last);
        EXPECT_TRUE(sent().empty());
    }
    screenshot(Win::CNT_Slot(), QStringLiteral("slot_matrix_stored_values"));
}

TEST_P(ValueChoices, EffectTypeMenusListTheModelsTypes)
{
    const bool q = model() == FakeSynth::ModelQ;
    const QStringList first = PopUP_Module::MenuRows(128);
    ASSERT_EQ(first.size(), q ? 10 : 7);
    EXPECT_EQ(first.last(), q ? "009  TAB DELAY" : "006  VOCODER");
    const QStringList second = PopUP_Module::MenuRows(144);
    ASSERT_EQ(second.size(), q ? 12 : 11); // the microQ has no type 9
    EXPECT_EQ(second.at(second.size() - 3), q ? "009  TAB DELAY" : "008  REVERB");
    EXPECT_EQ(second.last(), "033  5.1 D.CLK");
}

INSTANTIATE_TEST_SUITE_P(Models, ValueChoices, ::testing::Values(FakeSynth::ModelQ, FakeSynth::ModelMicroQ),
                         [](const auto& info) { return info.param == FakeSynth::ModelQ ? "Q" : "microQ"; });

} // namespace
