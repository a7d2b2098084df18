// The multi edit screen and the Multi Mixer show every name, caption and value whole inside
// its own box, on both models: names of every bank letter and program 100 in the font's
// widest characters, every control stepped through its values.
#include "multi_fixture.h"

#include "midi/Q_Midi.h"
#include "support/ParameterWalk.h"
#include "support/TextAudit.h"

using namespace multitest;

namespace {

std::string joined(const QStringList& found)
{
    return found.join(QLatin1Char('\n')).toStdString();
}

// Every instrument named as the synth's multi names it: bank `row`, program 100, a name of
// the widest characters of `font`.
void nameEveryInstrument(int row, const QFont& font)
{
    const QByteArray name = TextAudit::widestName(font);
    for (int i = 0; i < Instruments; ++i)
        emit SysexViews::views().SetInstrumentRow(i, Q_Midi::ProgramLabel(row, Programs - 1, name));
}

class MultiReadouts : public MultiModels {
protected:
    void SetUp() override
    {
        MultiModels::SetUp();
        QLoadStr::LoadBankLetters();
    }
    QString modelName() const { return GetParam() == FakeSynth::ModelQ ? QStringLiteral("q") : QStringLiteral("microq"); }
};

TEST_P(MultiReadouts, EditScreenShowsEveryNameAndValueWhole)
{
    ParameterWalk walk;
    EXPECT_EQ(joined(walk.problems(main())), "");
    for (int row = 0; row < SoundRows; ++row) {
        nameEveryInstrument(row, panel()->Inst(0)->font());
        EXPECT_EQ(joined(TextAudit::problems(main())), "") << "bank row " << row;
    }
    screenshot(main(), QStringLiteral("readouts_multi_edit_") + modelName());
}

TEST_P(MultiReadouts, MixerShowsEveryStripsNameAndValuesWhole)
{
    Chan_Mix& window = Win::Chan_Mix();
    window.show();
    QCoreApplication::processEvents();
    ParameterWalk walk;
    EXPECT_EQ(joined(walk.problems(window)), "");
    for (int row = 0; row < SoundRows; ++row) {
        nameEveryInstrument(row, window.Ch_Mixer()->ParA(0)->font());
        EXPECT_EQ(joined(TextAudit::problems(window)), "") << "bank row " << row;
    }
    screenshot(window, QStringLiteral("readouts_mixer_") + modelName());
}

INSTANTIATE_TEST_SUITE_P(Models, MultiReadouts, ::testing::Values(FakeSynth::ModelQ, FakeSynth::ModelMicroQ), modelName);

} // namespace
