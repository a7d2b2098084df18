// The value menu of a sound parameter: its rows, where a choice goes, the bit fields of the
// pseudo-parameters, and the real pop-up menu behind it.
#include <QMenu>
#include <QTimer>
#include <gtest/gtest.h>

#include "ui/Migration_Module.h"
#include "controls/PopUP_Module.h"
#include "sound/ValueMenuApply.h"
#include "controls_a_kit.h"

using namespace controls_a;
using namespace Public_Properties_Module;

namespace {

// Holds the parameter and value that a routing callback received; -1 in both means the callback
// was never called.
struct Routed {
    int p = -1;
    int v = -1;
};

// Picks menu row `pick` (-1 dismisses) and records where the choice went.
struct MenuDriver {
    // Replaces the real pop-up with a hook that records the offered rows, counts how often the
    // menu is shown and answers with `pick`. It sends the choice through Pop_Action_Snd and
    // captures each of the three routings.
    explicit MenuDriver(int pick)
    {
        Migration_Module::PopMeMenuHook = [this, pick](const QStringList& items) {
            rows = items;
            ++shown;
            return pick;
        };
        PopUP_Module::Apply = PopUP_Module::Pop_Action_Snd;
        PopUP_Module::Sound_Parameter = [this](int p, int v) { sound = {p, v}; };
        PopUP_Module::Drum_Parameter = [this](int p, int v) { drum = {p, v}; };
        PopUP_Module::Drum_FX = [this](int p, int v) { drumFx = {p, v}; };
    }
    // Resets every hook and DrumON, and zeroes the pseudo-parameters' real parameters in the
    // current instrument, so each case starts from the same state.
    ~MenuDriver()
    {
        Migration_Module::PopMeMenuHook = nullptr;
        PopUP_Module::Sound_Parameter = PopUP_Module::Drum_Parameter = PopUP_Module::Drum_FX = nullptr;
        PopUP_Module::Apply = nullptr;
        DrumON = false;
        for (int p : {58, 196, 208, 220, 232})
            Par_SND[CUR_INS][p] = 0;
    }
    QStringList rows;
    int shown = 0;
    Routed sound, drum, drumFx;
};

} // namespace

// Row text is the value as three zero-padded digits, two spaces, then its name.
TEST(PopUP_Module, RowsListTheParametersValues)
{
    Vocab vocab;
    // Parameter 1 names only values 0 and 2; 144 spans 0–33 with the text "T"; 7 spans 10–12 with
    // no text.
    vocab.sound(1, 0, "-2").sound(1, 2, "0").soundRange(144, 0, 33, "T").soundRange(7, 10, 12);
    // Of a row that names values, only the named ones are offered.
    EXPECT_EQ(PopUP_Module::MenuRows(1), (QStringList{"000  -2", "002  0"}));
    // The range 0–33 gives twelve rows, not thirty-four, and the last two carry 32 and 33.
    const QStringList fx2 = PopUP_Module::MenuRows(144);
    ASSERT_EQ(fx2.size(), 12);
    EXPECT_EQ(fx2[10], "032  T32");
    EXPECT_EQ(fx2[11], "033  T33");
    // With no text given, the rows show "v" plus the value.
    EXPECT_EQ(PopUP_Module::MenuRows(7), (QStringList{"010  v10", "011  v11", "012  v12"}));
    // Parameters 389 and 244 get no vocabulary here, yet their menus still have six and three
    // rows.
    EXPECT_EQ(PopUP_Module::MenuRows(389).size(), 6);
    EXPECT_EQ(PopUP_Module::MenuRows(244).size(), 3);
}

TEST(PopUP_Module, ChoiceIsStoredThroughTheRouting)
{
    Vocab vocab;
    vocab.soundRange(7, 0, 20).soundRange(390, 0, 4).soundRange(391, 0, 1).soundRange(396, 0, 4);
    struct Case {
        const char* name;
        int p;
        // 0 means the case has no real parameter to seed.
        int realParam; // its current value is `current`
        int current;
        int pick;
        int routedP;
        int routedV;
        int qsp;
    };
    // Pseudo-parameters merge the pick into the bits of their real parameter. For unison, 1 with
    // pick 3 gives 49 = 48 + 1: the pick lands at 48 and the old bit 0 is kept. For envelope mode,
    // 35 with pick 2 gives 34 = 32 + 2. For envelope 4, 70 with pick 3 gives 67 = 64 + 3.
    const Case cases[] = {
        {"octave index to octave value", 1, 0, 0, 2, 1, 40, 40},
        {"effect-2 type 32 from the eleventh row", 144, 0, 0, 10, 144, 32, 32},
        {"plain parameter", 7, 0, 0, 5, 7, 5, 5},
        {"unison into mono", 389, 58, 1, 3, 58, 49, 3},
        {"play mode keeps unison", 388, 58, 49, 0, 58, 48, 0},
        {"unison keeps only bit 0", 389, 58, 15, 0, 58, 1, 0},
        {"envelope trigger", 391, 196, 3, 1, 196, 35, 1},
        {"envelope mode keeps trigger", 390, 196, 35, 2, 196, 34, 2},
        {"envelope 4 mode", 396, 232, 70, 3, 232, 67, 3},
    };
    for (const Case& k : cases) {
        SCOPED_TRACE(k.name);
        // A fresh driver per case, so its destructor clears the real parameter before the next
        // case.
        MenuDriver menu(k.pick);
        if (k.realParam)
            Par_SND[CUR_INS][k.realParam] = k.current;
        PopUP_Module::ShowMenuPrg(k.p);
        EXPECT_EQ(menu.sound.p, k.routedP);
        EXPECT_EQ(menu.sound.v, k.routedV);
        // qspvalue holds the picked row's value, not the merged real value: 3, not 49.
        EXPECT_EQ(qspvalue, k.qsp);
        EXPECT_EQ(menu.drum.p, -1);
    }
}

TEST(PopUP_Module, EffectTypeGoesToTheDrumMapWhileItIsEdited)
{
    Vocab vocab;
    vocab.soundRange(128, 0, 9);
    // With DrumON set, the effect type goes to both drum routings as 288, never to the sound
    // routing.
    MenuDriver menu(4);
    DrumON = true;
    PopUP_Module::ShowMenuPrg(128);
    EXPECT_EQ(menu.drum.p, 288);
    EXPECT_EQ(menu.drum.v, 4);
    EXPECT_EQ(menu.drumFx.p, 288);
    EXPECT_EQ(menu.drumFx.v, 4);
    EXPECT_EQ(menu.sound.p, -1);
    EXPECT_EQ(qspvalue, 4);
}

TEST(PopUP_Module, NothingHappensWithoutAChoice)
{
    Vocab vocab;
    vocab.soundRange(7, 0, 20);
    // A sentinel: no branch below may overwrite it.
    qspvalue = 77;
    {
        // A dismissed menu is still shown once, but nothing is routed.
        MenuDriver menu(-1);
        PopUP_Module::ShowMenuPrg(7);
        EXPECT_EQ(menu.shown, 1);
        EXPECT_EQ(menu.sound.p, -1);
    }
    {
        MenuDriver menu(3);
        // For 1000 no menu is shown, so the pick of 3 is never used.
        PopUP_Module::ShowMenuPrg(1000); // "no menu"
        EXPECT_EQ(menu.shown, 0);
    }
    {
        MenuDriver menu(0);
        // A minimum above the maximum gives no rows, so pick 0 has no row to apply. The bounds are
        // zeroed right after the call.
        SP_Min[9] = 5;
        SP_Max[9] = 2; // empty range: an empty menu
        PopUP_Module::ShowMenuPrg(9);
        SP_Min[9] = SP_Max[9] = 0;
        EXPECT_TRUE(menu.rows.isEmpty());
        EXPECT_EQ(menu.sound.p, -1);
    }
    EXPECT_EQ(qspvalue, 77);
}

TEST(PopUP_Module, RowValueIsReadFromItsFirstThreeCharacters)
{
    MenuDriver menu(0);
    // Only the row string is passed in; the value 7 comes from its "007" prefix.
    PopUP_Module::IndexPop = 7;
    PopUP_Module::Pop_Action_Snd(QStringLiteral("007 anything at all"));
    EXPECT_EQ(menu.sound.v, 7);
    menu.sound = {};
    // A separator row routes nothing.
    PopUP_Module::Pop_Action_Snd(QStringLiteral("-"));
    EXPECT_EQ(menu.sound.p, -1);
}

// The real menu: separators for "-", items tagged with their positions.
TEST(Migration_Module, PopMeMenuReturnsThePositionOfTheChosenText)
{
    // The texts are given in menu order: "Bank" is at position 0, the separator at 1 and "Program"
    // at 2.
    const QStringList items{"Bank", "-", "Program"};
    struct Case {
        std::vector<Qt::Key> keys;
        int expected;
    };
    for (const Case& k : {Case{{Qt::Key_Down, Qt::Key_Down, Qt::Key_Return}, 2}, Case{{Qt::Key_Escape}, -1}}) {
        int actions = -1, separators = -1;
        // A zero timer fires once PopMeMenu is running its menu, so the popup can be inspected and
        // driven by keys. An ASSERT in it leaves only the lambda.
        QTimer::singleShot(0, [&] {
            auto* menu = qobject_cast<QMenu*>(QApplication::activePopupWidget());
            ASSERT_NE(menu, nullptr);
            actions = menu->actions().size();
            separators = int(std::count_if(menu->actions().cbegin(), menu->actions().cend(),
                [](QAction* a) { return a->isSeparator(); }));
            for (Qt::Key key : k.keys)
                QTest::keyClick(menu, key);
        });
        // Down, Down, Return ends on "Program", position 2, so the separator is stepped over.
        // Escape gives -1.
        EXPECT_EQ(Migration_Module::PopMeMenu(items), k.expected);
        EXPECT_EQ(actions, 3);
        EXPECT_EQ(separators, 1);
    }
    // An empty list gives -1.
    EXPECT_EQ(Migration_Module::PopMeMenu({}), -1);
    // A hook cannot pick a separator or a position outside the list.
    for (int pick : {1, 3, -5}) {
        Migration_Module::PopMeMenuHook = [pick](const QStringList&) { return pick; };
        EXPECT_EQ(Migration_Module::PopMeMenu(items), -1) << pick;
    }
    Migration_Module::PopMeMenuHook = nullptr;
}
