#pragma once
// The room of one line of drawn text whose baseline sits at a given y: drawn into it with
// FitText::draw and Qt::AlignBottom, the text keeps that baseline in whatever narrower or
// smaller face it needs to fit.
#include <QFont>
#include <QFontMetrics>
#include <QRect>

inline QRect baselineRoom(const QFont& font, int left, int baseline, int width)
{
    const QFontMetrics fm(font);
    return {left, baseline - fm.ascent(), width, fm.ascent() + fm.descent()};
}
