// Every drawn control of the sound editor shows its caption and each value it can take
// whole inside its own box, on both models: the whole page, the knobs of every effect type
// of both effects, and the modifiers, slot matrix and arpeggiator windows.
#include "sections_fixture.h"

#include <functional>

#include "controls/ParameterValues.h"
#include "controls/SliderBar.h"
#include "model/QLoadStr.h"
#include "sound/sections/ArpPanel.h"
#include "support/ParameterWalk.h"
#include "support/Screenshots.h"
#include "support/TextAudit.h"

namespace sections {
namespace readouts {
namespace {

// The controls of `part` stepped through their values, then `window` read as it shows.
QString unreadable(ParameterWalk& walk, QWidget& window, QWidget& part)
{
    QStringList found = walk.problems(part);
    found << TextAudit::problems(window);
    return found.join(QLatin1Char('\n'));
}

class WholeReadouts : public SectionsTest, public ::testing::WithParamInterface<int> {
protected:
    void TearDown() override
    {
        if (Win::CNT_ARPExists()) {
            Win::CNT_ARP().close();
            QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        }
        Cont_Arp_ON = false;
        SectionsTest::TearDown();
    }
    QString modelName() const { return GetParam() == ModelQ ? QStringLiteral("q") : QStringLiteral("microq"); }
};

TEST_P(WholeReadouts, SoundEditorPageAndEveryEffectType)
{
    start(GetParam());
    SNDdsp& w = Win::SNDdsp();
    // Sized by the user to show the whole page at once.
    w.resize(SNDdsp::PageLeft + QSndC::PageWidth, QSndC::PageHeight);
    QCoreApplication::processEvents();
    ParameterWalk walk;
    EXPECT_EQ(unreadable(walk, w, w).toStdString(), "");
    screenshot(w, QStringLiteral("readouts_sound_page_") + modelName());

    auto& effects = panel<Sections::Cont_fx>(PanelRegistry::CN_FX);
    for (int typeParameter : {128, 144})
        for (int type : ParameterValues::valueSet(typeParameter)) {
            Q_Sound::Sound_Parameter(typeParameter, type);
            EXPECT_EQ(unreadable(walk, w, effects).toStdString(), "") << "effect type " << typeParameter << " = " << type;
            screenshot(effects, QStringLiteral("readouts_effects_%1_%2_%3").arg(modelName()).arg(typeParameter).arg(type));
        }
}

TEST_P(WholeReadouts, ModifiersSlotMatrixAndArpeggiatorWindows)
{
    start(GetParam());
    QLoadStr::LoadPatternMasks();
    struct Opened {
        int number;
        std::function<QWidget&()> window;
    };
    const Opened windows[] = {
        {23, [] () -> QWidget& { return Win::CNT_Mod(); }},
        {27, [] () -> QWidget& { return Win::CNT_Slot(); }},
        {29, [] () -> QWidget& { return Win::CNT_ARP(); }},
    };
    ParameterWalk walk;
    for (const Opened& o : windows) {
        Q_Sound::Show_CNR(o.number);
        QWidget& w = o.window();
        EXPECT_EQ(unreadable(walk, w, w).toStdString(), "") << "window " << o.number;
        screenshot(w, QStringLiteral("readouts_window_%1_%2").arg(o.number).arg(modelName()));
    }
    // The arpeggiator's step rows at each of their heights.
    for (int v = 0; v <= 7; ++v) {
        for (SliderBar* row : Win::CNT_ARP().findChildren<SliderBar*>())
            for (int i = 0; i < 16; ++i)
                row->SetValue(i, v);
        EXPECT_EQ(TextAudit::problems(Win::CNT_ARP()).join(QLatin1Char('\n')).toStdString(), "") << "steps at " << v;
    }
}

INSTANTIATE_TEST_SUITE_P(Models, WholeReadouts, ::testing::Values(int(ModelQ), int(ModelMicroQ)),
                         [](const testing::TestParamInfo<int>& info) {
                             return std::string(info.param == ModelQ ? "Q" : "microQ");
                         });

} // namespace
} // namespace readouts
} // namespace sections
