// The "Slot Matrix" and "Modifiers" windows: titles, one instance, their make, the mode
// change, compare and reset as the synth hears them, the picker seam and the section copy.
// Screenshots of the effects panel's pages and of both windows.
#include "sections_fixture.h"

#include <QPushButton>

#include "support/Screenshots.h"

namespace sections {
namespace section_windows {
namespace {

using Sections::SectionWindow;

struct WindowCase {
    int code;
    View view;
    int first, last;
    int amountEvery; // the entry whose reset value is 64 (every third or fourth)
    const char* kind;
    const char* soundTitle;
    const char* multiTitle; // instrument 6
    QSize size;
};
const WindowCase windows[] = {
    {27, PanelRegistry::MAT, 262, 309, 3, "SLT", "Slot Matrix", "Slot Matrix  (Inst 6)", {810, 327}},
    {23, PanelRegistry::MM, 246, 261, 4, "MOD", "Modifiers", "Modifiers (Inst 6)", {617, 190}},
};

class SectionWindows : public SectionsTest {
protected:
    SectionWindow& open(const WindowCase& w)
    {
        Q_Sound::Show_CNR(w.code);
        SectionWindow& win = window(w);
        EXPECT_TRUE(QTest::qWaitForWindowActive(&win));
        return win;
    }
    SectionWindow& window(const WindowCase& w)
    {
        return w.code == 27 ? static_cast<SectionWindow&>(Win::CNT_Slot()) : Win::CNT_Mod();
    }
    bool exists(const WindowCase& w) { return w.code == 27 ? Win::CNT_SlotExists() : Win::CNT_ModExists(); }
    bool& openFlag(const WindowCase& w) { return w.code == 27 ? Cont_Slt_ON : Cont_Mod_ON; }
    static int resetValue(const WindowCase& w, int p) { return (p - w.first) % w.amountEvery == w.amountEvery - 1 ? 64 : 0; }
};

TEST_F(SectionWindows, TitlesOneInstanceAndTheirMake)
{
    for (const WindowCase& w : windows) {
        SCOPED_TRACE(w.kind);
        start(ModelQ);
        EXPECT_FALSE(openFlag(w));
        SectionWindow& win = open(w);
        EXPECT_EQ(win.windowTitle(), QLatin1String(w.soundTitle));
        EXPECT_TRUE(openFlag(w));
        EXPECT_EQ(win.CNTYPE, w.code);
        EXPECT_FALSE(win.isModal());
        EXPECT_EQ(win.minimumSize(), w.size);
        EXPECT_EQ(win.maximumSize(), w.size);
        EXPECT_FALSE(win.windowFlags() & Qt::WindowMaximizeButtonHint);
        EXPECT_TRUE(win.PushButton2()->isDefault());
        EXPECT_EQ(PanelRegistry::Find(w.view), win.Panel());
        // Opened again: the same window, its code stored again.
        win.CNTYPE = 0;
        EXPECT_EQ(&open(w), &win);
        EXPECT_EQ(win.CNTYPE, w.code);

        // Multi mode names the instrument.
        start(ModelMicroQ, 1, 5);
        EXPECT_EQ(open(w).windowTitle(), QLatin1String(w.multiTitle));

        // The mode change puts it away, open; Return presses "Done", which closes it.
        Q_Midi::CleanAfterMode(QMODE);
        EXPECT_FALSE(window(w).isVisible());
        EXPECT_TRUE(openFlag(w));
        SectionWindow& again = open(w);
        EXPECT_TRUE(again.isVisible());
        QTest::keyClick(&again, Qt::Key_Return);
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        EXPECT_FALSE(exists(w));
        EXPECT_FALSE(openFlag(w));
        EXPECT_EQ(PanelRegistry::Find(w.view), nullptr);
    }
    EXPECT_EQ(Win::CNT_Mod().windowTitle(), QStringLiteral("Untitled")); // before its first activation
}

TEST_F(SectionWindows, CompareTwiceRestoresEditorAndSynthAndResetSendsItsValues)
{
    for (const WindowCase& w : windows) {
        for (const Config& c : configs) {
            SCOPED_TRACE(QStringLiteral("%1 %2").arg(w.kind, configName({c, 0}).c_str()).toStdString());
            start(c.model, c.mode, c.instrument);
            for (int p = w.first; p <= w.last; ++p)
                Par_SND[CUR_INS][p] = synth->soundEditQLayout(CUR_INS)[p];
            SectionWindow& win = open(w);
            auto& s = panel(w.view);
            // An edit on the amount of the second entry, then compare: the synth hears the
            // snapshot, and the edit again at the second compare.
            const int amount = w.first + w.amountEvery + w.amountEvery - 1;
            const int before = Par_SND[CUR_INS][amount];
            synth->clearLog();
            QTest::keyClick(s.ParC(amount), before < 127 ? Qt::Key_Right : Qt::Key_Left);
            const int edited = Par_SND[CUR_INS][amount];
            ASSERT_NE(edited, before);
            synth->clearLog();
            win.PushButton1()->click();
            EXPECT_EQ(received(), QList<QByteArray>{change(amount, before)});
            EXPECT_EQ(s.ParC(amount)->Value, before);
            EXPECT_EQ(synthHolds(amount), before);
            synth->clearLog();
            win.PushButton1()->click();
            EXPECT_EQ(received(), QList<QByteArray>{change(amount, edited)});
            EXPECT_EQ(s.ParC(amount)->Value, edited);

            // Reset: every entry that differs goes out, in ascending order.
            Par_SND[CUR_INS][w.first] = 5;
            synth->clearLog();
            QList<QByteArray> expected;
            for (int p = w.first; p <= w.last; ++p)
                if (Par_SND[CUR_INS][p] != resetValue(w, p))
                    expected << change(p, resetValue(w, p));
            win.PushButton3()->click();
            EXPECT_EQ(received(), expected);
            for (int p = w.first; p <= w.last; ++p) {
                EXPECT_EQ(Par_SND[CUR_INS][p], resetValue(w, p)) << p;
                EXPECT_EQ(s.ParC(p)->Value, resetValue(w, p)) << p;
                EXPECT_EQ(synthHolds(p), resetValue(w, p)) << p;
            }
        }
    }
}

TEST_F(SectionWindows, SelectFromWaitsForThePickerAndAsksForItsSection)
{
    start(ModelQ);
    QStringList asked;
    for (const WindowCase& w : windows)
        EXPECT_FALSE(open(w).PushButton4()->isEnabled());
    EXPECT_FALSE(panel<Sections::Cont_fx>(PanelRegistry::CN_FX).ButtonClassSilver1()->isEnabled());
    start(ModelQ);
    Sections::PickSection = [&](const QString& kind) { asked << kind; };
    for (const WindowCase& w : windows)
        open(w).PushButton4()->click();
    EXPECT_EQ(asked, (QStringList{"SLT", "MOD"}));
}

TEST_F(SectionWindows, Screenshots)
{
    start(ModelQ);
    auto& fx = panel<Sections::Cont_fx>(PanelRegistry::CN_FX);
    for (auto [type1, type2, name] : {std::tuple{7, 7, "vocoder"}, {4, 4, "delay"}, {1, 32, "51_delay"}}) {
        Par_SND[0][128] = type1;
        Par_SND[0][144] = type2;
        fx.Form_Activate();
        screenshot(fx, QStringLiteral("effects_%1").arg(QLatin1String(name)));
    }
    for (const WindowCase& w : windows)
        screenshot(open(w), QStringLiteral("window_%1").arg(QLatin1String(w.kind)));
}

} // namespace
} // namespace section_windows
} // namespace sections
