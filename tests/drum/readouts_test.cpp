// The drum map's effects window shows every knob's caption and each value it can take whole
// inside its own box, for every effect type of both effects, on both models; the drum map
// window's own controls too.
#include "drum_fixture.h"

#include "controls/ParameterValues.h"
#include "drum/FX_Drum.h"
#include "support/ParameterWalk.h"
#include "support/TextAudit.h"

using namespace drumtest;

namespace {

TEST_P(DrumModels, EffectsWindowShowsEveryValueOfEveryTypeWhole)
{
    DrumEdit& map = edit(4, 2);
    ParameterWalk walk;
    EXPECT_EQ(walk.problems(map).join(QLatin1Char('\n')).toStdString(), "");

    click(map.ParD(128), QPoint(20, 25));
    QCoreApplication::processEvents();
    FX_Drum* fx = Win::FX_DrumIfOpen();
    ASSERT_NE(fx, nullptr);
    const QString model = GetParam() == FakeSynth::ModelQ ? QStringLiteral("q") : QStringLiteral("microq");
    for (auto [typeParameter, drumParameter] : {std::pair{128, 288}, std::pair{144, 304}})
        for (int type : ParameterValues::valueSet(typeParameter)) {
            Drum_Module::Drum_Parameter(drumParameter, type);
            QStringList found = walk.problems(*fx);
            found << TextAudit::problems(*fx);
            EXPECT_EQ(found.join(QLatin1Char('\n')).toStdString(), "") << "effect type " << drumParameter << " = " << type;
            screenshot(*fx, QStringLiteral("readouts_drum_effects_%1_%2_%3").arg(model).arg(drumParameter).arg(type));
        }
}

INSTANTIATE_TEST_SUITE_P(Models, DrumModels, ::testing::Values(FakeSynth::ModelQ, FakeSynth::ModelMicroQ),
                         [](const ::testing::TestParamInfo<int>& info) {
                             return std::string(info.param == FakeSynth::ModelQ ? "Q" : "microQ");
                         });

} // namespace
