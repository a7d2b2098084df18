/*
 * Reads the current effect type from the current instrument's sound or, while DrumON, from the
 * drum map, and names it. ParameterFX reads type parameter 128 (drum 288) and ParameterFX2 reads
 * 144 (drum 304). valueText passes that name through FXPD for the value box and knob. The other
 * looks use the sound parameter's own text row.
 */
#include "controls/ParameterFX.h"

#include "ui/Migration_Module.h"
#include "controls/ParameterValues.h"
#include "model/Public_Properties_Module.h"

#include <algorithm>

using namespace Public_Properties_Module;

namespace {
int soundOrDrumValue(int soundParam, int drumParam)
{
    if (DrumON)
        return Par_drm[drumParam];
    // CUR_INS is clamped into Par_SND's rows, so an instrument number past the table reads its
    // last sound.
    const int ins = std::clamp(CUR_INS, 0, int(Par_SND.size()) - 1);
    return Par_SND[ins][soundParam];
}
}

ParameterFX::ParameterFX(int index, QWidget* parent)
    : Parameter(index, parent)
{
}

void ParameterFX::SetCaption(const QString& text, bool redraw)
{
    Parameter::SetCaption(text);
    if (redraw)
        Migration_Module::reDraw(this);
}

QString ParameterFX::effectTypeName() const
{
    return ParameterValues::soundText(128, soundOrDrumValue(128, 288));
}

QString ParameterFX::valueText(int value) const
{
    // LED switch and sliders show the parameter's own texts without consulting the effect type.
    if (CntType != ValueBox && CntType != Knob)
        return ParameterValues::soundText(parameterNumber(), value);
    if (!FXPD)
        return {};
    return FXPD(effectTypeName(), parameterNumber(), value);
}

bool ParameterFX::onLed(int x) const { return x >= 20 && x <= 30 + ledWidth(); }

// The switch look has its LED below the caption, so the caption has the whole line.
QRect ParameterFX::captionRoom() const
{
    if (CntType == LedSwitch)
        return {4, 0, std::max(0, width() - 5), 16};
    return Parameter::captionRoom();
}

ParameterFX2::ParameterFX2(int index, QWidget* parent)
    : ParameterFX(index, parent)
{
}

QString ParameterFX2::effectTypeName() const
{
    const int t = soundOrDrumValue(144, 304);
    // Types 32 and 33 get fixed names here and never reach the table lookup.
    if (t == 32)
        return QStringLiteral("5.1 DELAY");
    if (t == 33)
        return QStringLiteral("5.1 D.CLK");
    return ParameterValues::soundText(144, t);
}
